// Function 6 reaches the least-squares minimum of its deviations, the global one, whatever the
// shape, the part of it measured, where the part lies and which movements are free: each fit is
// compared with an independent fit on the exact curve (Levenberg-Marquardt on point-to-curve
// distances from several starts, FitReference.h). Of equally good fits, on a shape with a
// symmetry, the smallest movement is taken. Pairs by index are checked against their closed form.
#include "FitReference.h"
#include "FunctionsTest.h"

#include <algorithm>
#include <random>
#include <sstream>

using fitref::ExactCurve;
using fitref::P2;
using fitref::Pose;

namespace {

PointList toList(const std::vector<P2>& pts)
{
    PointList l;
    for (const P2& p : pts) {
        Point2D q;
        q.x = p.x;
        q.y = p.y;
        l.push_back(q);
    }
    return l;
}

std::vector<P2> sample(const ExactCurve& c, const std::vector<double>& ts)
{
    std::vector<P2> out;
    for (double t : ts)
        out.push_back(c.at(t));
    return out;
}

// The part as measured: the curve at the parameters, pushed along its normal by noise and by a
// bump (a cosine bell `width` wide in the parameter, centred at `bumpAt`), then turned by `turn`
// about the origin and moved by (dx, dy).
std::vector<P2> measure(const ExactCurve& c, const std::vector<double>& ts, double noise, unsigned seed, double bump,
                        double bumpAt, double width, double turn, double dx, double dy)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> jitter(0, noise > 0 ? noise : 1);
    std::vector<P2> out;
    for (double t : ts) {
        P2 p = c.at(t);
        const P2 d = c.d1(t);
        const double l = std::hypot(d.x, d.y);
        double push = noise > 0 ? jitter(gen) : 0;
        const double u = std::remainder(t - bumpAt, c.t1 - c.t0) / width;
        if (bump != 0 && std::fabs(u) < 0.5)
            push += bump * std::pow(std::cos(kPi * u), 2);
        p.x += push * d.y / l;
        p.y -= push * d.x / l;
        out.push_back({std::cos(turn) * p.x - std::sin(turn) * p.y + dx, std::sin(turn) * p.x + std::cos(turn) * p.y + dy});
    }
    return out;
}

// Mean square distance the points travel under the movement.
double movement(const std::vector<P2>& pts, const Pose& m)
{
    double sum = 0;
    for (const P2& p : pts) {
        const P2 q = fitref::apply(m, p);
        sum += (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    }
    return sum / static_cast<double>(pts.size());
}

} // namespace

class BestFitMinimumTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        par.functionNumber = 6;
        par.minimize = true;
        par.method = "curve";
        free({true, true, true});
    }
    void free(fitref::Freedoms f)
    {
        par.xshift = f.x;
        par.yshift = f.y;
        par.rotation = f.turn;
    }
    // The engine's movement of `measured` onto `nominal`; `undetermined` when it said the turn
    // was not determined.
    bool fit(const std::vector<P2>& measured, const std::vector<P2>& nominal, Pose& pose, bool& undetermined)
    {
        setInputs({toList(measured), toList(nominal)});
        if (!run(6))
            return false;
        const Element& f = outputs.back();
        EXPECT_EQ(f.nam, "B$FIT");
        const Row& r = f.rows.at(0);
        pose = {r.x, r.y, r.z * kPi / 180};
        undetermined = f.columns == 4;
        return true;
    }
};

