#pragma once
// A blade section made of exact arcs: a leading-edge circle and a trailing-edge circle on the
// first axis, joined by their two outer tangents. Every number of it is known in closed form:
// the edge radii, the chord (from the nose of the one circle to the tip of the other), the
// largest inscribed circle (the larger edge circle) and the straight mean line between them.
#include "curve/geometry/Point2D.h"

#include <cmath>

struct TwoCircleSection {
    double leRadius = 4, teRadius = 1;
    double chord = 80;   // from the leading-edge nose at x 0 to the trailing-edge tip at x chord

    double leCentre() const { return leRadius; }
    double teCentre() const { return chord - teRadius; }
    // The outer tangents touch the circles where their radius has this angle from the first axis.
    double touchAngle() const { return std::acos((leRadius - teRadius) / (teCentre() - leCentre())); }
    double perimeter() const
    {
        const double d = teCentre() - leCentre(), a = touchAngle();
        return 2 * std::sqrt(d * d - (leRadius - teRadius) * (leRadius - teRadius)) + 2 * a * teRadius
            + (2 * M_PI - 2 * a) * leRadius;
    }

    // `count` points evenly spaced along the perimeter, counter-clockwise from the trailing-edge
    // tip (chord, 0): over the trailing-edge arc, the upper tangent, the leading-edge arc and the
    // lower tangent back.
    curve::PointList points(int count) const
    {
        const double a = touchAngle(), d = teCentre() - leCentre();
        const double straight = std::sqrt(d * d - (leRadius - teRadius) * (leRadius - teRadius));
        const double teHalf = a * teRadius, leArc = (2 * M_PI - 2 * a) * leRadius;
        const double L = perimeter();
        curve::PointList out;
        for (int k = 0; k < count; ++k) {
            double s = L * k / count;
            curve::Point2D p;
            if (s < teHalf) { // upper half of the trailing-edge arc
                const double t = s / teRadius;
                p.x = teCentre() + teRadius * std::cos(t), p.y = teRadius * std::sin(t);
            } else if ((s -= teHalf) < straight) { // upper tangent towards the nose
                const double f = s / straight;
                const double x0 = teCentre() + teRadius * std::cos(a), y0 = teRadius * std::sin(a);
                const double x1 = leCentre() + leRadius * std::cos(a), y1 = leRadius * std::sin(a);
                p.x = x0 + f * (x1 - x0), p.y = y0 + f * (y1 - y0);
            } else if ((s -= straight) < leArc) { // round the nose
                const double t = a + s / leRadius;
                p.x = leCentre() + leRadius * std::cos(t), p.y = leRadius * std::sin(t);
            } else if ((s -= leArc) < straight) { // lower tangent back
                const double f = s / straight;
                const double x0 = leCentre() + leRadius * std::cos(a), y0 = -leRadius * std::sin(a);
                const double x1 = teCentre() + teRadius * std::cos(a), y1 = -teRadius * std::sin(a);
                p.x = x0 + f * (x1 - x0), p.y = y0 + f * (y1 - y0);
            } else { // lower half of the trailing-edge arc
                const double t = -a + (s - straight) / teRadius;
                p.x = teCentre() + teRadius * std::cos(t), p.y = teRadius * std::sin(t);
            }
            out.push_back(p);
        }
        return out;
    }
};
