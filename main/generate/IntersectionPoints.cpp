#include "generate/IntersectionPoints.h"

#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/WorkPlaneProps.h"
#include "core/modMath.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"

#include <array>

namespace generate {
namespace {

// The parameters of a line or circle, read by name.
struct IntersectionSource {
    double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0, a = 0;
};

IntersectionSource readIntersectionSource(plotwerk::ElementStore& store, const QString& name)
{
    store.LoadPseqName(name);
    IntersectionSource s;
    s.x = store.GetDoubleProp(QStringLiteral("X"));
    s.y = store.GetDoubleProp(QStringLiteral("Y"));
    s.z = store.GetDoubleProp(QStringLiteral("Z"));
    s.u = store.GetDoubleProp(QStringLiteral("U"));
    s.v = store.GetDoubleProp(QStringLiteral("V"));
    s.w = store.GetDoubleProp(QStringLiteral("W"));
    s.a = store.GetDoubleProp(QStringLiteral("A"));
    return s;
}

int axisIndexOf(const QString& coordinate)
{
    return coordinate == QLatin1String("X") ? 0 : coordinate == QLatin1String("Y") ? 1 : 2;
}

int directionIndexOf(const QString& component)
{
    return component == QLatin1String("U") ? 0 : component == QLatin1String("V") ? 1 : 2;
}

// Position (p, q) and direction (du, dv) of a source in the plane's axes.
void inPlane(const core::WorkPlaneProps& wp, const IntersectionSource& s, double& p, double& q, double& du, double& dv)
{
    const std::array<double, 3> pos{s.x, s.y, s.z}, dir{s.u, s.v, s.w};
    p = pos[axisIndexOf(wp.first)];
    q = pos[axisIndexOf(wp.second)];
    du = dir[directionIndexOf(wp.dirFirst)];
    dv = dir[directionIndexOf(wp.dirSecond)];
}

// The point (a, b) of the plane with the off-plane coordinate of `off`, stored under `name`.
void storeIntersectionPoint(const core::WorkPlaneProps& wp, const IntersectionSource& off, double a, double b,
                            const QString& name, QStringList& made)
{
    std::array<double, 3> pos{off.x, off.y, off.z};
    pos[axisIndexOf(wp.first)] = a;
    pos[axisIndexOf(wp.second)] = b;
    modOthers::CreatePointElement(name, pos[0], pos[1], pos[2], 0, 0, 0);
    made << name;
}

QString closedFlag(plotwerk::ElementStore& store, const QString& name)
{
    store.LoadPseqName(name);
    return store.GetBoolProp(QStringLiteral("Closed")) ? QStringLiteral("Y") : QStringLiteral("N");
}

void linesCrossing(const core::WorkPlaneProps& wp, plotwerk::ElementStore& store, const QString& lin1,
                   const QString& lin2, const QString& res, QStringList& made)
{
    const IntersectionSource l1 = readIntersectionSource(store, lin1), l2 = readIntersectionSource(store, lin2);
    double p1 = 0, q1 = 0, du1 = 0, dv1 = 0, p2 = 0, q2 = 0, du2 = 0, dv2 = 0, a = 0, b = 0;
    inPlane(wp, l1, p1, q1, du1, dv1);
    inPlane(wp, l2, p2, q2, du2, dv2);
    if (!geom::IntersectLinesPointDirection(p1, q1, du1, dv1, p2, q2, du2, dv2, a, b)) {
        engine::ReportFailure(QStringLiteral("No intersection!"), platform::vbExclamation);
        return;
    }
    storeIntersectionPoint(wp, l1, a, b, res, made);
}

void circlesCrossing(const core::WorkPlaneProps& wp, plotwerk::ElementStore& store, const QString& cir1,
                     const QString& cir2, const QString& res, QStringList& made)
{
    const IntersectionSource c1 = readIntersectionSource(store, cir1), c2 = readIntersectionSource(store, cir2);
    double p1 = 0, q1 = 0, p2 = 0, q2 = 0, unused1 = 0, unused2 = 0;
    inPlane(wp, c1, p1, q1, unused1, unused2);
    inPlane(wp, c2, p2, q2, unused1, unused2);
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    if (!modMath::IntersectCircles(p1, q1, c1.a / 2, p2, q2, c2.a / 2, a1, b1, a2, b2))
        return;
    storeIntersectionPoint(wp, c1, a1, b1, res + QLatin1Char('1'), made);
    storeIntersectionPoint(wp, c1, a2, b2, res + QLatin1Char('2'), made);
}

void lineCircleCrossing(const core::WorkPlaneProps& wp, plotwerk::ElementStore& store, const QString& lin,
                        const QString& cir, const QString& res, QStringList& made)
{
    const IntersectionSource l = readIntersectionSource(store, lin), c = readIntersectionSource(store, cir);
    double p = 0, q = 0, du = 0, dv = 0, cp = 0, cq = 0, unused1 = 0, unused2 = 0;
    inPlane(wp, l, p, q, du, dv);
    inPlane(wp, c, cp, cq, unused1, unused2);
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    if (!modMath::IntersectLineCircle(cp, cq, c.a / 2, p, q, p + 10 * du, q + 10 * dv, a1, b1, a2, b2))
        return;
    storeIntersectionPoint(wp, c, a1, b1, res + QLatin1Char('1'), made);
    storeIntersectionPoint(wp, c, a2, b2, res + QLatin1Char('2'), made);
}

// Curve pairs: the engine's rows of block 1 become the points res1, res2, ... A failed run
// is reported and makes nothing; so is a run without a crossing (`first` and `second` name
// the pair in that message).
void engineCrossings(const engine::CurveParameters& parameters, const QStringList& inputs, const QString& first,
                     const QString& second, const QString& res, QStringList& made)
{
    const engine::EngineResult run = engine::CallEngine(parameters, inputs);
    if (!run.ok) {
        engine::ReportFailure(run.error);
        return;
    }
    if (run.result.blocks.empty() || run.result.blocks.front().rows.empty()) {
        engine::ReportFailure(QStringLiteral("No intersection: %1 and %2 do not cross in the work plane %3; no point "
                                             "was made.")
                                  .arg(first, second, core::CurrentWorkPlane),
                              platform::vbExclamation);
        return;
    }
    int n = 0;
    for (const engine::ResultRow& row : run.result.blocks.front().rows) {
        const QString name = res + QString::number(++n);
        modOthers::CreatePointElement(name, row[engine::ColX], row[engine::ColY], row[engine::ColZ], 0, 0, 0);
        made << name;
    }
}

} // namespace

QStringList CreateIntPoint(const QString& ResName, const QString& Ele1, const QString& Ele2, bool Upd)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& store = main->Draw2D1();
    for (const QString& name : {Ele1, Ele2}) {
        if (!store.HasPseqName(name)) {
            engine::ReportFailure(engine::MissingElementText(name));
            return {};
        }
    }
    // The points are named ResName followed by their number.
    if (!engine::AcceptNamePrefix(ResName))
        return {};
    const core::WorkPlaneProps* wp = core::workPlaneProps(core::CurrentWorkPlane);
    if (!wp) {
        engine::ReportFailure(QStringLiteral("The work plane \"%1\" is not XY, YZ or ZX.").arg(core::CurrentWorkPlane));
        return {};
    }
    store.LoadPseqName(Ele1);
    const QString t1 = store.GetStringProp(QStringLiteral("EleType"));
    store.LoadPseqName(Ele2);
    const QString t2 = store.GetStringProp(QStringLiteral("EleType"));
    const QString plane = core::CurrentWorkPlane;

