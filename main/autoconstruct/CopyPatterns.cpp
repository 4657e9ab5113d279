#include "autoconstruct/CopyPatterns.h"

#include "autoconstruct/ConstructionDisplay.h"
#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "document/ImportSupport.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <algorithm>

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

double PolarPatternCopies(int Num) { return Num > 0 ? Num : 0; }

double RectPatternCopies(int NumX, int NumY)
{
    return NumX > 0 && NumY > 0 ? static_cast<double>(NumX) * static_cast<double>(NumY) : 0;
}

bool CheckPatternCopies(const QString& OriName, double copies)
{
    if (copies <= 0)
        return true;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(OriName)) {
        engine::ReportFailure(engine::MissingElementText(OriName), platform::vbExclamation);
        return false;
    }
    const double perCopy = std::max(1, d.CountLines());
    const double points = copies * perCopy;
    // Each copy is an element of its own beside its points: its properties, name and index entry.
    constexpr double kBytesPerElement = sizeof(plotwerk::PSeq) + 512;
    const double bytes = copies * (kBytesPerElement + perCopy * sizeof(plotwerk::Point));
    const double askAbove = document::kImportAskAbovePoints;
    const document::PointCountCheck c = document::CheckImportPointCount(points, askAbove, bytes);
    if (c.refusal.isEmpty())
        return c.accepted;
    const QString why = c.unanswered ? QStringLiteral("%1 points, more than the %2 a pattern makes unasked; make it "
                                                      "from the dialog to confirm")
                                           .arg(points, 0, 'f', 0)
                                           .arg(askAbove, 0, 'f', 0)
                                     : c.refusal;
    engine::ReportFailure(QStringLiteral("The pattern would make %1 copies of %2: %3. Nothing was copied.")
                              .arg(copies, 0, 'f', 0)
                              .arg(OriName, why),
                          platform::vbExclamation);
    return false;
}

bool RotatePattern(const QString& OriName, int Num, double Step, PatternCount count)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const plotwerk::PlaneAxes* ax = nullptr;
    CopySourceValues src;
    if (!startCopyPattern(d, OriName, ax, src))
        return false;
    if (count == PatternCount::Check && !CheckPatternCopies(OriName, PolarPatternCopies(Num)))
        return false;
    const QString plane = core::CurrentWorkPlane;
    for (qint64 i = 1; i <= Num; ++i) {
        const double a = static_cast<double>(i) * Step;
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

bool RectPattern(const QString& OriName, int NumX, double StepX, int NumY, double StepY, PatternCount count)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const plotwerk::PlaneAxes* ax = nullptr;
    CopySourceValues src;
    if (!startCopyPattern(d, OriName, ax, src))
        return false;
    if (count == PatternCount::Check && !CheckPatternCopies(OriName, RectPatternCopies(NumX, NumY)))
        return false;
    for (qint64 i = 1; i <= NumX; ++i) {
        for (qint64 j = 1; j <= NumY; ++j) {
            const QString copyName =
                OriName + QLatin1Char('_') + QString::number(i) + QLatin1Char('_') + QString::number(j);
            if (!makeCopy(*main, OriName, copyName))
                return false;
            if (i == 1 && j == 1)
                continue;
            plotwerk::Point shift;
            shift.*ax->p = static_cast<double>(i - 1) * StepX;
            shift.*ax->q = static_cast<double>(j - 1) * StepY;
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
