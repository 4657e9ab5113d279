#include "engine/NominalSide.h"

#include "drawcontrol/PlaneAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Points = std::vector<plotwerk::Point>;

// Points whose vectors come from another curve vote at this many places spread along the curve
// (each takes its nearest point of the other curve by a full search): enough for a clear
// majority, few enough for a million-point reference.
constexpr size_t kBorrowedVotes = 64;

struct PlaneView {
    const plotwerk::PlaneAxes& ax;
    double p(const plotwerk::Point& e) const { return e.*ax.p; }
    double q(const plotwerk::Point& e) const { return e.*ax.q; }
    double vp(const plotwerk::Point& e) const { return e.*ax.m; }
    double vq(const plotwerk::Point& e) const { return e.*ax.n; }
};

// The direction of travel at point i: the chord over k points each side, so that rounding and
// noise of dense points do not turn it (k grows with the count: a chord over a few tenths of a
// percent of the curve); ends of an open curve take the one-sided chord.
void travel(const PlaneView& v, const Points& c, size_t i, bool closed, double& tp, double& tq)
{
    const size_t n = c.size();
    const size_t k = std::max<size_t>(1, n / 400);
    size_t before, after;
    if (closed) {
        before = (i + n - k % n) % n;
        after = (i + k) % n;
    } else {
        before = i >= k ? i - k : 0;
        after = std::min(n - 1, i + k);
    }
    tp = v.p(c[after]) - v.p(c[before]);
    tq = v.q(c[after]) - v.q(c[before]);
}

size_t nearest(const PlaneView& v, const Points& ref, double p, double q)
{
    size_t best = 0;
    double bestD = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < ref.size(); ++j) {
        const double dp = v.p(ref[j]) - p, dq = v.q(ref[j]) - q;
        const double d = dp * dp + dq * dq;
        if (d < bestD) {
            bestD = d;
            best = j;
        }
    }
    return best;
}

// The places that vote: every point for its own vectors, else kBorrowedVotes spread evenly.
std::vector<size_t> votingPlaces(size_t n, bool borrowed)
{
    std::vector<size_t> at;
    if (!borrowed || n <= kBorrowedVotes) {
        for (size_t i = 0; i < n; ++i)
            at.push_back(i);
        return at;
    }
    for (size_t s = 0; s < kBorrowedVotes; ++s)
        at.push_back(s * (n - 1) / (kBorrowedVotes - 1));
    return at;
}

double twiceArea(const PlaneView& v, const Points& c)
{
    double area = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const size_t next = (i + 1) % c.size();
        area += v.p(c[i]) * v.q(c[next]) - v.p(c[next]) * v.q(c[i]);
    }
    return area;
}

// A sum of votes (each a sine or cosine, at most 1) decides only beyond a thousandth per vote:
// vectors read with 5 decimals vote to 1e-5, vectors along the travel turned by their rounding
// vote either way by that much, in whatever placing; vectors that give a side vote by their full sine.
bool decides(double sum, size_t votes)
{
    return votes > 0 && std::fabs(sum) > 1e-3 * static_cast<double>(votes);
}

} // namespace

MaterialSide MaterialFromVectors(const Points& curve, const QString& plane, bool closed, const Points* vectors)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax || curve.size() < 2 || (vectors && vectors->empty()))
        return MaterialSide::Unknown;
    const PlaneView v{*ax};
    // Each vote: the sine of the vector's angle from the travel, positive on the left.
    double left = 0;
    size_t votes = 0;
    for (size_t i : votingPlaces(curve.size(), vectors != nullptr)) {
        double tp = 0, tq = 0;
        travel(v, curve, i, closed, tp, tq);
        const plotwerk::Point& carrier =
            vectors ? (*vectors)[nearest(v, *vectors, v.p(curve[i]), v.q(curve[i]))] : curve[i];
        const double vp = v.vp(carrier), vq = v.vq(carrier);
        const double lengths = std::hypot(tp, tq) * std::hypot(vp, vq);
        if (!(lengths > 0) || !std::isfinite(lengths))
            continue;
        left += (tp * vq - tq * vp) / lengths;
        ++votes;
    }
    if (!decides(left, votes))
        return MaterialSide::Unknown;
    if (!closed)
        return left > 0 ? MaterialSide::Right : MaterialSide::Left;
    const double area = twiceArea(v, curve);
    if (!(area != 0) || !std::isfinite(area))
        return MaterialSide::Unknown;
    // Left of a counter-clockwise contour is its inside: vectors there point into it.
    const bool inward = (left > 0) == (area > 0);
    return inward ? MaterialSide::Outside : MaterialSide::Inside;
}

