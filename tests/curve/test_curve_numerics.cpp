// The engine's shared numeric pieces: box tree, indexed line crossings, Fourier transform,
// simplex minimiser and circle fits, each against a plain independent computation.
#include "CurveTest.h"

#include "curve/ParallelChunks.h"
#include "curve/geometry/CircleFit.h"
#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/CurveLineCrossings.h"
#include "curve/geometry/EnclosingCircle.h"
#include "curve/geometry/RealFft.h"
#include "curve/geometry/SegmentIndex.h"

#include <algorithm>
#include <atomic>
#include <complex>
#include <stdexcept>
#include <random>

using namespace curve;

namespace {

// A closed wavy contour: many crossings with most lines.
PointList wavyRing(int n, double phase = 0)
{
    PointList l;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n + phase;
        const double r = 10 + 1.5 * std::sin(5 * a) + 0.4 * std::cos(11 * a);
        Point2D p;
        p.x = r * std::cos(a);
        p.y = r * std::sin(a);
        l.push_back(p);
    }
    return l;
}

} // namespace

TEST(SegmentIndexTest, FindsWhatABruteForceScanFinds)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> pos(-50, 50), size(0, 3);
    std::vector<Box2> boxes;
    for (int i = 0; i < 2000; ++i) {
        const Vec2 c {pos(gen), pos(gen)};
        boxes.push_back(Box2::around(c, Vec2 {c.x + size(gen), c.y - size(gen)}));
    }
    // Both trees give the same answers; the one along the order is built here over items whose
    // neighbours in number lie anywhere, its worst case.
    const SegmentIndex index(boxes);
    SegmentIndex ordered;
    ordered.buildAlongOrder(boxes);
    const SegmentIndex* const trees[] = {&index, &ordered};
    std::vector<int> got;
    for (int q = 0; q < 50; ++q) {
        const Line2D line = Line2D::fromPoints({pos(gen), pos(gen)}, {pos(gen), pos(gen)});
        std::vector<int> want;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
            if (boxes[static_cast<size_t>(i)].meets(line))
                want.push_back(i);
        for (const SegmentIndex* tree : trees) {
            tree->itemsMeeting(line, got);
            EXPECT_EQ(got, want);
        }

        const Vec2 c {pos(gen), pos(gen)};
        const Box2 box = Box2::around(c, Vec2 {c.x + 8, c.y + 5});
        want.clear();
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
            if (boxes[static_cast<size_t>(i)].overlaps(box))
                want.push_back(i);
        for (const SegmentIndex* tree : trees) {
            tree->itemsOverlapping(box, got);
            EXPECT_EQ(got, want);
        }
        want.erase(std::remove_if(want.begin(), want.end(),
                                  [&](int i) { return !boxes[static_cast<size_t>(i)].meets(line); }),
                   want.end());
        for (const SegmentIndex* tree : trees) {
            tree->itemsMeetingWithin(line, box, got);
            EXPECT_EQ(got, want);
        }
    }
    SegmentIndex empty;
    empty.itemsOverlapping(Box2 {}, got);
    EXPECT_TRUE(got.empty());
}

