// Shared geometry and number text of the main program: intersections with their messages and
// macro flags, degree trigonometry edges, fixed-point and degree-minute-second text, point
// generators in the three planes and the small services.
#include "ZolvaneTest.h"

#include "MainWindowStub.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "platform/msgbox/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr double kModMathTol = 1e-9;

class ModMathTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        main.draw.InitPSeq();
    }
    // Rows of the document's current element as (x, y, z, u, v, w).
    std::vector<std::array<double, 6>> rows()
    {
        std::vector<std::array<double, 6>> out;
        plotwerk::Draw2D& d = main.draw;
        for (int i = 1; i <= d.CountLines(); ++i) {
            double x, y, z, u, v, w, dv, ut, lt;
            d.GetLine(i, x, y, z, u, v, w, dv, ut, lt);
            EXPECT_EQ(dv, 0.0);
            EXPECT_EQ(ut, 0.0);
            EXPECT_EQ(lt, 0.0);
            out.push_back({x, y, z, u, v, w});
        }
        return out;
    }

    MainWindowStub main;
    platform::MsgBoxRecorder boxes;
};

TEST_F(ModMathTest, InverseTrigonometryAndVectorAngleEdges)
{
    EXPECT_EQ(modMath::AsinDeg(1.0000001), 0.0);
    EXPECT_EQ(modMath::AsinDeg(-1), -90.0);
    EXPECT_EQ(modMath::AsinDeg(1), 90.0);
    EXPECT_EQ(modMath::AcosDeg(1.0000001), 0.0);
    EXPECT_EQ(modMath::AcosDeg(-1.0000001), 180.0);
    EXPECT_NEAR(modMath::AcosDeg(-0.5), 120.0, 1e-7);
    const struct {
        double x, y, angle;
    } cases[] = {{1, 0, 0}, {-1, 0, 180}, {0, 0, 0}, {0, 1, 90}, {0, -1, 270}, {1, -1, 315}};
    for (const auto& c : cases)
        EXPECT_NEAR(modMath::VectorAngleDeg(c.x, c.y), c.angle, 1e-7) << c.x << "," << c.y;

    double x, y, u, v;
    modMath::Rot2D(1, 0, 1, 0, x, y, u, v, 1, 0, 90);
    EXPECT_NEAR(x, 0, kModMathTol);
    EXPECT_NEAR(y, 2, kModMathTol);
    EXPECT_NEAR(u, 0, kModMathTol);
    EXPECT_NEAR(v, 1, kModMathTol);
    EXPECT_TRUE(boxes.shown().isEmpty());
    x = 7;
    modMath::Rot2D(1e308, 0, 1, 0, x, y, u, v, 1e308, 0, 45);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Some Error in Rot2D"));
    EXPECT_EQ(x, 7.0);
}

TEST_F(ModMathTest, CircleIntersectionAndItsFailureMessage)
{
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    ASSERT_TRUE(modMath::IntersectCircles(0, 0, 5, 8, 0, 5, X1, Y1, X2, Y2));
    EXPECT_NEAR(X1, 4, kModMathTol);
    EXPECT_NEAR(Y1, 3, kModMathTol) << "the first point lies left of the direction between the centres";
    EXPECT_NEAR(X2, 4, kModMathTol);
    EXPECT_NEAR(Y2, -3, kModMathTol);

    EXPECT_FALSE(modMath::IntersectCircles(0, 0, 1, 5, 0, 1, X1, Y1, X2, Y2));
    EXPECT_EQ(X1, 4.0) << "outputs stay on failure";
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].style, platform::vbOKOnly);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Error calculating intersection Circle - Circle!\r\n\r\n"
                                                 "Circle 1 - (X,Y,R) :     0.00000    0.00000    1.00000\r\n"
                                                 "Circle 2 - (X,Y,R) :     5.00000    0.00000    1.00000"));
    EXPECT_FALSE(core::MacroAbortFlag);

    core::MacroRunningFlag = true;
    EXPECT_FALSE(modMath::IntersectCircles(0, 0, 1, 0.5, 0, 0.2, X1, Y1, X2, Y2));
    EXPECT_EQ(boxes.shown().size(), 2) << "the box is shown while a macro plays too";
    EXPECT_TRUE(core::MacroAbortFlag);
}

