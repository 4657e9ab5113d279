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

namespace {
// The line meets the box grown by `tolerance` on every side.
bool meetsWithin(const Box2& b, const Line2D& line, double tolerance)
{
    if (tolerance == 0)
        return b.meets(line);
    return Box2 {b.xmin - tolerance, b.ymin - tolerance, b.xmax + tolerance, b.ymax + tolerance}.meets(line);
}
} // namespace

template <class Visit>
void PolylineCrossings::visitRuns(const Box2& box, const Line2D* line, double tolerance, const Visit& visit) const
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
        if (!b.overlaps(box) || (line && !meetsWithin(b, *line, tolerance)))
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
    visitRuns(box, nullptr, 0, [&](size_t run) {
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
// segment's number; or, for a segment passing within `tolerance` of the line, its nearer end.
void addCrossing(const Line2D& line, const Vec2& a, const Vec2& b, std::ptrdiff_t segment, double tolerance,
                 std::vector<PolylineCrossings::Crossing>& found)
{
    const double da = line.signedDistance(a.x, a.y), db = line.signedDistance(b.x, b.y);
    if ((da > 0 && db > 0) || (da < 0 && db < 0) || da == db) {
        if (std::min(std::fabs(da), std::fabs(db)) <= tolerance)
            found.push_back({std::fabs(da) <= std::fabs(db) ? a : b, segment});
        return;
    }
    const double t = da / (da - db);
    found.push_back({Vec2 {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, segment});
}

} // namespace

void PolylineCrossings::findNear(const Line2D& line, const Box2& within, double tolerance, Scratch& scratch) const
{
    std::vector<Crossing>& found = scratch.found;
    found.clear();
    const size_t n = points_.size();
    const Box2& clear = scratch.clear;
    if (scratch.hasClear && clear.xmin <= within.xmin && within.xmax <= clear.xmax && clear.ymin <= within.ymin
        && within.ymax <= clear.ymax)
        return;
    // A box somewhat larger than this one that the polyline keeps out of answers the searches
    // after this one that fall within it (grown by 0.15 of its size on each side: the searches
    // of neighbouring points look a little apart).
    const double gx = (within.xmax - within.xmin) * 0.15, gy = (within.ymax - within.ymin) * 0.15;
    const Box2 grown {within.xmin - gx, within.ymin - gy, within.xmax + gx, within.ymax + gy};
    if (keepsOutOf(grown)) {
        scratch.clear = grown;
        scratch.hasClear = true;
        return;
    }
    visitRuns(within, &line, tolerance, [&](size_t run) {
        for (size_t k = run * kRun; k < std::min(segments_, (run + 1) * kRun); ++k) {
            const Box2 box = segmentBox(k);
            if (!box.overlaps(within) || !meetsWithin(box, line, tolerance))
                continue;
            const Point2D& a = points_[k];
            const Point2D& b = points_[(k + 1) % n];
            addCrossing(line, Vec2 {a.x, a.y}, Vec2 {b.x, b.y}, static_cast<std::ptrdiff_t>(k), tolerance, found);
        }
        return true;
    });
}

} // namespace curve
