#pragma once
// Circles fitted to working points, shared by the circle fit of the engine and by the split of
// a profile into lines and arcs:
//  - Gauss: the least-squares circle (sum of squared radial distances), optionally with a
//    fixed centre coordinate or a fixed radius: the lowest of Levenberg-Marquardt descents from
//    the algebraic circle, circles through three points and their start region;
//  - inscribed: the Gauss centre with the radius of the nearest point;
//  - outscribed: the smallest circle enclosing every point.
// The fits that name `external` also write each point's radial deviation into a and its unit
// radial direction into u, v (see circleDeviations).
#include "curve/PlaneCode.h"
#include "curve/geometry/Point2D.h"

#include <string>

namespace curve {

struct Dat2dPar;

struct Circle2D {
    double cx = 0, cy = 0, r = 0;
};

// The values a fit must keep: centre coordinates as the run's parameters give them (3D),
// the radius, whether each was given, and the plane that maps the centre into the plane of
// the points. A centre coordinate outside that plane has no effect.
struct CircleConstraint {
    double xcenter = 0, ycenter = 0, zcenter = 0, radius = 0;
    bool xcenterGiven = false, ycenterGiven = false, zcenterGiven = false, radiusGiven = false;
    int plane = PlaneXY;

    static CircleConstraint fromParameters(const Dat2dPar& par);

    // The fixed first and second in-plane centre coordinate, when there is one.
    bool fixesFirst(double& value) const { return fixesInPlane(0, value); }
    bool fixesSecond(double& value) const { return fixesInPlane(1, value); }
    // Writes every given value over the circle.
    void apply(Circle2D& circle) const;

private:
    bool fixesInPlane(int k, double& value) const;
};

// Bounds of the centre's coordinates and of the radius around circles through three points.
struct CircleLimits {
    double cxMin = 0, cxMax = 0, cyMin = 0, cyMax = 0, rMin = 0, rMax = 0;
};

enum class CircleFitKind { Gauss, Inscribed, Outscribed };
// "Gauss", "Inscribed" or "Outscribed" in any case; false for any other text.
bool parseCircleFitKind(const std::string& text, CircleFitKind& kind);

// Up to three circles through spread triples of points, widened by twice the largest span
// (at least 1); all 0 with an ERROR line for fewer than three points.
CircleLimits calcCircleLimits(const PointList& points);

// a = distance from the centre less r and the normal out of the circle (external), or
// a = r less the distance and the normal towards the centre; a point on the centre keeps its
// normal.
void circleDeviations(PointList& points, const Circle2D& circle, bool external);
// The width of the band from 0 that holds the deviations circleDeviations would write:
// max(0, highest) less min(0, lowest); the points stay as they are.
double circleDeviationBand(const PointList& points, const Circle2D& circle, bool external);

// `converged` (when given) is false when the search ended before a minimum.
Circle2D fitCircleGauss(PointList& points, const CircleConstraint& constraint = {}, bool external = false,
                        bool* converged = nullptr);
// The same least-squares circle (nothing held) found from a nearby circle by damped
// Gauss-Newton steps. For fits repeated on a growing point set; the start circle is returned
// when no step lowers the sum.
Circle2D refineCircleGauss(const PointList& points, const Circle2D& start);
// The Gauss centre (constraint held) with the radius of the nearest point; the Gauss radius
// goes to `gaussRadius` when asked for.
Circle2D fitCircleInscribed(PointList& points, const CircleConstraint& constraint, bool external,
                            double* gaussRadius = nullptr, bool* converged = nullptr);
// The smallest enclosing circle; the constraint does not apply.
Circle2D fitCircleOutscribed(PointList& points, bool external);

} // namespace curve
