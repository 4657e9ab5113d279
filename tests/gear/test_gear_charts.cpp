// The mean trace, the chart windows and the print sheet of evaluated gear measurements.
#include "GearTest.h"

#include "../harness/PdfPageTest.h"
#include "../harness/PdfTools.h"
#include "core/PartData.h"
#include "drawcontrol/RecordingDevice.h"
#include "gear/GearCharts.h"
#include "gear/GearDataPage.h"
#include "gear/GearPitchPoints.h"
#include "gear/GearPrintPage.h"
#include "gear/GearTraceFit.h"

#include <QMultiHash>
#include <QRegularExpression>

#include <vector>

TEST(GearTraceFit, LeastSquaresLineAgainstClosedForms)
{
    // One sine period of amplitude A over s = 0..1 (n points, s uniform): the least-squares
    // slope tends to -(6/pi) A, and a pure line leaves no form deviation.
    const int n = 20001;
    const double A = 0.004;
    std::vector<double> s(n), sine(n), line(n);
    for (int i = 0; i < n; ++i) {
        s[i] = static_cast<double>(i) / (n - 1);
        sine[i] = A * std::sin(2 * M_PI * s[i]);
        line[i] = 0.01 * s[i] - 0.002;
    }
    const gear::MeanTrace t = gear::FitMeanTrace(sine, s);
    ASSERT_TRUE(t.ok);
    EXPECT_NEAR(t.E, -6 / M_PI * A, 2e-6);
    // The residual A sin(2 pi s) + (6A/pi)(s - 1/2) is largest at s = 1 and smallest at s = 0
    // (its inner extremes, where cos(2 pi s) = -3/pi^2, stay inside): 6A/pi.
    EXPECT_NEAR(t.F, 6 * A / M_PI, 2e-6);

    const gear::MeanTrace l = gear::FitMeanTrace(line, s);
    EXPECT_NEAR(l.b, 0.01, 1e-12);
    EXPECT_NEAR(l.F, 0, 1e-12);
    // Oriented from the first point to the last: the same line scanned downwards turns E over.
    std::vector<double> sr(s.rbegin(), s.rend()), lr(line.rbegin(), line.rend());
    EXPECT_NEAR(gear::FitMeanTrace(lr, sr).E, -l.E, 1e-15);

    EXPECT_FALSE(gear::FitMeanTrace({1, 2, 3}, {5, 5, 5}).ok);
    EXPECT_FALSE(gear::FitMeanTrace({1}, {5}).ok);
}

TEST(GearTraceFit, TheLineIsThatOfTheTraceNotOfThePointCount)
{
    // A bulge 4A s (1 - s) over the range 0..1 has the mean line A 2/3 (slope 0) and spreads
    // over A about it. Sampled at s = (k / (n - 1))^2, crowded near 0 as a scan even along the
    // flank is near the root, a line fitted to the points as counted rose by 0.56 A over the
    // range and left a form deviation of 1.3 A.
    const int n = 401;
    const double A = 0.006;
    std::vector<double> s(n), bulge(n);
    for (int i = 0; i < n; ++i) {
        const double f = static_cast<double>(i) / (n - 1);
        s[i] = f * f;
        bulge[i] = 4 * A * s[i] * (1 - s[i]);
    }
    const gear::MeanTrace t = gear::FitMeanTrace(bulge, s, 0, 1);
    ASSERT_TRUE(t.ok);
    EXPECT_NEAR(t.b, 0, 1e-6);
    EXPECT_NEAR(t.a, 2 * A / 3, 1e-6);
    EXPECT_NEAR(t.F, A, 1e-6);
}

