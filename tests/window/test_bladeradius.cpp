// The blade radius step: the selection within the radius, the hidden working curve, the fitted
// circle against exact and noisy arcs (checked with an independent least-squares fit), the arc
// angle in the direction of the plane, and the explicit answers when there is no circle.
#include "WindowTest.h"

#include "ElementFields.h"
#include "window/BladeRadius.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

using Pts = std::vector<std::pair<double, double>>;

// Solves the 3 x 3 system held in the first three columns, right-hand side in the fourth.
void solve3(double A[3][4], double x[3])
{
    for (int i = 0; i < 3; ++i)
        for (int k = i + 1; k < 3; ++k) {
            const double f = A[k][i] / A[i][i];
            for (int j = i; j < 4; ++j)
                A[k][j] -= f * A[i][j];
        }
    for (int i = 2; i >= 0; --i) {
        x[i] = A[i][3];
        for (int j = i + 1; j < 3; ++j)
            x[i] -= A[i][j] * x[j];
        x[i] /= A[i][i];
    }
}

// Adds the row g with right-hand side rhs to the normal equations.
void accumulate(double A[3][4], const double g[3], double rhs)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            A[i][j] += g[i] * g[j];
        A[i][3] += g[i] * rhs;
    }
}

// Geometric least-squares circle by Gauss-Newton from the algebraic (Kasa) start.
void leastSquaresCircle(const Pts& p, double& xc, double& yc, double& r)
{
    // Kasa: x^2 + y^2 + D x + E y + F = 0.
    double A[3][4] = {};
    for (const auto& [x, y] : p) {
        const double row[3] = {x, y, 1};
        accumulate(A, row, -(x * x + y * y));
    }
    double s[3];
    solve3(A, s);
    xc = -s[0] / 2, yc = -s[1] / 2, r = std::sqrt(xc * xc + yc * yc - s[2]);
    for (int it = 0; it < 50; ++it) {
        double J[3][4] = {};
        for (const auto& [x, y] : p) {
            const double di = std::hypot(x - xc, y - yc);
            const double g[3] = {-(x - xc) / di, -(y - yc) / di, -1};
            accumulate(J, g, -(di - r));
        }
        double dlt[3];
        solve3(J, dlt);
        xc += dlt[0], yc += dlt[1], r += dlt[2];
    }
}

} // namespace

class BladeRadiusTest : public WindowTest {
protected:
    // Points on a circle about (cx, cy) of radius r from angle a0 to a1 (degrees), in the plane
    // coordinates of `plane`, with radial noise of the given size.
    void addArc(const QString& name, double cx, double cy, double r, double a0, double a1, int n, double noise = 0,
                const QString& plane = "XY")
    {
        std::mt19937 gen(7);
        std::uniform_real_distribution<double> u(-noise, noise);
        d().InitPSeq();
        for (int k = 0; k < n; ++k) {
            const double a = (a0 + (a1 - a0) * k / (n - 1)) * M_PI / 180;
            const double rr = r + (noise > 0 ? u(gen) : 0);
            const double p = cx + rr * std::cos(a), q = cy + rr * std::sin(a);
            if (plane == "ZX")
                d().LoadLine(q, 7, p, 0, 0, 0, 0, 0, 0);
            else
                d().LoadLine(p, q, 7, 0, 0, 0, 0, 0, 0);
            arc.emplace_back(p, q);
        }
        d().SetStringProp("EleType", "CRV");
        d().SavePseq(name);
    }
    Pts arc;
};

TEST_F(BladeRadiusTest, QuarterCircleBothWays)
{
    // A user's element named like the working curve of old stays as it was: the step stores
    // nothing.
    addCurve("_Dummy1", {{7, 8, 9}});
    const QStringList before = DocumentFields(d());
    addArc("S", 1, 1, 2, 0, 90, 31);
    double ang = -1, xc = 9, yc = 9, rc = 9;
    EXPECT_EQ(w->CreateBladeR("S", 2.5, 2.5, 3, ang, xc, yc, rc), mainwindow::BladeFit::Fitted);
    EXPECT_NEAR(xc, 1, 1e-4);
    EXPECT_NEAR(yc, 1, 1e-4);
    EXPECT_NEAR(rc, 2, 1e-4);
    EXPECT_NEAR(ang, 90, 0.01);
    EXPECT_EQ(d().GetPSeqName(), "S");

    arc.clear();
    addArc("R", 1, 1, 2, 90, 0, 31);
    EXPECT_EQ(w->CreateBladeR("R", 2.5, 2.5, 3, ang, xc, yc, rc), mainwindow::BladeFit::Fitted);
    EXPECT_NEAR(ang, 270, 0.01);
    EXPECT_EQ(DocumentFields(d()).mid(0, before.size()), before);
    EXPECT_EQ(names(), (QStringList{"_Dummy1", "S", "R"}));
}