TEST_F(BestFitMinimumTest, ShapesMeasuredInPartTurnedAndMovedFitAtTheGlobalMinimum)
{
    struct Shape {
        const char* name;
        ExactCurve curve;
        int symmetry; // turns by a whole turn over this map the curve onto itself
    };
    const Shape shapes[] = {
        {"ellipse 30 x 15", fitref::ellipseCurve(30, 15), 2},
        {"three lobes", fitref::lobedCurve(20, 2, 3), 3},
        {"rounded square", fitref::roundedSquareCurve(20), 4},
        {"open profile", fitref::openProfileCurve(60), 1},
    };
    struct Case {
        int shape;
        double from, span; // of the curve's parameter measured: degrees round a closed curve, length along the open one
        double turn, dx, dy; // the part's misplacement: turned about the origin (degrees), then moved
        double noise, bump;
        fitref::Freedoms free;
    } const cases[] = {
        // The symmetric twins of a small turn are as good: the small one is reported.
        {0, 0, 360, 0.5, 3, 4, 0, 0, {}},
        {0, 0, 360, 0.5, 3, 4, 0.002, 0.03, {}},
        {1, 0, 360, 5, 3, 4, 0, 0, {}},
        {1, 0, 360, 115, -7, 2, 0.002, 0.03, {}},
        {2, 0, 360, 30, 3, 4, 0, 0, {}},
        {2, 0, 360, 5, 1, -2, 0.002, 0, {}},
        // Parts of the curve, turned up to half a turn and moved up to the part's size.
        {0, 20, 90, 135, -20, 15, 0, 0, {}},
        {0, 200, 180, 60, 10, -30, 0.002, 0.03, {}},
        {1, 30, 120, 170, 15, 15, 0.002, 0.03, {}},
        {2, 10, 200, 100, -25, 5, 0, 0.03, {}},
        {2, 250, 90, 5, 40, 4, 0.002, 0, {}},
        {3, 10, 40, 45, -30, 20, 0.002, 0.03, {}},
        {3, 5, 50, 170, 20, 60, 0.002, 0, {}},
        {3, 0, 60, -100, 5, 5, 0, 0.03, {}},
        // Some movements held.
        {0, 0, 360, 120, 0, 0, 0.002, 0, {false, false, true}},
        {1, 0, 360, 70, 0, 0, 0.002, 0.03, {false, false, true}},
        {0, 30, 100, 0, 20, -12, 0.002, 0, {true, true, false}},
        {2, 0, 360, 3, 20, -12, 0.002, 0, {true, true, false}},
        {1, 0, 360, 0, 15, 0, 0.002, 0, {true, false, false}},
        {3, 10, 40, 0, -4, 25, 0.002, 0.03, {false, true, false}},
    };
    double worst = 0;
    std::string worstCase;
    for (const Case& c : cases) {
        const Shape& s = shapes[c.shape];
        const bool open = !s.curve.closed;
        std::ostringstream name;
        name << s.name << " from " << c.from << " over " << c.span << ", turned " << c.turn << ", moved (" << c.dx << ", "
             << c.dy << "), noise " << c.noise << ", bump " << c.bump << ", free " << c.free.x << c.free.y << c.free.turn;
        SCOPED_TRACE(name.str());
        free(c.free);
        par.closed = !open;
        const std::vector<P2> nominal = sample(s.curve, open ? fitref::spread(1200, s.curve.t0, s.curve.t1, false)
                                                             : fitref::spread(720, 0, 2 * kPi, true));
        std::vector<double> ts;
        if (open)
            ts = fitref::spread(200, c.from, c.from + c.span, false);
        else if (c.span >= 360)
            ts = fitref::spread(360, 0, 2 * kPi, true);
        else
            ts = fitref::spread(2 * static_cast<int>(c.span), c.from * kPi / 180, (c.from + c.span) * kPi / 180, false);
        const double bumpAt = ts[ts.size() / 3], width = open ? 3 : 0.2;
        const std::vector<P2> measured = measure(s.curve, ts, c.noise, 7, c.bump, bumpAt, width, c.turn * kPi / 180, c.dx, c.dy);
        Pose got;
        bool undetermined = false;
        ASSERT_TRUE(fit(measured, nominal, got, undetermined)) << logText();
        EXPECT_FALSE(undetermined);

        // The reference: from the movement that undoes the misplacement, and from turns all
        // round; the held components stay 0.
        const Pose truth {-c.dx, -c.dy, -c.turn * kPi / 180};
        std::vector<Pose> starts {truth};
        for (int k = 1; k < 6 && c.free.turn; ++k)
            starts.push_back({truth.x, truth.y, truth.turn + 2 * kPi * k / 6});
        const fitref::PoseFit ref = fitref::bestPose(s.curve, measured, starts, c.free);
        const double rms = fitref::poseRms(s.curve, measured, got);
        EXPECT_NEAR(rms, ref.rms, 1e-4);
        if (std::fabs(rms - ref.rms) > worst) {
            worst = std::fabs(rms - ref.rms);
            worstCase = name.str();
        }
        // The reference's twins by the symmetry fit as well; the smallest movement is the one.
        Pose smallest = ref.pose;
        for (int k = 1; k < s.symmetry && c.free.turn; ++k) {
            const Pose twin {ref.pose.x, ref.pose.y, ref.pose.turn + 2 * kPi * k / s.symmetry};
            if (movement(measured, twin) < movement(measured, smallest))
                smallest = twin;
        }
        EXPECT_NEAR(std::remainder(got.turn - smallest.turn, 2 * kPi), 0, 1e-3 * kPi / 180);
        EXPECT_NEAR(got.x, smallest.x, 1e-3);
        EXPECT_NEAR(got.y, smallest.y, 1e-3);
    }
    std::printf("worst root mean square difference from the reference %.3g: %s\n", worst, worstCase.c_str());
}

