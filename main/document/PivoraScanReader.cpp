#include "document/PivoraScanReader.h"

#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace document {
namespace {

using Scan = std::vector<plotwerk::Point>;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

std::string_view trimmedLine(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool holdsEndOfScan(std::string_view t)
{
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == '!' && upper(t[i + 1]) == 'I')
            return true;
    return false;
}

bool isLetter(char u) { return u == 'X' || u == 'Y' || u == 'Z'; }

const QString kNoLetterKey = QStringLiteral("IMPRD05");
const QString kNoLetter = QStringLiteral("Line %1: \"%2\" has no %3; a point line gives X, Y and Z, each once (a line "
                                         "of X and Y only takes its Y as Z).");

// A point line read letter by letter: each of X, Y, Z once, followed by its number (blanks
// around it allowed), in any order; each value goes to its own letter. A line of X and Y takes
// its Y as Z, as 2D scans are read. False with the reason for any other line.
class PointLine {
public:
    PointLine(std::string_view trimmedLine, qint64 lineNumber) : t_(trimmedLine), line_(lineNumber) {}

    bool read(plotwerk::Point& p, QString& reason) const
    {
        double value[3] = {};
        bool given[3] = {};
        // The text before the first letter holds no value of a letter.
        size_t at = 0;
        while (at < t_.size() && !isLetter(upper(t_[at])))
            ++at;
        if (!trimmedLine(t_.substr(0, at)).empty()) {
            reason = ValueRefusalReason(line_, trimmedLine(t_.substr(0, at)));
            return false;
        }
        while (at < t_.size()) {
            const size_t k = static_cast<size_t>(upper(t_[at]) - 'X');
            size_t end = at + 1;
            while (end < t_.size() && !isLetter(upper(t_[end])))
                ++end;
            const std::string_view part = trimmedLine(t_.substr(at + 1, end - at - 1));
            if (given[k]) {
                reason = letterReason(QStringLiteral("IMPRD04"),
                                      QStringLiteral("Line %1: \"%2\" gives %3 twice; a point line gives X, Y and Z, "
                                                     "each once."),
                                      k);
                return false;
            }
            if (!parseFiniteNumber(part, value[k])) {
                reason = ValueRefusalReason(line_, part.empty() ? t_ : part);
                return false;
            }
            given[k] = true;
            at = end;
        }
        for (size_t k = 0; k < 2; ++k)
            if (!given[k]) {
                reason = letterReason(kNoLetterKey, kNoLetter, k);
                return false;
            }
        p.x = value[0];
        p.y = value[1];
        p.z = given[2] ? value[2] : value[1];
        return true;
    }

    // Whether the line is made of letters and numbers only, as a point line is (one without an X
    // is then a point line that lost it, not a line of another kind).
    bool looksLikePoints() const
    {
        if (t_.empty() || !isLetter(upper(t_.front())))
            return false;
        for (size_t at = 0; at < t_.size();) {
            size_t end = at + 1;
            while (end < t_.size() && !isLetter(upper(t_[end])))
                ++end;
            double v = 0;
            if (!parseFiniteNumber(t_.substr(at + 1, end - at - 1), v))
                return false;
            at = end;
        }
        return true;
    }

private:
    QString letterReason(const QString& key, const QString& text, size_t k) const
    {
        return engine::KeyText(key, text)
            .arg(QString::number(line_), textparser::QuotedHead(t_), QString(QLatin1Char("XYZ"[k])));
    }

    std::string_view t_;
    qint64 line_;
};

// The scans of the file; false with the reason.
bool readScans(TextLines& lines, std::vector<Scan>& scans, QString& reason)
{
    // The first scan has room for the whole file (untouched room costs no memory); each later
    // one starts with the size of the scan before it. Each scan is handed over without a copy.
    Scan scan;
    scan.reserve(textparser::ExpectedLineCount(lines.text()));
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view t = trimmedLine(line);
        const PointLine points(t, lines.lineNumber());
        if (t.find_first_of("xX") != std::string_view::npos) {
            // The letters separate the numbers; a comma is no part of the format. Read as a
            // separator it would split "1,5" into two numbers and shift every later one.
            if (t.find(',') != std::string_view::npos) {
                reason = engine::KeyText(QStringLiteral("SIMP12"),
                                         QStringLiteral("Line %1: \"%2\" holds a comma; the numbers of this format are "
                                                        "written with \".\" and separated by their letters."))
                             .arg(QString::number(lines.lineNumber()), textparser::QuotedHead(t));
                return false;
            }
            if (!points.read(scan.emplace_back(), reason))
                return false;
        } else if (points.looksLikePoints()) {
            // "Y2Z3": a point line without its X is no line to pass over.
            reason = engine::KeyText(kNoLetterKey, kNoLetter)
                         .arg(QString::number(lines.lineNumber()), textparser::QuotedHead(t), QStringLiteral("X"));
            return false;
        }
        if (!scan.empty() && holdsEndOfScan(t)) {
            const size_t size = scan.size();
            scans.push_back(std::move(scan));
            scan = Scan();
            scan.reserve(size);
        }
    }
    if (!scan.empty())
        scans.push_back(std::move(scan));
    return true;
}

} // namespace

bool LoadPivoraScan(const QString& fn)
{
    std::vector<Scan> scans;
    {
        TextLines lines;
        if (!OpenImportFile(fn, lines))
            return false;
        QString reason;
        if (!readScans(lines, scans, reason)) {
            ReportImportFailure(FileReason(fn, reason));
            return false;
        }
    }
    if (scans.empty()) {
        ReportNoPoints();
        return false;
    }

    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    QString name;
    for (size_t n = 0; n < scans.size(); ++n) {
        plotwerk::PSeq scan;
        scan.points() = std::move(scans[n]);
        d.AdoptPSeq(std::move(scan));
        // A scan keeps the store's values of a new element but for these.
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
        for (const char* off : {"ShowPoints", "ShowVectors", "Closed", "ShowTols", "ShowDev", "ConnectDev"})
            d.SetBoolProp(QLatin1String(off), false);
        name = FreeImportName(d, QStringLiteral("PivoraScan_") + QString::number(n + 1));
        d.SavePseq(name);
    }
    d.LoadPseqName(name);
    main.ActiveName() = name;
    main.List_UpDate();
    return true;
}

} // namespace document
