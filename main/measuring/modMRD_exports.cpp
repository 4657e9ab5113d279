// Curve exports into the active part program.
#include "measuring/modMRD_exports.h"

#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "platform/meridel/MeridelMembers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

namespace modMRD {

namespace {

constexpr int kExportFirstRow = 1000001;

QString exportNum(double v) { return numtext::NumberText(v); }

struct ExportPoint {
    double x, y, z, i, j, k, d, ut, lt;
};

ExportPoint exportPoint(plotwerk::ElementStore& d, int n)
{
    ExportPoint p{};
    d.GetLine(n, p.x, p.y, p.z, p.i, p.j, p.k, p.d, p.ut, p.lt);
    return p;
}

// The next command added follows the last one of the program.
void exportAfterLast()
{
    MeridelLink& L = Link();
    L.commandList.insertAfter(L.commandList.item(L.commandList.count()));
}

meridel::MrdCommand& exportAdd(int type, bool markNew)
{
    MeridelLink& L = Link();
    L.currentCommand = L.commandList.add(type, true);
    if (markNew)
        L.currentCommand.markNew();
    return L.currentCommand;
}

void exportAvoidance(const meridel::MrdCommand& c, double avoidance, int index)
{
    if (avoidance == 0) {
        c.setToggle(1, 45, index);
    } else {
        c.setToggle(2, 45, index);
        c.setText(exportNum(avoidance), 79, index);
    }
}

void exportTriple(const meridel::MrdCommand& c, int field, int index, double a, double b, double e)
{
    c.setText(exportNum(a), field, index);
    c.setText(exportNum(b), field + 1, index);
    c.setText(exportNum(e), field + 2, index);
}

void exportSetting(const meridel::MrdCommand& c, int member, std::initializer_list<std::pair<int, int>> values)
{
    const meridel::MrdObject s = c.scanSetting(member);
    for (const auto& [property, value] : values)
        s.call(property, {value});
}

// First point: direction 262-264 and position 10-12; last point: position 13-15, direction 268-270.
void exportEnds(const meridel::MrdCommand& c, const ExportPoint& first, const ExportPoint& last)
{
    exportTriple(c, 262, kExportFirstRow, first.i, first.j, first.k);
    exportTriple(c, 10, kExportFirstRow, first.x, first.y, first.z);
    exportTriple(c, 13, kExportFirstRow, last.x, last.y, last.z);
    exportTriple(c, 268, kExportFirstRow, last.i, last.j, last.k);
}

// The scan toggles of a plain scan and of a scan from points.
void exportScanToggles(const meridel::MrdCommand& c, int toggle233And232)
{
    c.setToggle(toggle233And232, 233, 1000006);
    c.setToggle(toggle233And232, 232, 1000003);
    c.setToggle(1, 236, 0);
    c.setToggle(1, 136, 0);
    c.setToggle(2, 359, 1000005);
}

void exportEndCondition(const meridel::MrdCommand& c, const ExportPoint& last, double stopDiameter, int crossings)
{
    const int at = 1000004;
    c.setToggle(4, 432, at);
    exportTriple(c, 7, at, last.x, last.y, last.z);
    c.setText(exportNum(stopDiameter), 34, at);
    c.setText(QString::number(crossings), 274, at);
}

// Cut plane (259-261) and direction (271-273) by the work plane; the angle from P to Q in X, Y.
void exportCutPlane(const meridel::MrdCommand& c, const ExportPoint& p, const ExportPoint& q)
{
    const double a = geom::VectorAngleDeg(q.x - p.x, q.y - p.y);
    const QString ca = exportNum(geom::CosDeg(a)), sa = exportNum(geom::SinDeg(a));
    const QString zero = QStringLiteral("0"), one = QStringLiteral("1");
    QString v[6];
    const QString& plane = core::CurrentWorkPlane;
    if (plane == QLatin1String("XY"))
        v[0] = zero, v[1] = zero, v[2] = one, v[3] = ca, v[4] = sa, v[5] = zero;
    else if (plane == QLatin1String("YZ"))
        v[0] = one, v[1] = zero, v[2] = zero, v[3] = zero, v[4] = ca, v[5] = sa;
    else if (plane == QLatin1String("ZX"))
        v[0] = zero, v[1] = one, v[2] = zero, v[3] = sa, v[4] = zero, v[5] = ca;
    else
        return;
    const int fields[6] = {259, 260, 261, 271, 272, 273};
    for (int n = 0; n < 6; ++n)
        c.setText(v[n], fields[n], kExportFirstRow);
}

} // namespace

void ExportCurveAsMeridelPoints(const QString& name, double avoidance, const ProgressText& progress)
{
    AttachActiveProgram();
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const int n = d.CountLines();
    for (int i = 1; i <= n; ++i) {
        const ExportPoint p = exportPoint(d, i);
        AddVectorPoint(p.x, p.y, p.z, p.i, p.j, p.k, name, true, avoidance);
        Link().currentCommand.refresh();
        if (progress)
            progress(QStringLiteral("Creating point %1").arg(i));
    }
    if (progress)
        progress(QStringLiteral("Finished!"));
}

void ExportCurveAsDefinedScan(const QString& name, bool probeComp, double avoidance)
{
    AttachActiveProgram();
    MeridelLink& L = Link();
    if (L.application.version() == 42)
        platform::MsgBox(QStringLiteral("You are using 4.2 version of Meridel. Probable crash on DEFINED SCAN..."),
                         platform::vbExclamation);
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const int n = d.CountLines();
    exportAfterLast();

    const meridel::MrdCommand start = exportAdd(211, true);
    start.setToggle(1, 136);
    start.setToggle(1, 357);
    start.setText(name, 2);
    start.setToggle(3, 232);
    start.setToggle(1, 233);
    start.setText(QStringLiteral("1"), 83);
    start.setToggle(probeComp ? 2 : 1, 228);
    exportAvoidance(start, avoidance, 0);
    exportSetting(start, meridel::command::ScanSettingB, {{2, 200060}});
    start.refresh();

    L.commandList.insertAfter(start);
    const meridel::MrdCommand scan = exportAdd(214, true);
    scan.setText(QString::number(n), 70);
    exportSetting(scan, meridel::command::ScanSettingA, {{1, 100500}, {4, 700010}});
    scan.setToggle(2, 233, 1000006);
    scan.setToggle(1, 232, 1000003);
    scan.setToggle(1, 236, 0);
    scan.setToggle(1, 136, 0);
    scan.setToggle(2, 359, 1000005);
    exportEnds(scan, exportPoint(d, 1), exportPoint(d, n));
    exportSetting(scan, meridel::command::ScanSettingA, {{2, 200060}, {5, 400001}});

    // The rows go in with the application's row handling off; it is on again on every way out.
    L.application.setScanRowsDone(false);
    try {
        for (int i = 1; i <= n; ++i) {
            const ExportPoint p = exportPoint(d, i);
            scan.setText(QStringLiteral("Vector Hit"), 359, i);
            exportTriple(scan, 7, i, p.x, p.y, p.z);
            exportTriple(scan, 16, i, p.i, p.j, p.k);
            exportTriple(scan, 22, i, p.x, p.y, p.z);
        }
        scan.markNew();
        scan.refresh();
        exportAdd(213, true);
    } catch (...) {
        try {
            L.application.setScanRowsDone(true);
        } catch (...) {
        }
        throw;
    }
    L.application.setScanRowsDone(true);
    L.currentCommand.call(meridel::command::ScanEnded);
    L.currentCommand.setToggle(2, 233, 1000006);
    L.addedCommands += 3;
    L.lastAdded = L.commandList.item(L.commandList.count());
}

void ExportCurveAsScan(const QString& name, int crossings, double stopDiameter, bool probeComp, double avoidance)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    AttachActiveProgram();
    exportAfterLast();
    exportAfterLast();
    const meridel::MrdCommand scan = exportAdd(214, false);
    scan.setToggle(probeComp ? 2 : 1, 228, kExportFirstRow);
    exportAvoidance(scan, avoidance, kExportFirstRow);
    scan.setText(name, 2);
    exportSetting(scan, meridel::command::ScanSettingA, {{1, 100500}, {4, 700010}});
    exportScanToggles(scan, 3);
    const int n = d.CountLines();
    const ExportPoint first = exportPoint(d, 1), third = exportPoint(d, 3), last = exportPoint(d, n);
    exportEnds(scan, first, last);
    exportSetting(scan, meridel::command::ScanSettingA, {{2, 200060}, {5, 400001}});
    exportEndCondition(scan, last, stopDiameter, crossings);
    exportCutPlane(scan, first, third);
    scan.markNew();
    scan.refresh();
}

