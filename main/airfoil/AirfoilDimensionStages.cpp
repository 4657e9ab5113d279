// The parameter dimensions of the airfoil run, rows 0 to 10, measured on the measured working
// copy "_" + M and its mean line results, named after the nominal N, family 9 until the
// clean-up. The plane geometry is that of the nominal parameters (AirfoilGeometry.h), so a
// nominal and its measured value are worked out alike.
#include "airfoil/AirfoilMeasure.h"
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/MeanLine.h"
#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "derived/PointConstructions.h"
#include "dimensions/DimensionWorkers.h"
#include "drawcontrol/Draw2D.h"

#include <algorithm>

namespace airfoil {

namespace {

constexpr double kAirfoilFamily = 9;

plotwerk::Draw2D& dimStore() { return core::mainWindow()->Draw2D1(); }

struct DimSpace {
    double x = 0, y = 0, z = 0;
};

// A plane position (a, b) in model coordinates, the third coordinate 0.
DimSpace dimSpacePoint(const QString& wpl, double a, double b)
{
    if (wpl == QLatin1String("YZ"))
        return {0, a, b};
    if (wpl == QLatin1String("ZX"))
        return {b, 0, a};
    return {a, b, 0};
}

DimSpace dimPlaneNormal(const QString& wpl)
{
    if (wpl == QLatin1String("YZ"))
        return {1, 0, 0};
    if (wpl == QLatin1String("ZX"))
        return {0, 1, 0};
    return {0, 0, 1};
}

dimensions::LabelPlace dimLabel(const QString& wpl, double a, double b)
{
    const DimSpace p = dimSpacePoint(wpl, a, b), n = dimPlaneNormal(wpl);
    return {p.x, p.y, p.z, n.x, n.y, n.z};
}

void dimSetPosition(plotwerk::PSeq& e, const QString& wpl, double a, double b)
{
    const DimSpace p = dimSpacePoint(wpl, a, b);
    if (wpl == QLatin1String("YZ"))
        e.y = p.y, e.z = p.z;
    else if (wpl == QLatin1String("ZX"))
        e.z = p.z, e.x = p.x;
    else
        e.x = p.x, e.y = p.y;
}

void dimSetDirection(plotwerk::PSeq& e, const QString& wpl, double da, double db)
{
    if (wpl == QLatin1String("YZ"))
        e.V = da, e.w = db;
    else if (wpl == QLatin1String("ZX"))
        e.w = da, e.U = db;
    else
        e.U = da, e.V = db;
}

void dimSetNormal(plotwerk::PSeq& e, const QString& wpl)
{
    const DimSpace n = dimPlaneNormal(wpl);
    e.U = n.x, e.V = n.y, e.w = n.z;
}

// The row of a position dimension that shows the plane's first (second) axis.
int dimAxisRow(const QString& wpl, bool second)
{
    const int first = wpl == QLatin1String("YZ") ? 2 : wpl == QLatin1String("ZX") ? 3 : 1;
    return second ? first % 3 + 1 : first;
}

// Saves a new element built by `fill` under `name` (replacing one of that name) and makes it current.
template <typename Fill>
void dimSaveNew(plotwerk::Draw2D& store, const QString& name, const QString& type, Fill fill)
{
    store.InitPSeq();
    plotwerk::PSeq& e = *store.GetPSeq();
    e.EleType = type;
    fill(store, e);
    store.SavePseq(name);
    store.LoadPseqName(name);
}

void dimSavePoint(plotwerk::Draw2D& store, const QString& name, const QString& wpl, PlanePoint p)
{
    dimSaveNew(store, name, QStringLiteral("PNT"), [&](plotwerk::Draw2D& s, plotwerk::PSeq& e) {
        modOthers::SetNewElementDefaults(s);
        e.EleType = QStringLiteral("PNT");
        dimSetPosition(e, wpl, p.a, p.b);
    });
}

// Nominal and tolerances of the table row into row `line` of the dimension, visible, family 9.
void dimFinish(plotwerk::Draw2D& store, const QString& name, int line, const AirfoilParameterRow& row)
{
    if (!store.LoadPseqName(name))
        return;
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetValueOfLine(line, QStringLiteral("Y"), row.Nominal);
    store.SetValueOfLine(line, QStringLiteral("UT"), row.UT);
    store.SetValueOfLine(line, QStringLiteral("LT"), row.LT);
    store.SetDoubleProp(QStringLiteral("C"), kAirfoilFamily);
}

// A distance-in-the-plane dimension between two points, its value written by drawing it.
void dimDistance(plotwerk::Draw2D& store, const AirfoilRunContext& ctx, const QString& name, const QString& rif,
                 const QString& rif1, const AirfoilParameterRow& row, const PlanePoint* label)
{
    store.DeletePseqName(name);
    dimSaveNew(store, name, QStringLiteral("DIM"), [&](plotwerk::Draw2D& s, plotwerk::PSeq& e) {
        e.Rif = rif;
        e.Rif1 = rif1;
        e.a = 10;
        if (label)
            dimSetPosition(e, ctx.s.wpl, label->a, label->b);
        s.LoadLine(1, row.Nominal, 0, 0, 0, 1, 0, row.UT, row.LT);
        e.EleType = QStringLiteral("DIM");
        e.Visible = true;
        e.C = kAirfoilFamily;
    });
    store.DrawPSEQ_DIM(ctx.s.wpl, true);
    store.LoadPseqName(name);
}

// The line through the middle of the mean line's ends along TE -> LE, the angle in (-180, 180];
// saved as `name` (replacing one of that name), not shown.
double dimTeLeLine(plotwerk::Draw2D& store, const AirfoilRunContext& ctx, const QString& name)
{
    const QString m = ctx.measured();
    const PlanePoint te = ElementPlanePosition(*store.PeekPseqName(m + kSuffixTE), ctx.s.wpl);
    const PlanePoint le = ElementPlanePosition(*store.PeekPseqName(m + kSuffixLE), ctx.s.wpl);
    double theta = geom::VectorAngleDeg(le.a - te.a, le.b - te.b);
    if (theta > 180)
        theta -= 360;
    dimSaveNew(store, name, QStringLiteral("LIN"), [&](plotwerk::Draw2D&, plotwerk::PSeq& e) {
        dimSetDirection(e, ctx.s.wpl, geom::CosDeg(theta), geom::SinDeg(theta));
        dimSetPosition(e, ctx.s.wpl, (le.a + te.a) * 0.5, (le.b + te.b) * 0.5);
    });
    return theta;
}

const AirfoilParameterRow& dimRow(const AirfoilRunContext& ctx, int row) { return ctx.s.rows[static_cast<size_t>(row)]; }

// The measured largest circle: its plane centre and diameter; false (logged) when it is missing.
bool dimLargestCircle(const AirfoilRunContext& ctx, int row, PlanePoint& centre, double& D)
{
    const QString circle = ctx.measured() + kSuffixMaxDia;
    const QString stage = QStringLiteral("Create dimension %1").arg(row);
    if (!ctx.inputsPresent({circle}, stage))
        return false;
    const auto c = dimStore().PeekPseqName(circle);
    centre = ElementPlanePosition(*c, ctx.s.wpl);
    D = c->a;
    return true;
}

// Whether the measured contact line touches at two places apart (ContactLineDetermined); true
// when its contact points are not in the store, as the line then stands as given.
bool dimContactDetermined(plotwerk::Draw2D& store, const AirfoilRunContext& ctx)
{
    const QString m = ctx.measured();
    const auto touch = store.PeekPseqName(m + kSuffixContactCurve);
    const auto section = store.PeekPseqName(m);
    if (!touch || !section)
        return true;
    const PlanePoints at = ElementPlanePoints(*touch, ctx.s.wpl);
    return at.size() != 2 || ContactLineDetermined(ElementPlanePoints(*section, ctx.s.wpl), at[0], at[1]);
}

// Why a row measured along the contact line has no value when that line is left to chance.
const QString kContactAtOnePoint = QStringLiteral("not determined, the contact line touches the section at one point");

// A row with no value: no dimension of it stands, nor an earlier run's (`stale`, deleted), and a
// progress line says why (`why`, else "not measured").
void dimNotMeasured(const AirfoilRunContext& ctx, int row, const QStringList& stale, const QString& why = {})
{
    for (const QString& name : stale)
        dimStore().DeletePseqName(name);
    if (ctx.view)
        ctx.view->AddProgressLine(
            QStringLiteral(" %1: %2").arg(dimRow(ctx, row).Caption, why.isEmpty() ? QStringLiteral("not measured") : why));
}

} // namespace

void CreateMaxDiameterDim(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Create dimension 0 start..."));
    const QString circle = ctx.measured() + kSuffixMaxDia;
    PlanePoint centre;
    double D = 0;
    if (!dimLargestCircle(ctx, 0, centre, D))
        return;
    plotwerk::Draw2D& store = dimStore();
    const DimSpace at = dimSpacePoint(ctx.s.wpl, centre.a + D, centre.b + D);
    store.LoadPseqName(circle);
    if (!core::mainWindow()->InsertDim(QStringLiteral("D"), at.x, at.y, at.z))
        return;
    const QString made = circle + QStringLiteral("-D");
    const QString name = ctx.s.N + QStringLiteral(" Maximum Diameter");
    if (!store.HasPseqName(made))
        return;
    store.DeletePseqName(name);
    store.LoadPseqName(made);
    store.RenamePseq(name);
    dimFinish(store, name, 1, dimRow(ctx, 0));
}

void CreateCentreDim(AirfoilRunContext& ctx, int row)
{
    ctx.log(QStringLiteral(" Create dimension %1 start...").arg(row));
    const QString circle = ctx.measured() + kSuffixMaxDia;
    PlanePoint centre;
    double D = 0;
    if (!dimLargestCircle(ctx, row, centre, D))
        return;
    plotwerk::Draw2D& store = dimStore();
    const bool second = row == 2;
    const dimensions::LabelPlace at = dimLabel(ctx.s.wpl, centre.a - D, second ? centre.b - D : centre.b + D);
    const int line = dimAxisRow(ctx.s.wpl, second);
    dimensions::PositionFlags show{};
    show[static_cast<size_t>(line - 1)] = true;
    const QString name = ctx.s.N + (second ? QStringLiteral(" YD") : QStringLiteral(" XD"));
    store.DeletePseqName(name);
    store.LoadPseqName(circle);
    if (dimensions::InsertDimPos(name, at, circle, show, true, true) != dimensions::Inserted::Yes)
        return;
    dimFinish(store, name, line, dimRow(ctx, row));
}

void CreateGravityPointDims(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Create dimension 3/4 start..."));
    const QString mcl = ctx.measured() + kSuffixMCL;
    if (!ctx.inputsPresent({mcl}, QStringLiteral("Create dimension 3/4")))
        return;
    plotwerk::Draw2D& store = dimStore();
    const PlanePoints line = ElementPlanePoints(*store.PeekPseqName(mcl), ctx.s.wpl);
    PlanePoint g;
    if (line.size() > 1) {   // a mean line of one point gives the origin
        for (const PlanePoint& p : line)
            g.a += p.a, g.b += p.b;
        g.a /= static_cast<double>(line.size());
        g.b /= static_cast<double>(line.size());
    }
    const QString gravity = ctx.measured() + QStringLiteral("_MCL_Gravity");
    dimSaveNew(store, gravity, QStringLiteral("PNT"),
               [&](plotwerk::Draw2D&, plotwerk::PSeq& e) { dimSetPosition(e, ctx.s.wpl, g.a, g.b); });
    for (int row : {3, 4}) {
        if (!dimRow(ctx, row).Enabled)
            continue;
        if (row == 4)
            ctx.log(QStringLiteral(" Create dimension 4 start..."));
        const bool second = row == 4;
        const int axisLine = dimAxisRow(ctx.s.wpl, second);
        dimensions::PositionFlags show{};
        show[static_cast<size_t>(axisLine - 1)] = true;
        const QString name = ctx.s.N + (second ? QStringLiteral(" YS") : QStringLiteral(" XS"));
        store.DeletePseqName(name);
        store.LoadPseqName(gravity);
        if (dimensions::InsertDimPos(name, dimLabel(ctx.s.wpl, g.a, g.b), gravity, show, true, true)
            == dimensions::Inserted::Yes)
            dimFinish(store, name, axisLine, dimRow(ctx, row));
    }
}

void CreateRotationDim(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Create dimension 5 start..."));
    const QString m = ctx.measured();
    const bool bitangent = dimRow(ctx, 5).AlgorithmIndex == 0;
    QStringList inputs{m + kSuffixTE, m + kSuffixLE};   // the ends turn the line either way
    if (bitangent)
        inputs << m + kSuffixContactLine;
    if (!ctx.inputsPresent(inputs, QStringLiteral("Create dimension 5")))
        return;
    plotwerk::Draw2D& store = dimStore();
    const QString rotation = m + QStringLiteral("_Rotation");
    const QString name = ctx.s.N + QStringLiteral("_Rotation-AM");
    if (bitangent && !dimContactDetermined(store, ctx)) {
        // An angle left to chance is no measurement: no dimension (nor an earlier run's) stands.
        dimNotMeasured(ctx, 5, {rotation, name}, kContactAtOnePoint);
        return;
    }
    store.DeletePseqName(rotation);
    if (bitangent) {
        store.LoadPseqName(m + kSuffixContactLine);
        core::mainWindow()->CopyObject(rotation, true);
    } else {
        dimTeLeLine(store, ctx, rotation);
    }
    if (!store.LoadPseqName(rotation))
        return;
    // From the leading towards the trailing edge: the angle, in (-180, 180], then follows the
    // section's turn all round (RotationAngle, as the nominal is worked out).
    const PlanePoint te = ElementPlanePosition(*store.PeekPseqName(m + kSuffixTE), ctx.s.wpl);
    const PlanePoint le = ElementPlanePosition(*store.PeekPseqName(m + kSuffixLE), ctx.s.wpl);
    if (!PointsTowardsTrailingEdge(ElementPlaneDirection(*store.GetPSeq(), ctx.s.wpl), le, te))
        store.InvertAxis();
    store.DeletePseqName(name);
    store.LoadPseqName(rotation);
    if (!core::mainWindow()->InsertDim(QStringLiteral("AM"), 0, 0, 0))
        return;
    const QString made = rotation + QStringLiteral("-AM");
    if (!store.LoadPseqName(made))
        return;
    dimFinish(store, made, 1, dimRow(ctx, 5));
    store.LoadPseqName(made);
    store.RenamePseq(name);
}

void CreateChordDim(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Create dimension 6 start..."));
    const QString m = ctx.measured();
    const int algorithm = dimRow(ctx, 6).AlgorithmIndex;
    QStringList inputs;
    if (algorithm == 0)
        inputs = {m + kSuffixL1, m + kSuffixL2, m + kSuffixContactLine};
    else if (algorithm == 1)
        inputs = {m + kSuffixLE, m + kSuffixTE};
    else
        inputs = {m, m + kSuffixLE, m + kSuffixTE};
    if (!ctx.inputsPresent(inputs, QStringLiteral("Create dimension 6")))
        return;
    plotwerk::Draw2D& store = dimStore();
    core::MainWindowLink* main = core::mainWindow();
    const QString chord1 = m + QStringLiteral("Chord1"), chord2 = m + QStringLiteral("Chord2");
    if (algorithm == 0 && !dimContactDetermined(store, ctx)) {
        // The chord along a contact line left to chance is no measurement either.
        dimNotMeasured(ctx, 6, {ctx.s.N + QStringLiteral("_Chord")}, kContactAtOnePoint);
        return;
    }
    if (algorithm == 0) {
        derived::CreatePerPnt(m + kSuffixL1, m + kSuffixContactLine, chord1);
        derived::CreatePerPnt(m + kSuffixL2, m + kSuffixContactLine, chord2);
    } else if (algorithm == 1) {
        store.LoadPseqName(m + kSuffixLE);
        main->CopyObject(chord1, true);
        store.LoadPseqName(m + kSuffixTE);
        main->CopyObject(chord2, true);
    } else {
        const QString tele = m + QStringLiteral("_TELE");
        const double theta = dimTeLeLine(store, ctx, tele);
        // The extreme points along the TE-LE direction, found without turning the section:
        // the first point of largest (smallest) projection, kept with all its coordinates.
        const auto section = store.PeekPseqName(m);
        const PlanePoints pts = ElementPlanePoints(*section, ctx.s.wpl);
        if (pts.empty())
            return;
        const double c = geom::CosDeg(theta), s = geom::SinDeg(theta);
        size_t hi = 0, lo = 0;
        for (size_t i = 1; i < pts.size(); ++i) {
            const double along = pts[i].a * c + pts[i].b * s;
            if (along > pts[hi].a * c + pts[hi].b * s)
                hi = i;
            if (along < pts[lo].a * c + pts[lo].b * s)
                lo = i;
        }
        store.DeletePseqName(m + kSuffixL1);
        store.DeletePseqName(m + kSuffixL2);
        const std::vector<plotwerk::Point> rows = section->points();
        for (const auto& [name, index] : {std::pair{m + kSuffixL1, hi}, std::pair{m + kSuffixL2, lo}}) {
            const plotwerk::Point& p = rows[index];
            dimSaveNew(store, name, QStringLiteral("PNT"), [&](plotwerk::Draw2D& st, plotwerk::PSeq& e) {
                modOthers::SetNewElementDefaults(st);
                e.EleType = QStringLiteral("PNT");
                e.x = p.x, e.y = p.y, e.z = p.z;
            });
        }
        derived::CreatePerPnt(m + kSuffixL1, tele, chord1);
        derived::CreatePerPnt(m + kSuffixL2, tele, chord2);
    }
    dimDistance(store, ctx, ctx.s.N + QStringLiteral("_Chord"), chord1, chord2, dimRow(ctx, 6), nullptr);
}

void CreateEdgeThicknessDim(AirfoilRunContext& ctx, bool leadingEdge)
{
    const int row = leadingEdge ? 7 : 8;
    ctx.log(QStringLiteral(" Create dimension %1 start...").arg(row));
    const QString m = ctx.measured();
    if (!ctx.inputsPresent({m, m + kSuffixMCL}, QStringLiteral("Create dimension %1").arg(row)))
        return;
    plotwerk::Draw2D& store = dimStore();
    const EdgeCut cut = CutThickness(ElementPlanePoints(*store.PeekPseqName(m), ctx.s.wpl),
                                     ElementPlanePoints(*store.PeekPseqName(m + kSuffixMCL), ctx.s.wpl), leadingEdge,
                                     dimRow(ctx, row).PositionValue);
    const QString edge = leadingEdge ? QStringLiteral("LE_Thck") : QStringLiteral("TE_Thck");
    const QString p1 = m + edge + QStringLiteral("_1"), p2 = m + edge + QStringLiteral("_2");
    if (!cut.measured) {
        dimNotMeasured(ctx, row, {ctx.s.N + QStringLiteral("_") + edge, p1, p2});
        return;
    }
    dimSavePoint(store, p1, ctx.s.wpl, cut.side1);
    dimSavePoint(store, p2, ctx.s.wpl, cut.side2);
    dimDistance(store, ctx, ctx.s.N + QStringLiteral("_") + edge, p1, p2, dimRow(ctx, row), &cut.q);
}

void CreateEdgeRadiusDim(AirfoilRunContext& ctx, bool leadingEdge)
{
    const int row = leadingEdge ? 9 : 10;
    ctx.log(QStringLiteral(" Create dimension %1 start...").arg(row));
    const QString m = ctx.measured();
    const QString edgePoint = m + (leadingEdge ? kSuffixLE : kSuffixTE);
    if (!ctx.inputsPresent({m, edgePoint}, QStringLiteral("Create dimension %1").arg(row)))
        return;
    plotwerk::Draw2D& store = dimStore();
    const PlanePoint r = ElementPlanePosition(*store.PeekPseqName(edgePoint), ctx.s.wpl);
    const EdgeRadius found =
        SearchEdgeRadius(ElementPlanePoints(*store.PeekPseqName(m), ctx.s.wpl), r, dimRow(ctx, row).PositionValue);
    const QString circle = ctx.s.N + (leadingEdge ? QStringLiteral("_LERad") : QStringLiteral("_TERad"));
    if (!found.measured) {
        dimNotMeasured(ctx, row, {circle, circle + QStringLiteral("-R")}, NoRadiusReason(found));
        return;
    }
    dimSaveNew(store, circle, QStringLiteral("CIR"), [&](plotwerk::Draw2D&, plotwerk::PSeq& e) {
        dimSetPosition(e, ctx.s.wpl, found.xc, found.yc);
        e.a = 2 * found.radius;
        e.Visible = true;
        dimSetNormal(e, ctx.s.wpl);
    });
    const DimSpace at = dimSpacePoint(ctx.s.wpl, r.a, r.b);
    if (!core::mainWindow()->InsertDim(QStringLiteral("R"), at.x, at.y, at.z))
        return;
    dimFinish(store, circle + QStringLiteral("-R"), 1, dimRow(ctx, row));
}

} // namespace airfoil