TEST_F(BestFitMinimumTest, SymmetricShapesOfAnyOrderTakeTheSmallestOfTheirEqualMovements)
{
    // Rounded polygons of 3 to 8 sides and lobed curves of 2 to 6 lobes, whole or in part, 8 to
    // 100 points with noise up to 0.02, turned anywhere and moved: as good as the least-squares
    // reference from the true movement and each of its twins by the symmetry, the turn
    // determined, and of the movements that fit as well the smallest.
    par.closed = true;
    std::mt19937 gen(2024);
    std::uniform_real_distribution<double> unit(0, 1);
    double worst = 0;
    int determined = 0;
    for (int k = 0; k < 24; ++k) {
        const bool polygon = k % 2 == 0;
        const int order = polygon ? 3 + (k / 2) % 6 : 2 + (k / 2) % 5;
        const double size = 10 + 20 * unit(gen);
        const double corner = std::min(0.5 + 4.5 * unit(gen), 0.6 * size * std::tan(kPi / order));
        const double lobe = size * (0.05 + 0.5 * unit(gen)) / (order * order + 1);
        const ExactCurve shape = polygon ? fitref::roundedPolygonCurve(order, size, corner) : fitref::lobedCurve(size, lobe, order);
        const int n = 8 + static_cast<int>(93 * unit(gen));
        const double span = unit(gen) < 0.5 ? 2 * kPi : (1 + 5 * unit(gen)), from = 2 * kPi * unit(gen);
        const double noise = std::vector<double> {0, 0.002, 0.02}[static_cast<size_t>(k % 3)];
        const double turn = 2 * kPi * unit(gen) - kPi, dx = 40 * unit(gen) - 20, dy = 40 * unit(gen) - 20;
        std::ostringstream name;
        name << (polygon ? "polygon of " : "lobed curve of ") << order << (polygon ? " sides, flats " : " lobes, radius ") << size
             << (polygon ? ", corners R" : ", lobes ") << (polygon ? corner : lobe) << "; " << n << " points over "
             << span * 180 / kPi << " deg, noise " << noise << ", turned " << turn * 180 / kPi << ", moved (" << dx << ", " << dy << ")";
        SCOPED_TRACE(name.str());
        const std::vector<P2> nominal = sample(shape, fitref::spread(polygon ? 1000 : 720, 0, 2 * kPi, true));
        const std::vector<double> ts = span >= 2 * kPi ? fitref::spread(n, from, from + span, true) : fitref::spread(n, from, from + span, false);
        const std::vector<P2> measured = measure(shape, ts, noise, static_cast<unsigned>(k), 0, 0, 1, turn, dx, dy);
        Pose got;
        bool undetermined = false;
        ASSERT_TRUE(fit(measured, nominal, got, undetermined)) << logText();
        // The reference from the true movement and its twins; each end a minimum of its own.
        const Pose truth {-dx, -dy, -turn};
        std::vector<fitref::PoseFit> ends;
        size_t lowest = 0;
        for (int j = 0; j < order; ++j) {
            const Pose twin {truth.x, truth.y, truth.turn + 2 * kPi * j / order};
            ends.push_back(fitref::bestPose(shape, measured, {twin}, {}));
            if (ends.back().rms < ends[lowest].rms)
                lowest = ends.size() - 1;
        }
        const double best = ends[lowest].rms;
        const double rms = fitref::poseRms(shape, measured, got);
        // Beside the search's own tolerance, what the nominal's spline may stray by at the corners.
        const double tolerance = std::max(1e-6, 1e-4 * best) + 5e-5;
        EXPECT_LE(rms, best + tolerance);
        worst = std::max(worst, rms - best);
        // Where the points fix the turn to a tenth of a degree it is determined, and of the
        // movements that fit as well the smallest is taken.
        const double turnError = fitref::turnStandardError(shape, measured, ends[lowest].pose, std::max(best, 1e-5));
        if (turnError > 0.1 * kPi / 180)
            continue;
        EXPECT_FALSE(undetermined);
        double smallest = movement(measured, got);
        for (const fitref::PoseFit& e : ends)
            if (e.rms <= best + tolerance)
                smallest = std::min(smallest, movement(measured, e.pose));
        EXPECT_LE(movement(measured, got), smallest * (1 + 1e-4) + 1e-6);
        ++determined;
    }
    std::printf("largest rise of the deviations over the reference %.3g; %d cases with a sharp turn\n", worst, determined);
}

