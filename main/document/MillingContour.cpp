#include "document/MillingContour.h"

#include "common/geometry/DegMath.h"

#include <cmath>

namespace document {
namespace {

// CNC coordinates carry about three decimals: a centre this close to both ends is on the circle.
constexpr double kOnCircle = 0.001;

struct Pt {
    double x = 0, y = 0;
};

double distance(Pt a, Pt b) { return geom::Hypot2(a.x - b.x, a.y - b.y); }

bool onCircle(Pt c, double r, Pt p, Pt q)
{
    return std::fabs(distance(c, p) - r) <= kOnCircle && std::fabs(distance(c, q) - r) <= kOnCircle;
}

// Degrees swept from `from` to `to` about c in the sense, as the arc sampling sweeps them.
double sweep(Pt c, Pt from, Pt to, int sense)
{
    double s = geom::VectorAngleDeg(to.x - c.x, to.y - c.y) - geom::VectorAngleDeg(from.x - c.x, from.y - c.y);
    if (sense == 1 && s <= 0)
        s += 360.0;
    else if (sense != 1 && s > 0)
        s -= 360.0;
    return std::fabs(s);
}

ContourArc arc(Pt c, double r, Pt from, Pt to, int sense)
{
    return {c.x, c.y, r, geom::VectorAngleDeg(from.x - c.x, from.y - c.y), geom::VectorAngleDeg(to.x - c.x, to.y - c.y),
            sense};
}

// The centre of radius r through p and q by the cutter side and sense, seen from `middle`.
bool chooseCentre(Pt p, Pt q, double r, int sense, bool cutterInside, Pt middle, Pt& centre)
{
    const double chord = distance(p, q);
    if (!(r > 0) || chord == 0)
        return false;
    Pt left, right;
    if (!geom::IntersectCircles(p.x, p.y, r, q.x, q.y, r, left.x, left.y, right.x, right.y)) {
        // A half circle whose ends were rounded in the file lies just beyond the diameter.
        if (chord > 2 * r + kOnCircle)
            return false;
        left = right = {(p.x + q.x) / 2, (p.y + q.y) / 2};
    }
    const bool ccw = sense == 1;
    const double dl = distance(left, middle), dr = distance(right, middle);
    if (dl == dr) {
        centre = ccw ? left : right;
        return true;
    }
    const bool wantNearer = cutterInside == ccw;
    const bool leftNearer = dl < dr;
    centre = wantNearer == leftNearer ? left : right;
    return true;
}

} // namespace

bool PlanRadiusContour(const MillingBlock& first, const std::vector<NumberedBlock>& blocks, bool cutterInside,
                       std::vector<ContourArc>& arcs, int* failedLine)
{
    arcs.clear();
    const Pt p0{first.x, first.y};
    // The contour's middle takes the place of the origin, so a contour reads the same wherever
    // it lies in the plane.
    Pt middle = p0;
    for (const NumberedBlock& b : blocks) {
        middle.x += b.block.x;
        middle.y += b.block.y;
    }
    middle.x /= static_cast<double>(blocks.size() + 1);
    middle.y /= static_cast<double>(blocks.size() + 1);

    // Before the first arc the circle of the first block is not known: the origin (contours
    // drawn about it) or the middle may be its centre, if either lies on both ends.
    std::vector<Pt> kept{Pt{}, middle};
    Pt from = p0;
    double previousR = first.r;
    auto fail = [failedLine](int line) {
        if (failedLine)
            *failedLine = line;
        return false;
    };
    auto centreFor = [&](Pt to, double r, int sense, bool repeatsRadius, Pt& centre) {
        // A block that ends where it starts is a full circle about the kept centre; otherwise
        // the kept centre must not turn the arc the long way round, which the other centre of
        // the same radius would not.
        const bool fullCircle = from.x == to.x && from.y == to.y;
        for (const Pt& c : kept) {
            if (repeatsRadius && onCircle(c, r, from, to) && (fullCircle || sweep(c, from, to, sense) <= 180.0 + 1e-9)) {
                centre = c;
                return true;
            }
        }
        return chooseCentre(from, to, r, sense, cutterInside, middle, centre);
    };
    for (const NumberedBlock& nb : blocks) {
        const MillingBlock& b = nb.block;
        const Pt to{b.x, b.y};
        Pt centre;
        if (!centreFor(to, b.r, b.sense, b.r == previousR, centre))
            return fail(nb.line);
        arcs.push_back(arc(centre, b.r, from, to, b.sense));
        kept = {centre};
        from = to;
        previousR = b.r;
    }
    // A file that returns to its start point is closed already.
    if (from.x == p0.x && from.y == p0.y)
        return true;
    Pt centre;
    if (!centreFor(p0, previousR, first.sense, true, centre))
        return fail(1);
    arcs.push_back(arc(centre, previousR, from, p0, first.sense));
    return true;
}

std::vector<ContourArc> PlanCentreContour(const MillingBlock& first, const std::vector<NumberedBlock>& blocks)
{
    std::vector<ContourArc> arcs;
    Pt from{first.x, first.y};
    for (const NumberedBlock& nb : blocks) {
        const MillingBlock& b = nb.block;
        const Pt to{b.x, b.y};
        arcs.push_back(arc({b.i, b.j}, b.r, from, to, b.sense));
        from = to;
    }
    if (from.x != first.x || from.y != first.y)
        arcs.push_back(arc({first.i, first.j}, first.r, from, {first.x, first.y}, first.sense));
    return arcs;
}

} // namespace document
