#include "generate/TransformWorkers.h"

#include "core/MainWindowLink.h"
#include "core/WorkPlaneProps.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "engine/BestFitElement.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"

#include <functional>

namespace generate {
namespace {

plotwerk::Draw2D& store() { return core::mainWindow()->Draw2D1(); }

bool isType(const char* type) { return store().GetStringProp(QStringLiteral("EleType")) == QLatin1String(type); }

// Runs `act` on the current element (scope 0) or on each curve of the document (1: visible
// ones), which is current meanwhile; the element current before is current again afterwards.
void forEachCurve(int scope, const std::function<void()>& act)
{
    plotwerk::Draw2D& d = store();
    if (scope == ScopeCurrent) {
        if (isType("CRV"))
            act();
        return;
    }
    if (scope != ScopeVisibleCurves && scope != ScopeAllCurves)
        return;
    const QString noted = d.GetPSeqName();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        d.LoadPseq(i);
        if (isType("CRV") && (scope == ScopeAllCurves || d.GetBoolProp(QStringLiteral("Visible"))))
            act();
    }
    d.LoadPseqName(noted);
}

bool loadNamed(const QString& name)
{
    if (store().LoadPseqName(name))
        return true;
    engine::ReportFailure(engine::MissingElementText(name));
    return false;
}

// Position and direction of a point, line or circle turned about the centre in the plane.
void rotateParameters(const QString& plane, double angle, double cx, double cy, double cz)
{
    const core::WorkPlaneProps* w = core::workPlaneProps(plane);
    if (!w)
        return;
    plotwerk::Draw2D& d = store();
    double ca = 0, cb = 0;
    ModelToPlane(plane, cx, cy, cz, ca, cb);
    const double a = d.GetDoubleProp(w->first) - ca, b = d.GetDoubleProp(w->second) - cb;
    const double u = d.GetDoubleProp(w->dirFirst), v = d.GetDoubleProp(w->dirSecond);
    double ao = a, bo = b, uo = u, vo = v;
    modMath::Rot2D(a, b, u, v, ao, bo, uo, vo, 0, 0, angle);
    d.SetDoubleProp(w->first, ao + ca);
    d.SetDoubleProp(w->second, bo + cb);
    d.SetDoubleProp(w->dirFirst, uo);
    d.SetDoubleProp(w->dirSecond, vo);
}

} // namespace

bool ShiftCurves1(const QString& ObjName, double x, double y, double z)
{
    if (!loadNamed(ObjName))
        return false;
    if (isType("DIM")) {
        engine::ReportFailure(QStringLiteral("\"%1\" is a dimension: its rows hold values, not positions, and are "
                                             "not shifted.")
                                  .arg(ObjName));
        return false;
    }
    core::mainWindow()->ActiveName() = ObjName;
    store().ShiftPoints(x, y, z);
    return true;
}

bool ShiftCurves1Text(const QString& sX, const QString& sY, const QString& sZ, const QString& ObjName)
{
    double x = 0, y = 0, z = 0;
    if (!ArgumentValues({sX, sY, sZ}, {&x, &y, &z}) || !ShiftCurves1(ObjName, x, y, z))
        return false;
    core::mainWindow()->DrawP(false);
    return true;
}

bool ShiftCurves(const QString& sX, const QString& sY, const QString& sZ, int Combo2ListIndex)
{
    double x = 0, y = 0, z = 0;
    if (!ArgumentValues({sX, sY, sZ}, {&x, &y, &z}))
        return false;
    forEachCurve(Combo2ListIndex, [&] { store().ShiftPoints(x, y, z); });
    core::mainWindow()->DrawP(false);
    return true;
}

bool RotateCurves1(const QString& wplane, double angle, double cx, double cy, double cz, const QString& ObjName)
{
    if (!loadNamed(ObjName))
        return false;
    core::mainWindow()->ActiveName() = ObjName;
    if (isType("CRV"))
        store().RotatePoints(wplane, angle, cx, cy, cz);
    else if (isType("PNT") || isType("CIR") || isType("LIN"))
        rotateParameters(wplane, angle, cx, cy, cz);
    return true;
}

bool RotateCurves1Text(const QString& wplane, const QString& sRot, const QString& sX, const QString& sY,
                       const QString& sZ, const QString& ObjName)
{
    if (!loadNamed(ObjName))
        return false;
    double t = 0, cx = 0, cy = 0, cz = 0;
    if (!ArgumentValues({sRot, sX, sY, sZ}, {&t, &cx, &cy, &cz}) || !RotateCurves1(wplane, t, cx, cy, cz, ObjName))
        return false;
    core::mainWindow()->DrawP(true);
    return true;
}

