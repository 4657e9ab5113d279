// Function 17: points carried along a reference profile onto a circle about the origin.
#include "CurveTest.h"

#include "curve/BatchRun.h"
#include "curve/functions/F17ProfileShift.h"

#include <cmath>

using namespace curve;

namespace {

// The reference: the upper half of the circle of radius `radius` about (centre, 0), from its
// far point inwards, so its distance from the origin falls from centre + radius to centre - radius.
PointList arcReference(double centre, double radius, int n)
{
    PointList l;
    for (int i = 0; i < n; ++i) {
        const double b = kPi * i / (n - 1);
        Point2D p;
        p.x = centre + radius * std::cos(b);
        p.y = radius * std::sin(b);
        l.push_back(p);
    }
    return l;
}

// Polar angle of the reference point at distance rho from the origin.
double referenceAngle(double centre, double radius, double rho)
{
    const double b = std::acos((rho * rho - centre * centre - radius * radius) / (2 * centre * radius));
    return std::atan2(radius * std::sin(b), centre + radius * std::cos(b));
}

} // namespace

class ProfileShiftTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        par.result = "SHIFTED";
        par.sortz = 'N';
    }

    void setInputs(const PointList& reference, const std::vector<Row>& points)
    {
        inputs.assign(2, Element {"REF", "APT", "X,Y,Z", {}, 9});
        inputs[1].nam = "PTS";
        for (const Point2D& p : reference)
            inputs[0].addRow(Row {p.x, p.y, 0, 0, 0, 0, 0, 0, 0});
        inputs[1].rows = points;
        outputs.assign(1, Element {par.result, "APT", "X,Y,Z", {}, 9});
    }

    bool run()
    {
        F17ProfileShift f;
        return runFunction(outputs, inputs, f, par);
    }

    static Row polarRow(double rho, double angle, double z)
    {
        return Row {rho * std::cos(angle), rho * std::sin(angle), z, 0.1, 0.6, 0.8, 0, 0.25, -0.1};
    }

    Dat2dPar par;
    ElementList inputs, outputs;
};

TEST_F(ProfileShiftTest, PointsFollowACircularProfileOntoTheTargetCircle)
{
    struct Case {
        const char* name;
        double centre, radius; // the reference arc
    } cases[] = {
        {"near the axis", 20, 5},
        // Far out the squared distances of the crossing search lose their last digits.
        {"far from the axis", 2e6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double target = c.centre + 2;
        par.shiftDiameter = 2 * target;
        const double rhos[] = {c.centre - 3, c.centre, c.centre + 4.5};
        const double angles[] = {0.3, -2, 3};
        std::vector<Row> pts;
        for (int i = 0; i < 3; ++i)
            pts.push_back(polarRow(rhos[i], angles[i], 10.0 - i));
        setInputs(arcReference(c.centre, c.radius, 300), pts);
        ASSERT_TRUE(run());
        const std::vector<Row>& rows = outputs.at(0).rows;
        ASSERT_EQ(rows.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const double expected = angles[i] + referenceAngle(c.centre, c.radius, target)
                - referenceAngle(c.centre, c.radius, rhos[i]);
            EXPECT_NEAR(std::hypot(rows[i].x, rows[i].y), target, 1e-6 * target);
            EXPECT_NEAR(std::remainder(std::atan2(rows[i].y, rows[i].x) - expected, 2 * kPi), 0, 1e-7);
            EXPECT_EQ(rows[i].z, 10.0 - i);
            EXPECT_EQ(rows[i].u, 0.6);
            EXPECT_EQ(rows[i].a, 0.25);
            EXPECT_EQ(rows[i].d, -0.1);
        }
        EXPECT_EQ(outputs[0].nam, "SHIFTED"); // the result name with input element 1's texts
    }
}

TEST_F(ProfileShiftTest, SortByZ)
{
    par.shiftDiameter = 44;
    const std::vector<Row> pts = {polarRow(18, 0, 2), polarRow(19, 0.1, 5), polarRow(21, 0.2, 1)};
    const std::pair<char, std::vector<double>> cases[] = {
        {'I', {1, 2, 5}}, {'D', {5, 2, 1}}, {'i', {2, 5, 1}}, {'N', {2, 5, 1}}};
    for (const auto& [sortz, zs] : cases) {
        par.sortz = sortz;
        setInputs(arcReference(20, 5, 100), pts);
        ASSERT_TRUE(run());
        std::vector<double> got;
        for (const Row& r : outputs[0].rows)
            got.push_back(r.z);
        EXPECT_EQ(got, zs) << sortz;
    }
}

TEST_F(ProfileShiftTest, Failures)
{
    par.shiftDiameter = 44;
    setInputs(arcReference(20, 5, 50), {polarRow(18, 0, 0)});
    inputs.resize(1);
    EXPECT_FALSE(run());
    EXPECT_EQ(logCount("ERROR: Not correct number of input lines. Expected 2, but received 1"), 1);

    // A point the profile never reaches, and one at the origin.
    setInputs(arcReference(20, 5, 50), {polarRow(18, 0, 0), polarRow(40, 1, 0)});
    EXPECT_FALSE(run());
    EXPECT_EQ(logCount("ERROR: intersection between profile and point number: 1 does not exist."), 1);
    setInputs(arcReference(20, 5, 50), {polarRow(0, 0, 0)});
    EXPECT_FALSE(run());
    EXPECT_EQ(logCount("ERROR: intersection between profile and point number: 0 does not exist."), 1);

    // A target circle the profile never reaches.
    par.shiftDiameter = 100;
    setInputs(arcReference(20, 5, 50), {polarRow(18, 0, 0)});
    EXPECT_FALSE(run());
    EXPECT_EQ(logCount("ERROR: intersection between rotated profile and point number: 0 does not exist."), 1);

    // A reference of one point: no curve, and a message instead of a crash.
    par.shiftDiameter = 44;
    setInputs(PointList(3, arcReference(20, 5, 50)[5]), {polarRow(18, 0, 0)});
    EXPECT_FALSE(run());
    EXPECT_EQ(logCount("ERROR: The reference profile cannot carry a curve"), 1);
}

TEST_F(ProfileShiftTest, RepeatedPointsOfTheReferenceAreTakenOnce)
{
    // A scan repeats a point where it stops and starts again: the profile is the same curve.
    par.shiftDiameter = 44;
    const std::vector<Row> pts = {polarRow(18, 0.3, 1), polarRow(21.5, -2, 2)};
    setInputs(arcReference(20, 5, 50), pts);
    ASSERT_TRUE(run());
    const std::vector<Row> once = outputs.at(0).rows;
    PointList twice = arcReference(20, 5, 50);
    twice.insert(twice.begin() + 5, twice[5]);
    twice.insert(twice.begin() + 30, 2, twice[30]);
    setInputs(twice, pts);
    ASSERT_TRUE(run());
    ASSERT_EQ(outputs.at(0).rows.size(), once.size());
    for (size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(outputs[0].rows[i].x, once[i].x) << i;
        EXPECT_EQ(outputs[0].rows[i].y, once[i].y) << i;
    }
}
