#include "document/PivoraScanReader.h"

#include "common/textparser/FieldSplit.h"
#include "core/MainWindowLink.h"
#include "document/ImportSupport.h"
#include "drawcontrol/Draw2D.h"

#include <vector>

namespace document {
namespace {

using Scan = std::vector<ImportedPoint>;

// The scans of the file; false with the reason.
bool readScans(const QStringList& lines, std::vector<Scan>& scans, QString& reason)
{
    const QStringView comma(u",");
    QString fields;   // the line with "X" dropped and "Y", "Z" turned into commas
    Scan scan;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView t = QStringView(lines[i]).trimmed();
        if (t.contains(u'X', Qt::CaseInsensitive)) {
            fields.clear();
            for (const QChar c : t) {
                const QChar u = c.toUpper();
                if (u != u'X')
                    fields += (u == u'Y' || u == u'Z') ? QChar(u',') : u;
            }
            QStringView part[3];
            textparser::SplitFields(QStringView(fields), comma, part, 3);
            double c[3] = {};
            for (int k = 0; k < 3; ++k) {
                if (!ReadFileNumber(part[k], c[k])) {
                    reason = NotANumberReason(static_cast<int>(i + 1), t.toString());
                    return false;
                }
            }
            scan.push_back({c[0], c[1], c[2]});
        }
        if (t.contains(u"!I", Qt::CaseInsensitive) && !scan.empty()) {
            scans.push_back(std::move(scan));
            scan.clear();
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
    if (!ParseImportFile(fn, [&scans](const QStringList& lines, QString& reason) { return readScans(lines, scans, reason); }))
        return false;
    if (scans.empty()) {
        ReportNoPoints();
        return false;
    }

    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    QString name;
    for (size_t n = 0; n < scans.size(); ++n) {
        d.InitPSeq();
        AppendPoints(d, scans[n]);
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
