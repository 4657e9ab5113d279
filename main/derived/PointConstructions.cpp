#include "derived/PointConstructions.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "derived/DerivedGeometry.h"
#include "derived/DerivedSupport.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

namespace derived {
namespace {

// The new point becomes the active element and the tree is rebuilt.
void storeDerivedPoint(const QString& name, const plotwerk::Point& at)
{
    modOthers::CreatePointElement(name, at.x, at.y, at.z, 0, 0, 0);
    core::mainWindow()->List_UpDate();
}

// The points of the curve, checked: false (reported) for a missing or empty curve.
bool curvePointCount(const QString& curve, int& count)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(curve)) {
        engine::ReportFailure(engine::MissingElementText(curve), platform::vbExclamation);
        return false;
    }
    count = d.CountLines();
    if (count > 0)
        return true;
    engine::ReportFailure(QStringLiteral("The element %1 has no points.").arg(curve), platform::vbExclamation);
    return false;
}

} // namespace

bool CreatePerPnt(const QString& L1, const QString& L2, const QString& Res)
{
    const plotwerk::PlaneAxes* ax = CurrentPlaneAxes();
    plotwerk::Point line, point;
    if (!ax || !ResultNameGiven(Res) || !ElementsExist({L1, L2}) ||
        !ElementsListed({L1}, {QStringLiteral("CIR"), QStringLiteral("PNT")}, QStringLiteral("a projected point")) ||
        !ElementsListed({L2}, {QStringLiteral("LIN")}, QStringLiteral("a projected point")) ||
        !ReadElementValues(L2, line) || !ReadElementValues(L1, point))
        return false;
    const PlanePoint foot = ProjectOnLine(PlanePoint{point.*ax->p, point.*ax->q},
                                          PlaneLine{line.*ax->p, line.*ax->q, line.*ax->m, line.*ax->n});
    plotwerk::Point at;
    at.*ax->p = foot.h;
    at.*ax->q = foot.v;
    at.*ax->c = line.*ax->c;
    storeDerivedPoint(Res, at);
    return true;
}

bool CreateMidPnt(const QString& L1, const QString& L2, const QString& Res)
{
    plotwerk::Point a, b;
    if (!ResultNameGiven(Res) || !ElementsExist({L1, L2}) ||
        !ElementsListed({L1, L2}, {QStringLiteral("LIN"), QStringLiteral("CIR"), QStringLiteral("PNT")},
                        QStringLiteral("a mid point")) ||
        !ReadElementValues(L1, a) || !ReadElementValues(L2, b))
        return false;
    plotwerk::Point at;
    at.x = (a.x + b.x) / 2;
    at.y = (a.y + b.y) / 2;
    at.z = (a.z + b.z) / 2;
    storeDerivedPoint(Res, at);
    return true;
}

bool BuildPointExtracted(int ptn, const QString& ResName, const QString& Oldname, int* taken)
{
    int count = 0;
    if (!ResultNameGiven(ResName) || !curvePointCount(Oldname, count))
        return false;
    if (ptn > count) {
        engine::ReportFailure(QStringLiteral("The curve %1 has no point %2: it has %3 points.")
                                  .arg(Oldname)
                                  .arg(ptn)
                                  .arg(count),
                              platform::vbExclamation);
        return false;
    }
    const int k = ptn < 1 ? 1 : ptn;
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    double x, y, z, u, v, w, dev, ut, lt;
    d.GetLine(k, x, y, z, u, v, w, dev, ut, lt);
    if (taken)
        *taken = k;
    modOthers::CreatePointElement(ResName, x, y, z, u, v, w);
    d.LoadPseqName(Oldname);
    main->ActiveName() = Oldname;
    main->List_UpDate();
    return true;
}

bool BuildPointExtracted1(const QString& ClX, const QString& ClY, const QString& ClZ, const QString& ResName,
                          const QString& Oldname, int* taken)
{
    plotwerk::Point at;
    int count = 0;
    const plotwerk::PlaneAxes* ax = CurrentPlaneAxes();
    if (!ax || !engine::EvaluateMacroValue(ClX, at.x) || !engine::EvaluateMacroValue(ClY, at.y) ||
        !engine::EvaluateMacroValue(ClZ, at.z) || !ResultNameGiven(ResName) || !curvePointCount(Oldname, count))
        return false;
    const int k = core::mainWindow()->Draw2D1().FindNearestTo(at.*ax->p, at.*ax->q, core::CurrentWorkPlane);
    return BuildPointExtracted(k, ResName, Oldname, taken);
}

} // namespace derived
