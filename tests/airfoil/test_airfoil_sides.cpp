// The airfoil evaluation of a measured section against a symmetric or all but symmetric nominal:
// which side of a symmetric section the engine calls convex is a matter of chance, so a measured
// section of either camber sign must be joined in its own order and its sides compared with the
// nominal's sides that lie where they lie. NACA 00xx nominals against NACA sections of camber
// -0.01 to 0.01 of the chord, with closed (sharp) and open (blunt) trailing edges, placed, started
// and run either way: the thicknesses are the closed form's cut at the same place, and every
// point of every comparison is the exact crossing of the nominal's normal with the measured
// section as the fit moved it.
#include "AirfoilRunTest.h"

#include "airfoil/MeanLine.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using airfoil::PlanePoint;

struct SidesCase {
    int digits;             // the nominal NACA 00xx
    double nominalCamber;   // 0, or all but 0
    double camber;          // the measured section's largest camber, share of the chord
    Placing at;
    double start;           // share of the list before its first point
    bool reversed;
};

// A NACA section of chord 60, its largest camber at 40 % of the chord.
NacaSection sidesSection(int digits, double camber, bool sharp)
{
    NacaSection s = NacaSection::fromDigits(digits, 60);
    s.m = camber;
    s.p = 0.4;
    return sharp ? s.closedEdge() : s;
}

curve::PointList sidesPoints(const NacaSection& s, bool sharp)
{
    // 500 points for a sharp edge (its tip once), 501 for an open one.
    if (!sharp)
        return s.points(250);
    curve::PointList pts = s.points(250);
    pts.pop_back();
    return pts;
}

