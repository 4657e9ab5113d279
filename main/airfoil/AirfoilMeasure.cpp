#include "airfoil/AirfoilMeasure.h"

#include "airfoil/MeanLine.h"
#include "drawcontrol/ElementStore.h"
#include "drawcontrol/PlaneAxes.h"
#include "drawcontrol/PSeq.h"
#include "platform/numtext/NumText.h"

namespace airfoil {

PlanePoint ElementPlanePosition(const plotwerk::PSeq& e, const QString& wpl)
{
    if (wpl == QLatin1String("YZ"))
        return {e.y, e.z};
    if (wpl == QLatin1String("ZX"))
        return {e.z, e.x};
    return {e.x, e.y};
}

PlanePoint ElementPlaneDirection(const plotwerk::PSeq& e, const QString& wpl)
{
    if (wpl == QLatin1String("YZ"))
        return {e.V, e.w};
    if (wpl == QLatin1String("ZX"))
        return {e.w, e.U};
    return {e.U, e.V};
}

PlanePoints ElementPlanePoints(const plotwerk::PSeq& e, const QString& wpl)
{
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(wpl);
    if (!axes)
        axes = &plotwerk::kPlaneXY;
    PlanePoints out;
    out.reserve(e.points().size());
    for (const plotwerk::Point& p : e.points())
        out.push_back({p.*(axes->p), p.*(axes->q)});
    return out;
}

AirfoilMeasures MeasureAirfoil(const plotwerk::ElementStore& store, const QString& section, const QString& base,
                               const QString& wpl, const AirfoilMeasureInputs& inputs)
{
    AirfoilMeasures m;
    auto find = [&](const QString& name) {
        std::shared_ptr<const plotwerk::PSeq> e = store.PeekPseqName(name);
        if (!e)
            m.missing << name;
        return e;
    };
    const auto sec = find(section);
    const auto mcl = find(base + kSuffixMCL);
    const auto te = find(base + kSuffixTE);
    const auto le = find(base + kSuffixLE);
    const auto dia = find(base + kSuffixMaxDia);
    const auto contact = find(base + kSuffixContactLine);
    const auto l1 = find(base + kSuffixL1);
    const auto l2 = find(base + kSuffixL2);
    const PlanePoints secPts = sec ? ElementPlanePoints(*sec, wpl) : PlanePoints{};
    const PlanePoints mclPts = mcl ? ElementPlanePoints(*mcl, wpl) : PlanePoints{};

    if (dia) {
        m.hasMaxDia = true;
        m.D = dia->a;
        m.centre = ElementPlanePosition(*dia, wpl);
    }
    if (!mclPts.empty()) {
        double sa = 0, sb = 0;
        for (const PlanePoint& p : mclPts)
            sa += p.a, sb += p.b;
        m.gravity = {sa / mclPts.size(), sb / mclPts.size()};
        m.hasGravity = true;
    }
    if (te && le) {
        m.te = ElementPlanePosition(*te, wpl);
        m.le = ElementPlanePosition(*le, wpl);
    }
    if (contact) {
        const PlanePoint d = ElementPlaneDirection(*contact, wpl);
        // The contact line is turned from the leading towards the trailing edge: without the
        // mean line's ends its rotation is not measured (they are named missing).
        m.A0 = RotationAngle(d, m.le, m.te);
        m.hasA0 = te && le;
        // Not a missing element when absent: without the contact points the angle stands as given.
        const auto touch = store.PeekPseqName(base + kSuffixContactCurve);
        const PlanePoints at = touch ? ElementPlanePoints(*touch, wpl) : PlanePoints{};
        if (at.size() == 2 && !secPts.empty() && !ContactLineDetermined(secPts, at[0], at[1])) {
            m.hasA0 = false;
            m.a0Undetermined = true;
        }
        // The chord along a contact line left to chance is left open with it.
        if (l1 && l2 && !m.a0Undetermined) {
            m.C0 = ChordBitangent(ElementPlanePosition(*l1, wpl), ElementPlanePosition(*l2, wpl),
                                  ElementPlanePosition(*contact, wpl), d);
            m.hasC0 = true;
        }
    }
    if (te && le) {
        m.A1 = RotationAngle({m.te.a - m.le.a, m.te.b - m.le.b}, m.le, m.te);
        m.hasA1 = true;
        m.C1 = ChordDirect(m.te, m.le);
        m.hasC1 = true;
        if (!secPts.empty()) {
            m.C2 = ChordExtent(secPts, m.A1);
            m.hasC2 = true;
        }
        if (!secPts.empty()) {
            m.leRadius = SearchEdgeRadius(secPts, m.le, inputs.leArc);
            m.teRadius = SearchEdgeRadius(secPts, m.te, inputs.teArc);
        }
    }
    if (!secPts.empty() && !mclPts.empty()) {
        m.teCut = CutThickness(secPts, mclPts, false, inputs.teAt);
        m.leCut = CutThickness(secPts, mclPts, true, inputs.leAt);
    }
    return m;
}

QString NoRadiusReason(const EdgeRadius& edge)
{
    if (edge.sharp)
        return QStringLiteral("the edge is sharp, no circle fits it");
    if (edge.flat)
        return QStringLiteral("the edge is a flat face, no circle fits it");
    if (edge.smallRound) {
        const QString why = QStringLiteral("the edge is round, smaller than the radius search's step of %1 resolves")
                                .arg(numtext::NumberText(kEdgeRadiusStep));
        return edge.radius > 0 ? why + QStringLiteral(" (the search's nearest radius %1)")
                                           .arg(numtext::FormatFixed(edge.radius, 4))
                               : why;
    }
    return {};
}

bool AirfoilRowValue(const AirfoilMeasures& m, int row, int algorithm5, int algorithm6, double& value)
{
    switch (row) {
    case 0: value = m.D; return m.hasMaxDia;
    case 1: value = m.centre.a; return m.hasMaxDia;
    case 2: value = m.centre.b; return m.hasMaxDia;
    case 3: value = m.gravity.a; return m.hasGravity;
    case 4: value = m.gravity.b; return m.hasGravity;
    case 5:
        if (algorithm5 == 0) { value = m.A0; return m.hasA0; }
        if (algorithm5 == 1) { value = m.A1; return m.hasA1; }
        return false;
    case 6:
        if (algorithm6 == 0) { value = m.C0; return m.hasC0; }
        if (algorithm6 == 1) { value = m.C1; return m.hasC1; }
        if (algorithm6 == 2) { value = m.C2; return m.hasC2; }
        return false;
    case 7: value = m.leCut.thickness; return m.leCut.measured;
    case 8: value = m.teCut.thickness; return m.teCut.measured;
    case 9: value = m.leRadius.radius; return m.leRadius.measured;
    case 10: value = m.teRadius.radius; return m.teRadius.measured;
    default: return false;
    }
}

} // namespace airfoil