    const auto is = [&](const char* a, const char* b) { return t1 == QLatin1String(a) && t2 == QLatin1String(b); };
    QStringList made;
    if (is("LIN", "LIN"))
        linesCrossing(*wp, store, Ele1, Ele2, ResName, made);
    else if (is("CIR", "CIR"))
        circlesCrossing(*wp, store, Ele1, Ele2, ResName, made);
    else if (is("LIN", "CIR"))
        lineCircleCrossing(*wp, store, Ele1, Ele2, ResName, made);
    else if (is("CIR", "LIN"))
        lineCircleCrossing(*wp, store, Ele2, Ele1, ResName, made);
    else if (is("CRV", "CIR") || is("CIR", "CRV")) {
        const QString crv = t1 == QLatin1String("CRV") ? Ele1 : Ele2, cir = crv == Ele1 ? Ele2 : Ele1;
        const QString closed = closedFlag(store, crv);
        const IntersectionSource c = readIntersectionSource(store, cir);
        engineCrossings(modCurveIFC::CurveIntersectCircle(plane, closed, c.x, c.y, c.z, c.a), {crv}, Ele1, Ele2,
                        ResName, made);
    } else if (is("CRV", "LIN") || is("LIN", "CRV")) {
        const QString crv = t1 == QLatin1String("CRV") ? Ele1 : Ele2, lin = crv == Ele1 ? Ele2 : Ele1;
        const QString closed = closedFlag(store, crv);
        const IntersectionSource l = readIntersectionSource(store, lin);
        double p = 0, q = 0, du = 0, dv = 0;
        inPlane(*wp, l, p, q, du, dv);
        const double angle = geom::DegToRad(geom::VectorAngleDeg(du, dv));
        engineCrossings(modCurveIFC::CurveIntersectLine(plane, closed, l.x, l.y, l.z, angle), {crv}, Ele1, Ele2,
                        ResName, made);
    } else if (is("CRV", "CRV")) {
        const QString closed1 = closedFlag(store, Ele1), closed2 = closedFlag(store, Ele2);
        engineCrossings(modCurveIFC::CurveIntersectCurve(plane, closed1, closed2), {Ele1, Ele2}, Ele1, Ele2, ResName,
                        made);
    } else {
        // Only lines, circles and curves are listed; a replayed block names its elements unchecked.
        engine::ElementTypesListed(store, {Ele1, Ele2},
                                   {QStringLiteral("LIN"), QStringLiteral("CIR"), QStringLiteral("CRV")},
                                   QStringLiteral("an intersection point"));
    }

    if (!made.isEmpty())
        main->ActiveName() = made.front();
    if (Upd)
        main->List_UpDate();
    return made;
}

QString ProposeIntersectionName(const plotwerk::ElementStore& store)
{
    QStringList stored;
    for (int i = 1; i <= store.CountPSeq(); ++i)
        if (const auto e = store.PeekPseq(i))
            stored << e->PSeqName;
    for (qint64 n = 1;; ++n) {
        const QString name = core::NameBaseINT + QLatin1Char('_') + QString::number(n);
        bool taken = false;
        for (const QString& s : stored)
            if (s.startsWith(name)) {
                taken = true;
                break;
            }
        if (!taken)
            return name;
    }
}

} // namespace generate
