// The point steps shared by the numeric functions: plane mapping, duplicates, ordering into a
// path, orientation of normals and the output builders.
#include "CurveTest.h"

#include "curve/geometry/DuplicateRemoval.h"
#include "curve/geometry/Function.h"
#include "curve/geometry/NormalOrientation.h"
#include "curve/geometry/PlaneMapping.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/PointOrdering.h"

#include <functional>
#include <random>

using namespace curve;

namespace {

// The removal as a scan restarted from the first point after every removal.
void referenceDuplicates(PointList& p, std::vector<Row>& rows, double tol, bool closed)
{
    for (;;) {
        const size_t n = p.size();
        if (n <= 1)
            return;
        bool removed = false;
        for (size_t i = 0; i + 1 < n && !removed; ++i) {
            if (pointDistance(p[i], p[i + 1]) <= tol) {
                p.erase(p.begin() + static_cast<long>(i) + 1);
                rows.erase(rows.begin() + static_cast<long>(i) + 1);
                removed = true;
            }
        }
        if (!removed && closed && pointDistance(p[n - 1], p[0]) <= tol) {
            p.pop_back();
            rows.pop_back();
            removed = true;
        }
        if (!removed)
            return;
    }
}

// The reordering as its rules read: every k of every i, moving one element at a time.
void referenceReorder(PointList& p, std::vector<Row>& rows, size_t start, size_t stop)
{
    auto d = [&](size_t a, size_t b) { return pointDistance(p[a], p[b]); };
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = start + 1; i < stop; ++i) {
            for (size_t k = i + 1; k <= stop; ++k) {
                const size_t P = i - 1, Q = i, R = k;
                if (!(d(P, Q) > d(P, R)))
                    continue;
                bool move;
                if (k == stop) {
                    move = d(P, Q) < d(Q, R);
                } else {
                    const size_t T = k + 1;
                    move = d(P, Q) + d(Q, R) > d(Q, T) + d(Q, R)
                        || d(P, Q) + d(Q, R) + d(R, T) > d(P, R) + d(R, Q) + d(Q, T);
                }
                if (move) {
                    const Point2D pt = p[k];
                    p.erase(p.begin() + static_cast<long>(k));
                    p.insert(p.begin() + static_cast<long>(i), pt);
                    const Row row = rows[k];
                    rows.erase(rows.begin() + static_cast<long>(k));
                    rows.insert(rows.begin() + static_cast<long>(i), row);
                    changed = true;
                }
            }
        }
    }
}

void referenceSort(PointList& p, std::vector<Row>& rows, bool closed)
{
    const size_t n = p.size();
    if (!closed) {
        if (n >= 3)
            referenceReorder(p, rows, 0, n - 1);
        return;
    }
    const size_t h = n / 2, q = n / 4, t = 3 * n / 4;
    auto run = [&](size_t a, size_t b) {
        if (b >= a + 2)
            referenceReorder(p, rows, a, b);
    };
    run(0, h);
    run(h, n - 1);
    run(q, t);
    for (size_t i = 0; i < q; ++i) {
        p.push_back(p[i]);
        rows.push_back(rows[i]);
    }
    run(t, n + q - 1);
    for (size_t i = 0; i < q; ++i) {
        p[i] = p[n + i];
        rows[i] = rows[n + i];
    }
    p.resize(n);
    rows.resize(n);
}

// Rows that remember which input point they came from.
std::vector<Row> numberedRows(size_t n)
{
    std::vector<Row> rows(n);
    for (size_t i = 0; i < n; ++i)
        rows[i].r = static_cast<double>(i);
    return rows;
}

// Runs the protected steps of the base on a given run.
class StepProbe : public Function {
public:
    std::function<void(StepProbe&)> body;
    bool calculate() override
    {
        body(*this);
        return true;
    }
    using Function::addLineFitElement;
    using Function::addPointsElement;
    using Function::deleteDuplicates;
    using Function::points_;
    using Function::sortPoints;
};

} // namespace

class PointStepsTest : public CurveTest {};