TEST_F(BestFitMinimumTest, SymmetricShapesListedFromAnyPointTakeTheExactTwinThatMovesTheirPointsLeast)
{
    // Rounded polygons of 3 to 8 sides and lobed curves of 2 to 6 lobes, their 1,000 nominal
    // points listed from anywhere round them (so that the spline through them strays
    // differently at each place a symmetry maps the points to), measured without noise by 8 to
    // 100 points over more than a side or lobe and up to the whole, turned anywhere and moved.
    // The true movement turned by each step of the symmetry about the shape's centre fits
    // exactly: the fit takes the one that moves the points least, whatever the spline strays
    // by at each of them.
    par.closed = true;
    std::mt19937 gen(1);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int k = 0; k < 160; ++k) {
        const bool polygon = k % 4 != 3;
        const int order = polygon ? 3 + k % 6 : 2 + (k / 4) % 5;
        const double size = 10 + 20 * unit(gen);
        const double corner = std::min(0.5 + 4.5 * unit(gen), 0.6 * size * std::tan(kPi / order));
        const double lobe = size * (0.05 + 0.5 * unit(gen)) / (order * order + 1);
        const ExactCurve shape = polygon ? fitref::roundedPolygonCurve(order, size, corner) : fitref::lobedCurve(size, lobe, order);
        const int n = 8 + static_cast<int>(93 * unit(gen));
        const double least = 1.5 * 2 * kPi / order, span = unit(gen) < 0.5 ? 2 * kPi : least + (2 * kPi - least) * unit(gen);
        const double from = 2 * kPi * unit(gen), listedFrom = 2 * kPi * unit(gen);
        const double turn = 2 * kPi * unit(gen) - kPi, dx = 40 * unit(gen) - 20, dy = 40 * unit(gen) - 20;
        std::ostringstream name;
        name << (polygon ? "polygon of " : "lobed curve of ") << order << (polygon ? " sides, flats " : " lobes, radius ") << size
             << (polygon ? ", corners R" : ", lobes ") << (polygon ? corner : lobe) << ", listed from " << listedFrom * 180 / kPi
             << " deg; " << n << " points over " << span * 180 / kPi << " deg, turned " << turn * 180 / kPi << ", moved ("
             << dx << ", " << dy << ")";
        SCOPED_TRACE(name.str());
        const std::vector<P2> nominal = sample(shape, fitref::spread(1000, listedFrom, listedFrom + 2 * kPi, true));
        const std::vector<double> ts = span >= 2 * kPi ? fitref::spread(n, from, from + span, true) : fitref::spread(n, from, from + span, false);
        const std::vector<P2> measured = measure(shape, ts, 0, static_cast<unsigned>(k), 0, 0, 1, turn, dx, dy);
        Pose got;
        bool undetermined = false;
        ASSERT_TRUE(fit(measured, nominal, got, undetermined)) << logText();
        EXPECT_FALSE(undetermined);
        // The twins: the truth followed by a turn a about the shape's centre, the origin:
        // R(a) R(t) (p + d) = R(t + a) (p + d), the shift kept.
        const Pose truth {-dx, -dy, -turn};
        std::vector<Pose> twins;
        for (int j = 0; j < order; ++j)
            twins.push_back(Pose {truth.x, truth.y, truth.turn + 2 * kPi * j / order});
        std::sort(twins.begin(), twins.end(),
                  [&](const Pose& a, const Pose& b) { return movement(measured, a) < movement(measured, b); });
        const double smallest = movement(measured, twins[0]), next = movement(measured, twins[1]);
        // Where the two least movements lie within a hundredth of each other, either will do.
        const double gap = std::fabs(std::remainder(got.turn - twins[0].turn, 2 * kPi));
        if (next > 1.01 * smallest) {
            EXPECT_LT(gap * 180 / kPi, 0.5) << "took a turn of " << got.turn * 180 / kPi << " moving the points "
                                            << movement(measured, got) << ", not " << twins[0].turn * 180 / kPi
                                            << " moving them " << smallest;
        }
        EXPECT_LE(movement(measured, got), next * 1.001);
    }
}