TEST_F(ModMathTest, LineCircleIntersectionAndItsFailureMessage)
{
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    ASSERT_TRUE(modMath::IntersectLineCircle(0, 0, 5, -10, 3, 10, 3, X1, Y1, X2, Y2));
    EXPECT_NEAR(X1, 4, 1e-7);
    EXPECT_NEAR(Y1, 3, 1e-7);
    EXPECT_NEAR(X2, -4, 1e-7);
    EXPECT_NEAR(Y2, 3, 1e-7);

    core::MacroRunningFlag = true;
    EXPECT_FALSE(modMath::IntersectLineCircle(0, 0, 5, -10, 6, 10, 6, X1, Y1, X2, Y2));
    EXPECT_NEAR(X1, 4, 1e-7);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Error calculating intersection Line - Circle!\r\n\r\n"
                                                 "Line - (xl1,yl1/xl2,yl2) :   -10.00000    6.00000 /    10.00000    6.00000\r\n"
                                                 "Circle - (X,Y,R) :     0.00000    0.00000    5.00000"));
    EXPECT_TRUE(core::MacroAbortFlag);
}

TEST_F(ModMathTest, ParallelLinesWarnOutsideAMacroAndAbortInside)
{
    double x = 1, y = 2;
    ASSERT_TRUE(modMath::IntersectLines(0, 1, 2, -1, x, y));
    EXPECT_NEAR(x, 1, kModMathTol);
    EXPECT_NEAR(y, 1, kModMathTol);

    EXPECT_FALSE(modMath::IntersectLines(0, 2, 5, 2, x, y));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("No intersection!"));
    EXPECT_EQ(boxes.shown()[0].style, platform::vbExclamation);
    EXPECT_FALSE(core::MacroAbortFlag);

    core::MacroRunningFlag = true;
    EXPECT_FALSE(modMath::IntersectLines(0, 2, 5, 2, x, y));
    EXPECT_EQ(boxes.shown().size(), 1) << "no box while a macro plays";
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_NEAR(x, 1, kModMathTol);
}

TEST_F(ModMathTest, FixedPointTextsUsePointInEveryLocale)
{
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(QLatin1String(locale));
        EXPECT_EQ(modMath::FormatFixed5(3.14159265, 11), QStringLiteral("    3.14159")) << locale;
        EXPECT_EQ(modMath::FormatFixed5(-2, 11), QStringLiteral("   -2.00000")) << locale;
        EXPECT_EQ(modMath::FormatFixed5(123456.5, 3), QStringLiteral("123456.50000")) << locale;
        EXPECT_EQ(modMath::FormatFixed6(0.5, 10), QStringLiteral("  0.500000")) << locale;
        EXPECT_EQ(modMath::GetDecimalSeparator(), QLatin1Char(QLatin1String(locale) == QLatin1String("C") ? '.' : ','));
    }
    EXPECT_EQ(modMath::FormatIntZeroPad(7, 3), QStringLiteral("007"));
    EXPECT_EQ(modMath::FormatIntZeroPad(0, 3), QStringLiteral("000"));
    EXPECT_EQ(modMath::FormatIntZeroPad(1234, 3), QStringLiteral("1234"));
}