double sidesStep(const std::vector<plotwerk::Point>& pts, size_t k)
{
    const plotwerk::Point& a = pts[k];
    const plotwerk::Point& b = pts[(k + 1) % pts.size()];
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The exact outline of a section where the fit moved it (t from 0 to 2, as NacaSection::outline),
// closed over its trailing edge by a straight line: the crossing of a line with it nearest to a
// point, from a fine walk along it, the nearest crossing halved down to rounding.
class SidesOutline {
public:
    SidesOutline(const NacaSection& s, const Placing& placed, double turn, PlanePoint shift)
        : section_(s), placed_(placed), c_(std::cos(turn)), s_(std::sin(turn)), shift_(shift)
    {
        for (int k = 0; k <= kSteps; ++k) {
            t_.push_back(2.0 * k / kSteps);
            p_.push_back(at(t_.back()));
        }
    }
    PlanePoint at(double t) const
    {
        const curve::Point2D q = section_.outline(t);
        const PlanePoint p = placed_.apply({q.x, q.y});
        return {c_ * p.a - s_ * p.b + shift_.a, s_ * p.a + c_ * p.b + shift_.b};
    }
    // The signed distance along the unit n from r to the crossing on r's own wall: of the
    // crossings, the one whose place on the outline (t) lies nearest to r's own place `own`
    // (the measured section is the nominal with another camber, so their outlines share the
    // parameter up to the fit's small move); NaN when none. Beside a thin edge moved by more
    // than its thickness the nearest crossing is the other face, not the point's own.
    double crossing(PlanePoint r, PlanePoint n, double own) const
    {
        const auto side = [&](PlanePoint q) { return n.a * (q.b - r.b) - n.b * (q.a - r.a); };
        const auto along = [&](PlanePoint q) { return n.a * (q.a - r.a) + n.b * (q.b - r.b); };
        double best = std::numeric_limits<double>::quiet_NaN(), bestGap = std::numeric_limits<double>::infinity();
        size_t bestK = 0;
        for (size_t k = 0; k + 1 <= p_.size(); ++k) {   // the last step is the straight edge back
            const PlanePoint& a = p_[k];
            const PlanePoint& b = p_[(k + 1) % p_.size()];
            const double sa = side(a), sb = side(b);
            if ((sa <= 0) == (sb <= 0))
                continue;
            const double f = sa / (sa - sb);
            const double s = along({a.a + f * (b.a - a.a), a.b + f * (b.b - a.b)});
            const double t = k + 1 == p_.size() ? 2.0 : t_[k] + f * (t_[k + 1] - t_[k]);
            const double gap = std::min(std::abs(t - own), 2 - std::abs(t - own));
            if (gap < bestGap || (gap == bestGap && std::abs(s) < std::abs(best)))
                best = s, bestK = k, bestGap = gap;
        }
        if (std::isnan(best) || bestK + 1 == p_.size())
            return best;   // none, or on the straight edge itself
        double lo = t_[bestK], hi = t_[bestK + 1];
        const bool loSide = side(at(lo)) <= 0;
        for (int j = 0; j < 60; ++j) {
            const double mid = 0.5 * (lo + hi);
            ((side(at(mid)) <= 0) == loSide ? lo : hi) = mid;
        }
        return along(at(0.5 * (lo + hi)));
    }

private:
    static constexpr int kSteps = 20000;
    NacaSection section_;
    Placing placed_;
    double c_, s_;
    PlanePoint shift_;
    std::vector<double> t_;
    std::vector<PlanePoint> p_;
};

class AirfoilSidesTest : public AirfoilRunTest {
protected:
    PlanePoint planeOf(const QString& name)
    {
        const auto e = d.PeekPseqName(name);
        return e ? PlanePoint{e->x, e->y} : PlanePoint{std::nan(""), std::nan("")};
    }

    void runCases(bool sharp, const std::vector<SidesCase>& cases)
    {
        for (const SidesCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "NACA 00" << c.digits << " camber " << c.nominalCamber
                                            << " against camber " << c.camber << (sharp ? ", sharp" : ", blunt")
                                            << ", turned " << c.at.degrees << ", start " << c.start
                                            << (c.reversed ? " reversed" : ""));
            const NacaSection nominal = sidesSection(c.digits, c.nominalCamber, sharp);
            const NacaSection measured = sidesSection(c.digits, c.camber, sharp);
            const curve::PointList drawn = sidesPoints(measured, sharp);
            const size_t k = static_cast<size_t>(c.start * static_cast<double>(drawn.size()));
            curve::PointList listed(drawn.begin() + static_cast<std::ptrdiff_t>(k), drawn.end());
            listed.insert(listed.end(), drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(k));
            if (c.reversed)
                std::reverse(listed.begin(), listed.end());
            const RunValues v = runPlaced(sidesPoints(nominal, sharp), listed, c.at, 1, 1);
            ASSERT_TRUE(v.completed) << v.lines.join("\n").toStdString();
            EXPECT_TRUE(v.bladeErrors.isEmpty()) << v.bladeErrors.join("\n").toStdString();

            // The working copy is the measured outline joined in one running order: the same
            // points, no step longer than the longest step of the list as measured.
            const std::vector<plotwerk::Point> work = points("_MEA"), mea = points("MEA");
            ASSERT_EQ(work.size(), mea.size());
            double longest = 0, worst = 0;
            for (size_t j = 0; j < mea.size(); ++j) {
                longest = std::max(longest, sidesStep(mea, j));
                worst = std::max(worst, sidesStep(work, j));
            }
            EXPECT_LE(worst, longest + 1e-4) << "a jump in the joined working copy (moved by the fit)";

            // The largest circle and the cuts near both edges against the closed form (the
            // measured points' outline lies within 4e-4 of it where the cuts are).
            const double t = measured.t * measured.chord;
            EXPECT_NEAR(v.D, t, 0.002 * t);
            for (const auto& [dim, end, thickness] : {std::tuple{"NOM_LE_Thck", "_MEA_LE", v.leThick},
                                                      std::tuple{"NOM_TE_Thck", "_MEA_TE", v.teThick}}) {
                const PlanePoint q = c.at.back(planeOf(dim)), e = c.at.back(planeOf(end));
                EXPECT_NEAR(thickness, measured.cutThickness({q.a, q.b}, {e.a, e.b}), 5e-4) << dim;
            }
            if (sharp) {
                EXPECT_TRUE(std::isnan(v.teRadius)) << "a pointed edge has no radius";
            }

            // Every compared point against the exact measured outline where the fit moved it:
            // the mean line's ends before and after the move give the motion.
            const auto mcl = d.PeekPseqName("_MEA_MCL");
            ASSERT_TRUE(mcl && mcl->Count() > 1);
            const PlanePoint te0 = planeOf("_MEA_TE"), le0 = planeOf("_MEA_LE");
            const PlanePoint te1{mcl->Item(1).x, mcl->Item(1).y};
            const PlanePoint le1{mcl->Item(mcl->Count()).x, mcl->Item(mcl->Count()).y};
            const double turn = std::atan2(le1.b - te1.b, le1.a - te1.a) - std::atan2(le0.b - te0.b, le0.a - te0.a);
            const PlanePoint shift{te1.a - (std::cos(turn) * te0.a - std::sin(turn) * te0.b),
                                   te1.b - (std::sin(turn) * te0.a + std::cos(turn) * te0.b)};
            const SidesOutline exact(measured, c.at, turn, shift);
            airfoil::PlanePoints drawnNominal;   // point k at the outline's parameter k / 250
            for (const curve::Point2D& q : nominal.points(250))
                drawnNominal.push_back({q.x, q.y});
            const char* results[] = {"GlobalCV_NOM", "GlobalCC_NOM", "LE_NOM", "TE_NOM"};
            for (size_t r = 0; r < 4; ++r) {
                const auto e = d.PeekPseqName(results[r]);
                ASSERT_TRUE(e && e->Count() > 0) << results[r];
                double lo = std::numeric_limits<double>::infinity(), hi = -lo, worstGap = 0;
                bool all = true;
                for (const plotwerk::Point& p : e->points()) {
                    // The nominal's own point (the result holds it to the exchange file's digits)
                    // and its outward normal on the closed form.
                    const auto k = static_cast<size_t>(airfoil::NearestPointIndex(drawnNominal, {p.x, p.y}));
                    ASSERT_LT(std::hypot(drawnNominal[k].a - p.x, drawnNominal[k].b - p.y), 1e-4);
                    const double on = static_cast<double>(k) / 250;
                    // A trailing-edge corner has no normal, and the normals beside it (taken
                    // from the points) turn towards it: the closed form says nothing there.
                    const auto nearCorner = [&](size_t corner) {
                        return std::hypot(drawnNominal[k].a - drawnNominal[corner].a,
                                          drawnNominal[k].b - drawnNominal[corner].b) < 0.1;
                    };
                    if (nearCorner(0) || nearCorner(500)) {
                        all = false;
                        continue;
                    }
                    const double h = std::min({1e-6, on / 2, (2 - on) / 2});
                    const curve::Point2D a = nominal.outline(on - h), b = nominal.outline(on + h);
                    const double len = std::hypot(b.x - a.x, b.y - a.y);
                    const PlanePoint n{(b.y - a.y) / len, -(b.x - a.x) / len};
                    const double expected = exact.crossing({p.x, p.y}, n, on);
                    ASSERT_FALSE(std::isnan(expected)) << results[r] << " at " << p.x << ", " << p.y;
                    worstGap = std::max(worstGap, std::abs(p.d - expected));
                    lo = std::min(lo, expected), hi = std::max(hi, expected);
                }
                EXPECT_LT(worstGap, 1e-3) << results[r];
                if (all) {
                    EXPECT_NEAR(v.forms[r], hi - lo, 2e-3) << results[r];
                }
            }
            // A side compared with the other side left out most of its points; the sides compared
            // here end where they end, a point or two of the nominal's beyond the measured one's.
            // The edges and the whole profile keep every point but a few at the edges' ends and
            // beside the sharp edge's corner, and one the edge's tolerance leaves out, however far
            // the camber moved the measured edge (past the nominal edge's own thickness beside its
            // tip: the far face of the edge then lies nearer than the point's own face).
            for (const QString& line : v.lines) {
                const QRegularExpressionMatch left =
                    QRegularExpression(QStringLiteral("^ (GlobalC[CV]|Global|GlobalFull|LE|TE)_NOM: (\\d+) points left out$")).match(line);
                if (left.hasMatch()) {
                    EXPECT_LE(left.captured(2).toInt(), left.captured(1).startsWith(QLatin1String("GlobalC")) ? 3 : 6)
                        << line.toStdString();
                }
            }
        }
    }
};