bool RotateCurves(const QString& sRot, int Combo2ListIndex, const QString& sX, const QString& sY, const QString& sZ)
{
    double t = 0, cx = 0, cy = 0, cz = 0;
    if (!ArgumentValues({sX, sY, sZ, sRot}, {&cx, &cy, &cz, &t}))
        return false;
    const QString plane = core::CurrentWorkPlane;
    forEachCurve(Combo2ListIndex, [&] { store().RotatePoints(plane, t, cx, cy, cz); });
    core::mainWindow()->DrawP(true);
    return true;
}

namespace {

// Both elements present (reported otherwise); the best-fit movement under the plane, or none.
bool bestFitMove(const QString& wplane, const QString& ObjNameBF, const QString& ObjName, engine::BestFitMove& move)
{
    if (!store().HasPseqName(ObjNameBF)) {
        engine::ReportFailure(engine::MissingElementText(ObjNameBF));
        return false;
    }
    if (!store().HasPseqName(ObjName)) {
        engine::ReportFailure(engine::MissingElementText(ObjName));
        return false;
    }
    if (!engine::ReadBestFitElement(store(), ObjNameBF, wplane, move))
        move = engine::BestFitMove{};
    return true;
}

} // namespace

bool ShiftCurves2(const QString& wplane, const QString& ObjNameBF, const QString& ObjName, bool InvertT, bool Refresh)
{
    engine::BestFitMove move;
    if (!bestFitMove(wplane, ObjNameBF, ObjName, move))
        return false;
    double x = 0, y = 0, z = 0;
    if (core::workPlaneProps(wplane))
        PlaneToModel(wplane, move.A, move.B, x, y, z);
    const double sign = InvertT ? -1.0 : 1.0;
    if (!ShiftCurves1(ObjName, sign * x, sign * y, sign * z))
        return false;
    if (Refresh)
        core::mainWindow()->DrawP(false);
    return true;
}

bool RotateCurves2(const QString& wplane, const QString& ObjNameBF, const QString& ObjName, bool InvertT, bool Refresh)
{
    engine::BestFitMove move;
    if (!bestFitMove(wplane, ObjNameBF, ObjName, move))
        return false;
    if (!RotateCurves1(wplane, InvertT ? -move.C : move.C, 0, 0, 0, ObjName))
        return false;
    if (Refresh)
        core::mainWindow()->DrawP(true);
    return true;
}

bool BestFitAngle(const QString& ObjNameBF, const QString& wplane, double& angle)
{
    engine::BestFitMove move;
    if (!engine::ReadBestFitElement(store(), ObjNameBF, wplane, move))
        return false;
    angle = move.C;
    return true;
}

bool PickedPairsAngle(double p1a, double p1b, double p2a, double p2b, double n1a, double n1b, double n2a, double n2b,
                      double& angle)
{
    if ((p2a == p1a && p2b == p1b) || (n2a == n1a && n2b == n1b))
        return false;
    const auto folded = [](double a) { return a > 180.0 ? a - 360.0 : a; };
    angle = folded(modMath::VectorAngleDeg(n2a - n1a, n2b - n1b)) - folded(modMath::VectorAngleDeg(p2a - p1a, p2b - p1b));
    return true;
}

QString MirroredCopyName(const QString& ObjName, const QString& axis)
{
    return ObjName + QLatin1Char('_') + axis + QStringLiteral("_Mirrored");
}

bool Mirror1(const QString& ObjName, const QString& myWPlanle, const QString& myMirrorAxis, int KeepValue)
{
    Q_UNUSED(myWPlanle);
    if (!loadNamed(ObjName))
        return false;
    core::MainWindowLink* main = core::mainWindow();
    main->ActiveName() = ObjName;
    if (KeepValue == 1) {
        const QString copy = MirroredCopyName(ObjName, myMirrorAxis);
        if (!main->CopyObject(copy, true) || !store().LoadPseqName(copy))
            return false;
        main->ActiveName() = copy;
    }
    static const struct {
        const char *axis, *position, *direction;
    } kMirrorAxes[] = {{"X", "X", "U"}, {"Y", "Y", "V"}, {"Z", "Z", "W"}};
    if (isType("CRV")) {
        store().MirrorPoints(myMirrorAxis);
    } else if (isType("LIN") || isType("CIR") || isType("PNT")) {
        for (const auto& m : kMirrorAxes) {
            if (myMirrorAxis != QLatin1String(m.axis))
                continue;
            for (const char* p : {m.position, m.direction})
                store().SetDoubleProp(QLatin1String(p), -store().GetDoubleProp(QLatin1String(p)));
        }
    }
    main->DrawP(false);
    return true;
}

void MirrorObj(int Cmb2, const QString& Cmb1)
{
    forEachCurve(Cmb2, [&] { store().MirrorPoints(Cmb1); });
    core::mainWindow()->DrawP(true);
}

} // namespace generate