TEST(GearChartRules, WindowsClampAndSlopeSign)
{
    struct Row {
        const char* what;
        double bottom, top, y0max, amp, width;
        double xmin, xmax, ymin, ymax;
    };
    const Row rows[] = {
        {"roll 10 to 12 at 100", 10, 12, 11.5, 100, 0, -0.011, 0.011, 9.9, 12.1},
        {"curve above the top", 10, 12, 13, 100, 0, -0.0155, 0.0155, 9.9, 13},
        {"print width 30", 10, 12, 11.5, 100, 30, -0.15, 0.15, 9.9, 12.1},
        {"bottom above top", 12, 10, 9, 100, 0, 0.009, -0.009, 10.1, 11.9},
        // A helix trace cut at Z1 -19 and Z2 -1 ends on the top limit: its marker kept the
        // window's edge and was not seen.
        {"curve ending on the top", -19, -1, -1, 100, 0, -0.091, 0.091, -19.1, -0.9},
        {"curve just above the top", 10, 12, 12.05, 100, 0, -0.011, 0.011, 9.9, 12.1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const gear::GearChartWindow w = gear::GearChartWindowFor(r.bottom, r.top, r.y0max, r.amp, r.width);
        EXPECT_NEAR(w.xmin, r.xmin, 1e-12);
        EXPECT_NEAR(w.xmax, r.xmax, 1e-12);
        EXPECT_NEAR(w.ymin, r.ymin, 1e-12);
        EXPECT_NEAR(w.ymax, r.ymax, 1e-12);
    }
    EXPECT_DOUBLE_EQ(gear::GearClampedDiameter(120, 122.16), 122.16 * 1.00001);
    EXPECT_DOUBLE_EQ(gear::GearClampedDiameter(130, 122.16), 130);
    EXPECT_DOUBLE_EQ(gear::GearProfileSlope(0.001, false, 2, 12), 0.01);
    EXPECT_DOUBLE_EQ(gear::GearProfileSlope(0.001, true, 2, 12), -0.01);
    EXPECT_NEAR(gear::RollLengthOfDiameter(140.82, 122.16), std::sqrt(70.41 * 70.41 - 61.08 * 61.08), 1e-12);
}

TEST(GearPrintRules, ColumnsHandsAndPitchFlanks)
{
    EXPECT_EQ(gear::GearPrintColumnWidth(0, 0), 0);
    EXPECT_DOUBLE_EQ(gear::GearPrintColumnWidth(3, 0), 110.0 / 3);
    EXPECT_DOUBLE_EQ(gear::GearPrintColumnWidth(3, 1), 110.0 / 3);
    EXPECT_DOUBLE_EQ(gear::GearPrintColumnWidth(0, 8), 110.0 / 8);
    EXPECT_DOUBLE_EQ(gear::GearPrintColumnWidth(0, 20), 110.0 / 8) << "further sheets take the rest";
    EXPECT_EQ(gear::GearHandText(1), QStringLiteral(": SX"));
    EXPECT_EQ(gear::GearHandText(-1), QStringLiteral(": DX"));
    EXPECT_EQ(gear::GearHandText(0), QStringLiteral(": Diritto"));
    // external, start on a gap, flank of PIT_1, of PIT_2
    const struct {
        bool external, gap;
        const char *first, *second;
    } sides[] = {{true, false, "ProfileRight", "ProfileLeft"},
                 {true, true, "ProfileLeft", "ProfileRight"},
                 {false, false, "ProfileLeft", "ProfileRight"},
                 {false, true, "ProfileRight", "ProfileLeft"}};
    for (const auto& s : sides) {
        EXPECT_EQ(gear::PitchSideFlank(s.external, s.gap, 1), QLatin1String(s.first));
        EXPECT_EQ(gear::PitchSideFlank(s.external, s.gap, 2), QLatin1String(s.second));
    }
}

TEST_F(GearTest, ProfileChartSetsItsWindowOnTheCurrentFrame)
{
    d.DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 1, 1);
    d.USEPDF(QStringLiteral("A"));
    gear::GearChartSetup s;
    s.db = 20;
    s.sap = 2 * std::sqrt(200.0);               // L(sap) = 10
    s.eap = 2 * std::sqrt(244.0);               // L(eap) = 12
    s.amp = 100;
    d.SETPSC(-1, 1, -1, 1);
    // Without "Dummy" the profile chart clears the picture and leaves the window.
    gear::DrawProfileChart(d, s, true, true, 0, 0);
    EXPECT_EQ(d.frame().xmin, -1);
    GearMeasurement(d, QStringLiteral("Dummy"), QStringLiteral("Left"), 0.0005, 0.0031);
    gear::DrawProfileChart(d, s, true, true, 0, 0);
    EXPECT_NEAR(d.frame().xmin, -0.011, 1e-12);
    EXPECT_NEAR(d.frame().xmax, 0.011, 1e-12);
    EXPECT_NEAR(d.frame().ymin, 9.9, 1e-12);
    EXPECT_NEAR(d.frame().ymax, 12.1, 1e-12);
    gear::DrawProfileChart(d, s, true, false, 30, 95);
    EXPECT_NEAR(d.frame().xmin, -0.15, 1e-12);
}

