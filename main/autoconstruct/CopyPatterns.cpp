#include "autoconstruct/CopyPatterns.h"

#include "autoconstruct/ConstructionDisplay.h"
#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

namespace autoconstruct {
namespace {

struct CopySourceValues {
    plotwerk::Point at;   // X, Y, Z and U, V, W of the element
};

bool readCopySource(plotwerk::Draw2D& d, const QString& name, CopySourceValues& s)
{
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(engine::MissingElementText(name), platform::vbExclamation);
        return false;
    }
    s.at.x = d.GetDoubleProp(QStringLiteral("X"));
    s.at.y = d.GetDoubleProp(QStringLiteral("Y"));
    s.at.z = d.GetDoubleProp(QStringLiteral("Z"));
    s.at.U = d.GetDoubleProp(QStringLiteral("U"));
    s.at.V = d.GetDoubleProp(QStringLiteral("V"));
    s.at.w = d.GetDoubleProp(QStringLiteral("W"));
    return true;
}

// Copies the source (made current first) under `copyName` and leaves the copy current.
bool makeCopy(core::MainWindowLink& main, const QString& source, const QString& copyName)
{
    plotwerk::Draw2D& d = main.Draw2D1();
    if (!d.LoadPseqName(source) || !main.CopyObject(copyName, false) || !d.LoadPseqName(copyName)) {
        engine::ReportFailure(QStringLiteral("The copy %1 of %2 could not be made.").arg(copyName, source));
        return false;
    }
    return true;
}

bool isCurve(plotwerk::Draw2D& d) { return d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV"); }

// The work plane's axes and the source's values; false (reported) for an unknown plane or a
// name the store lacks.
bool startCopyPattern(plotwerk::Draw2D& d, const QString& OriName, const plotwerk::PlaneAxes*& ax,
                      CopySourceValues& src)
{
    ax = CurrentPlaneAxes();
    return ax && readCopySource(d, OriName, src);
}

} // namespace

void TurnPatternVector(const QString& plane, double m, double n, double deg, double& mo, double& no)
{
    if (plane == QLatin1String("XY")) {
        double x = 0, y = 0;
        mo = m;
        no = n;
        modMath::Rot2D(0, 0, m, n, x, y, mo, no, 0, 0, deg);
        return;
    }
    double b = geom::VectorAngleDeg(m, n) + deg;
    if (b > 360)
        b -= 360;
    if (b < 0)
        b += 360;
    mo = geom::CosDeg(b);
    no = geom::SinDeg(b);
}

bool RotatePattern(const QString& OriName, int Num, double Step)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const plotwerk::PlaneAxes* ax = nullptr;
    CopySourceValues src;
    if (!startCopyPattern(d, OriName, ax, src))
        return false;
    const QString plane = core::CurrentWorkPlane;
    for (int i = 1; i <= Num; ++i) {
        const double a = i * Step;
        const QString copyName = OriName + QLatin1Char('_') + QString::number(i);
        if (!makeCopy(*main, OriName, copyName))
            return false;
        if (isCurve(d))
            d.RotatePoints(plane, a);
        plotwerk::Point at = src.at;
        double p = 0, q = 0, unused1 = 0, unused2 = 0;
        modMath::Rot2D(src.at.*ax->p, src.at.*ax->q, 0, 0, p, q, unused1, unused2, 0, 0, a);
        at.*ax->p = p;
        at.*ax->q = q;
        TurnPatternVector(plane, src.at.*ax->m, src.at.*ax->n, a, at.*ax->m, at.*ax->n);
        SetElementPosition(d, at);
    }
    return true;
}

bool RectPattern(const QString& OriName, int NumX, double StepX, int NumY, double StepY)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const plotwerk::PlaneAxes* ax = nullptr;
    CopySourceValues src;
    if (!startCopyPattern(d, OriName, ax, src))
        return false;
    for (int i = 1; i <= NumX; ++i) {
        for (int j = 1; j <= NumY; ++j) {
            const QString copyName =
                OriName + QLatin1Char('_') + QString::number(i) + QLatin1Char('_') + QString::number(j);
            if (!makeCopy(*main, OriName, copyName))
                return false;
            if (i == 1 && j == 1)
                continue;
            plotwerk::Point shift;
            shift.*ax->p = (i - 1) * StepX;
            shift.*ax->q = (j - 1) * StepY;
            if (isCurve(d))
                d.ShiftPoints(shift.x, shift.y, shift.z);
            plotwerk::Point at = src.at;
            at.*ax->p += shift.*ax->p;
            at.*ax->q += shift.*ax->q;
            SetElementPosition(d, at);
        }
    }
    return true;
}

} // namespace autoconstruct