TEST_F(BladeRadiusTest, NoisyArcAgreesWithLeastSquares)
{
    addArc("S", -3, 4, 5, 200, 290, 60, 0.01);
    double ang = 0, xc = 0, yc = 0, rc = 0;
    ASSERT_EQ(w->CreateBladeR("S", -3 + 5 * std::cos(245 * M_PI / 180), 4 + 5 * std::sin(245 * M_PI / 180), 10, ang,
                              xc, yc, rc),
              mainwindow::BladeFit::Fitted);
    double lx = 0, ly = 0, lr = 0;
    leastSquaresCircle(arc, lx, ly, lr);
    EXPECT_NEAR(xc, lx, 1e-4);
    EXPECT_NEAR(yc, ly, 1e-4);
    EXPECT_NEAR(rc, lr, 1e-4);
    EXPECT_NEAR(ang, 90, 0.2);
    // a centre with xc + yc + RC = 0 is still a fit: the answer says so, not the sum
    arc.clear();
    addArc("Z", -1, -1, 2, 0, 90, 20);
    EXPECT_EQ(w->CreateBladeR("Z", 0, 0, 5, ang, xc, yc, rc), mainwindow::BladeFit::Fitted);
    EXPECT_NEAR(xc + yc + rc, 0, 1e-3);
}

TEST_F(BladeRadiusTest, ZXPlaneSelectionAndTheExactRadius)
{
    core::CurrentWorkPlane = "ZX";
    addArc("S", 1, 1, 2, 0, 90, 11, 0, "ZX");
    double ang = 0, xc = 0, yc = 0, rc = 0;
    // every point lies within 2 of (3, 3); the first, (3, 1), exactly 2 away, and it is kept
    EXPECT_EQ(w->CreateBladeR("S", 3, 3, 2, ang, xc, yc, rc), mainwindow::BladeFit::Fitted);
    EXPECT_NEAR(xc, 1, 1e-3);
    EXPECT_NEAR(yc, 1, 1e-3);
    EXPECT_NEAR(ang, 90, 0.05); // from the first point on
}

TEST_F(BladeRadiusTest, TooFewPointsNoCircleAndAMissingSource)
{
    addArc("S", 0, 0, 10, 0, 90, 91);
    double ang = 42, xc = 9, yc = 9, rc = 9;
    EXPECT_EQ(w->CreateBladeR("S", 10, 0, 0.2, ang, xc, yc, rc), mainwindow::BladeFit::TooFewPoints);
    EXPECT_EQ(ang, 42);
    EXPECT_EQ(xc + yc + rc, 0);
    EXPECT_EQ(d().GetPSeqName(), "S");

    addCurve("L", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
    EXPECT_EQ(w->CreateBladeR("L", 1, 1, 5, ang, xc, yc, rc), mainwindow::BladeFit::NoFit);
    addCurve("P", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(w->CreateBladeR("P", 1, 1, 5, ang, xc, yc, rc), mainwindow::BladeFit::NoFit);
    EXPECT_EQ(w->CreateBladeR("none", 1, 1, 5, ang, xc, yc, rc), mainwindow::BladeFit::MissingSource);
    EXPECT_EQ(ang, 42);
}

TEST(BladeCircleSpread, MeanRadiusAndSpread)
{
    const Pts square{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    double R = 0;
    EXPECT_NEAR(mainwindow::BladeCircleSpread(square, 0, 0, R), 0, 1e-12);
    EXPECT_DOUBLE_EQ(R, 1);
    // off centre: distances 0, sqrt 2, 2, sqrt 2
    const double s = mainwindow::BladeCircleSpread(square, 1, 0, R);
    EXPECT_DOUBLE_EQ(R, std::sqrt(2.0));
    double sum2 = 0, sum = 0;
    for (double r : {0.0, std::sqrt(2.0), 2.0, std::sqrt(2.0)}) {
        sum += R - r;
        sum2 += (R - r) * (R - r);
    }
    EXPECT_NEAR(s, std::sqrt(sum2 - 4 * (sum / 4) * (sum / 4) / 3), 1e-12);
}