// Every item is worked on exactly once, in its own piece, however the pieces fall on the
// threads; a piece that fails is raised in the caller after all have ended, and the threads
// take the next job as before.
TEST(ParallelPiecesTest, EachItemOnceInItsPieceAndFailuresRaisedInTheCaller)
{
    struct PieceCase {
        size_t count, pieceSize;
    };
    for (const PieceCase c : {PieceCase {0, 4}, PieceCase {1, 4}, PieceCase {4, 4}, PieceCase {5, 4},
                              PieceCase {1000, 7}, PieceCase {100000, 512}}) {
        std::vector<std::atomic<int>> visits(c.count);
        std::vector<std::pair<size_t, size_t>> seen(pieceCount(c.count, c.pieceSize), {1, 0});
        forEachPiece(c.count, c.pieceSize, [&](size_t piece, size_t begin, size_t end) {
            seen[piece] = {begin, end};
            for (size_t i = begin; i < end; ++i)
                ++visits[i];
        });
        for (size_t i = 0; i < c.count; ++i)
            ASSERT_EQ(visits[i].load(), 1) << c.count << " items, item " << i;
        for (size_t k = 0; k < seen.size(); ++k) {
            EXPECT_EQ(seen[k].first, std::min(c.count, k * c.pieceSize)) << c.count << " items, piece " << k;
            EXPECT_EQ(seen[k].second, std::min(c.count, (k + 1) * c.pieceSize)) << c.count << " items, piece " << k;
        }
    }
    std::atomic<int> done {0};
    EXPECT_THROW(forEachPiece(64, 1,
                              [&](size_t piece, size_t, size_t) {
                                  if (piece == 40)
                                      throw std::runtime_error("piece 40");
                                  ++done;
                              }),
                 std::runtime_error);
    EXPECT_EQ(done.load(), 63);
    // A job started from a piece runs on that piece's thread; chunks cover their range too.
    std::atomic<long> sum {0};
    forEachChunk(8000, 1000, [&](size_t, size_t begin, size_t end) {
        forEachPiece(end - begin, 100, [&](size_t, size_t b, size_t e) {
            for (size_t i = begin + b; i < begin + e; ++i)
                sum += static_cast<long>(i);
        });
    });
    EXPECT_EQ(sum.load(), 7999L * 8000 / 2);

    // Touched room reads zero to its last byte; a short one is left alone.
    for (const size_t bytes : {size_t {5} << 20 | 3, size_t {4096}}) {
        std::vector<unsigned char> room(bytes + 1, 0xab);
        touchRoom(room.data(), bytes);
        const bool large = bytes > (size_t {4} << 20);
        EXPECT_EQ(std::count(room.begin(), room.end() - 1, 0), large ? static_cast<long>(bytes) : 0L) << bytes;
        EXPECT_EQ(room.back(), 0xab) << bytes;
    }
}

namespace {

// The point of the full scan's list that the comparison along normals takes: the first of
// those at the least distance from (px, py).
bool nearestOfFullScan(const PointList& all, double px, double py, Point2D& nearest, double& distance)
{
    if (all.empty())
        return false;
    distance = pointDistance(px, py, all.front().x, all.front().y);
    nearest = all.front();
    for (const Point2D& q : all)
        if (pointDistance(px, py, q.x, q.y) < distance) {
            distance = pointDistance(px, py, q.x, q.y);
            nearest = q;
        }
    return true;
}

} // namespace

TEST_F(CurveTest, IndexedLineCrossingsEqualTheFullScan)
{
    for (bool closed : {true, false}) {
        ParamCurve curve;
        ASSERT_TRUE(curve.init(wavyRing(400), closed));
        CurveLineCrossings crossings(curve);
        std::mt19937 gen(3);
        std::uniform_real_distribution<double> pos(-12, 12), angle(0, 2 * kPi), along(0, 399), off(-0.05, 0.05);
        // Lines at random; lines through points near the curve, along its normal and along its
        // tangent (grazing: long runs of intervals near the line); and a line through a knot.
        for (int q = 0; q < 600; ++q) {
            double px = pos(gen), py = pos(gen), a = angle(gen);
            if (q >= 200) {
                const double s = q == 599 ? 100 : along(gen);
                Vec2 c, t;
                ASSERT_TRUE(curve.evalPoint(s, c));
                ASSERT_TRUE(curve.evalTangent(s, t));
                px = c.x + off(gen);
                py = c.y + off(gen);
                a = std::atan2(t.y, t.x) + (q < 400 ? kPi / 2 + off(gen) : off(gen) / 10);
            }
            PointList want, got;
            const bool wantOk = mu::lineIntersections(curve, std::cos(a), std::sin(a), px, py, want);
            const bool gotOk = crossings.find(std::cos(a), std::sin(a), px, py, got);
            ASSERT_EQ(gotOk, wantOk);
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].x, want[i].x);
                EXPECT_EQ(got[i].y, want[i].y);
            }
            Point2D wantNearest, gotNearest;
            double wantDistance = 0, gotDistance = 0;
            ASSERT_EQ(crossings.findNearest(std::cos(a), std::sin(a), px, py, gotNearest, gotDistance),
                      nearestOfFullScan(want, px, py, wantNearest, wantDistance));
            EXPECT_EQ(gotNearest.x, wantNearest.x);
            EXPECT_EQ(gotNearest.y, wantNearest.y);
            EXPECT_EQ(gotDistance, wantDistance);
        }
    }
    // A straight run and lines beside it, parallel or nearly, closer than the on-line tolerance:
    // every sample counts as a crossing though the line never meets the run.
    PointList run;
    for (int i = 0; i <= 10; ++i) {
        Point2D p;
        p.x = 3;
        p.y = i * 0.001;
        run.push_back(p);
    }
    ParamCurve straight;
    ASSERT_TRUE(straight.init(run, false));
    CurveLineCrossings beside(straight);
    for (const double gap : {5e-7, -9e-7, 2e-6}) {
        for (const double tilt : {0.0, 1e-8}) {
            PointList want, got;
            mu::lineIntersections(straight, tilt, 1, 3 + gap, 0.0043, want);
            beside.find(tilt, 1, 3 + gap, 0.0043, got);
            EXPECT_EQ(got.size(), want.size()) << gap;
            Point2D wantNearest, gotNearest;
            double wantDistance = 0, gotDistance = 0;
            ASSERT_EQ(beside.findNearest(tilt, 1, 3 + gap, 0.0043, gotNearest, gotDistance),
                      nearestOfFullScan(want, 3 + gap, 0.0043, wantNearest, wantDistance));
            EXPECT_EQ(gotNearest.y, wantNearest.y) << gap;
        }
    }
}

