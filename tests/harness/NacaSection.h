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

    // The closed section: from the trailing edge along the upper side to the nose and back
    // along the lower side (counter-clockwise), 2 perSide + 1 points, denser at both edges.
    curve::PointList points(int perSide) const
    {
        curve::PointList list;
        for (int k = perSide; k >= -perSide; --k) {
            const double beta = 3.141592653589793 * std::abs(k) / perSide;
            const double x = chord * (1 - std::cos(beta)) / 2;
            const double theta = std::atan(camberSlope(x));
            const double side = k >= 0 ? 1 : -1;
            curve::Point2D q;
            q.x = x - side * halfThickness(x) * std::sin(theta);
            q.y = camber(x) + side * halfThickness(x) * std::cos(theta);
            list.push_back(q);
        }
        return list; // the two trailing-edge points stay apart by the open edge of the law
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
