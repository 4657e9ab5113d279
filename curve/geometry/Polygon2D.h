#pragma once
// A closed polygon: vertex i joins vertex i + 1 and the last vertex joins the first.
#include "curve/geometry/Point2D.h"
#include "curve/geometry/Segment2D.h"

#include <vector>

namespace curve {

class Polygon2D {
public:
    Polygon2D() = default;
    explicit Polygon2D(std::vector<Vec2> vertices) : vertices_(std::move(vertices)) {}
    static Polygon2D fromPoints(const PointList& points);

    const std::vector<Vec2>& vertices() const { return vertices_; }
    void add(const Vec2& v) { vertices_.push_back(v); }

    // The edge from vertex k to the next one (the last vertex to vertex 0).
    Segment2D getSegment(size_t k) const;
    void boundingBox(Vec2& minCorner, Vec2& maxCorner) const;
    // Some vertex lies within 1e-6 of the line.
    bool hasVertexOnLine(const Line2D& line) const;
    // Counts the crossings of a test segment from the point to a corner outside the polygon,
    // choosing a corner whose line misses every vertex.
    bool isInside(double x, double y) const;

private:
    std::vector<Vec2> vertices_;
};

// The even-odd rule over the points taken as a closed polygon.
bool pointInPolygon(const PointList& points, double x, double y);

} // namespace curve