namespace {

// The DFT by its definition, in the half-complex layout.
std::vector<double> naiveHalfComplex(const std::vector<double>& x)
{
    const size_t n = x.size();
    std::vector<double> out(n);
    for (size_t k = 0; 2 * k <= n; ++k) {
        std::complex<long double> sum = 0;
        for (size_t j = 0; j < n; ++j) {
            const long double angle = -2.0L * 3.14159265358979323846L * static_cast<long double>((j * k) % n) / n;
            sum += static_cast<long double>(x[j]) * std::complex<long double>(std::cos(angle), std::sin(angle));
        }
        if (k == 0)
            out[0] = static_cast<double>(sum.real());
        else if (2 * k == n)
            out[n - 1] = static_cast<double>(sum.real());
        else {
            out[2 * k - 1] = static_cast<double>(sum.real());
            out[2 * k] = static_cast<double>(sum.imag());
        }
    }
    return out;
}

} // namespace

TEST(RealFftTest, MatchesTheDefinitionForEveryKindOfLength)
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> value(-1, 1);
    // Powers of two, small factors, primes above the mixed-radix limit, a large factor times 2.
    for (size_t n : {1u, 2u, 7u, 8u, 12u, 97u, 100u, 210u, 1009u, 2 * 499u, 4096u}) {
        SCOPED_TRACE(n);
        std::vector<double> x(n);
        for (double& v : x)
            v = value(gen);
        RealFft fft(n);
        ASSERT_TRUE(fft.valid());
        EXPECT_EQ(fft.usesChirp(), RealFft::largestPrimeFactor(n) > 64);
        std::vector<double> data = x;
        ASSERT_TRUE(fft.forward(data.data()));
        const std::vector<double> want = naiveHalfComplex(x);
        for (size_t i = 0; i < n; ++i)
            EXPECT_NEAR(data[i], want[i], 1e-10 * static_cast<double>(n));
        ASSERT_TRUE(fft.inverse(data.data()));
        for (size_t i = 0; i < n; ++i)
            EXPECT_NEAR(data[i], x[i], 1e-12 * static_cast<double>(n));
    }
    EXPECT_FALSE(RealFft(0).valid());
    EXPECT_EQ(RealFft::largestPrimeFactor(99991), 99991u);
    EXPECT_EQ(RealFft::largestPrimeFactor(2 * 2 * 3 * 97), 97u);
}