TEST_F(ModMathTest, DegreeMinuteSecondText)
{
    const struct {
        double angle;
        bool plus;
        const char* text;
    } cases[] = {
        {12.5, false, "12°30'00''"},
        {12.5, true, "+12°30'00''"},
        {-0.5, false, "-00°30'00''"},
        {-0.5, true, "-00°30'00''"},
        {10.9999999, false, "11°00'00''"},          // minutes snap to 60 and carry
        {1 + 10.0 / 60 + 59.7 / 3600, false, "01°11'00''"}, // seconds round to 60 and carry
        {1 + 59.0 / 60 + 59.6 / 3600, false, "02°00'00''"}, // both carry
        {29.9999999999999, false, "30°00'00''"},
        {123 + 4.0 / 60 + 5.0 / 3600, false, "123°04'05''"},
        {0, true, "00°00'00''"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modMath::FormatDegMinSec(c.angle, c.plus), QString::fromUtf8(c.text)) << c.angle;
    useLocale(QStringLiteral("de_DE"));
    EXPECT_EQ(modMath::FormatDegMinSec(12.5, false), QString::fromUtf8("12°30'00''"));
}

TEST_F(ModMathTest, LineGeneratorPutsPointsOnThePlaneAxes)
{
    modMath::GenerateLinePoints(0, 0, 10, 0, 1, 1, false, QStringLiteral("XY"));
    auto r = rows();
    ASSERT_EQ(r.size(), 12u) << "11 intervals of 0.909...";
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_NEAR(r[i][0], 10.0 * static_cast<double>(i) / 11, 1e-9);
        EXPECT_NEAR(r[i][1], 0, 1e-9);
        EXPECT_NEAR(r[i][3], 0, 1e-9);
        EXPECT_NEAR(r[i][4], 1, 1e-9) << "normal left of the travel";
        EXPECT_EQ(r[i][2], 0.0);
        EXPECT_EQ(r[i][5], 0.0);
    }
    EXPECT_NEAR(r.back()[0], 10, 1e-9);

    main.draw.InitPSeq();
    modMath::GenerateLinePoints(0, 0, 10, 0, 1, -1, true, QStringLiteral("YZ"));
    r = rows();
    ASSERT_EQ(r.size(), 11u);
    EXPECT_NEAR(r[0][1], 10.0 / 11, 1e-9) << "first coordinate on Y";
    EXPECT_EQ(r[0][0], 0.0);
    EXPECT_NEAR(r[0][2], 0, 1e-9);
    EXPECT_NEAR(r[0][5], -1, 1e-9) << "second normal component on W";

    main.draw.InitPSeq();
    modMath::GenerateLinePoints(0, 5, 10, 5, 1, 1, true, QStringLiteral("ZX"));
    r = rows();
    ASSERT_EQ(r.size(), 11u);
    EXPECT_NEAR(r.back()[2], 10, 1e-9) << "first coordinate on Z";
    EXPECT_NEAR(r.back()[0], 5, 1e-9) << "second on X";
    EXPECT_NEAR(r.back()[3], 1, 1e-9) << "second normal component on U";
    EXPECT_EQ(r.back()[1], 0.0);

    main.draw.InitPSeq();
    modMath::GenerateLinePoints(3, 3, 3, 3, 1, 1, false, QStringLiteral("XY"));
    modMath::GenerateLinePoints(0, 0, 10, 0, 1, 1, false, QStringLiteral("xy"));
    EXPECT_EQ(main.draw.CountLines(), 0);

    modMath::GenerateLinePointsByCount(0, 0, 0, 8, 5, 1, false, QStringLiteral("XY"));
    r = rows();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_NEAR(r[1][1], 2, 1e-9);
    EXPECT_NEAR(r[1][3], -1, 1e-9);
    EXPECT_THROW(modMath::GenerateLinePoints(0, 0, 1, 0, 1e300, 1, false, QStringLiteral("XY")), std::overflow_error);
}

TEST_F(ModMathTest, ArcGeneratorsFollowTheSense)
{
    modMath::GenerateArcPoints(0, 0, 10, 0, 90, 0.5, 1, false, QStringLiteral("XY"));
    auto r = rows();
    // Arc length 15.708 at density 0.5: nearest(7.85) + 1 = 9 intervals.
    ASSERT_EQ(r.size(), 10u);
    EXPECT_NEAR(r.back()[0], 0, 1e-7);
    EXPECT_NEAR(r.back()[1], 10, 1e-7);
    EXPECT_NEAR(r[0][3], 1, 1e-9) << "normal away from the centre";

    main.draw.InitPSeq();
    modMath::GenerateArcPointsWithSense(0, 0, 1, 30, 30, 1, -1, false, QStringLiteral("XY"), 1);
    r = rows();
    ASSERT_EQ(r.size(), 8u) << "a full circle: nearest(6.28) + 1 intervals";
    EXPECT_NEAR(r.front()[0], r.back()[0], 1e-7);
    EXPECT_NEAR(r.front()[1], r.back()[1], 1e-7);
    EXPECT_NEAR(r[0][3], -modMath::CosDeg(30), 1e-9) << "normal towards the centre";

    main.draw.InitPSeq();
    modMath::GenerateArcPointsWithSense(0, 0, 1, 30, 30, 1, 1, false, QStringLiteral("XY"), 2);
    r = rows();
    ASSERT_EQ(r.size(), 2u) << "clockwise with equal angles: the start point twice";
    EXPECT_NEAR(r[1][0], modMath::CosDeg(30), 1e-12);
    main.draw.InitPSeq();
    modMath::GenerateArcPointsWithSense(0, 0, 1, 30, 30, 1, 1, true, QStringLiteral("XY"), 2);
    EXPECT_EQ(main.draw.CountLines(), 1);

    main.draw.InitPSeq();
    modMath::GenerateArcPointsWithSense(0, 0, 2, 90, 0, 1, 1, false, QStringLiteral("XY"), 2);
    r = rows();
    EXPECT_NEAR(r[1][0], 2 * modMath::CosDeg(90 - 90.0 / 4), 1e-9) << "clockwise from 90 to 0 in 4 steps";

    main.draw.InitPSeq();
    modMath::GenerateArcPointsByCount(0, 0, 1, 0, 180, 3, 1, false, QStringLiteral("ZX"));
    r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[1][2], 0, 1e-9);
    EXPECT_NEAR(r[1][0], 1, 1e-9) << "the middle point at 90 degrees, second coordinate on X";
}

