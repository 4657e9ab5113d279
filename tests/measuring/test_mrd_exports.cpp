// Curves exported into the part program: the commands and fields the simulated measuring
// software receives, read back from its program.
#include "MeasuringLinkTest.h"

#include "measuring/modMRD_exports.h"
#include "platform/meridel/MeridelError.h"

namespace {

std::vector<std::array<double, 6>> exportTestLine(int n)
{
    std::vector<std::array<double, 6>> pts;
    for (int k = 0; k < n; ++k)
        pts.push_back({double(k), 2.0 * k, 0.5, 0, 1, 0});
    return pts;
}

// A curve whose points carry speed (UT) and density (LT).
void addScanPathCurve(plotwerk::Draw2D& d, const QString& name, int n, double speed, double density)
{
    d.InitPSeq();
    for (int k = 0; k < n; ++k)
        d.LoadLine(k, k * k * 0.1, 0, 0, 1, 0, 0, speed + k, density + k);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SavePseq(name);
}

} // namespace

class MrdExportTest : public MeasuringLinkTest {};

TEST_F(MrdExportTest, DefinedScanOfThreePoints)
{
    addLinkCurve("C3", exportTestLine(3));
    ASSERT_TRUE(d.LoadPseqName("C3"));
    modMRD::ExportCurveAsDefinedScan("C3", true, 0);
    EXPECT_EQ(programShape().mid(2), QStringList({"211 C3", "214 SCN2", "213 "}));
    EXPECT_EQ(modMRD::Link().addedCommands, 3);
    const auto scan = commandsOfType(214).front();
    EXPECT_EQ(scan->text(70), "3");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(scan->text(359, row), "Vector Hit") << row;
        EXPECT_EQ(scan->text(8, row), QString::number(2 * (row - 1))) << row;  // Y of point row
        EXPECT_EQ(scan->text(23, row), QString::number(2 * (row - 1))) << row;
    }
    EXPECT_FALSE(scan->has(359, 4));
    // First and last point on the scan's own row.
    EXPECT_EQ(scan->text(10, 1000001), "0");
    EXPECT_EQ(scan->text(13, 1000001), "2");
    EXPECT_TRUE(sim->scanRowsDone());
    // The added commands go again, the program is as it was.
    modMRD::DeleteAddedCommands();
    EXPECT_EQ(programShape().size(), 2);
}

TEST_F(MrdExportTest, AvoidanceAndCompensationToggles)
{
    struct Case {
        const char* what;
        double avoidance;
        bool comp;
        int toggle45;
        const char* field79;  // nullptr: not written
        int toggle228;
    };
    const Case cases[] = {
        {"no avoidance, compensated", 0, true, 1, nullptr, 2},
        {"avoidance 1.5, not compensated", 1.5, false, 2, "1.5", 1},
    };
    addLinkCurve("C", exportTestLine(4));
    for (const Case& c : cases) {
        ASSERT_TRUE(d.LoadPseqName("C"));
        modMRD::ExportCurveAsDefinedScan("C", c.comp, c.avoidance);
        const auto start = commandsOfType(211).back();
        EXPECT_EQ(start->fields.at({45, 0}).toggle, c.toggle45) << c.what;
        EXPECT_EQ(start->has(79, 0), c.field79 != nullptr) << c.what;
        if (c.field79) {
            EXPECT_EQ(start->text(79, 0), c.field79) << c.what;
        }
        EXPECT_EQ(start->fields.at({228, 0}).toggle, c.toggle228) << c.what;

        ASSERT_TRUE(d.LoadPseqName("C"));
        modMRD::ExportCurveAsScan("P", 1, 0.5, c.comp, c.avoidance);
        const auto scan = commandsOfType(214).back();
        EXPECT_EQ(scan->fields.at({45, 1000001}).toggle, c.toggle45) << c.what;
        EXPECT_EQ(scan->has(79, 1000001), c.field79 != nullptr) << c.what;
        EXPECT_EQ(scan->fields.at({228, 1000001}).toggle, c.toggle228) << c.what;
    }
}