TEST_F(GearTest, HelixChartKeepsTheMarginAboveATraceCutAtZ2)
{
    d.InitPSeq();
    for (int i = 0; i <= 36; ++i)
        d.LoadLine(-0.004 * i / 36, -19 + 0.5 * i, 0, 1, 0, 0, 0, 0, 0);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetStringProp(QStringLiteral("Rif1"), QStringLiteral("Left"));
    d.SavePseq(QStringLiteral("Dummy"));
    gear::GearChartSetup s;
    s.z1 = -19;
    s.z2 = -1;
    // Chart sizes and text heights of a screen, whose twips do not divide into the window's units.
    const struct {
        double width, height, lineHeight;
    } screens[] = {{12000, 8000, 200}, {11745, 8190, 195}, {16335, 12165, 210}, {9810, 7215, 225}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.height);
        plotwerk::RecordingDevice rec(screen.width, screen.height);
        rec.setExtent(screen.width, screen.height, screen.width, screen.height);
        rec.setTextMetrics(screen.lineHeight / 2, screen.lineHeight);
        d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &rec);
        gear::PrepareGearDrawing(d);
        gear::DrawHelixChart(d, s, true, true, 0, 0);
        d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);
        EXPECT_NEAR(d.frame().ymin, -19.1, 1e-12);
        EXPECT_NEAR(d.frame().ymax, -0.9, 1e-12);
        // The three values stack line under line from the top left corner (a rounding in the
        // window's units once left an empty line above "ff Beta=").
        std::vector<double> tops;
        for (const plotwerk::DeviceRecord& r : rec.records())
            if (r.kind == plotwerk::DeviceRecord::Kind::Text && r.text.contains(QStringLiteral(" Beta=")))
                tops.push_back(r.y1);
        ASSERT_EQ(tops.size(), 3u);
        EXPECT_NEAR(tops[1] - tops[0], screen.lineHeight, 2);
        EXPECT_NEAR(tops[2] - tops[1], screen.lineHeight, 2);
    }
}

namespace {

// Centres across the page (millimetres) of each word of a printed PDF, by its text.
QMultiHash<QString, double> gearPrintWordCentres(const QString& pdf)
{
    QMultiHash<QString, double> at;
    const QString html = RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        at.insert(w.captured(3), (w.captured(1).toDouble() + w.captured(2).toDouble()) / 2 * 25.4 / 72);
    }
    return at;
}

} // namespace

class GearPrintTest : public PdfPageTest {};

TEST_F(GearPrintTest, ThreeLeftMeasurementsBesideTheLegend)
{
    platform::MsgBoxRecorder quietBoxes; // missing logos
    core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
    core::PartData.PartName = QStringLiteral("Ruota");
    main.texts.insert(QStringLiteral("DRWKP01"), QStringLiteral("Pezzo"));
    plotwerk::Draw2D source, print;
    for (const char* name : {"AAA", "BBB", "CCC"})
        GearMeasurement(source, QLatin1String(name), QStringLiteral("Left"), 0.0005, 0.002);
    GearMeasurement(source, QStringLiteral("Unselected"), QStringLiteral("Right"), 0, 0);
    gear::GearPrintInput in;
    in.gear.Z = 26;
    in.gear.Mn = 5;
    in.setup.db = 20;
    in.setup.sap = 2 * std::sqrt(200.0);
    in.setup.eap = 2 * std::sqrt(244.0);
    in.setup.amp = 100;
    in.selected = QStringList{QStringLiteral("AAA"), QStringLiteral("BBB"), QStringLiteral("CCC")};
    gear::GearPrintGroups groups;
    ASSERT_TRUE(gear::PrintGearPage(print, source, in, &groups));
    EXPECT_EQ(groups.left, in.selected);
    EXPECT_TRUE(groups.right.isEmpty());

    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* t : {"Profile", "Pezzo", ": Ruota", "Num. denti Z", ": 26", ": Diritto", "fh alpha", "x100",
                          "Fianco sinistro", "Fianco destro"})
        EXPECT_TRUE(text.contains(QLatin1String(t))) << t;
    EXPECT_FALSE(text.contains(QStringLiteral("Unselected")));
    EXPECT_TRUE(text.contains(QStringLiteral("-0.001")));   // fh alpha = -E (Le - Ls) on a left flank
    // Names centred in their columns of width 110/3 mm from the legend's left edge leftwards;
    // the legend column is 30 mm wide from there.
    const QMultiHash<QString, double> at = gearPrintWordCentres(pdf);
    ASSERT_TRUE(at.contains(QStringLiteral("AAA")) && at.contains(QStringLiteral("CCC")) &&
                at.contains(QStringLiteral("x100")));
    const double w = 110.0 / 3;
    EXPECT_NEAR(at.value(QStringLiteral("x100")) - at.value(QStringLiteral("AAA")), 15 + w / 2, 0.5);
    EXPECT_NEAR(at.value(QStringLiteral("AAA")) - at.value(QStringLiteral("BBB")), w, 0.5);
    EXPECT_NEAR(at.value(QStringLiteral("BBB")) - at.value(QStringLiteral("CCC")), w, 0.5);
    core::CurrentPrinterName.clear();
    core::PartData = {};
}
