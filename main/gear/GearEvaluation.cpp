#include "gear/GearEvaluation.h"

#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/frmBFIT2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCORHelix.h"
#include "engine/PointOrder.h"
#include "engine/modCurveIFC_parameters.h"
#include "core/DocumentKeeper.h"
#include "gear/GearTraceFit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace gear {
namespace {

constexpr double kGearEvalPi = 3.1415926536;

// Runs a worker as under a macro: its result boxes stay closed and a failure is kept as the
// last failure text instead of a box. The flags are as before afterwards, also on a throw.
class GearQuietRun {
public:
    GearQuietRun() : running_(core::MacroRunningFlag), abort_(core::MacroAbortFlag)
    {
        if (!running_) {
            engine::ClearLastFailure();
            core::MacroRunningFlag = true;
        }
    }
    ~GearQuietRun()
    {
        if (!running_) {
            core::MacroRunningFlag = false;
            core::MacroAbortFlag = abort_;
        }
    }
    GearQuietRun(const GearQuietRun&) = delete;
    GearQuietRun& operator=(const GearQuietRun&) = delete;

private:
    bool running_;
    bool abort_;
};

// The evaluation works in the plane of the gear's transverse sections.
class GearPlaneXY {
public:
    GearPlaneXY() : kept_(core::CurrentWorkPlane) { core::CurrentWorkPlane = QStringLiteral("XY"); }
    ~GearPlaneXY() { core::CurrentWorkPlane = kept_; }
    GearPlaneXY(const GearPlaneXY&) = delete;
    GearPlaneXY& operator=(const GearPlaneXY&) = delete;

private:
    QString kept_;
};

plotwerk::Draw2D& gearDocument() { return core::mainWindow()->Draw2D1(); }

GearEvaluation gearFailed(const QString& scan, const QString& why)
{
    GearEvaluation r;
    r.failure = QStringLiteral("The scan \"%1\" was not evaluated: %2").arg(scan, why);
    return r;
}

QString gearWorkerFailure(const QString& step)
{
    const QString last = engine::LastFailure();
    return last.isEmpty() ? step : step + QStringLiteral(" (") + last + QStringLiteral(")");
}

// Points on the ends of an evaluation range belong to it. A point computed to lie on an end (a
// scan turned about the axis, or carried through the engine's files, which keep 5 decimals) sits
// a rounding error to either side of it: the ends reach out by 1e-5 of the range's length, and
// at least by 1e-5 mm, above the 5 decimals' rounding of a radius (7e-6 mm) on short ranges.
constexpr double kGearRangeEndReach = 1e-5;
constexpr double kGearRangeEndReachMin = 1e-5;

std::pair<double, double> gearRangeWithEnds(double from, double to)
{
    const double reach = std::max(kGearRangeEndReach * std::abs(to - from), kGearRangeEndReachMin);
    return {from - reach, to + reach};
}

// Turns the current element about the origin so that point i lies on the +X axis.
void gearTurnPointOntoX(plotwerk::ElementStore& s, int i)
{
    const double x = s.GetValueFromLine(i, QStringLiteral("x"));
    const double y = s.GetValueFromLine(i, QStringLiteral("y"));
    s.RotatePoints(QStringLiteral("XY"), -geom::VectorAngleDeg(x, y));
}

// The checks before anything of the document changes.
QString gearInputProblem(const QString& scan, plotwerk::ElementStore& flanks, const QString& flank)
{
    if (!gearDocument().HasPseqName(scan))
        return engine::MissingElementText(scan);
    if (!flanks.HasPseqName(flank))
        return QStringLiteral("there are no nominal flanks; compute the gear data first.");
    return QString();
}

// Sets E and F of the document's current element from the mean trace (x over y) of the points
// of `fitted` over the evaluation range from `from` to `to` in y; false when they give no line.
bool gearSetMeanTrace(plotwerk::ElementStore& doc, const plotwerk::PSeq& fitted, double from, double to)
{
    std::vector<double> dev, abscissa;
    dev.reserve(fitted.points().size());
    abscissa.reserve(fitted.points().size());
    for (const plotwerk::Point& p : fitted.points()) {
        dev.push_back(p.x);
        abscissa.push_back(p.y);
    }
    const MeanTrace t = FitMeanTrace(dev, abscissa, from, to);
    if (!t.ok)
        return false;
    doc.SetDoubleProp(QStringLiteral("E"), t.E);
    doc.SetDoubleProp(QStringLiteral("F"), t.F);
    return true;
}

GearEvaluation gearDone(plotwerk::ElementStore& doc, const QString& dummy, core::DocumentKeeper& kept)
{
    GearEvaluation r;
    kept.accept();
    doc.LoadPseqName(dummy);
    r.measurement = std::make_shared<const plotwerk::PSeq>(*doc.GetPSeq());
    r.ok = true;
    return r;
}

} // namespace

