// Angle text and the angles of an element's axis.
#include "ZolvaneTest.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/Draw2D_angles.h"

using plotwerk::ElementAxis;

namespace {
const QString kFormat = QStringLiteral("#####0.000");
QString dms(double v, bool sign) { return plotwerk::angles::ConvertToDMS(v, sign, 1, kFormat); }
} // namespace

class AngleText : public ZolvaneTest {};

TEST_F(AngleText, DegreesMinutesSecondsTable)
{
    struct Case {
        double value;
        bool sign;
        const char* text;
    } cases[] = {
        {12.5, false, "12°30'00''"},   {5.25, false, "05°15'00''"},  {-12.5, false, "12°30'00''"},
        {-12.5, true, "-12°30'00''"},  {12.5, true, "+12°30'00''"},
        // An angle written as zero has no sign, also when it lies just below zero.
        {0, true, "00°00'00''"}, {-0.0000001, true, "00°00'00''"}, {-0.0003, true, "-00°00'01''"},
        {5.999999, false, "6°00'00''"}, {123.25, false, "123°15'00''"}, {7.5125, false, "07°30'45''"},
        // Seconds that round to a full minute carry into the minutes (and on into the degrees).
        {10 + 59.9997 / 60, false, "11°00'00''"}, {10 + 12.9997 / 60, false, "10°13'00''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dms(c.value, c.sign), QString::fromUtf8(c.text)) << c.value;
}

TEST_F(AngleText, NumberFormatWhenTheDegreeFormatIsOff)
{
    EXPECT_EQ(plotwerk::angles::ConvertToDMS(12.5, true, 0, kFormat), "12.500");
    EXPECT_EQ(plotwerk::angles::ConvertToDMS(-12.5, false, 0, kFormat), "-12.500");
    useLocale("de_DE");
    plotwerk::Draw2D control;
    control.SetDegreeFormat(0);
    control.SetDecimalsFormat(2);
    EXPECT_EQ(control.ConvertToDMS(-12.5), "-12,50");
    control.SetDegreeFormat(1);
    EXPECT_EQ(control.ConvertToDMS(7.5), QString::fromUtf8("07°30'00''"));
}

TEST(ElementAngles, AxisDirectionTable)
{
    struct Case {
        ElementAxis axis;
        const char* plane;
        double a1, a2, a3, a4;
    } cases[] = {
        {{1, 0, 0}, "XY", 0, 90, 180, 90},
        {{0, -1, 0}, "XY", -90, -180, -90, 0},
        {{-1, 0, 0}, "XY", 180, -90, 0, -90},
        {{0.5, -0.866, 0}, "XY", -60, 150, -120, 30},
        {{9, 1, 0}, "YZ", 0, 90, 180, 90},   // (V, W) = (1, 0)
        {{0, 9, -1}, "ZX", 180, -90, 0, -90}, // (W, U) = (-1, 0)
    };
    for (const Case& c : cases) {
        double a1 = 123, a2 = 0, a3 = 0, a4 = 0;
        plotwerk::angles::CalcAllAngles(c.axis, a1, a2, a3, a4, QString::fromLatin1(c.plane));
        EXPECT_NEAR(a1, c.a1, 0.01) << c.plane << c.axis.U << c.axis.V;
        EXPECT_NEAR(a2, c.a2, 0.01);
        EXPECT_NEAR(a3, c.a3, 0.01);
        EXPECT_NEAR(a4, c.a4, 0.01);
    }
}

TEST(ElementAngles, OtherPlaneKeepsTheGivenAngleFolded)
{
    double a1 = 300, a2 = 0, a3 = 0, a4 = 0;
    plotwerk::angles::CalcAllAngles({1, 0, 0}, a1, a2, a3, a4, "xy");
    EXPECT_DOUBLE_EQ(a1, -60);
    EXPECT_DOUBLE_EQ(a2, 150);
    EXPECT_DOUBLE_EQ(a3, -120);
    EXPECT_DOUBLE_EQ(a4, 30);
}

TEST_F(AngleText, ControlTakesTheAxisOfTheCurrentElement)
{
    plotwerk::Draw2D d;
    d.InitPSeq();
    d.SetDoubleProp("U", -1);
    double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    d.CalcAllAngles(a1, a2, a3, a4, "XY");
    EXPECT_NEAR(a1, 180, 0.01);
    EXPECT_NEAR(a2, -90, 0.01);
}
