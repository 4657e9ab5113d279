#include "document/PivoraScanReader.h"

#include "common/textparser/FieldSplit.h"
#include "core/MainWindowLink.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"

#include <string>
#include <vector>

namespace document {
namespace {

// The points of every scan in file order and where each scan ends.
struct Scans {
    std::vector<plotwerk::Point> points;
    std::vector<size_t> ends;   // one past the last point of each scan
};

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

// The scans of the file; false with the reason.
bool readScans(TextLines& lines, Scans& scans, QString& reason)
{
    scans.points.reserve(ExpectedLineCount(lines.text()));
    std::string fields;   // the line with "X" dropped and "Y", "Z" turned into commas
    size_t scanStart = 0;
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view t = trimmedLine(line);
        if (t.find_first_of("xX") != std::string_view::npos) {
            fields.clear();
            for (const char c : t) {
                const char u = upper(c);
                if (u != 'X')
                    fields += (u == 'Y' || u == 'Z') ? ',' : u;
            }
            std::string_view part[3];
            textparser::SplitFields(std::string_view(fields), std::string_view(","), part, 3);
            double c[3] = {};
            for (int k = 0; k < 3; ++k) {
                if (!parseNumber(part[k], c[k])) {
                    reason = NotANumberReason(static_cast<int>(lines.lineNumber()), decodeLine(t));
                    return false;
                }
            }
            plotwerk::Point& p = scans.points.emplace_back();
            p.x = c[0];
            p.y = c[1];
            p.z = c[2];
        }
        if (scans.points.size() > scanStart && holdsEndOfScan(t)) {
            scans.ends.push_back(scans.points.size());
            scanStart = scans.points.size();
        }
    }
    if (scans.points.size() > scanStart)
        scans.ends.push_back(scans.points.size());
    return true;
}

} // namespace

bool LoadPivoraScan(const QString& fn)
{
    Scans scans;
    {
        TextLines lines;
        if (!OpenImportFile(fn, lines))
            return false;
        QString reason;
        if (!readScans(lines, scans, reason)) {
            ReportImportFailure(reason);
            return false;
        }
    }
    if (scans.ends.empty()) {
        ReportNoPoints();
        return false;
    }

    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    QString name;
    for (size_t n = 0; n < scans.ends.size(); ++n) {
        // A file of one scan hands its points over whole.
        plotwerk::PSeq scan;
        if (scans.ends.size() == 1) {
            scan.points() = std::move(scans.points);
        } else {
            const size_t from = n == 0 ? 0 : scans.ends[n - 1];
            scan.points().assign(scans.points.begin() + static_cast<std::ptrdiff_t>(from),
                                 scans.points.begin() + static_cast<std::ptrdiff_t>(scans.ends[n]));
        }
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
