#include "curve/geometry/PolylineCrossings.h"

#include "curve/ParallelChunks.h"

#include <algorithm>
#include <cmath>

namespace curve {

namespace {
// Segments a run of the tree holds.
constexpr size_t kRun = 8;
} // namespace

PolylineCrossings::PolylineCrossings(const PointList& points, bool closed) : points_(points)
{
    const size_t n = points.size();
    segments_ = n < 2 ? 0 : (closed && n > 2 ? n : n - 1);
    closed_ = closed && n > 2;
    if (segments_ == 0)
        return;
    // The ends and the directions past them.
    for (int side = 0; side < 2; ++side) {
        const Point2D& e = side == 0 ? points.front() : points.back();
        const Point2D& before = side == 0 ? points[1] : points[n - 2];
        const double length = pointDistance(e, before);
        ends_[side] = Vec2 {e.x, e.y};
        outward_[side] = length > 0 ? Vec2 {(e.x - before.x) / length, (e.y - before.y) / length} : Vec2 {};
    }
    std::vector<Box2> runs((segments_ + kRun - 1) / kRun);
    forEachPiece(runs.size(), 8192, [&](size_t, size_t begin, size_t end) {
        for (size_t r = begin; r < end; ++r) {
            Box2 box = segmentBox(r * kRun);
            for (size_t k = r * kRun + 1; k < std::min(segments_, (r + 1) * kRun); ++k)
                box.extend(segmentBox(k));
            runs[r] = box;
        }
    });
    levels_.push_back(std::move(runs));
    while (levels_.back().size() > 1) {
        const std::vector<Box2>& below = levels_.back();
        std::vector<Box2> above((below.size() + 1) / 2);
        for (size_t r = 0; r < above.size(); ++r) {
            above[r] = below[2 * r];
            if (2 * r + 1 < below.size())
                above[r].extend(below[2 * r + 1]);
        }
        levels_.push_back(std::move(above));
    }
}

Box2 PolylineCrossings::segmentBox(size_t k) const
{
    const Point2D& a = points_[k];
    const Point2D& b = points_[(k + 1) % points_.size()];
    const Box2 box = Box2::around(Vec2 {a.x, a.y}, Vec2 {b.x, b.y});
    // Grown a little: a line through a point where the polyline runs across it touches the
    // boxes of both segments only at their corners, where rounding could pass it by.
    const double size = std::max({std::fabs(box.xmin), std::fabs(box.xmax), std::fabs(box.ymin), std::fabs(box.ymax)});
    const double out = 1e-9 * (1 + size + (box.xmax - box.xmin) + (box.ymax - box.ymin));
    return Box2 {box.xmin - out, box.ymin - out, box.xmax + out, box.ymax + out};
}

template <class Visit>
void PolylineCrossings::visitRuns(const Box2& box, const Line2D* line, const Visit& visit) const
{
    if (levels_.empty())
        return;
    // (level, index) pairs still to look at; the tree is at most 64 levels deep.
    std::pair<size_t, size_t> stack[130];
    int top = 0;
    stack[top++] = {levels_.size() - 1, 0};
    while (top > 0) {
        const auto [level, index] = stack[--top];
        const Box2& b = levels_[level][index];
        if (!b.overlaps(box) || (line && !b.meets(*line)))
            continue;
        if (level == 0) {
            if (!visit(index))
                return;
            continue;
        }
        const std::vector<Box2>& below = levels_[level - 1];
        if (2 * index + 1 < below.size())
            stack[top++] = {level - 1, 2 * index + 1};
        stack[top++] = {level - 1, 2 * index};
    }
}

bool PolylineCrossings::keepsOutOf(const Box2& box) const
{
    bool out = true;
    visitRuns(box, nullptr, [&](size_t run) {
        for (size_t k = run * kRun; k < std::min(segments_, (run + 1) * kRun); ++k)
            if (segmentBox(k).overlaps(box)) {
                out = false;
                return false;
            }
        return true;
    });
    return out;
}

namespace {

// Where the line meets the segment from a to b (one end on it counts), appended with the
// segment's direction and number.
void addCrossing(const Line2D& line, const Vec2& a, const Vec2& b, std::ptrdiff_t segment,
                 std::vector<PolylineCrossings::Crossing>& found)
{
    const double da = line.signedDistance(a.x, a.y), db = line.signedDistance(b.x, b.y);
    if ((da > 0 && db > 0) || (da < 0 && db < 0) || da == db)
        return;
    const double t = da / (da - db);
    const double length = pointDistance(a, b);
    found.push_back({Vec2 {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)},
                     Vec2 {(b.x - a.x) / length, (b.y - a.y) / length}, segment});
}

bool inside(const Box2& box, const Vec2& p)
{
    return box.xmin <= p.x && p.x <= box.xmax && box.ymin <= p.y && p.y <= box.ymax;
}

} // namespace

