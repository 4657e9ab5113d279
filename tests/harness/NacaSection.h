#pragma once
// A NACA four-digit blade section in closed form: a camber line of two parabolas and the
// symmetric thickness law laid off perpendicular to it. Used as a section with a known mean
// line and a known maximum thickness.
#include "curve/geometry/Point2D.h"

#include <cmath>

struct NacaSection {
    double m = 0;      // largest camber, fraction of the chord
    double p = 0;      // its place, fraction of the chord
    double t = 0;      // largest thickness, fraction of the chord
    double chord = 1;
    // The last coefficient of the thickness law: -0.1015 leaves the trailing edge open (blunt),
    // -0.1036 closes it to a sharp wedge.
    double edgeCoefficient = -0.1015;

    // "6409" and a chord of 50: camber 6 % at 40 %, thickness 9 %.
    static NacaSection fromDigits(int digits, double chord)
    {
        NacaSection s;
        s.m = (digits / 1000) / 100.0;
        s.p = (digits / 100 % 10) / 10.0;
        s.t = (digits % 100) / 100.0;
        s.chord = chord;
        return s;
    }

    // The same section with its trailing edge closed to a sharp wedge.
    NacaSection closedEdge() const
    {
        NacaSection s = *this;
        s.edgeCoefficient = -0.1036;
        return s;
    }

    // The same section with its trailing edge cut to `thickness`: the edge law's last
    // coefficient set so that the two sides end that far apart, square to the camber line.
    NacaSection withEdgeThickness(double thickness) const
    {
        NacaSection s = *this;
        s.edgeCoefficient = thickness / 2 / (5 * t * chord) - (0.2969 - 0.1260 - 0.3516 + 0.2843);
        return s;
    }

    // Half thickness at the chord position x (0 to chord).
    double halfThickness(double x) const
    {
        const double u = x / chord;
        return 5 * t * chord
            * (0.2969 * std::sqrt(u) - 0.1260 * u - 0.3516 * u * u + 0.2843 * u * u * u + edgeCoefficient * u * u * u * u);
    }
    double camber(double x) const
    {
        const double u = x / chord;
        if (m == 0)
            return 0;
        if (u < p)
            return m / (p * p) * (2 * p * u - u * u) * chord;
        return m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * u - u * u) * chord;
    }
    double camberSlope(double x) const
    {
        const double u = x / chord;
        if (m == 0)
            return 0;
        return u < p ? 2 * m / (p * p) * (p - u) : 2 * m / ((1 - p) * (1 - p)) * (p - u);
    }

    // The point of the upper (side 1) or the lower side (side -1) at the chord position x: the
    // half thickness laid off square to the camber line.
    curve::Point2D sidePoint(double x, double side) const
    {
        const double theta = std::atan(camberSlope(x));
        curve::Point2D q;
        q.x = x - side * halfThickness(x) * std::sin(theta);
        q.y = camber(x) + side * halfThickness(x) * std::cos(theta);
        return q;
    }
    // The outline by a parameter t from 0 to 2, in the order of `points`: 0 the upper
    // trailing-edge point, 1 the nose, 2 the lower trailing-edge point.
    curve::Point2D outline(double t) const { return atAngle(3.141592653589793 * std::abs(1 - t), t <= 1 ? 1 : -1); }

    // The closed section: from the trailing edge along the upper side to the nose and back
    // along the lower side (counter-clockwise), 2 perSide + 1 points, denser at both edges.
    curve::PointList points(int perSide) const
    {
        curve::PointList list;
        for (int k = perSide; k >= -perSide; --k)
            list.push_back(atAngle(3.141592653589793 * std::abs(k) / perSide, k >= 0 ? 1 : -1));
        return list; // the two trailing-edge points stay apart by the open edge of the law
    }
    // The side point at the chord position (1 - cos beta) / 2 of the chord, beta from 0 at the
    // nose to pi at the trailing edge: the points crowd towards both edges.
    curve::Point2D atAngle(double beta, double side) const { return sidePoint(chord * (1 - std::cos(beta)) / 2, side); }

    // The thickness of this section along the line through q square to the direction from q to
    // `end` (q in its own place, near the camber line): where that line crosses the upper and the
    // lower side, each found by bisection along the chord within a tenth of it from q.
    double cutThickness(const curve::Point2D& q, const curve::Point2D& end) const
    {
        const double len = std::hypot(end.x - q.x, end.y - q.y), dx = (end.x - q.x) / len, dy = (end.y - q.y) / len;
        curve::Point2D at[2];
        for (int k : {0, 1}) {
            const double side = k == 0 ? 1 : -1;
            const auto along = [&](double x) {
                const curve::Point2D p = sidePoint(x, side);
                return (p.x - q.x) * dx + (p.y - q.y) * dy;
            };
            double lo = std::max(0.0, q.x - 0.1 * chord), hi = std::min(chord, q.x + 0.1 * chord);
            const bool loBehind = along(lo) < 0;
            for (int step = 0; step < 200; ++step) {
                const double mid = 0.5 * (lo + hi);
                ((along(mid) < 0) == loBehind ? lo : hi) = mid;
            }
            at[k] = sidePoint(0.5 * (lo + hi), side);
        }
        return std::hypot(at[0].x - at[1].x, at[0].y - at[1].y);
    }

    // The open section (points) closed over its trailing edge from the lower to the upper side:
    // by a flat face of `segments` equal segments (the points between its two corners added),
    // or, when `round`, by a half circle of `segments` segments across the face, bulging out.
    curve::PointList facedPoints(int perSide, int segments, bool round) const
    {
        curve::PointList list = points(perSide);
        const curve::Point2D lo = list.back(), up = list.front();
        const double mx = (lo.x + up.x) / 2, my = (lo.y + up.y) / 2, r = std::hypot(up.x - lo.x, up.y - lo.y) / 2;
        const double ux = (up.x - lo.x) / (2 * r), uy = (up.y - lo.y) / (2 * r), ox = uy, oy = -ux;   // out of the section
        for (int k = 1; k < segments; ++k) {
            curve::Point2D q;
            if (round) {
                const double phi = 3.141592653589793 * (static_cast<double>(k) / segments - 0.5);
                q.x = mx + r * (std::cos(phi) * ox + std::sin(phi) * ux);
                q.y = my + r * (std::cos(phi) * oy + std::sin(phi) * uy);
            } else {
                q.x = lo.x + (up.x - lo.x) * k / segments;
                q.y = lo.y + (up.y - lo.y) * k / segments;
            }
            list.push_back(q);
        }
        return list;
    }

    // The closed section with its one trailing-edge point once: 2 perSide points, starting at
    // the trailing edge (the last point of `points` would repeat it).
    curve::PointList closedPoints(int perSide) const
    {
        curve::PointList list = closedEdge().points(perSide);
        list.pop_back();
        return list;
    }
};