TEST_F(PointStepsTest, PlaneMappingBothWays)
{
    const Row row {1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        int plane;
        double x, y, u, v;
    } cases[] = {{PlaneXY, 1, 2, 5, 6}, {PlaneYZ, 2, 3, 6, 7}, {PlaneZX, 3, 1, 7, 5}};
    for (const Case& c : cases) {
        PointList pts;
        ASSERT_TRUE(inputTo2D(pts, {row}, c.plane));
        ASSERT_EQ(pts.size(), 1u);
        EXPECT_EQ(pts[0].x, c.x);
        EXPECT_EQ(pts[0].y, c.y);
        EXPECT_EQ(pts[0].u, c.u);
        EXPECT_EQ(pts[0].v, c.v);
        EXPECT_EQ(pts[0].r, 4);
        EXPECT_EQ(pts[0].a, 8);
        EXPECT_EQ(pts[0].d, 9);
        Row back {0, 0, 0, 0, 0, 0, 0, 0, 0};
        back = row;
        pts[0].x += 10;
        ASSERT_TRUE(to3D(pts[0], back, c.plane));
        Row expect = row;
        (c.plane == PlaneXY ? expect.x : c.plane == PlaneYZ ? expect.y : expect.z) += 10;
        EXPECT_EQ(back.x, expect.x);
        EXPECT_EQ(back.y, expect.y);
        EXPECT_EQ(back.z, expect.z);
        EXPECT_EQ(back.w, expect.w);
    }
    PointList pts = {pt(1, 1)};
    EXPECT_FALSE(inputTo2D(pts, {row}, 0)); // an unknown plane fails the step, never the process
    EXPECT_TRUE(inputTo2D(pts, {}, 0));
    EXPECT_TRUE(pts.empty());
    Row r = row;
    EXPECT_FALSE(to3D(pt(0, 0), r, 44));
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.a, 0);
}

TEST_F(PointStepsTest, DuplicatesByThreshold)
{
    struct Case {
        PointList pts;
        double tol;
        bool closed;
        size_t left;
    } cases[] = {
        {line({{0, 0}, {1, 0}, {1, 1}, {0, 0}}), 0, true, 3},           // last repeats first
        {line({{0, 0}, {1, 0}, {1, 1}, {0, 0}}), 0, false, 4},          // open: both stay
        {line({{0, 0}, {1e-12, 0}, {1, 0}}), 0, false, 3},              // last digit differs
        {line({{0, 0}, {0.0005, 0}, {1, 0}}), 0.001, false, 2},         // within the threshold
        {line({{0, 0}, {0.0006, 0}, {0.0012, 0}, {1, 0}}), 0.001, false, 3}, // measured from the kept one
    };
    for (Case& c : cases) {
        std::vector<Row> rows = numberedRows(c.pts.size());
        removeDuplicates(c.pts, &rows, c.tol, c.closed, DuplicateLog::Point);
        EXPECT_EQ(c.pts.size(), c.left);
        ASSERT_EQ(rows.size(), c.left);
    }
    PointList three = line({{2, 2}, {2, 2}, {2, 2}});
    const int before = logCount("deleted point 0");
    removeDuplicates(three, nullptr, 0, false, DuplicateLog::Point);
    EXPECT_EQ(three.size(), 1u);
    EXPECT_EQ(logCount("deleted point 0"), before + 2);
    EXPECT_EQ(logCount("Number of points is 1, input possibly incorrect"), 1);
    PointList local = line({{1, 1}, {1, 1}, {2, 1}, {1, 1}});
    removeDuplicates(local, nullptr, 0, true, DuplicateLog::LocalPoint);
    EXPECT_EQ(local.size(), 2u);
    EXPECT_EQ(logCount("deleted local point 0"), 1);
    EXPECT_EQ(logCount("deleted local point 2"), 1);
}

TEST_F(PointStepsTest, DuplicatesAsARestartedScanWouldFindThem)
{
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> grid(0, 3);
    for (int round = 0; round < 200; ++round) {
        PointList pts;
        const int n = 1 + round % 17;
        for (int i = 0; i < n; ++i)
            pts.push_back(pt(grid(gen) * 0.4, grid(gen) * 0.4));
        const double tol = (round % 3) * 0.45;
        const bool closed = round % 2;
        PointList expectPts = pts;
        std::vector<Row> expectRows = numberedRows(pts.size()), rows = expectRows;
        referenceDuplicates(expectPts, expectRows, tol, closed);
        removeDuplicates(pts, &rows, tol, closed, DuplicateLog::Point);
        ASSERT_EQ(pts.size(), expectPts.size()) << round;
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].r, expectRows[i].r) << round;
    }
}

TEST_F(PointStepsTest, ReorderMovesTheNearerPointForward)
{
    PointList pts = line({{0, 0}, {2, 0}, {1, 0}, {3, 0}});
    std::vector<Row> rows = numberedRows(4);
    sortPoints(pts, &rows, false);
    EXPECT_EQ(pts[1].x, 1);
    EXPECT_EQ(pts[2].x, 2);
    EXPECT_EQ(rows[1].r, 2);
    EXPECT_EQ(logCount("reorderPoints change i=1, k=2"), 1);
    EXPECT_EQ(logCount("reorderPoints change"), 1);
    PointList two = line({{5, 0}, {0, 0}});
    sortPoints(two, nullptr, false);
    EXPECT_EQ(two[0].x, 5);
}

