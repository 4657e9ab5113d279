#include "curve/geometry/Polygon2D.h"

#include "curve/Logger.h"
#include "curve/ParallelChunks.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace curve {

Polygon2D Polygon2D::fromPoints(const PointList& points)
{
    std::vector<Vec2> v;
    v.reserve(points.size());
    for (const Point2D& p : points)
        v.push_back({p.x, p.y});
    return Polygon2D(std::move(v));
}

Segment2D Polygon2D::getSegment(size_t k) const
{
    const size_t next = k + 1 < vertices_.size() ? k + 1 : 0;
    return Segment2D(vertices_[k], vertices_[next]);
}

// Polygons of many vertices are looked at in pieces side by side; each answer below is one
// that no order of the vertices changes (extremes, whether any vertex qualifies, a count).
static constexpr size_t kPolygonVerticesPerPiece = 32768;

void Polygon2D::boundingBox(Vec2& minCorner, Vec2& maxCorner) const
{
    if (vertices_.empty()) {
        minCorner = maxCorner = {};
        return;
    }
    std::vector<std::pair<Vec2, Vec2>> pieces(pieceCount(vertices_.size(), kPolygonVerticesPerPiece));
    forEachPiece(vertices_.size(), kPolygonVerticesPerPiece, [&](size_t piece, size_t begin, size_t end) {
        Vec2 lo = vertices_[begin], hi = vertices_[begin];
        for (size_t k = begin; k < end; ++k) {
            const Vec2& v = vertices_[k];
            lo.x = std::min(lo.x, v.x);
            lo.y = std::min(lo.y, v.y);
            hi.x = std::max(hi.x, v.x);
            hi.y = std::max(hi.y, v.y);
        }
        pieces[piece] = {lo, hi};
    });
    minCorner = pieces.front().first;
    maxCorner = pieces.front().second;
    for (const auto& [lo, hi] : pieces) {
        minCorner.x = std::min(minCorner.x, lo.x);
        minCorner.y = std::min(minCorner.y, lo.y);
        maxCorner.x = std::max(maxCorner.x, hi.x);
        maxCorner.y = std::max(maxCorner.y, hi.y);
    }
}

bool Polygon2D::hasVertexOnLine(const Line2D& line) const
{
    std::atomic<bool> found {false};
    forEachPiece(vertices_.size(), kPolygonVerticesPerPiece, [&](size_t, size_t begin, size_t end) {
        for (size_t k = begin; k < end && !found.load(std::memory_order_relaxed); ++k)
            if (std::fabs(line.signedDistance(vertices_[k].x, vertices_[k].y)) < kGeomTolerance)
                found = true;
    });
    return found;
}

// The half-open range test of an edge; an edge parallel to an axis spans a single value
// there, which a computed crossing meets only up to rounding.
static bool withinEdge(double v, double s, double e)
{
    if (s == e)
        return std::fabs(v - s) <= 1e-9 * (1.0 + std::fabs(s));
    return inRangeHalfOpen(v, s, e);
}

bool Polygon2D::isInside(double x, double y) const
{
    Vec2 lo, hi;
    boundingBox(lo, hi);
    int i = 1;
    Segment2D test;
    for (;; ++i) {
        if (i > 99) {
            logError("Test Segment not found. Will return inside=true");
            return true;
        }
        test = Segment2D(x, y, lo.x - i, lo.y - 1);
        if (!hasVertexOnLine(test.line()))
            break;
        logDebug("Test %d cross point, will try next", i);
    }
    // Each piece counts its edges' crossings and keeps what they have to log, logged here in
    // edge order.
    enum EdgeNote { kManySolutions, kNoSolution };
    struct PieceCrossings {
        long count = 0;
        std::vector<EdgeNote> notes;
    };
    std::vector<PieceCrossings> pieces(pieceCount(vertices_.size(), kPolygonVerticesPerPiece));
    forEachPiece(vertices_.size(), kPolygonVerticesPerPiece, [&](size_t piece, size_t begin, size_t end) {
        PieceCrossings& out = pieces[piece];
        for (size_t k = begin; k < end; ++k) {
            const Segment2D edge = getSegment(k);
            double cx, cy;
            switch (solveLinear(test.a, test.b, test.c, edge.a, edge.b, edge.c, cx, cy)) {
            case 1:
                if (withinEdge(cx, edge.x1, edge.x2) && withinEdge(cy, edge.y1, edge.y2)
                    && inRangeHalfOpen(cx, x, lo.x - i) && inRangeHalfOpen(cy, y, lo.y - 1))
                    ++out.count;
                break;
            case 2:
                out.notes.push_back(kManySolutions);
                break;
            default:
                out.notes.push_back(kNoSolution);
                break;
            }
        }
    });
    long crossings = 0;
    for (const PieceCrossings& piece : pieces) {
        crossings += piece.count;
        for (const EdgeNote note : piece.notes) {
            if (note == kManySolutions)
                logError("solveLinear many solutions, should not happen");
            else
                logDebug("solveLinear no solutions, should not happen often.");
        }
    }
    return crossings % 2 == 1;
}

bool pointInPolygon(const PointList& points, double x, double y)
{
    bool inside = false;
    if (points.empty())
        return false;
    size_t j = points.size() - 1;
    for (size_t i = 0; i < points.size(); j = i++) {
        const Point2D& pi = points[i];
        const Point2D& pj = points[j];
        if (((pi.y < y && y <= pj.y) || (pj.y < y && y <= pi.y))
            && pi.x + (y - pi.y) / (pj.y - pi.y) * (pj.x - pi.x) < x)
            inside = !inside;
    }
    return inside;
}

} // namespace curve