namespace {

// Least squares of radial distances by Gauss-Newton from the algebraic (Kasa) circle.
Circle2D independentLeastSquares(const PointList& pts)
{
    // Kasa: x^2 + y^2 + D x + E y + F = 0 by normal equations.
    double m[3][4] = {};
    for (const Point2D& p : pts) {
        const double row[3] = {p.x, p.y, 1};
        const double rhs = -(p.x * p.x + p.y * p.y);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            m[i][3] += row[i] * rhs;
        }
    }
    auto solve3 = [](double a[3][4], double out[3]) {
        for (int c = 0; c < 3; ++c) {
            int pivot = c;
            for (int r = c + 1; r < 3; ++r)
                if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                    pivot = r;
            std::swap(a[c], a[pivot]);
            for (int r = 0; r < 3; ++r) {
                if (r == c)
                    continue;
                const double f = a[r][c] / a[c][c];
                for (int k = c; k < 4; ++k)
                    a[r][k] -= f * a[c][k];
            }
        }
        for (int i = 0; i < 3; ++i)
            out[i] = a[i][3] / a[i][i];
    };
    double s[3];
    solve3(m, s);
    Circle2D c {-s[0] / 2, -s[1] / 2, 0};
    c.r = std::sqrt(c.cx * c.cx + c.cy * c.cy - s[2]);
    for (int iteration = 0; iteration < 50; ++iteration) {
        double n[3][4] = {};
        for (const Point2D& p : pts) {
            const double d = std::hypot(p.x - c.cx, p.y - c.cy);
            const double j[3] = {-(p.x - c.cx) / d, -(p.y - c.cy) / d, -1};
            const double res = d - c.r;
            for (int i = 0; i < 3; ++i) {
                for (int k = 0; k < 3; ++k)
                    n[i][k] += j[i] * j[k];
                n[i][3] -= j[i] * res;
            }
        }
        double step[3];
        solve3(n, step);
        c.cx += step[0];
        c.cy += step[1];
        c.r += step[2];
    }
    return c;
}

} // namespace

TEST_F(CurveTest, GaussCircleAgreesWithAnIndependentLeastSquaresSolution)
{
    struct Case {
        double cx, cy, r, noise, span;
        int n;
    } cases[] = {
        {1, 2, 5, 0.01, 2 * kPi, 36}, {-40, 17, 120, 0.05, 2 * kPi, 500}, {3, -4, 8, 0.02, kPi, 60},
        {0.5, 0.5, 0.75, 0.001, 1.5 * kPi, 25}, {250, -80, 30, 0.003, 2 * kPi, 2000},
    };
    std::mt19937 gen(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        std::normal_distribution<double> noise(0, c.noise);
        PointList pts;
        for (int i = 0; i < c.n; ++i) {
            const double a = 0.3 + c.span * i / c.n;
            const double r = c.r + noise(gen);
            pts.push_back(pt(c.cx + r * std::cos(a), c.cy + r * std::sin(a)));
        }
        const Circle2D want = independentLeastSquares(pts);
        const Circle2D got = fitCircleGauss(pts);
        const double tolerance = 2e-5 * c.r;
        EXPECT_NEAR(got.cx, want.cx, tolerance);
        EXPECT_NEAR(got.cy, want.cy, tolerance);
        EXPECT_NEAR(got.r, want.r, tolerance);
        // Deviations (external N): positive inside, normals towards the centre.
        for (const Point2D& p : pts) {
            const double d = std::hypot(p.x - got.cx, p.y - got.cy);
            EXPECT_NEAR(p.a, got.r - d, 1e-12);
            EXPECT_NEAR(p.u, (got.cx - p.x) / d, 1e-12);
        }
    }
}

TEST_F(CurveTest, ConstraintsHoldTheirValuesInThePlaneTheyMapTo)
{
    PointList pts = circle(12, 5, 1, 2);
    CircleConstraint fixedRadius;
    fixedRadius.radius = 6;
    fixedRadius.radiusGiven = true;
    Circle2D c = fitCircleGauss(pts, fixedRadius, true);
    EXPECT_EQ(c.r, 6);
    for (const Point2D& p : pts)
        EXPECT_NEAR(p.a, -1, 1e-3);

    // Plane YZ: zcenter is the second in-plane coordinate; xcenter is out of the plane.
    CircleConstraint yz;
    yz.plane = PlaneYZ;
    yz.zcenter = 2.5;
    yz.zcenterGiven = true;
    yz.xcenter = 99;
    yz.xcenterGiven = true;
    pts = circle(24, 5, 1, 2);
    c = fitCircleGauss(pts, yz);
    EXPECT_EQ(c.cy, 2.5);
    EXPECT_NEAR(c.cx, 1, 1e-3);
}