QString GearRangeIncorrectText() { return QStringLiteral("Evaluation range incorrect! No points in this range!"); }

bool GearHasLead(const GearData& gear)
{
    return gear.HelixSense != 0 && gear.Beta != 0 && geom::TanDeg(gear.Beta) != 0;
}

double GearHelixLead(const GearData& gear)
{
    if (!GearHasLead(gear))
        return 1000000.0;
    return gear.D * kGearEvalPi / geom::TanDeg(gear.Beta);
}

GearEvaluation EvaluateProfile(const ProfileScanInput& in, plotwerk::ElementStore& flanks, const GearWorkNames& names)
{
    core::DocumentKeeper kept;
    const GearPlaneXY plane;
    plotwerk::Draw2D& doc = gearDocument();
    const GearData& g = in.gear;
    const bool external = g.GearType == 1;
    // Either nominal flank may be needed; both come from the same gear data.
    if (const QString why = gearInputProblem(in.scan, flanks, QStringLiteral("ProfileRight")); !why.isEmpty())
        return gearFailed(in.scan, why);
    if (!flanks.HasPseqName(QStringLiteral("ProfileLeft")))
        return gearFailed(in.scan, gearInputProblem(in.scan, flanks, QStringLiteral("ProfileLeft")));

    doc.LoadPseqName(in.scan);
    if (!core::mainWindow()->CopyObject(names.dummy, true))
        return gearFailed(in.scan, QStringLiteral("the scan could not be copied."));
    doc.LoadPseqName(names.dummy);
    if (doc.CountLines() < 3)
        return gearFailed(in.scan, GearRangeIncorrectText());
    const double lead = GearHelixLead(g);
    // HelixSense 1 is a left hand (the helix page untwists it so): the radius correction turns
    // the points along that helix. The other hand made a scan whose heights vary come out wrong.
    const QString hand = g.HelixSense == 1 ? QStringLiteral("L") : QStringLiteral("R");

    // From the smaller radius outwards, the first point on +X.
    gearTurnPointOntoX(doc, 1);
    int n = doc.CountLines();
    if (doc.GetValueFromLine(n, QStringLiteral("x")) < doc.GetValueFromLine(1, QStringLiteral("x"))) {
        if (!engine::InvertPointOrder(names.dummy))
            return gearFailed(in.scan, gearWorkerFailure(QStringLiteral("the point order could not be reversed.")));
        doc.LoadPseqName(names.dummy);
        gearTurnPointOntoX(doc, 1);
    }
    n = doc.CountLines();
    const bool left = doc.GetValueFromLine(n, QStringLiteral("y")) < 0;

    // Every measured point stays: points closer than the thresholds only sit out the computing
    // of the normals. Dropping them thinned the scan where the flank is short per roll length
    // (near the root), and the values lost the points at the ends of the range.
    const auto normals = [&] {
        return frmCalcVectors::Calc2DEveryPoint(names.dummy, names.dummy, QStringLiteral("N"), 0.01,
                                                QStringLiteral("Y"), QStringLiteral("L"));
    };
    if (!normals())
        return gearFailed(in.scan, QStringLiteral("the normal vectors could not be computed."));
    const bool materialRight = external ? left : !left;
    // On a helical gear also without a probe radius: the correction brings points measured at
    // different heights along the helix into one transverse section.
    if (g.Beta != 0 || in.probeDiameter != 0) {
        if (!frmRCORHelix::RCorHelix(names.dummy, names.dummy, lead, in.probeDiameter / 2, 0, hand,
                                     materialRight ? QStringLiteral("R") : QStringLiteral("L"), 0.02, true)
            || !normals())
            return gearFailed(in.scan, QStringLiteral("the probe radius could not be corrected."));
    }

    const double r1 = (external ? in.startDiameter : in.endDiameter) / 2;
    const double r2 = (external ? in.endDiameter : in.startDiameter) / 2;
    doc.LoadPseqName(names.dummy);
    const auto [rLow, rHigh] = gearRangeWithEnds(r1, r2);
    doc.SelectRadial(QStringLiteral("XY"), rLow, rHigh);
    if (doc.CountLines() < 3)
        return gearFailed(in.scan, GearRangeIncorrectText());

    const QString flank = left ? QStringLiteral("ProfileLeft") : QStringLiteral("ProfileRight");
    modOthers::CopyElementFromControl(flank, names.nominal, flanks, doc);
    for (int pass = 0; pass < 2; ++pass) {
        const GearQuietRun quiet;
        if (!frmBFIT2D::BestFit(names.dummy, names.nominal, names.dummy, 0, 0, 0, 1, 0))
            return gearFailed(in.scan, gearWorkerFailure(QStringLiteral("the best fit onto the nominal flank failed.")));
    }

    doc.LoadPseqName(names.dummy);
    n = doc.CountLines();
    const double rb = g.Db / 2;
    // The normals take the material on the same side for both gear types, but an internal
    // gear's material lies across its flank from an external one's: its deviations turn over,
    // so that plus material shows as on an external gear.
    const double sense = external ? 1 : -1;
    for (int i = 1; i <= n; ++i) {
        const double x = doc.GetValueFromLine(i, QStringLiteral("x"));
        const double y = doc.GetValueFromLine(i, QStringLiteral("y"));
        const double r = geom::Hypot2(x, y);
        if (!(r >= rb))
            return gearFailed(in.scan, QStringLiteral("a point lies inside the base circle; check the start of the "
                                                      "evaluation range."));
        doc.SetValueOfLine(i, QStringLiteral("y"), std::sqrt(r * r - rb * rb));
        doc.SetValueOfLine(i, QStringLiteral("d"), sense * doc.GetValueFromLine(i, QStringLiteral("d")));
        doc.SetValueOfLine(i, QStringLiteral("x"), 0);
        doc.SetValueOfLine(i, QStringLiteral("i"), 1);
        doc.SetValueOfLine(i, QStringLiteral("j"), 0);
    }
    doc.ConvertDevToPoints(false, false);
    doc.SetStringProp(QStringLiteral("Rif1"), left ? QStringLiteral("Left") : QStringLiteral("Right"));
    const std::shared_ptr<const plotwerk::PSeq> measured = doc.GetPSeq();
    const auto rollLength = [rb](double r) { return std::sqrt(std::max(r * r - rb * rb, 0.0)); };
    if (!gearSetMeanTrace(doc, *measured, rollLength(r1), rollLength(r2)))
        return gearFailed(in.scan, QStringLiteral("the points give no mean line."));
    return gearDone(doc, names.dummy, kept);
}