// Placings (turned, moved), starts and directions, and the nominal's own camber taken in turn.
std::vector<SidesCase> sidesCases()
{
    const double cambers[] = {-0.01, -0.004, -0.001, 0, 0.001, 0.004, 0.01};
    const Placing placings[] = {{0, 0, 0}, {0.01, 3.5, -7.25}, {30, -12.3, 40.7}, {90, 0, 0}, {147, 250, -130},
                                {-100, 1, -0.5}, {271, -40, 61}};
    const double starts[] = {0, 0.5, 0.25, 0.75};
    const int digits[] = {10, 6, 12};
    const double nominalCambers[] = {0, 0, 0.001, -0.001};
    std::vector<SidesCase> cases;
    for (size_t k = 0; k < std::size(cambers); ++k)
        cases.push_back({digits[k % 3], nominalCambers[k % 4], cambers[k], placings[k], starts[k % 4], k % 2 == 1});
    return cases;
}

TEST_F(AirfoilSidesTest, SymmetricNominalTakesEitherCamberWithSharpEdges)
{
    runCases(true, sidesCases());
}

TEST_F(AirfoilSidesTest, SymmetricNominalTakesEitherCamberWithBluntEdges)
{
    std::vector<SidesCase> cases = sidesCases();
    // Other placings and starts than the sharp sweep.
    std::rotate(cases.begin(), cases.begin() + 3, cases.end());
    for (size_t k = 0; k < cases.size(); ++k)
        cases[k].camber = sidesCases()[k].camber;
    runCases(false, cases);
}

} // namespace