TEST_F(MrdExportTest, ScanCutPlaneFollowsTheWorkPlane)
{
    // Points 1 and 3 differ by (3, 4) in X and Y: a = atan2(4, 3).
    addLinkCurve("C", {{0, 0, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {3, 4, 0, 0, 1, 0}, {5, 5, 1, 0, 1, 0}});
    const double ca = 0.6, sa = 0.8;
    struct Case {
        const char* plane;
        double v[6];
    };
    const Case cases[] = {{"XY", {0, 0, 1, ca, sa, 0}}, {"YZ", {1, 0, 0, 0, ca, sa}}, {"ZX", {0, 1, 0, sa, 0, ca}}};
    for (const Case& c : cases) {
        core::CurrentWorkPlane = QString::fromLatin1(c.plane);
        ASSERT_TRUE(d.LoadPseqName("C"));
        modMRD::ExportCurveAsScan("S", 2, 0.8, true, 0);
        const auto scan = commandsOfType(214).back();
        const int fields[6] = {259, 260, 261, 271, 272, 273};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(scan->text(fields[i], 1000001).toDouble(), c.v[i], 1e-12) << c.plane << " field " << fields[i];
        // End condition on the last point.
        EXPECT_EQ(scan->text(7, 1000004), "5");
        EXPECT_EQ(scan->text(34, 1000004), "0.8");
        EXPECT_EQ(scan->text(274, 1000004), "2");
    }
}

TEST_F(MrdExportTest, ScanFromPointsCounts)
{
    struct Case {
        int points;
        bool made;
        int rows;
    };
    for (const Case c : {Case{2, false, 0}, Case{10, false, 0}, Case{3, true, 0}, Case{9, true, 6}}) {
        const QString name = QStringLiteral("SP%1").arg(c.points);
        addScanPathCurve(d, name, c.points, 5, 4);
        const QStringList before = programShape();
        boxes.clear();
        EXPECT_EQ(modMRD::CreateScanFromPoints(name, 2, 0.5, false, 0), c.made) << c.points;
        if (!c.made) {
            EXPECT_EQ(programShape(), before) << c.points;
            EXPECT_EQ(boxes.lastPrompt(), "Point number not suitable for scan creation!");
            continue;
        }
        const auto scan = commandsOfType(214).back();
        EXPECT_EQ(scan->text(429), QString::number(c.rows)) << c.points;
        EXPECT_TRUE(scan->has(430, c.rows) || c.rows == 0);
        EXPECT_FALSE(scan->has(430, c.rows + 1));
        for (int k = 1; k <= c.rows; ++k) {
            EXPECT_EQ(scan->text(419, k), QString::number(k + 1)) << "row " << k << " holds point " << k + 2;
            EXPECT_EQ(scan->text(428, k), QString::number(5 + k + 1));
        }
        // Speed 5 of point 1 in the scan-speed command before, 1 / density 4 on the scan.
        const auto speed = commandsOfType(47).back();
        EXPECT_EQ(speed->text(97), "5");
        EXPECT_EQ(scan->text(82, 1000002), "0.25");
        EXPECT_EQ(scan->scanSettings[13][2], 200010);
    }
}

TEST_F(MrdExportTest, ZeroDensityIsRefusedBeforeAttaching)
{
    addScanPathCurve(d, "SP", 4, 5, 0);
    const QStringList before = programShape();
    EXPECT_FALSE(modMRD::CreateScanFromPoints("SP", 1, 0.5, true, 0));
    EXPECT_EQ(programShape(), before);
    EXPECT_TRUE(modMRD::Link().commandList.isNull()) << "nothing attached";
    EXPECT_TRUE(boxes.lastPrompt().contains("density"));
}

TEST_F(MrdExportTest, RefusedRowLeavesTheRowHandlingOn)
{
    addLinkCurve("C", exportTestLine(5));
    sim->failures().refusedFields.insert({214, 16});
    ASSERT_TRUE(d.LoadPseqName("C"));
    EXPECT_THROW(modMRD::ExportCurveAsDefinedScan("C", true, 0), meridel::MeridelError);
    EXPECT_TRUE(sim->scanRowsDone());
}

TEST_F(MrdExportTest, PointsAreNumberedFeatures)
{
    addLinkCurve("C", exportTestLine(4));
    ASSERT_TRUE(d.LoadPseqName("C"));
    QStringList progress;
    modMRD::ExportCurveAsMeridelPoints("P", 0.5, [&](const QString& t) { progress << t; });
    QStringList names;
    for (const auto& c : commandsOfType(602))
        names << c->name();
    EXPECT_EQ(names, QStringList({"P0", "P1", "P2", "P3"}));
    EXPECT_EQ(progress.front(), "Creating point 1");
    EXPECT_EQ(progress.back(), "Finished!");
    EXPECT_EQ(progress.size(), 5);
}