TEST_F(BestFitMinimumTest, EqualFitsAQuarterTurnApartOnAnOctagonStillFindTheEighthTurnBetween)
{
    // A rounded octagon, 24 points over 279 deg with noise 0.0006: the search ends at four
    // equally good places a quarter turn apart, which alone look like a fourfold symmetry; the
    // places an eighth of a turn from them fit as well, and one of them moves the points least.
    par.closed = true;
    const int sides = 8;
    const double flat = 10.786082708615503, corner = 2.6806450456718816;
    const ExactCurve polygon = fitref::roundedPolygonCurve(sides, flat, corner);
    // Its corners on the axes (the nominal starts at the first corner's arc), 1000 points evenly
    // along it, rounded to the decimals of the exchange files.
    const double straight = 2 * (flat - corner) * std::tan(kPi / sides), length = sides * (straight + kPi / 4 * corner);
    const auto turnedBack = [&](P2 p) {
        const double c = std::cos(-kPi / sides), s = std::sin(-kPi / sides);
        return P2 {c * p.x - s * p.y, s * p.x + c * p.y};
    };
    const ExactCurve shape = fitref::exactCurve([&](double t) { return turnedBack(polygon.at(t)); });
    std::vector<P2> nominal;
    for (int k = 0; k < 1000; ++k) {
        const P2 p = turnedBack(polygon.at(2 * kPi * (k * length / 1000 + straight) / length));
        nominal.push_back({std::round(p.x * 1e5) / 1e5, std::round(p.y * 1e5) / 1e5});
    }
    const std::vector<P2> measured {
        {2.27078, 14.65452},    {2.05064, 17.02105},    {1.83214, 19.38773},    {1.47374, 21.72608},    {-0.14379, 23.43133},
        {-1.97230, 24.94971},   {-3.80101, 26.46784},   {-5.84503, 27.59022},   {-8.21283, 27.42718},   {-10.57946, 27.20811},
        {-12.94610, 26.98916},  {-14.98062, 25.91119},  {-16.49835, 24.08214},  {-18.01790, 22.25460},  {-19.49020, 20.39261},
        {-19.71146, 18.06949},  {-19.49169, 15.70292},  {-19.27244, 13.33631},  {-18.77466, 11.03970},  {-17.04476, 9.42559},
        {-15.21669, 7.90667},   {-13.38822, 6.38824},   {-11.25926, 5.48685},   {-8.89228, 5.70027}};
    Pose got;
    bool undetermined = false;
    ASSERT_TRUE(fit(measured, nominal, got, undetermined)) << logText();
    EXPECT_FALSE(undetermined);
    // The reference at the true movement (turned -152.2025 deg, moved (-8.7371, 16.5466)) and
    // each of its eight twins.
    const Pose truth {8.737086302916733, -16.5465711822337, 152.20253259025026 * kPi / 180};
    double best = 1e300, smallest = 1e300;
    std::vector<fitref::PoseFit> ends;
    for (int j = 0; j < sides; ++j) {
        ends.push_back(fitref::bestPose(shape, measured, {Pose {truth.x, truth.y, truth.turn + 2 * kPi * j / sides}}, {}));
        best = std::min(best, ends.back().rms);
    }
    const double tolerance = std::max(1e-6, 1e-4 * best) + 5e-5;
    for (const fitref::PoseFit& e : ends)
        if (e.rms <= best + tolerance)
            smallest = std::min(smallest, movement(measured, e.pose));
    EXPECT_LE(fitref::poseRms(shape, measured, got), best + tolerance);
    EXPECT_LE(movement(measured, got), smallest * (1 + 1e-4) + 1e-6) << "turn " << got.turn * 180 / kPi;
}

