#include "autoconstruct/CurveScaling.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <cmath>

namespace autoconstruct {
namespace {

// Normals under a scaling of the plane's axes: the inverse of the scaling acts on them.
void scaleNormalsAlong(plotwerk::ElementStore& store, const plotwerk::PlaneAxes& ax, double sp, double sq)
{
    if ((sp == sq && sp > 0) || sp == 0 || sq == 0)
        return;   // equal positive factors keep the directions; a flattened curve has none
    for (plotwerk::Point& pt : store.GetPSeq()->points()) {
        const double length = std::sqrt(pt.U * pt.U + pt.V * pt.V + pt.w * pt.w);
        if (length == 0)
            continue;
        pt.*ax.m /= sp;
        pt.*ax.n /= sq;
        const double scaled = std::sqrt(pt.U * pt.U + pt.V * pt.V + pt.w * pt.w);
        const double k = length / scaled;
        pt.U *= k;
        pt.V *= k;
        pt.w *= k;
    }
}

bool isCurveElement(plotwerk::ElementStore& store)
{
    return store.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV");
}

} // namespace

bool ScaleCurrentElement(plotwerk::ElementStore& store, const QString& plane, double ScaleX, double ScaleY,
                         double RefX, double RefY)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax)
        return false;
    plotwerk::Point factor{1, 1, 1}, ref;
    factor.*ax->p = ScaleX;
    factor.*ax->q = ScaleY;
    ref.*ax->p = RefX;
    ref.*ax->q = RefY;
    store.ScalePoints(factor.x, factor.y, factor.z, ref.x, ref.y, ref.z);
    scaleNormalsAlong(store, *ax, ScaleX, ScaleY);
    return true;
}

bool ScaleCurves1(const QString& wplane, double ScaleX, double ScaleY, const QString& ObjName, double RefX,
                  double RefY)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    if (!d.LoadPseqName(ObjName)) {
        engine::ReportFailure(engine::MissingElementText(ObjName), platform::vbExclamation);
        return false;
    }
    main->ActiveName() = ObjName;
    const bool scaled = ScaleCurrentElement(d, wplane, ScaleX, ScaleY, RefX, RefY);
    main->DrawP(false);
    if (!scaled)
        engine::ReportFailure(QStringLiteral("Unknown work plane \"%1\": %2 was not scaled.").arg(wplane, ObjName));
    return scaled;
}

void ScaleCurves(double ScaleX, double ScaleY, int Combo2ListIndex, double RefX, double RefY)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const QString plane = core::CurrentWorkPlane;
    const QString current = d.GetPSeqName();
    if (Combo2ListIndex == 0) {
        if (d.HasPseqName(current) && isCurveElement(d))
            ScaleCurrentElement(d, plane, ScaleX, ScaleY, RefX, RefY);
    } else if (Combo2ListIndex == 1 || Combo2ListIndex == 2) {
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            d.LoadPseq(i);
            if (isCurveElement(d) && (Combo2ListIndex == 2 || d.GetBoolProp(QStringLiteral("Visible"))))
                ScaleCurrentElement(d, plane, ScaleX, ScaleY, RefX, RefY);
        }
        if (!current.isEmpty())
            d.LoadPseqName(current);
    }
    main->DrawP(false);
}

} // namespace autoconstruct