TEST_F(CurveTest, EnclosingCircleIsTheSmallestOverAllPairsAndTriples)
{
    std::mt19937 gen(9);
    std::uniform_real_distribution<double> pos(-10, 10);
    for (int set = 0; set < 60; ++set) {
        const int n = 1 + set % 25;
        PointList pts;
        for (int i = 0; i < n; ++i)
            pts.push_back(pt(pos(gen), set % 4 == 0 ? 0.5 * pts.size() : pos(gen))); // every 4th on a line
        if (set % 5 == 0 && n > 2)
            pts.push_back(pts[1]); // a repeated point
        double best = std::numeric_limits<double>::infinity();
        auto consider = [&](double cx, double cy, double r) {
            for (const Point2D& p : pts)
                if (std::hypot(p.x - cx, p.y - cy) > r * (1 + 1e-12) + 1e-12)
                    return;
            best = std::min(best, r);
        };
        if (pts.size() == 1)
            best = 0;
        for (size_t i = 0; i < pts.size(); ++i)
            for (size_t j = i + 1; j < pts.size(); ++j) {
                consider((pts[i].x + pts[j].x) / 2, (pts[i].y + pts[j].y) / 2, pointDistance(pts[i], pts[j]) / 2);
                for (size_t k = j + 1; k < pts.size(); ++k) {
                    double cx, cy, r;
                    if (circleFrom3Points(Vec2 {pts[i].x, pts[i].y}, Vec2 {pts[j].x, pts[j].y},
                                          Vec2 {pts[k].x, pts[k].y}, cx, cy, r))
                        consider(cx, cy, r);
                }
            }
        const Circle2D c = smallestEnclosingCircle(pts);
        EXPECT_NEAR(c.r, best, 1e-9) << "set " << set;
        for (const Point2D& p : pts)
            EXPECT_LE(std::hypot(p.x - c.cx, p.y - c.cy), c.r + 1e-9);
    }
    const Circle2D triangle = smallestEnclosingCircle(line({{0, 0}, {4, 0}, {0, 3}}));
    EXPECT_NEAR(triangle.cx, 2, 1e-12);
    EXPECT_NEAR(triangle.cy, 1.5, 1e-12);
    EXPECT_NEAR(triangle.r, 2.5, 1e-12);
    EXPECT_EQ(smallestEnclosingCircle({}).r, -1);
}

TEST_F(CurveTest, CircleLimitsSpanTheThreePointCircles)
{
    const CircleLimits l = calcCircleLimits(circle(12, 5, 1, 2));
    // All three circles are the same: spans 0, widened by 2 on each side.
    EXPECT_NEAR(l.cxMin, -1, 1e-9);
    EXPECT_NEAR(l.cxMax, 3, 1e-9);
    EXPECT_NEAR(l.rMin, 3, 1e-9);
    EXPECT_NEAR(l.rMax, 7, 1e-9);
    const CircleLimits none = calcCircleLimits(line({{0, 0}, {1, 1}}));
    EXPECT_EQ(none.rMax, 0);
    EXPECT_EQ(logCount("ERROR: Invalid entry in calcCircleLimits with small N=2"), 1);
}

TEST_F(CurveTest, FootWithinAQuarterIntervalOfAnOpenEndIsFound)
{
    ParamCurve c;
    PointList run;
    for (int i = 0; i <= 10; ++i)
        run.push_back(pt(i, 0));
    ASSERT_TRUE(c.init(run, false));
    for (double x : {0.05, 0.2, 0.25, 9.8, 9.95}) {
        double dist = 0, s = 0;
        ASSERT_TRUE(c.nearestParameter(x, 1, 0, -1, dist, &s)) << x;
        EXPECT_NEAR(s, x, 1e-4);
        EXPECT_NEAR(dist, 1, 1e-9);
    }
}
