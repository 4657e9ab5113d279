// Point-by-point and scan measurement of curves through the part program.
#include "measuring/modMRD_measure.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOperation.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/ExchangePaths.h"
#include "engine/modCurveIFC_parameters.h"
#include "export/ResultFileSupport.h"
#include "engine/NominalSide.h"
#include "measuring/modMRD_exports.h"
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelMembers.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace modMRD {

namespace {

int measureSign(double v) { return (v > 0) - (v < 0); }

void measureStatus(const ProgressText& status, const char* text)
{
    if (status)
        status(QString::fromLatin1(text));
}

// Removes what this measurement appended; a second failure is not reported over the first.
void measureCleanUp()
{
    try {
        if (Link().addedCommands > 0)
            DeleteAddedCommands();
    } catch (const meridel::MeridelError&) {
    }
}

void measureRefuse(const QString& name, const QString& why)
{
    engine::ReportFailure(QStringLiteral("The curve %1 was not measured: %2").arg(name, why));
}

} // namespace

double PointDeviation(const double (&nominal)[3], const double (&normal)[3], const double (&measured)[3])
{
    const double d[3] = {measured[0] - nominal[0], measured[1] - nominal[1], measured[2] - nominal[2]};
    int axis = 0;
    if (std::fabs(normal[1]) > std::fabs(normal[0]))
        axis = 1;
    if (std::fabs(normal[2]) > std::fabs(normal[axis]))
        axis = 2;
    return measureSign(normal[axis]) * measureSign(d[axis]) * std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

QString PointsFilePath(const QString& curveName)
{
    engine::ExchangePaths paths;
    if (!engine::exchangePaths(paths))
        return {};
    QString safe = curveName;
    for (QChar& c : safe)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_') && c != QLatin1Char('-') &&
            c != QLatin1Char('$'))
            c = QLatin1Char('_');
    if (safe.isEmpty())
        safe = QStringLiteral("_");
    return paths.folder + safe + QStringLiteral(".pts");
}

bool MeasurePoints(const QString& name, const ProgressText& status)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(engine::MissingElementText(name));
        return false;
    }
    const int n = d.CountLines();
    std::vector<std::array<double, 6>> nominal(size_t(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        double dv, ut, lt;
        std::array<double, 6>& p = nominal[size_t(i - 1)];
        d.GetLine(i, p[0], p[1], p[2], p[3], p[4], p[5], dv, ut, lt);
    }
    const QString file = PointsFilePath(name);
    if (file.isEmpty()) {
        measureRefuse(name, QStringLiteral("the private exchange folder cannot be used."));
        return false;
    }
    std::vector<std::array<double, 3>> measured(nominal.size());
    try {
        for (int i = 1; i <= n; ++i) {
            const std::array<double, 6>& p = nominal[size_t(i - 1)];
            AddVectorPoint(p[0], p[1], p[2], p[3], p[4], p[5], QString(), true, 0);
            if (status)
                status(QStringLiteral("Creating point %1").arg(i));
        }
        measureStatus(status, "Measuring points!");
        ExecuteAddedCommands();
        if (Link().currentProgram.lastRunFailed())
            throw meridel::MeridelError(QStringLiteral("PartProgram"), meridel::program::Execute,
                                        QStringLiteral("the measuring run failed"));
        FetchPointResults();
        for (int i = 1; i <= n; ++i)
            for (int m = 0; m < 3; ++m)
                measured[size_t(i - 1)][size_t(m)] = Link().measuredPoints[size_t(i)].component(m + 1);
        DeleteAddedCommands();
    } catch (const meridel::MeridelError& e) {
        measureCleanUp();
        measureRefuse(name, e.describe());
        return false;
    }

    QByteArray text;
    std::vector<double> deviation(nominal.size());
    for (size_t i = 0; i < nominal.size(); ++i) {
        const double p[3] = {nominal[i][0], nominal[i][1], nominal[i][2]};
        const double nv[3] = {nominal[i][3], nominal[i][4], nominal[i][5]};
        const double m[3] = {measured[i][0], measured[i][1], measured[i][2]};
        QStringList line;
        for (double v : {p[0], p[1], p[2], m[0], m[1], m[2]})
            line << numtext::NumberText(v);
        text += line.join(QStringLiteral(", ")).toUtf8() + "\r\n";
        deviation[i] = PointDeviation(p, nv, m);
    }
    QString error;
    if (!exports::WriteWholeFile(file, text, &error)) {
        measureRefuse(name, error);
        return false;
    }
    d.LoadPseqName(name);
    for (int i = 1; i <= n; ++i)
        d.SetLineDev(i, deviation[size_t(i - 1)]);
    measureStatus(status, "Done!");
    return true;
}

bool MeasureScan(const QString& name, const ProgressText& status)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(engine::MissingElementText(name));
        return false;
    }
    const bool closed = d.GetBoolProp(QStringLiteral("Closed"));
    const engine::CompareSides sides = engine::NominalCompareSides(d.GetPSeq()->points(), core::CurrentWorkPlane, closed);
    try {
        measureStatus(status, "Creating Scan!");
        ExportCurveAsDefinedScan(name, true, 0);
        measureStatus(status, "Scanning!");
        ExecuteAddedCommands();
        if (Link().currentProgram.lastRunFailed())
            throw meridel::MeridelError(QStringLiteral("PartProgram"), meridel::program::Execute,
                                        QStringLiteral("the scanning run failed"));
        // The start-of-scan command this measurement appended, never a user's scan of that name:
        // after the run the start marker stands on the first added command.
        const meridel::MrdCommand scan = Link().startMarker;
        if (scan.isNull() || scan.type() != 211 || scan.result().pointCount() < 1)
            throw meridel::MeridelError(QStringLiteral("Result"), meridel::result::Count,
                                        QStringLiteral("the scan returned no points"));
        ImportScanCommand(scan, name, 0, QString(), core::AppSettings.MRDImportMode);
        DeleteAddedCommands();
    } catch (const meridel::MeridelError& e) {
        measureCleanUp();
        measureRefuse(name, e.describe());
        return false;
    }

    engine::CurveOperation op;
    op.source = name;
    op.otherInputs = {name + QStringLiteral("$M")};
    op.result = name + QStringLiteral("$COMP");
    op.parameters = modCurveIFC::CurveCompare(core::CurrentWorkPlane, closed ? QStringLiteral("Y") : QStringLiteral("N"),
                                              sides.external, sides.material, 1, 1, 0);
    op.finish = [closed](plotwerk::ElementStore& s) {
        s.SetBoolProp(QStringLiteral("Visible"), true);
        s.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        s.SetBoolProp(QStringLiteral("ShowVectors"), false);
        s.SetBoolProp(QStringLiteral("Closed"), closed);
    };
    if (!engine::RunCurveOperation(op))
        return false;
    core::mainWindow()->List_UpDate();
    measureStatus(status, "Done!");
    return true;
}

} // namespace modMRD
