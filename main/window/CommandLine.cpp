#include "window/CommandLine.h"

#include <QStringList>

#include <vector>

namespace mainwindow {
namespace {

struct KeyAt {
    qsizetype keyStart;    // position of the key's text (after its "/" when there is one)
    qsizetype valueStart;  // right after "="
    qsizetype cutAt;       // where the value of the key before it ends: its "/" or the key itself
    int id;                // 0 TVX, 1..7 P1..P7, 8 MACRO
};

const QString kKeys[] = {
    QStringLiteral("TVX="), QStringLiteral("P1="), QStringLiteral("P2="), QStringLiteral("P3="),
    QStringLiteral("P4="),  QStringLiteral("P5="), QStringLiteral("P6="), QStringLiteral("P7="),
    QStringLiteral("MACRO="),
};

// Every place where a key starts: at the line's start, or after "/" or a blank. A key inside a
// value (a folder named "x/P1=y") would need that form and is not expected in paths.
std::vector<KeyAt> findKeys(const QString& line)
{
    std::vector<KeyAt> found;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const bool boundary = i == 0 || line.at(i - 1) == QLatin1Char('/') || line.at(i - 1).isSpace();
        if (!boundary)
            continue;
        for (int id = 0; id < 9; ++id) {
            const QString& k = kKeys[id];
            if (line.mid(i, k.size()).compare(k, Qt::CaseInsensitive) == 0) {
                const qsizetype cut = (i > 0 && line.at(i - 1) == QLatin1Char('/')) ? i - 1 : i;
                found.push_back({i, i + k.size(), cut, id});
                break;
            }
        }
    }
    return found;
}

} // namespace

CommandLineKeys ParseCommandLine(const QString& rawLine)
{
    QString line = rawLine;
    line.remove(QLatin1Char('"'));
    CommandLineKeys out;
    const std::vector<KeyAt> keys = findKeys(line);
    out.anyKey = !keys.empty();
    if (!out.anyKey) {
        out.Document = line.trimmed();
        return out;
    }
    // The first occurrence of each key counts.
    bool seen[9] = {};
    for (size_t n = 0; n < keys.size(); ++n) {
        const KeyAt& k = keys[n];
        if (seen[k.id])
            continue;
        seen[k.id] = true;
        const qsizetype end = n + 1 < keys.size() ? keys[n + 1].cutAt : line.size();
        const QString value = line.mid(k.valueStart, end - k.valueStart).trimmed();
        if (k.id == 0)
            out.TVX = value;
        else if (k.id == 8)
            out.MACRO = value;
        else
            out.P[static_cast<size_t>(k.id - 1)] = value;
    }
    return out;
}

QString JoinArguments(const QStringList& arguments) { return arguments.join(QLatin1Char(' ')); }

bool AsksForUsage(const QStringList& arguments)
{
    return arguments.size() == 1
           && QStringList({QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("/?")}).contains(arguments.front());
}

QString CommandLineUsage()
{
    return QStringLiteral(
        "Usage: Zolvane [document.crv]\n"
        "       Zolvane [/TVX=file] [/P1=text] ... [/P7=text] [/MACRO=file.crm]\n"
        "  document.crv    opens the document\n"
        "  /TVX=file       reads a Travex point file\n"
        "  /P1= to /P6=    part name, drawing, order, part number, operator, note; /P7= the report header\n"
        "  /MACRO=file     plays the macro unattended: what would be a box goes to standard error and\n"
        "                  the log; a run that fails, or a file of the line that cannot be read, ends\n"
        "                  the program with exit code 1\n"
        "Keys match without regard to letter case; each value runs to the next key.\n"
        "A document or file that cannot be read is told (a box, or standard error in a /MACRO run).\n");
}

} // namespace mainwindow