TEST_F(PointStepsTest, SortingAsTheFullScanWouldOrder)
{
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> coord(-10, 10);
    for (int round = 0; round < 120; ++round) {
        const int n = 3 + round % 40;
        const bool closed = round % 2;
        PointList pts;
        if (round % 3 == 0) {
            // A shuffled circle with neighbours swapped: the usual measured input.
            pts = circle(n, 5);
            for (int s = 0; s < n / 3; ++s)
                std::swap(pts[static_cast<size_t>(gen() % n)], pts[static_cast<size_t>(gen() % n)]);
        } else {
            for (int i = 0; i < n; ++i)
                pts.push_back(pt(coord(gen), coord(gen)));
        }
        PointList expectPts = pts;
        std::vector<Row> expectRows = numberedRows(pts.size()), rows = expectRows;
        referenceSort(expectPts, expectRows, closed);
        sortPoints(pts, &rows, closed);
        ASSERT_EQ(rows.size(), expectRows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].r, expectRows[i].r) << "round " << round << " position " << i;
            ASSERT_EQ(pts[i].x, expectPts[i].x);
        }
    }
}

TEST_F(PointStepsTest, NormalsAwayFromTheMaterial)
{
    struct Case {
        char material;
        double v;
    } cases[] = {{'L', -1}, {'R', 1}, {'X', 1}};
    for (const Case& c : cases) {
        PointList pts = {pt(0, 0, 0, 1), pt(1, 0, 0, 1), pt(2, 0, 0, 1)};
        correctMaterialSide(pts, c.material, false);
        for (const Point2D& p : pts)
            EXPECT_EQ(p.v, c.v) << c.material;
        correctMaterialSide(pts, c.material == 'L' ? 'R' : 'L', true); // closed curves stay
        EXPECT_EQ(pts[0].v, c.v);
    }
}

TEST_F(PointStepsTest, NormalsOutOfOrIntoAClosedContour)
{
    for (bool external : {true, false}) {
        PointList ring = circle(24, 3, 1, 1);
        for (Point2D& p : ring) {
            p.u = (1 - p.x) / 3; // start pointing at the centre
            p.v = (1 - p.y) / 3;
        }
        correctClosedSide(ring, true, external);
        for (const Point2D& p : ring) {
            const double outward = (p.x - 1) * p.u + (p.y - 1) * p.v;
            EXPECT_EQ(outward > 0, external);
        }
    }
}

TEST_F(PointStepsTest, OutputBuildersAndRowPairing)
{
    Dat2dPar par;
    par.plane = PlaneZX;
    par.closed = true;
    ElementList inputs(1), outputs(1);
    StepProbe probe;
    probe.setData(&par, &inputs, &outputs);
    probe.body = [](StepProbe& f) {
        f.addLineFitElement(1, 2, 0.6, 0.8);
        f.addPointsElement(PointList {CurveTest::pt(4, 5)});
    };
    ASSERT_TRUE(probe.calculate());
    ASSERT_EQ(outputs.size(), 3u);
    const Element& fit = outputs[1];
    EXPECT_EQ(fit.nam, "LINE$FIT");
    EXPECT_EQ(fit.typ, "ACT");
    EXPECT_EQ(fit.fld, "X,Y,Z,U,V,W");
    const Row& r = fit.rows.at(0);
    EXPECT_EQ((std::vector<double> {r.x, r.y, r.z, r.r, r.u, r.v, r.w, r.a, r.d}),
              (std::vector<double> {2, 0, 1, 0, 0.8, 0, 0.6, 0, 0}));
    EXPECT_EQ(outputs[2].columns, 3);
    EXPECT_EQ(outputs[2].rows.at(0).z, 4);
    EXPECT_EQ(outputs[2].nam, "");

    // Removing and reordering working points takes the rows of output element 1 along.
    par.plane = PlaneXY;
    par.closed = false;
    outputs.assign(1, Element());
    outputs[0].rows = numberedRows(5);
    probe.body = [](StepProbe& f) {
        f.points_ = CurveTest::line({{0, 0}, {2, 0}, {2, 0}, {1, 0}, {3, 0}});
        f.deleteDuplicates();
        f.sortPoints();
    };
    ASSERT_TRUE(probe.calculate());
    ASSERT_EQ(outputs[0].rows.size(), 4u);
    EXPECT_EQ(outputs[0].rows[1].r, 3);
    EXPECT_EQ(outputs[0].rows[2].r, 1);
    EXPECT_EQ(probe.workingPoints()[1].x, 1);
}