MaterialSide MaterialInsideOutline(const Points& curve, const Points& outline, const QString& plane)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax || outline.size() < 3)
        return MaterialSide::Unknown;
    const PlaneView v{*ax};
    const double area = twiceArea(v, outline);
    if (!(area != 0) || !std::isfinite(area))
        return MaterialSide::Unknown;
    // The outline's outward normals: right of a counter-clockwise travel, left of a clockwise one.
    Points outward = outline;
    for (size_t j = 0; j < outward.size(); ++j) {
        double tp = 0, tq = 0;
        travel(v, outline, j, true, tp, tq);
        outward[j].*ax->m = area > 0 ? tq : -tq;
        outward[j].*ax->n = area > 0 ? -tp : tp;
        outward[j].*ax->o = 0;
    }
    return MaterialFromVectors(curve, plane, false, &outward);
}

MaterialSide SideAlong(const Points& curve, const Points& reference, MaterialSide side, const QString& plane)
{
    if (side != MaterialSide::Left && side != MaterialSide::Right)
        return side;
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax || curve.size() < 2 || reference.size() < 2)
        return MaterialSide::Unknown;
    const PlaneView v{*ax};
    // Each vote: the cosine between the curve's travel and the reference's at its nearest point.
    double along = 0;
    size_t votes = 0;
    for (size_t i : votingPlaces(curve.size(), true)) {
        double tp = 0, tq = 0, rp = 0, rq = 0;
        travel(v, curve, i, false, tp, tq);
        travel(v, reference, nearest(v, reference, v.p(curve[i]), v.q(curve[i])), false, rp, rq);
        const double lengths = std::hypot(tp, tq) * std::hypot(rp, rq);
        if (!(lengths > 0) || !std::isfinite(lengths))
            continue;
        along += (tp * rp + tq * rq) / lengths;
        ++votes;
    }
    if (!decides(along, votes))
        return MaterialSide::Unknown;
    if (along > 0)
        return side;
    return side == MaterialSide::Left ? MaterialSide::Right : MaterialSide::Left;
}

MaterialSide ContourSide(const Points& contour, MaterialSide side, const QString& plane)
{
    if (side != MaterialSide::Left && side != MaterialSide::Right)
        return side;
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax || contour.size() < 3)
        return MaterialSide::Unknown;
    const double area = twiceArea(PlaneView{*ax}, contour);
    if (!(area != 0) || !std::isfinite(area))
        return MaterialSide::Unknown;
    return (side == MaterialSide::Left) == (area > 0) ? MaterialSide::Inside : MaterialSide::Outside;
}

bool ComesRound(const Points& run, const QString& plane)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax || run.size() < 3)
        return false;
    const PlaneView v{*ax};
    const auto step = [&](const plotwerk::Point& a, const plotwerk::Point& b) {
        return std::hypot(v.p(a) - v.p(b), v.q(a) - v.q(b));
    };
    double longest = 0;
    for (size_t i = 1; i < run.size(); ++i)
        longest = std::max(longest, step(run[i - 1], run[i]));
    return step(run.back(), run.front()) <= 2 * longest;
}

QString MaterialLetter(MaterialSide side, const QString& fallback)
{
    if (side == MaterialSide::Left)
        return QStringLiteral("L");
    if (side == MaterialSide::Right)
        return QStringLiteral("R");
    return fallback;
}

QString ExternalWord(MaterialSide side, const QString& fallback)
{
    if (side == MaterialSide::Inside)
        return QStringLiteral("Y");
    if (side == MaterialSide::Outside)
        return QStringLiteral("N");
    return fallback;
}

CompareSides NominalCompareSides(const Points& nominal, const QString& plane, bool closed)
{
    // Told the side the vectors lie on: the one opposite the material.
    CompareSides sides;
    switch (MaterialFromVectors(nominal, plane, closed)) {
    case MaterialSide::Left: sides.material = QStringLiteral("R"); break;
    case MaterialSide::Right: sides.material = QStringLiteral("L"); break;
    case MaterialSide::Inside: sides.external = QStringLiteral("N"); break;
    case MaterialSide::Outside: sides.external = QStringLiteral("Y"); break;
    case MaterialSide::Unknown: break;
    }
    return sides;
}

} // namespace engine
