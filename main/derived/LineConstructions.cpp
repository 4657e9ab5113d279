#include "derived/LineConstructions.h"

#include "core/MainWindowLink.h"
#include "derived/DerivedGeometry.h"
#include "derived/DerivedSupport.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <utility>

namespace derived {
namespace {

PlaneLine inPlane(const plotwerk::Point& e, const plotwerk::PlaneAxes& ax)
{
    return PlaneLine{e.*ax.p, e.*ax.q, e.*ax.m, e.*ax.n};
}

// The line's position and direction written by the plane; `across` is the coordinate across
// the plane, the direction's component across it is 0.
plotwerk::Point lineGeometry(const PlaneLine& l, double across, const plotwerk::PlaneAxes& ax)
{
    plotwerk::Point g;
    g.*ax.p = l.h;
    g.*ax.q = l.v;
    g.*ax.c = across;
    g.*ax.m = l.a;
    g.*ax.n = l.b;
    return g;
}

void makeActive(const QString& name, bool rebuildTree)
{
    core::MainWindowLink* main = core::mainWindow();
    main->Draw2D1().LoadPseqName(name);
    main->ActiveName() = name;
    if (rebuildTree)
        main->List_UpDate();
}

bool refuseWithoutDirection(const QString& name)
{
    engine::ReportFailure(QStringLiteral("The line %1 has no direction in the work plane.").arg(name),
                          platform::vbExclamation);
    return false;
}

} // namespace

bool MakeParLine(int C1, const QString& ResName, const QString& L1, const QString& T1, const QString& L2)
{
    const plotwerk::PlaneAxes* ax = CurrentPlaneAxes();
    if (!ax || !ResultNameGiven(ResName))
        return false;
    if (C1 != 0 && C1 != 1) {
        engine::ReportFailure(QStringLiteral("The construction type %1 is not known: 0 builds at a distance, 1 "
                                             "through an element.")
                                  .arg(C1),
                              platform::vbExclamation);
        return false;
    }
    double distance = 0;
    if (C1 == 0 && !engine::IsNumericText(T1.trimmed(), &distance)) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("BLDPALM01"), QStringLiteral("The distance is not a number!")),
                              platform::vbExclamation);
        return false;
    }
    if (C1 == 1 && L2.isEmpty()) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("BLDPALM02"),
                                              QStringLiteral("Choose the element the line passes through!")),
                              platform::vbExclamation);
        return false;
    }
    plotwerk::Point ref, through;
    if (!ElementsExist(C1 == 1 ? QStringList{L1, L2} : QStringList{L1}) ||
        !ElementsListed({L1}, {QStringLiteral("LIN")}, QStringLiteral("a parallel line")) ||
        (C1 == 1 &&
         !ElementsListed({L2}, {QStringLiteral("CIR"), QStringLiteral("PNT")}, QStringLiteral("a parallel line"))) ||
        !ReadElementValues(L1, ref))
        return false;
    const PlaneLine reference = inPlane(ref, *ax);
    PlanePoint at;
    if (!OffsetAlongNormal(reference, C1 == 0 ? distance : 0.0, at))
        return refuseWithoutDirection(L1);
    if (C1 == 1) {
        if (!ReadElementValues(L2, through))
            return false;
        at = PlanePoint{through.*ax->p, through.*ax->q};
    }
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    // The new line keeps the level of the line it is parallel to, as the other constructions do.
    StoreLineElement(d, ResName, lineGeometry(PlaneLine{at.h, at.v, reference.a, reference.b}, ref.*ax->c, *ax),
                     false);
    makeActive(ResName, true);
    return true;
}

