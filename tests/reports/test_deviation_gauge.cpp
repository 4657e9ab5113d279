// The deviation gauge on a recording printer in millimetres: box, ticks and marker places,
// its 2 mm height whatever the frame, clipping of the marker only, and the pen afterwards.
#include "PrintSheetFixture.h"

#include "reports/DeviationGauge.h"

#include <cmath>
#include <vector>

namespace {

using GaugeRecord = plotwerk::DeviceRecord;

// A landscape A4 sheet whose device unit is the millimetre, and a table frame 100 mm wide
// whose window is 72 units wide and 51 high, as on the inspection page.
class DeviationGaugeTest : public PrintSheetTest {
protected:
    static constexpr double kFrameX = 180, kFrameY = 30, kFrameW = 100;

    void SetUp() override
    {
        PrintSheetTest::SetUp();
        turnSheet(false);
        useTableFrame(135);
    }

    void useTableFrame(double heightMM)
    {
        frameH = heightMM;
        d.DFNPDF(QStringLiteral("ReportPDF"), kFrameX, kFrameY, kFrameW, heightMM);
        d.USEPDF(QStringLiteral("ReportPDF"));
        d.SETPSC(0, 72, 0, 51);
    }
    // Window coordinates of a device point, by the frame's placement on the sheet.
    double windowX(double devX) const { return (devX - kFrameX) * 72 / kFrameW; }
    double windowY(double devY) const { return (sheetH - kFrameY - devY) * 51 / frameH; }
    std::vector<GaugeRecord> gaugeLines() const { return ofKind(GaugeRecord::Kind::Line); }

    double frameH = 135;
};

TEST_F(DeviationGaugeTest, MarkerSitsAtTheValuesPlaceInTheBand)
{
    struct Row {
        const char* what;
        double upper, lower, value, expectedX;
    } rows[] = {
        {"value on the lower limit: left edge", 5.1, 4.9, 4.9, 62},
        {"value on the upper limit: right edge", 5.1, 4.9, 5.1, 70},
        {"middle of the band: over the fifth tick", 0.02, -0.02, 0.0, 66},
        {"a quarter into an asymmetric band", 10.3, 10.1, 10.15, 64},
        {"band of zero width: the box's middle", 7.0, 7.0, 7.0, 66},
    };
    for (const Row& r : rows) {
        sheet.clear();
        reports::DrawDevScale(d, 30, r.upper, r.lower, r.value);
        const auto ls = gaugeLines();
        ASSERT_EQ(ls.size(), 16u) << r.what;
        const GaugeRecord& tipLeg = ls[13];
        EXPECT_EQ(tipLeg.color, 65280) << r.what;
        EXPECT_NEAR(windowX(tipLeg.x1), r.expectedX, 1e-9) << r.what;
        EXPECT_NEAR(windowX(tipLeg.x2), r.expectedX + 0.3, 1e-9) << r.what;
        EXPECT_NEAR(windowX(ls[14].x2), r.expectedX - 0.3, 1e-9) << r.what;
    }
}

TEST_F(DeviationGaugeTest, BoxIsTwoMillimetresHighOnAnyFrame)
{
    for (double frameHeight : {135.0, 60.0, 180.0}) {
        useTableFrame(frameHeight);
        sheet.clear();
        reports::DrawDevScale(d, 40, 1, 0, 0.5);
        const auto ls = gaugeLines();
        ASSERT_EQ(ls.size(), 16u);
        // The left edge of the box, on paper.
        EXPECT_NEAR(std::abs(ls[2].y2 - ls[2].y1), 2.0, 1e-9) << frameHeight;
        EXPECT_NEAR(windowY(ls[1].y1), 40, 1e-9) << "top edge at TopY";
        EXPECT_NEAR(windowX(ls[0].x1), 62, 1e-9);
        EXPECT_NEAR(windowX(ls[0].x2), 70, 1e-9);
        const double h = 2 * 51 / frameHeight;
        if (frameHeight == 135.0) {
            EXPECT_NEAR(h, 0.7556, 5e-5) << "the inspection page's gauge height in window units";
        }
        // Nine ticks at the tenths, from 0.1 h to 0.4 h above the bottom edge.
        for (int k = 1; k <= 9; ++k) {
            const GaugeRecord& t = ls[3 + k];
            EXPECT_NEAR(windowX(t.x1), 62 + 0.8 * k, 1e-9) << k;
            EXPECT_NEAR(windowY(t.y1), 40 - h + 0.1 * h, 1e-9) << k;
            EXPECT_NEAR(windowY(t.y2), 40 - h + 0.4 * h, 1e-9) << k;
        }
        // The marker's base, 0.6 h above the bottom edge.
        EXPECT_NEAR(windowY(ls[15].y1), 40 - h + 0.6 * h, 1e-9);
    }
}

TEST_F(DeviationGaugeTest, PenOfCallerForBoxGreenMarkerThenPlainPen)
{
    d.DrawProp(255, 2, 3);
    reports::DrawDevScale(d, 30, 1, -1, 0.5);
    const auto ls = gaugeLines();
    ASSERT_EQ(ls.size(), 16u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(ls[i].color, 0) << i;
        EXPECT_EQ(ls[i].width, 3) << i << ": box and ticks keep the caller's pen";
    }
    for (int i = 13; i < 16; ++i) {
        EXPECT_EQ(ls[i].color, 65280) << i;
        EXPECT_EQ(ls[i].width, 6) << i;
        EXPECT_EQ(ls[i].style, 1) << i;
    }
    EXPECT_EQ(sheet.DrawWidth, 1);
    EXPECT_EQ(sheet.DrawStyle, 0);
    EXPECT_EQ(sheet.ForeColor, 0);
    EXPECT_EQ(d.frame().DrawWidth, 1);
}

TEST_F(DeviationGaugeTest, RowOutsideTheWindowKeepsBoxButLosesMarker)
{
    reports::DrawDevScale(d, 60, 1, 0, 0.5);
    const auto ls = gaugeLines();
    ASSERT_EQ(ls.size(), 13u) << "box and ticks drawn, the clipped marker is not";
    EXPECT_NEAR(windowY(ls[1].y1), 60, 1e-9);
}

} // namespace