TEST_F(BestFitMinimumTest, ALawOfAnySpacingShiftedAlongTheAngleFindsItsShift)
{
    // A cam's lift law (angle in degrees against lift, one revolution, closed) shifted along the
    // angle and fitted along the first axis alone, as the cam evaluation fits it: a law repeats
    // every 360 degrees of its angle, however its points are spaced, so the fit must find the
    // shift however far it goes and however unevenly the nominal is listed.
    free({true, false, false});
    par.closed = true;
    const ExactCurve periodic = fitref::liftLawCurve(true);
    std::mt19937 gen(17);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> random;
    for (int i = 0; i < 500; ++i)
        random.push_back(360 * unit(gen));
    std::sort(random.begin(), random.end());
    std::vector<double> twoStep, graded, gap, shifted;
    for (double t = 0; t < 300; t += 0.5)
        twoStep.push_back(t);
    for (double t = 300; t <= 355; t += 5)
        twoStep.push_back(t);
    for (int i = 0; i < 400; ++i)
        graded.push_back(180 * (1 - std::cos(kPi * i / 400)));
    for (int i = 0; i < 500; ++i)
        gap.push_back(350.0 * i / 499);
    for (int i = 0; i <= 720; ++i)
        shifted.push_back(-100 + 0.5 * i); // from -100 to 260, the last point a revolution past the first
    const struct {
        const char* spacing;
        std::vector<double> angles;
    } spacings[] = {
        {"even", fitref::spread(720, 0, 360, true)}, {"0.5 then 5 deg", twoStep}, {"random", random},
        {"cosine-graded", graded}, {"a gap of 10 deg", gap}, {"from -100 to 260 both listed", shifted},
    };
    for (const auto& sp : spacings) {
        std::vector<P2> nominal;
        for (double t : sp.angles)
            nominal.push_back({t, fitref::liftLaw(t)});
        for (const auto& [shift, noise] : {std::pair {7.0, 0.0}, {170.0, 0.002}, {-120.0, 0.0}}) {
            SCOPED_TRACE(testing::Message() << sp.spacing << ", shift " << shift << ", noise " << noise);
            std::mt19937 jitterGen(3);
            std::normal_distribution<double> jitter(0, 1);
            std::vector<P2> measured;
            for (double t : fitref::spread(480, 0, 360, true))
                measured.push_back({t, fitref::liftLaw(t - shift) + noise * jitter(jitterGen)});
            Pose got;
            bool undetermined = false;
            ASSERT_TRUE(fit(measured, nominal, got, undetermined)) << logText();
            EXPECT_EQ(got.y, 0);
            EXPECT_EQ(got.turn, 0);
            EXPECT_NEAR(got.x, -shift, 0.01);
            const fitref::PoseFit ref = fitref::bestPose(periodic, measured, {{-shift, 0, 0}, got}, {true, false, false});
            EXPECT_NEAR(fitref::poseRms(periodic, measured, got), ref.rms, std::max(1e-6, 1e-4 * ref.rms) + 1e-4);
            // Every point keeps its deviation: none falls off the repeated law.
            EXPECT_EQ(rows().size(), measured.size());
        }
    }
}

