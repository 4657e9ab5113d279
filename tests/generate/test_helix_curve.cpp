// Helices about Z through a point: positions against the closed form of the helix, the hand, the
// start carried to Z max, the refusals, and the dialog's plane rule and OK.
#include "GenerateTest.h"

#include "generate/HelixCurve.h"
#include "generate/frmGenSpiral.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

constexpr double kHelixTestPi = 3.14159265358979323846;

class HelixCurveTest : public GenerateTest {
protected:
    void SetUp() override
    {
        GenerateTest::SetUp();
        // Normal (0.6, 0.8) in the plane and 0.5 along Z.
        addElement(QStringLiteral("P10"), QStringLiteral("PNT"), 10, 0, 0, 0.6, 0.8, 0.5);
        addElement(QStringLiteral("PLOW"), QStringLiteral("PNT"), 10, 0, -25);
        addElement(QStringLiteral("PAXIS"), QStringLiteral("PNT"), 0, 0, 5);
    }
};

TEST_F(HelixCurveTest, PointsLieOnTheHelixOnePerDegree)
{
    struct Case {
        const char* hand;
        const char* density;
        double degreesPerPoint;  // signed: counter-clockwise positive, seen from +Z
    } cases[] = {{"R", "1", -1}, {"L", "1", 1}, {"R", "2", -0.5}, {"Left", "0.5", 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(generate::GenerateSpiral("P10", "H", "100", "0", "-100", c.density, c.hand)) << c.hand;
        const std::vector<plotwerk::Point> rows = points(QStringLiteral("H"));
        const double dz = 100 / (360 * std::atof(c.density));
        ASSERT_GE(rows.size(), 2u);
        EXPECT_NEAR(rows.back().z, -100, dz) << "down to Z min";
        EXPECT_GE(rows.back().z, -100 - 1e-9);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double a = c.degreesPerPoint * i * kHelixTestPi / 180;
            EXPECT_NEAR(rows[i].x, 10 * std::cos(a), 1e-6) << c.hand << " " << i;
            EXPECT_NEAR(rows[i].y, 10 * std::sin(a), 1e-6) << c.hand << " " << i;
            EXPECT_NEAR(rows[i].z, -dz * i, 1e-9) << c.hand << " " << i;
            // The normal turns with the point; its Z part stays.
            EXPECT_NEAR(rows[i].U, 0.6 * std::cos(a) - 0.8 * std::sin(a), 1e-6);
            EXPECT_NEAR(rows[i].V, 0.6 * std::sin(a) + 0.8 * std::cos(a), 1e-6);
            EXPECT_EQ(rows[i].w, 0.5);
        }
    }
    // The figures an inspector reads for the right hand.
    ASSERT_TRUE(generate::GenerateSpiral("P10", "H", "100", "0", "-100", "1", "R"));
    const std::vector<plotwerk::Point> rows = points(QStringLiteral("H"));
    EXPECT_NEAR(rows[1].x, 9.998477, 5e-7);
    EXPECT_NEAR(rows[1].y, -0.174524, 5e-7);
    EXPECT_NEAR(rows[1].z, -0.277778, 5e-7);
    EXPECT_EQ(names().count(QStringLiteral("H")), 1) << "an element of the name is replaced";
    d.LoadPseqName(QStringLiteral("H"));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), "CRV");
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
    EXPECT_EQ(main.ActiveName(), "H");
}

// Against the closed form of the helix through the source (x0, y0, z0): the point at height z
// lies at the source's angle turned by 360 (z - z0) / pitch degrees, counter-clockwise for the
// right hand. Rows follow every 1 / density degrees from Z max; a range a whole number of steps
// long ends on Z min itself (its last step once fell just under Z min by rounding and was
// dropped), and the count said beforehand is the number of rows made.
TEST_F(HelixCurveTest, EndsOnZMinAgainstTheClosedForm)
{
    const struct {
        const char* what;
        const char* source;
        double pitch, zmax, zmin, density;
        int rows;         // worked by hand: range / (pitch / (360 density)) + 1, whole steps only
        bool endsOnZMin;
    } cases[] = {
        {"pitch 7, one turn, density 3", "P10", 7, 0, -7, 3, 1081, true},
        {"pitch 50, two turns, density 3", "P10", 50, 0, -100, 3, 2161, true},
        {"the defaults", "P10", 100, 0, -100, 1, 361, true},
        {"density 2", "P10", 100, 0, -100, 2, 721, true},
        {"three turns from a height above 0", "PLOW", 12.5, 20, -17.5, 4, 4321, true},
        {"half a turn of a fine pitch, density 10", "P10", 0.7, 0, -0.35, 10, 1801, true},
        {"density 0.3: a step of 1/0.3 degree", "PLOW", 10, 5, -25, 0.3, 325, true},
        {"a range that ends between two steps", "P10", 100, 0, -50.1, 1, 181, false},
    };
    for (const auto& c : cases) {
        for (const char* hand : {"R", "L"}) {
            SCOPED_TRACE(std::string(c.what) + ", hand " + hand);
            const auto text = [](double v) { return QString::number(v, 'g', 17); };
            ASSERT_TRUE(generate::GenerateSpiral(QLatin1String(c.source), "H", text(c.pitch), text(c.zmax), text(c.zmin),
                                                 text(c.density), QLatin1String(hand)));
            const std::vector<plotwerk::Point> rows = points(QStringLiteral("H"));
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
            EXPECT_EQ(generate::HelixPointCount(c.pitch, c.zmax, c.zmin, c.density), c.rows);
            if (c.endsOnZMin)
                EXPECT_EQ(rows.back().z, c.zmin);
            else
                EXPECT_GE(rows.back().z, c.zmin);
            EXPECT_EQ(rows.front().z, c.zmax);
            d.LoadPseqName(QLatin1String(c.source));
            const double x0 = d.GetDoubleProp(QStringLiteral("X")), y0 = d.GetDoubleProp(QStringLiteral("Y")),
                         z0 = d.GetDoubleProp(QStringLiteral("Z"));
            const double r = std::hypot(x0, y0), a0 = std::atan2(y0, x0);
            const double turn = (hand[0] == 'R' ? 1 : -1) * 2 * kHelixTestPi / c.pitch;
            const double dz = c.pitch / (360 * c.density);
            double worst = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const double z = c.endsOnZMin && i + 1 == rows.size() ? c.zmin : c.zmax - dz * i;
                EXPECT_NEAR(rows[i].z, z, 1e-9 * std::max(1.0, std::abs(z))) << i;
                const double a = a0 + turn * (z - z0);
                worst = std::max(worst, std::hypot(rows[i].x - r * std::cos(a), rows[i].y - r * std::sin(a)));
            }
            EXPECT_LT(worst, 1e-6);
        }
    }
}