bool CreateScanFromPoints(const QString& name, int crossings, double stopDiameter, bool probeComp, double avoidance)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(QStringLiteral("There is no element named %1.").arg(name));
        return false;
    }
    const int n = d.CountLines();
    if (n < 3 || n > 9) {
        engine::ReportFailure(QStringLiteral("Point number not suitable for scan creation!"), platform::vbCritical);
        return false;
    }
    std::vector<ExportPoint> points;
    for (int i = 1; i <= n; ++i)
        points.push_back(exportPoint(d, i));
    const double speed = points[0].ut, density = points[0].lt;
    if (!(density > 0)) {
        engine::ReportFailure(QStringLiteral("The scan density of %1 (LT of its first point) must be above 0.").arg(name),
                              platform::vbCritical);
        return false;
    }
    AttachActiveProgram();
    AddScanSpeed(speed);
    exportAfterLast();
    const meridel::MrdCommand scan = exportAdd(214, false);
    exportAvoidance(scan, avoidance, kExportFirstRow);
    scan.setText(name, 2);
    scan.setToggle(probeComp ? 2 : 1, 228, kExportFirstRow);
    exportSetting(scan, meridel::command::ScanSettingA, {{1, 100500}, {4, 700010}});
    exportScanToggles(scan, 3);
    exportEnds(scan, points.front(), points.back());
    exportSetting(scan, meridel::command::ScanSettingA, {{2, 200010}, {5, 400002}});
    scan.setText(exportNum(1 / density), 82, 1000002);
    exportEndCondition(scan, points.back(), stopDiameter, crossings);
    exportCutPlane(scan, points[0], points[1]);
    scan.setText(QString::number(n - 3), 429);
    for (int k = 1; k <= n - 3; ++k) {
        const ExportPoint& p = points[size_t(k + 1)];
        scan.setToggle(4, 430, k);
        exportTriple(scan, 419, k, p.x, p.y, p.z);
        exportTriple(scan, 422, k, p.i, p.j, p.k);
        scan.setToggle(0, 426, k);
        scan.setText(exportNum(p.ut), 428, k);
        scan.setText(exportNum(p.lt), 427, k);
    }
    scan.markNew();
    scan.refresh();
    return true;
}

} // namespace modMRD