TEST_F(BestFitMinimumTest, PairsByIndexFitByTheirClosedForm)
{
    // Point to point: sum |R(a) (p + t) - q|^2 is least, with t free, at the turn of the centred
    // pairs' summed cross and dot products and the shift that lays the centroids on each other;
    // with t held, at the turn of the uncentred sums.
    par.method = "point";
    par.closed = true;
    const ExactCurve lobes = fitref::lobedCurve(20, 2, 3);
    std::mt19937 gen(8);
    std::normal_distribution<double> jitter(0, 0.01);
    for (double turn : {150.0, 179.0, -170.0, 20.0})
        for (bool shifts : {true, false}) {
            SCOPED_TRACE(testing::Message() << "turn " << turn << (shifts ? " with shifts" : ", turn only"));
            free({shifts, shifts, true});
            std::vector<P2> reference = sample(lobes, fitref::spread(300, 0, 2 * kPi, true));
            std::vector<P2> moving;
            for (const P2& r : reference) {
                const P2 p = fitref::apply({shifts ? 7.0 : 0.0, shifts ? -3.0 : 0.0, turn * kPi / 180}, r);
                moving.push_back({p.x + jitter(gen), p.y + jitter(gen)});
            }
            P2 cm, cr;
            if (shifts) {
                for (size_t i = 0; i < moving.size(); ++i) {
                    cm = {cm.x + moving[i].x / moving.size(), cm.y + moving[i].y / moving.size()};
                    cr = {cr.x + reference[i].x / moving.size(), cr.y + reference[i].y / moving.size()};
                }
            }
            double cross = 0, dot = 0;
            for (size_t i = 0; i < moving.size(); ++i) {
                const double px = moving[i].x - cm.x, py = moving[i].y - cm.y;
                const double qx = reference[i].x - cr.x, qy = reference[i].y - cr.y;
                cross += px * qy - py * qx;
                dot += px * qx + py * qy;
            }
            const double a = std::atan2(cross, dot);
            // R(a) (cm + t) = cr.
            const P2 back {std::cos(a) * cr.x + std::sin(a) * cr.y, -std::sin(a) * cr.x + std::cos(a) * cr.y};
            Pose got;
            bool undetermined = false;
            ASSERT_TRUE(fit(moving, reference, got, undetermined)) << logText();
            EXPECT_NEAR(std::remainder(got.turn - a, 2 * kPi), 0, 1e-7);
            EXPECT_NEAR(got.x, back.x - cm.x, 1e-6);
            EXPECT_NEAR(got.y, back.y - cm.y, 1e-6);
        }
}