TEST_F(ModMathTest, SmallServices)
{
    const struct {
        const char* text;
        const char* sep;
        const char* token;
        const char* rest;
    } cuts[] = {
        {"A;B;C", ";", "A", "B;C"}, {"C", ";", "C", ""}, {"", ";", "", ""}, {"A;B", "", "", "A;B"}, {"A::B", "::", "A", "B"},
    };
    for (const auto& c : cuts) {
        QString t = QLatin1String(c.text);
        EXPECT_EQ(modMath::CutToken(t, QLatin1String(c.sep)), QLatin1String(c.token)) << c.text;
        EXPECT_EQ(t, QLatin1String(c.rest)) << c.text;
    }

    const std::vector<double> a{4, 9, 2};
    EXPECT_EQ(modMath::MaxOfArray(a), 9.0);
    EXPECT_EQ(modMath::MinOfArray(a), 2.0);
    EXPECT_EQ(modMath::MaxOfArray({}), 0.0);

    for (const char* hand : {"R", "L", "r"}) {
        double x = 10, y = 0, z = 0, u = 1, v = 0, w = 0.5;
        modMath::SpiralRotatePoint(x, y, z, u, v, w, 40, QLatin1String(hand), 10);
        const double s = QLatin1String(hand) == QLatin1String("R") ? 1 : -1;
        EXPECT_NEAR(x, 0, 1e-7) << hand;
        EXPECT_NEAR(y, 10 * s, 1e-7) << hand;
        EXPECT_EQ(z, 10.0);
        EXPECT_NEAR(u, 0, 1e-8);
        EXPECT_NEAR(v, s, 1e-8);
        EXPECT_EQ(w, 0.5);
    }
    EXPECT_NEAR(modMath::TanDegMinusRadians(20), 0.0149044, 1e-7);
    EXPECT_FALSE(modMath::IsMeridelRunning());
}

TEST_F(ModMathTest, NestedFoldersUpToTheLastSeparator)
{
    const QString base = workDir();
    ASSERT_TRUE(modMath::MakeNestedDirs(base + QStringLiteral("/temp/a/b/")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/temp/a/b")).isDir());
    ASSERT_TRUE(modMath::MakeNestedDirs(base + QStringLiteral("\\other\\a\\b")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/other/a")).isDir()) << "backslashes separate too";
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/other/a/b")));

    // Only the first separators count: the leading "/" and those of the base come first.
    const int baseSeparators = static_cast<int>(base.count(QLatin1Char('/')));
    QString deep = base + QStringLiteral("/deep");
    for (int i = 0; i < 5; ++i)
        deep += QStringLiteral("/d%1").arg(i);
    ASSERT_TRUE(modMath::MakeNestedDirs(deep + QStringLiteral("/"), baseSeparators + 4));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/deep/d0/d1")).isDir());
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/deep/d0/d1/d2")));

    writeFile(QStringLiteral("file"), "x");
    EXPECT_FALSE(modMath::MakeNestedDirs(base + QStringLiteral("/file/sub/x/")));

    // Several at once making the same folders: each finds them made, by itself or another.
    for (int round = 0; round < 20; ++round) {
        const QString same = base + QStringLiteral("/race%1/a/b/c/").arg(round);
        std::vector<std::thread> makers;
        std::atomic<int> made{0};
        for (int t = 0; t < 8; ++t)
            makers.emplace_back([&] { made += modMath::MakeNestedDirs(same) ? 1 : 0; });
        for (auto& m : makers)
            m.join();
        EXPECT_EQ(made.load(), 8) << same.toStdString();
    }
}

TEST_F(ModMathTest, WaitLetsEventsRun)
{
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    modMath::WaitSeconds(0);
    EXPECT_FALSE(fired) << "no wait at all for 0 seconds";
    modMath::WaitSeconds(1);
    EXPECT_TRUE(fired);
}

} // namespace