GearEvaluation EvaluateHelix(const HelixScanInput& in, plotwerk::ElementStore& flanks, const GearWorkNames& names)
{
    core::DocumentKeeper kept;
    const GearPlaneXY plane;
    plotwerk::Draw2D& doc = gearDocument();
    const GearData& g = in.gear;
    const bool external = g.GearType == 1;
    const QString flank = (external == in.leftFlank) ? QStringLiteral("ProfileLeft") : QStringLiteral("ProfileRight");
    if (const QString why = gearInputProblem(in.scan, flanks, flank); !why.isEmpty())
        return gearFailed(in.scan, why);

    doc.LoadPseqName(in.scan);
    if (!core::mainWindow()->CopyObject(names.dummy, true))
        return gearFailed(in.scan, QStringLiteral("the scan could not be copied."));
    doc.LoadPseqName(names.dummy);
    const double lead = GearHelixLead(g);
    const auto [zLow, zHigh] = gearRangeWithEnds(in.z1, in.z2);
    doc.SelectCartesian(QStringLiteral("Z"), zLow, zHigh);
    if (doc.CountLines() < 3)
        return gearFailed(in.scan, GearRangeIncorrectText());

    modOthers::CopyElementFromControl(flank, names.nominal, flanks, doc);
    doc.LoadPseqName(names.dummy);
    const int last = doc.CountLines();
    const double diameter =
        geom::Hypot2(doc.GetValueFromLine(1, QStringLiteral("x")), doc.GetValueFromLine(1, QStringLiteral("y")))
        + geom::Hypot2(doc.GetValueFromLine(last, QStringLiteral("x")),
                       doc.GetValueFromLine(last, QStringLiteral("y")));
    {
        const GearQuietRun quiet;
        if (!modCurveIFC::CurveProfileShift(names.nominal, names.dummy, names.dummy, diameter, QStringLiteral("I")))
            return gearFailed(in.scan, gearWorkerFailure(QStringLiteral("the points could not be brought onto the "
                                                                        "reference diameter along the nominal flank.")));
    }
    doc.LoadPseqName(names.dummy);
    const int n = doc.CountLines();
    if (n != last)
        return gearFailed(in.scan, QStringLiteral("the nominal flank does not reach every point of the scan."));
    // A spur gear has no lead: its flank lines run parallel to the axis and stay as they are
    // (a stand-in lead would turn each height by 2 pi r dz / lead).
    if (GearHasLead(g)) {
        double untwist = lead * g.HelixSense;
        doc.DevelopSpiralZ(untwist);
    }

    // Half the count, halves to the even neighbour.
    const int m = static_cast<int>(std::nearbyint(n / 2.0));
    gearTurnPointOntoX(doc, m);
    const double xm = doc.GetValueFromLine(m, QStringLiteral("x"));
    const double ym = doc.GetValueFromLine(m, QStringLiteral("y"));
    const double a = (external == in.leftFlank) ? g.AlphaT : -g.AlphaT;
    doc.RotatePoints(QStringLiteral("XY"), a, xm, ym, 0);
    for (int i = 1; i <= n; ++i) {
        const double t = doc.GetValueFromLine(i, QStringLiteral("y"));
        const double z = doc.GetValueFromLine(i, QStringLiteral("z"));
        doc.SetLine(i, t, z, z, 0, 1, 0, t, doc.GetValueFromLine(i, QStringLiteral("ut")),
                    doc.GetValueFromLine(i, QStringLiteral("lt")));
    }
    doc.MirrorPoints(QStringLiteral("X"));
    doc.SetBoolProp(QStringLiteral("ShowDev"), false);
    doc.SetBoolProp(QStringLiteral("ConnectDev"), true);

    if (!core::mainWindow()->CopyObject(names.lead, true))
        return gearFailed(in.scan, QStringLiteral("the line-fit input could not be made."));
    doc.LoadPseqName(names.lead);
    doc.ConvertDevToPoints(false, true);
    const std::shared_ptr<const plotwerk::PSeq> fitted = doc.GetPSeq();
    doc.LoadPseqName(names.dummy);
    doc.SetStringProp(QStringLiteral("Rif1"), in.leftFlank ? QStringLiteral("Left") : QStringLiteral("Right"));
    if (!gearSetMeanTrace(doc, *fitted, in.z1, in.z2))
        return gearFailed(in.scan, QStringLiteral("the points give no mean line."));
    return gearDone(doc, names.dummy, kept);
}

} // namespace gear