void PolylineCrossings::find(const Line2D& line, const Box2& within, double reach, Scratch& scratch) const
{
    std::vector<Crossing>& found = scratch.found;
    found.clear();
    const size_t n = points_.size();
    // The continuation past each end: a short straight piece, looked at every time.
    if (!closed_ && segments_ > 0 && reach > 0) {
        for (int side = 0; side < 2; ++side) {
            const Vec2& end = ends_[side];
            const Vec2& out = outward_[side];
            if (out.x == 0 && out.y == 0)
                continue;
            const Vec2 beyond {end.x + reach * out.x, end.y + reach * out.y};
            if (!Box2::around(end, beyond).overlaps(within))
                continue;
            addCrossing(line, end, beyond, -1, found);
            if (!found.empty() && !inside(within, found.back().at))
                found.pop_back();
        }
    }
    const Box2& clear = scratch.clear;
    if (scratch.hasClear && clear.xmin <= within.xmin && within.xmax <= clear.xmax && clear.ymin <= within.ymin
        && within.ymax <= clear.ymax)
        return;
    // A box somewhat larger than this one that the polyline keeps out of answers the searches
    // after this one that fall within it. (Grown by 0.15 of its size on each side: a search
    // round a crossing at distance D from a point of the polyline looks within D / 2 of it, and
    // a box within 0.65 D of it keeps clear of that point whichever way the line runs.)
    const double gx = (within.xmax - within.xmin) * 0.15, gy = (within.ymax - within.ymin) * 0.15;
    const Box2 grown {within.xmin - gx, within.ymin - gy, within.xmax + gx, within.ymax + gy};
    if (keepsOutOf(grown)) {
        scratch.clear = grown;
        scratch.hasClear = true;
        return;
    }
    visitRuns(within, &line, [&](size_t run) {
        for (size_t k = run * kRun; k < std::min(segments_, (run + 1) * kRun); ++k) {
            const Box2 box = segmentBox(k);
            if (!box.overlaps(within) || !box.meets(line))
                continue;
            const Point2D& a = points_[k];
            const Point2D& b = points_[(k + 1) % n];
            addCrossing(line, Vec2 {a.x, a.y}, Vec2 {b.x, b.y}, static_cast<std::ptrdiff_t>(k), found);
        }
        return true;
    });
}

std::array<Vec2, 2> PolylineCrossings::directionsAt(const Crossing& q, double reach) const
{
    if (q.segment < 0)
        return {q.along, q.along};
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(points_.size());
    const Point2D& a = points_[static_cast<size_t>(q.segment)];
    const Point2D& b = points_[static_cast<size_t>((q.segment + 1) % n)];
    const std::ptrdiff_t span = spanFor(reach, pointDistance(a, b));
    std::array<Vec2, 2> directions {q.along, q.along};
    const std::ptrdiff_t ends[2] = {q.segment + 1 - span, q.segment + span};
    for (int side = 0; side < 2; ++side) {
        const std::ptrdiff_t k = closed_ ? ((ends[side] % n) + n) % n : std::clamp<std::ptrdiff_t>(ends[side], 0, n - 1);
        const Point2D& e = points_[static_cast<size_t>(k)];
        const Vec2 d = side == 0 ? Vec2 {q.at.x - e.x, q.at.y - e.y} : Vec2 {e.x - q.at.x, e.y - q.at.y};
        const double length = std::hypot(d.x, d.y);
        if (length > 0)
            directions[static_cast<size_t>(side)] = Vec2 {d.x / length, d.y / length};
    }
    return directions;
}

} // namespace curve
