#pragma once
// Shapes and bookkeeping the comparison sweeps share: outlines walked along their length with
// their normals, and the worst case of a sweep by its parameters.
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace curve_test {

using curve::kPi;
using curve::Vec2;

// An outline walked along its length s (a closed one wraps round); its right-hand normals
// point away from the material.
struct Outline {
    std::function<Vec2(double)> at;
    double length = 0;
    bool closed = true;
    std::vector<double> sharp; // where it turns sharply

    Vec2 normal(double s) const
    {
        double a = s - 1e-6, b = s + 1e-6;
        if (!closed) {
            a = std::max(a, 0.0);
            b = std::min(b, length);
        }
        const Vec2 p = at(a), q = at(b);
        const double dx = q.x - p.x, dy = q.y - p.y, l = std::hypot(dx, dy);
        return {dy / l, -dx / l};
    }
    Vec2 offset(double s, double d) const
    {
        const Vec2 p = at(s), n = normal(s);
        return {p.x + d * n.x, p.y + d * n.y};
    }
    // How far s lies past `from` along the outline (round a closed one: 0 to its length).
    double past(double s, double from) const
    {
        const double r = s - from;
        return closed ? r - length * std::floor(r / length) : r;
    }
    // How far s lies from the nearest sharp turn along the outline.
    double fromSharp(double s) const
    {
        double best = std::numeric_limits<double>::infinity();
        for (const double c : sharp) {
            const double r = std::fabs(s - c);
            best = std::min(best, closed ? std::min(r, length - r) : r);
        }
        return best;
    }
};

// A regular polygon whose flats lie `flat` from its centre, corners rounded with `radius`,
// counter-clockwise from the start of a flat.
inline Outline roundedPolygonOutline(int sides, double flat, double radius)
{
    const double half = (flat - radius) * std::tan(kPi / sides), arc = 2 * kPi / sides * radius;
    const double length = sides * (2 * half + arc);
    return {[=](double s) {
                s = std::fmod(std::fmod(s, length) + length, length);
                for (int k = 0; k < sides; ++k) {
                    const double phi = 2 * kPi * k / sides;
                    const Vec2 n {std::cos(phi), std::sin(phi)}, along {-std::sin(phi), std::cos(phi)};
                    if (s <= 2 * half)
                        return Vec2 {flat * n.x + (s - half) * along.x, flat * n.y + (s - half) * along.y};
                    s -= 2 * half;
                    if (s <= arc || k == sides - 1) {
                        const Vec2 c {(flat - radius) * n.x + half * along.x, (flat - radius) * n.y + half * along.y};
                        const double a = phi + s / radius;
                        return Vec2 {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
                    }
                    s -= arc;
                }
                return Vec2 {};
            },
            length, true, {}};
}

// A 4-digit section with camber m at p, thickness t, chord c, walked by the angle u in degrees
// of x = c (1 + cos u) / 2: from the trailing edge over the upper surface (u up to 180) to the
// nose and back along the lower one, counter-clockwise (its right-hand normals point out).
inline Outline cambered(double m, double p, double t, double c)
{
    return {[=](double u) {
                const double theta = u * kPi / 180, x = (1 + std::cos(theta)) / 2;
                const double thick = 5 * t
                    * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
                const double camber = x < p ? m / (p * p) * (2 * p * x - x * x)
                                            : m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
                const double slope = x < p ? 2 * m / (p * p) * (p - x) : 2 * m / ((1 - p) * (1 - p)) * (p - x);
                const double a = std::atan(slope), side = u <= 180 ? 1 : -1;
                return Vec2 {c * (x - side * thick * std::sin(a)), c * (camber + side * thick * std::cos(a))};
            },
            360, false, {}};
}

// An open U of two straight walls `width` apart, 20 long, joined by a half circle at x = 20:
// from (0, -width / 2) along the lower wall, round the end, back along the upper wall. With
// `solid` the material lies inside (a thin wall with a round tip, the normals outwards),
// otherwise outside (a slot, the normals into it: the same walls listed the other way).
inline Outline wallsWithRoundEnd(double width, bool solid)
{
    const double r = width / 2, arc = kPi * r, length = 40 + arc;
    const auto walk = [=](double s) {
        if (s <= 20)
            return Vec2 {s, -r};
        if (s <= 20 + arc) {
            const double a = -kPi / 2 + (s - 20) / r;
            return Vec2 {20 + r * std::cos(a), r * std::sin(a)};
        }
        return Vec2 {20 - (s - 20 - arc), r};
    };
    if (solid)
        return {walk, length, false, {}};
    return {[=](double s) { return walk(length - s); }, length, false, {}};
}

// The worst case of a sweep, by its parameters.
struct Worst {
    double value = 0;
    std::string where;
    void note(double v, const std::string& at)
    {
        if (v > value) {
            value = v;
            where = at;
        }
    }
};

} // namespace curve_test
