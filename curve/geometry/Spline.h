#pragma once
// The smooth curve through a point list: natural cubic splines x(t) and y(t) over the
// accumulated chord length t, addressed from outside by the fractional point index s (s = i at
// point i). A closed curve is not made periodic: four points of the other end are wrapped
// round each end before the splines are fitted. Nearest-point queries go through a kd-tree
// over the curve's points and a Brent minimisation of the distance.
#include "curve/geometry/Vec2.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class ANNkd_tree;

namespace curve {

// The look-up hint of one thread evaluating a spline (the knot interval of its last call): the
// spline itself is only read, so threads that each hold their own cursor evaluate one spline
// side by side, with the results of the spline's own evaluation.
struct SplineCursor {
    size_t interval = 0;
    // The cubics' first- and third-order coefficients of the interval evaluated last (x and
    // y), formed once for the evaluations that follow in it.
    size_t formed = static_cast<size_t>(-1);
    unsigned long long fit = 0; // the spline's fit they belong to
    double bx = 0, dx = 0, by = 0, dy = 0;
};

class Spline {
public:
    Spline();
    virtual ~Spline();
    Spline(const Spline&) = delete;
    Spline& operator=(const Spline&) = delete;

    // Builds the knots and fits the splines; false (with an ERROR line) when the points cannot
    // carry a spline: too few of them, or two neighbours at the same place.
    bool init(const std::vector<double>& xs, const std::vector<double>& ys, bool closed);

    // The knot parameter t of the index parameter s; s outside the usable range is held at its
    // ends, so a scan that overshoots by rounding never reads past the knots.
    double paramToKnot(double s) const;
    bool evalByIndex(double s, double& x, double& y);
    bool evalPoint(double s, Vec2& p);
    bool evalPoint(double s, Vec2& p, SplineCursor& cursor) const;
    // The tangent dP/dt at the index parameter s (t the knot parameter).
    bool evalTangent(double s, Vec2& d);
    bool evalTangent(double s, Vec2& d, SplineCursor& cursor) const;
    // dy/dx at point i (an infinite slope for a vertical tangent).
    bool derivIndex(int i, double& slope);

    int pointCount() const { return knotCount_ - 2 * wrap_; }
    // Point i of the curve as given (0 <= i < pointCount()), without evaluating the splines.
    Vec2 pointAt(int i) const
    {
        const size_t k = static_cast<size_t>(i + wrap_);
        return {x_[k], y_[k]};
    }
    bool isClosed() const { return closed_; }
    int wrap() const { return wrap_; }
    const std::vector<double>& knotParameters() const { return t_; }
    // The diagonal of the box round the curve's points (0 for no points).
    double pointBoxDiagonal() const;

    void init_kdtree();
    // Index of the curve point nearest to (x, y), with its squared distance; -1 for no points.
    int nearestKnot(double x, double y, double& squaredDistance);
    // Squared distance from (x, y) to the polyline through the curve's points: to the nearest
    // point and the chords on either side of it (the closing chord of a closed curve included).
    // Unlike the nearest point alone it changes smoothly as (x, y) moves, however the points
    // happen to fall; infinity when the curve has no points. `foot`, when given, receives the
    // nearest point of the polyline.
    double squaredChordDistance(double x, double y, Vec2* foot = nullptr);
    // Plane distance from q to the curve point at s.
    double distanceAt(double s, const Vec2& q);
    bool bracketsMinimum(double m, double a, double b, const Vec2& q);
    // The curve point nearest to (x, y): its signed distance (positive when the curve lies on
    // the side the normal (u, v) points to) and its index parameter. False when the foot lies
    // beyond an end of an open curve or no minimum can be bracketed; `distance` then holds the
    // distance to the nearest curve point.
    bool nearestParameter(double x, double y, double u, double v, double& distance, double* param = nullptr);
    // Where the chords turn back at a point (a sharp edge) the spline through it may loop, and
    // the distance have more than one minimum between the points beside it: with this on, the
    // nearest point is the least of them (a best fit measures against the spline itself). Off,
    // the first one found (the comparison reads its points against their own wall).
    void searchLoops(bool on) { searchLoops_ = on; }

protected:
    void release();
    // init over `count` points that point(i, x, y) gives, without a copy of them all.
    bool initFrom(size_t count, bool closed, const std::function<void(size_t, double&, double&)>& point);

private:
    struct Sample {
        int index;
        double x, y;
    };
    void releaseTree();
    bool initSplines();
    bool markFitted();
    // The knot interval [t_[i], t_[i + 1]] that holds knot parameter t (the last one starting at
    // or below it, at most the last but one), looked up from `hint` first.
    size_t intervalOf(double t, size_t& hint) const;
    double knotAt(double s) const; // paramToKnot, inline where the evaluations are

    bool evalWith(double s, double& x, double& y, size_t& hint) const;
    bool tangentWith(double s, Vec2& d, size_t& hint) const;
    // The knot interval of knot parameter t through the cursor, its coefficients formed in it.
    size_t cursorInterval(double t, SplineCursor& cursor) const;
    bool knotInRange(double t) const { return !std::isnan(t) && t >= t_.front() && t <= t_.back(); }

    int knotCount_ = 0;
    int wrap_ = 0;
    bool closed_ = false;
    bool searchLoops_ = false;
    bool fitted_ = false;
    unsigned long long fit_ = 0; // this fit's number among all fits of all splines
    // Knot parameters, knot values and the splines' second-derivative halves at the knots.
    std::vector<double> x_, y_, t_, xc_, yc_;
    size_t hint_ = 0; // the cursor of the calls without one
    std::unique_ptr<ANNkd_tree> tree_;
    double** kdPoints_ = nullptr;
    std::vector<Sample> samples_;
};

} // namespace curve