bool TanPntCir(const QString& List1Text, const QString& List2Text, const QString& txtResNameText)
{
    const plotwerk::PlaneAxes* ax = CurrentPlaneAxes();
    plotwerk::Point p, c;
    double diameter = 0;
    if (!ax || !ResultNameGiven(txtResNameText) || !ElementsExist({List1Text, List2Text}) ||
        !ElementsListed({List1Text}, {QStringLiteral("CIR"), QStringLiteral("PNT")},
                        QStringLiteral("a tangent line from a point")) ||
        !ElementsListed({List2Text}, {QStringLiteral("CIR")}, QStringLiteral("a tangent line from a point")) ||
        !ReadElementValues(List1Text, p) || !ReadElementValues(List2Text, c, &diameter))
        return false;
    TangentDirections t;
    switch (TangentsFromPoint(PlanePoint{p.*ax->p, p.*ax->q}, PlanePoint{c.*ax->p, c.*ax->q}, diameter, t)) {
    case TangentProblem::None:
        break;
    case TangentProblem::NoDiameter:
        engine::ReportFailure(QStringLiteral("The circle %1 has no diameter: it has no tangent.").arg(List2Text),
                              platform::vbExclamation);
        return false;
    case TangentProblem::AtCentre:
        engine::ReportFailure(QStringLiteral("%1 lies at the centre of the circle %2: there is no tangent from it.")
                                  .arg(List1Text, List2Text),
                              platform::vbExclamation);
        return false;
    case TangentProblem::Inside:
        engine::ReportFailure(QStringLiteral("%1 lies inside the circle %2: there is no tangent from it.")
                                  .arg(List1Text, List2Text),
                              platform::vbExclamation);
        return false;
    }
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString first = txtResNameText + QStringLiteral("_1"), second = txtResNameText + QStringLiteral("_2");
    const double across = p.*ax->c;
    StoreLineElement(d, first, lineGeometry(PlaneLine{p.*ax->p, p.*ax->q, t.a1, t.b1}, across, *ax), false);
    makeActive(first, true);
    StoreLineElement(d, second, lineGeometry(PlaneLine{p.*ax->p, p.*ax->q, t.a2, t.b2}, across, *ax), false);
    makeActive(second, true);
    return true;
}

bool CreateMidLine(const QString& ResName, const QString& Ele1, const QString& Ele2, int HaveOppDir, bool Upd)
{
    const plotwerk::PlaneAxes* ax = CurrentPlaneAxes();
    plotwerk::Point l1, l2;
    if (!ax || !ResultNameGiven(ResName) || !ElementsExist({Ele1, Ele2}) ||
        !ElementsListed({Ele1, Ele2}, {QStringLiteral("LIN")}, QStringLiteral("a median line")) ||
        !ReadElementValues(Ele1, l1) || !ReadElementValues(Ele2, l2))
        return false;
    const PlaneLine first = inPlane(l1, *ax), second = inPlane(l2, *ax);
    for (const auto& [line, name] : {std::pair{first, Ele1}, std::pair{second, Ele2}})
        if (!(line.a != 0 || line.b != 0))
            return refuseWithoutDirection(name);
    PlaneLine median;
    if (!MedianLine(first, second, HaveOppDir == 1, median)) {
        engine::ReportFailure(QStringLiteral("No intersection"), platform::vbInformation);
        return false;
    }
    StoreLineElement(core::mainWindow()->Draw2D1(), ResName, lineGeometry(median, l1.*ax->c, *ax), true);
    makeActive(ResName, Upd);
    return true;
}

bool CreatePerpLine(const QString& ResName, const QString& Ele1, const QString& Ele2, bool Upd)
{
    const plotwerk::PlaneAxes* ax = CurrentPlaneAxes();
    plotwerk::Point ref, through;
    if (!ax || !ResultNameGiven(ResName) || !ElementsExist({Ele1, Ele2}) ||
        !ElementsListed({Ele1}, {QStringLiteral("LIN")}, QStringLiteral("a perpendicular line")) ||
        !ElementsListed({Ele2}, {QStringLiteral("LIN"), QStringLiteral("PNT"), QStringLiteral("CIR")},
                        QStringLiteral("a perpendicular line")) ||
        !ReadElementValues(Ele1, ref) || !ReadElementValues(Ele2, through))
        return false;
    PlaneLine across{through.*ax->p, through.*ax->q, 0, 0};
    if (!PerpendicularDirection(ref.*ax->m, ref.*ax->n, across.a, across.b))
        return refuseWithoutDirection(Ele1);
    StoreLineElement(core::mainWindow()->Draw2D1(), ResName, lineGeometry(across, ref.*ax->c, *ax), true);
    makeActive(ResName, Upd);
    return true;
}

} // namespace derived
