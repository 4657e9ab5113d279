#include "document/PivoraScanReader.h"

#include "common/textparser/FieldSplit.h"
#include "common/textparser/NumberFields.h"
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

// The scans of the file; false with the reason.
bool readScans(TextLines& lines, std::vector<Scan>& scans, QString& reason)
{
    // The first scan has room for the whole file (untouched room costs no memory); each later
    // one starts with the size of the scan before it. Each scan is handed over without a copy.
    Scan scan;
    scan.reserve(ExpectedLineCount(lines.text()));
    std::string fields;   // the line with "X" dropped and "Y", "Z" turned into commas
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view t = trimmedLine(line);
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
            fields.resize(t.size());
            size_t used = 0;
            for (const char c : t) {
                const char u = upper(c);
                if (u != 'X')
                    fields[used++] = (u == 'Y' || u == 'Z') ? ',' : u;
            }
            const std::string_view text(fields.data(), used);
            // Three values, one for each letter: one missing is not taken from its neighbour,
            // and one more would be lost. Each value given is a number first.
            double c[3] = {};
            size_t values = 0;
            if (!textparser::ReadPlainNumberFields(text, ',', 3, c) ||
                std::count(text.begin(), text.end(), ',') != 2) {
                for (std::string_view rest = text;; ++values) {
                    const size_t comma = rest.find(',');
                    const std::string_view part = rest.substr(0, comma);
                    double v = 0;
                    if (!parseFiniteNumber(part, v)) {
                        reason = ValueRefusalReason(lines.lineNumber(), part.empty() ? t : part);
                        return false;
                    }
                    if (values < 3)
                        c[values] = v;
                    if (comma == std::string_view::npos)
                        break;
                    rest.remove_prefix(comma + 1);
                }
                if (++values != 3) {
                    reason = engine::KeyText(QStringLiteral("IMPRD02"),
                                             QStringLiteral("Line %1: \"%2\" gives %3 values; a point line gives X, Y and "
                                                            "Z, one each."))
                                 .arg(QString::number(lines.lineNumber()), textparser::QuotedHead(t),
                                      QString::number(values));
                    return false;
                }
            }
            plotwerk::Point& p = scan.emplace_back();
            p.x = c[0];
            p.y = c[1];
            p.z = c[2];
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
            ReportImportFailure(reason);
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
