#include "document/PivoraScanReader.h"

#include "common/textparser/Parser.h"
#include "core/MainWindowLink.h"
#include "document/ImportSupport.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <vector>

namespace document {
namespace {

using Scan = std::vector<ImportedPoint>;

// The scans of the file; false with the reason.
bool readScans(const QStringList& lines, std::vector<Scan>& scans, QString& reason)
{
    textparser::Parser parser;
    const QString comma = QStringLiteral(",");
    Scan scan;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].toUpper().trimmed();
        if (t.contains(QLatin1Char('X'))) {
            parser.StringToParse = QString(t).remove(QLatin1Char('X')).replace(QLatin1Char('Y'), QLatin1Char(','))
                                       .replace(QLatin1Char('Z'), QLatin1Char(','));
            double c[3] = {};
            for (int k = 0; k < 3; ++k) {
                if (!ReadFileNumber(parser.GetField(k + 1, comma), c[k])) {
                    reason = NotANumberReason(static_cast<int>(i + 1), lines[i].trimmed());
                    return false;
                }
            }
            scan.push_back({c[0], c[1], c[2]});
        }
        if (t.contains(QLatin1String("!I")) && !scan.empty()) {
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
    QStringList lines;
    if (!ReadImportFile(fn, lines))
        return false;
    std::vector<Scan> scans;
    QString reason;
    if (!readScans(lines, scans, reason)) {
        ReportImportFailure(reason);
        return false;
    }
    if (scans.empty()) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("MERRM18"), QStringLiteral("No points found!")),
                              platform::vbOKOnly);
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