TEST_F(HelixCurveTest, SourceIsCarriedToZMax)
{
    // From height -25 to 0 with a right hand: a quarter turn counter-clockwise.
    ASSERT_TRUE(generate::GenerateSpiral("PLOW", "Q", "100", "0", "-1", "1", "R"));
    std::vector<plotwerk::Point> rows = points(QStringLiteral("Q"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NEAR(rows[0].x, 0, 1e-6);
    EXPECT_NEAR(rows[0].y, 10, 1e-6);
    EXPECT_EQ(rows[0].z, 0);
    // Z max below Z min: the one point at Z max.
    ASSERT_TRUE(generate::GenerateSpiral("PLOW", "Q", "100", "-50", "-10", "1", "L"));
    rows = points(QStringLiteral("Q"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0].x, 0, 1e-6);
    EXPECT_NEAR(rows[0].y, 10, 1e-6);
    EXPECT_EQ(rows[0].z, -50);
}

TEST_F(HelixCurveTest, RefusalsMakeNothing)
{
    struct Case {
        const char* what;
        const char* source;
        const char* name;
        const char* pitch;
        const char* zmax;
        const char* zmin;
        const char* density;
    } cases[] = {
        {"pitch 0", "P10", "H", "0", "0", "-100", "1"},
        {"negative pitch", "P10", "H", "-100", "0", "-100", "1"},
        {"density 0", "P10", "H", "100", "0", "-100", "0"},
        {"negative density", "P10", "H", "100", "0", "-100", "-1"},
        {"a source on the Z axis", "PAXIS", "H", "100", "0", "-100", "1"},
        {"a field that is not a number", "P10", "H", "100", "top", "-100", "1"},
        {"an expression", "P10", "H", "100", "0", "-50*2", "1"},
        {"a missing source", "NOPE", "H", "100", "0", "-100", "1"},
        {"no name", "P10", "", "100", "0", "-100", "1"},
        {"more points than one element holds", "P10", "H", "0.000000001", "0", "-100", "1"},
    };
    const QStringList before = names();
    for (const Case& c : cases) {
        for (const bool running : {false, true}) {
            core::MacroRunningFlag = running;
            core::MacroAbortFlag = false;
            boxes.clear();
            EXPECT_FALSE(generate::GenerateSpiral(c.source, c.name, c.pitch, c.zmax, c.zmin, c.density, "R"))
                << c.what;
            EXPECT_EQ(names(), before) << c.what;
            EXPECT_EQ(boxes.shown().size(), running ? 0 : 1) << c.what;
            EXPECT_EQ(core::MacroAbortFlag, running) << c.what;
        }
    }
}

TEST_F(HelixCurveTest, DialogListsPointsAndWorksInXYOnly)
{
    core::CurrentWorkPlane = QStringLiteral("YZ");
    EXPECT_EQ(frmGenSpiral::Open(nullptr), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), "This function works only in XY plane!");
    core::CurrentWorkPlane = QStringLiteral("XY");

    addRows(QStringLiteral("CRV_1"), {{1, 1, 0, 0, 0, 1, 0, 0, 0}});
    frmGenSpiral dlg;
    ASSERT_EQ(dlg.List1->count(), 3);
    EXPECT_EQ(dlg.txtResName->text(), "CRV_2");
    EXPECT_TRUE(dlg.Option1[1]->isChecked()) << "left hand first";
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    emit dlg.List1->itemClicked(dlg.List1->item(0));
    EXPECT_TRUE(dlg.OKButton->isEnabled());
    dlg.List1->setCurrentRow(0);
    dlg.Option1[0]->setChecked(true);
    dlg.txtZMin->setText(QStringLiteral("-1"));
    dlg.show();
    ASSERT_TRUE(dlg.OKButton_Click());
    EXPECT_FALSE(dlg.isVisible());
    const std::vector<plotwerk::Point> rows = points(QStringLiteral("CRV_2"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_LT(rows[1].y, 0) << "right hand";
}

} // namespace
