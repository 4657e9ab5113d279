// The angle dimensions of a line and between two lines: readings against closed forms, the
// preview's arcs and heads, the dialogs' elements and blocks, and their replay.
#include "DimensionsTest.h"

#include "common/geometry/DegMath.h"
#include "dimensions/AnglePreviewDraw.h"
#include "dimensions/DimensionMacro.h"
#include "dimensions/frmDimAng.h"
#include "dimensions/frmDimAng2.h"
#include "window/WindowMacroReplay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// A line element whose direction makes theta degrees in the plane's own pair.
plotwerk::PSeq angleTestLine(double theta, const QString& plane = QStringLiteral("XY"))
{
    plotwerk::PSeq e;
    const double c = geom::CosDeg(theta), s = geom::SinDeg(theta);
    if (plane == QLatin1String("XY"))
        e.U = c, e.V = s;
    else if (plane == QLatin1String("YZ"))
        e.V = c, e.w = s;
    else
        e.w = c, e.U = s;
    return e;
}

// The angles (degrees, [0, 360)) of the chord ends of green arcs of radius `r` about (cx, cy)
// in device units (y down).
std::vector<double> greenArcAngles(const plotwerk::RecordingDevice& dev, double cx, double cy, double r)
{
    std::vector<double> out;
    for (const auto& rec : dev.records()) {
        if (rec.kind != plotwerk::DeviceRecord::Kind::Line || rec.color != 65280)
            continue;
        const double r1 = std::hypot(rec.x1 - cx, rec.y1 - cy), r2 = std::hypot(rec.x2 - cx, rec.y2 - cy);
        if (std::abs(r1 - r) > 0.005 * r || std::abs(r2 - r) > 0.005 * r)
            continue;
        for (const auto& [x, y] : {std::pair{rec.x1, rec.y1}, std::pair{rec.x2, rec.y2}})
            out.push_back(geom::VectorAngleDeg(x - cx, cy - y));
    }
    return out;
}

} // namespace

TEST(AngleReadings, LineReadingsFollowTheClosedForms)
{
    const struct {
        const char* what;
        double theta;
        const char* plane;
        std::array<double, 4> expected;
    } cases[] = {
        {"first quadrant", 30, "XY", {30, 60, 150, 120}},
        {"fourth quadrant folds", 300, "XY", {-60, 150, -120, 30}},
        {"-180 stays", 270, "XY", {-90, -180, -90, 0}},
        {"180 stays", 180, "XY", {180, -90, 0, -90}},
        {"YZ takes (V, W)", 30, "YZ", {30, 60, 150, 120}},
        {"ZX takes (W, U)", 300, "ZX", {-60, 150, -120, 30}},
    };
    for (const auto& c : cases) {
        const auto r = dimensions::LineReadings(angleTestLine(c.theta, c.plane), c.plane);
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(r[k], c.expected[k], 1e-6) << c.what << " reading " << k + 1;
    }
    plotwerk::PSeq across; // along the normal of XY: no in-plane part
    across.w = 1;
    const auto r = dimensions::LineReadings(across, "XY");
    EXPECT_EQ((std::array<double, 4>{r[0], r[1], r[2], r[3]}), (std::array<double, 4>{0, 90, 180, 90}));
    // The preview's own fold reads -180 where the stored reading is 180.
    EXPECT_DOUBLE_EQ(dimensions::LinePreviewText(180, 0), -180);
    EXPECT_DOUBLE_EQ(dimensions::LinePreviewText(300, 3), 30);
}

TEST(AngleReadings, TwoLinesGiveTheAngleAndItsSupplement)
{
    const struct {
        double d1, d2, a, b;
    } cases[] = {{350, 10, 20, 160}, {10, 350, 20, 160}, {40, 40, 0, 180}, {0, 90, 90, 90}, {30, 250, 140, 40}};
    for (const auto& c : cases) {
        const auto r = dimensions::TwoLineReadings(angleTestLine(c.d1), angleTestLine(c.d2), "XY");
        EXPECT_NEAR(r[0], c.a, 1e-6) << c.d1 << " " << c.d2;
        EXPECT_NEAR(r[1], c.b, 1e-6) << c.d1 << " " << c.d2;
    }
    // 350 and 10: the angle's arc runs across zero with its heads at 350 and 10.
    const auto across = dimensions::TwoLinePlan(350, 10, 0, 20);
    ASSERT_EQ(across.arcs.size(), 2u);
    EXPECT_EQ(across.arcs[0].from, 350);
    EXPECT_TRUE(across.arcs[0].headAtFrom);
    EXPECT_EQ(across.arcs[1].to, 10);
    EXPECT_TRUE(across.arcs[1].headAtTo);
    // Equal directions: no arc for the angle, one half circle with two heads for the supplement.
    EXPECT_TRUE(dimensions::TwoLinePlan(40, 40, 0, 0).arcs.empty());
    const auto half = dimensions::TwoLinePlan(40, 40, 1, 180);
    ASSERT_EQ(half.arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(std::abs(half.arcs[0].to - half.arcs[0].from), 180);
    EXPECT_TRUE(half.arcs[0].headAtFrom && half.arcs[0].headAtTo);
}

TEST(AnglePreview, ArcsAndHeadsOfALineReading)
{
    // Narrow span (2 degrees): the arc runs 25 degrees past the line, both heads point inward.
    const auto narrow = dimensions::LineAnglePlan(2, 0);
    ASSERT_EQ(narrow.arcs.size(), 1u);
    EXPECT_DOUBLE_EQ(narrow.arcs[0].from, 0);
    EXPECT_DOUBLE_EQ(narrow.arcs[0].to, 27);
    ASSERT_EQ(narrow.heads.size(), 2u);
    EXPECT_GT(narrow.heads[0].y2, narrow.heads[0].y1);       // at the X axis, toward the arc
    EXPECT_NEAR(geom::VectorAngleDeg(narrow.heads[1].x2, narrow.heads[1].y2), 0, 1e-9); // 2 -> 0 degrees
    // Wide span (40 degrees): both heads point out of the arc.
    const auto wide = dimensions::LineAnglePlan(40, 0);
    EXPECT_DOUBLE_EQ(wide.arcs[0].to, 40);
    EXPECT_LT(wide.heads[0].y2, wide.heads[0].y1);
    EXPECT_NEAR(geom::VectorAngleDeg(wide.heads[1].x2, wide.heads[1].y2), 42, 1e-9);
    // 30 degrees counts as narrow.
    const auto thirty = dimensions::LineAnglePlan(30, 0);
    EXPECT_GT(thirty.heads[0].y2, thirty.heads[0].y1);
    // Reading 4 of a line in the first quadrant: two arcs, 270..360 and 0..theta.
    const auto two = dimensions::LineAnglePlan(30, 3);
    ASSERT_EQ(two.arcs.size(), 2u);
    EXPECT_EQ(std::pair(two.arcs[0].from, two.arcs[0].to), std::pair(270.0, 360.0));
    EXPECT_EQ(std::pair(two.arcs[1].from, two.arcs[1].to), std::pair(0.0, 30.0));
    EXPECT_DOUBLE_EQ(two.text, 120);
}

class AngleDimensionTest : public DimensionsTest {
protected:
    void SetUp() override
    {
        DimensionsTest::SetUp();
        addLineElement("L30", 0, 0, geom::CosDeg(30), geom::SinDeg(30));
        addLineElement("L350", 1, 1, geom::CosDeg(350), geom::SinDeg(350));
        addLineElement("L10", 2, 2, geom::CosDeg(10), geom::SinDeg(10));
        addElement("CIR1", "CIR", 0, 0, 0, 10);
    }
    std::vector<double> angleContent(const QString& name)
    {
        const plotwerk::PSeq& e = element(name);
        std::vector<double> v{e.a, e.x, e.y, e.z, e.U, e.V, e.w, double(e.Visible)};
        for (const auto& r : rowsOf(name))
            v.insert(v.end(), r.begin(), r.end());
        return v;
    }
};

TEST_F(AngleDimensionTest, LineDialogStoresAllReadingsAndThePreviewCycles)
{
    d().LoadPseqName("L30");
    frmDimAng dlg(w.get());
    EXPECT_EQ(dlg.List1->currentItem()->text(), "L30");
    EXPECT_TRUE(dlg.Command2->isEnabled());
    EXPECT_EQ(dlg.txtName->text(), "ANG_1");
    EXPECT_EQ(dlg.chosen(), 0);
    for (int press = 1; press <= 4; ++press) {
        dlg.Draw2D1_MouseDown();
        EXPECT_EQ(dlg.chosen(), press % 4);
    }
    dlg.Option[2]->setChecked(true);
    releaseAt(5, 6);
    ASSERT_TRUE(dlg.Command2_Click());
    const plotwerk::PSeq& e = element("ANG_1");
    EXPECT_EQ(e.a, 8);
    EXPECT_EQ(e.Rif, "L30");
    EXPECT_EQ(std::pair(e.x, e.y), std::pair(5.0, 6.0));
    const auto rows = rowsOf("ANG_1");
    ASSERT_EQ(rows.size(), 4u);
    const double show[] = {0, 0, 1, 0}, value[] = {30, 60, 150, 120};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[k][0], show[k]) << k;
        EXPECT_NEAR(rows[k][2], value[k], 1e-6) << k;
    }
    EXPECT_EQ(dlg.txtName->text(), "ANG_2");
    EXPECT_FALSE(dlg.Command2->isEnabled());
}

TEST_F(AngleDimensionTest, PreviewOnTheRecordingDevice)
{
    plotwerk::RecordingDevice preview;
    preview.setExtent(2000, 2000, 2000, 2000);
    addLineElement("L2", 0, 0, geom::CosDeg(2), geom::SinDeg(2));
    d().LoadPseqName("L2");
    frmDimAng dlg(w.get());
    dlg.Draw2D1->setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &preview);
    dimensions::SetUpAnglePreview(*dlg.Draw2D1);
    // The window -100..100 fills 80 % of the width: radius 50 is 400 device units.
    dlg.DrawPreview();
    auto angles = greenArcAngles(preview, 1000, 1000, 400);
    ASSERT_FALSE(angles.empty());
    EXPECT_NEAR(*std::max_element(angles.begin(), angles.end()), 27, 1e-6);
    EXPECT_NEAR(*std::min_element(angles.begin(), angles.end()), 0, 1e-6);

    preview.clear();
    d().LoadPseqName("L30");
    dlg.Reload();
    dlg.Option[3]->setChecked(true);
    dlg.DrawPreview();
    angles = greenArcAngles(preview, 1000, 1000, 400);
    ASSERT_FALSE(angles.empty());
    // Nothing between the line's head (2 degrees past 30) and the head at 270.
    for (double a : angles)
        EXPECT_TRUE(a <= 32 + 1e-6 || a >= 269) << a;
    EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [](double a) { return std::abs(a - 300) < 10; }));
    EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [](double a) { return std::abs(a - 15) < 10; }));
    dlg.Draw2D1->setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);
}

TEST_F(AngleDimensionTest, TwoLinesNeedBothAndADoubleClickReversesARecordedLine)
{
    record();
    d().LoadPseqName("L350");
    frmDimAng2 dlg(w.get());
    EXPECT_EQ(dlg.List1->currentItem()->text(), "L350");
    EXPECT_FALSE(dlg.Command2->isEnabled()); // one line is not enough
    EXPECT_FALSE(dlg.Command2_Click());
    choose(dlg.List2, "L10");
    dlg.List_Click(1);
    EXPECT_TRUE(dlg.Command2->isEnabled());
    EXPECT_TRUE(dlg.Option[0]->isChecked());

    // Reversing the first line (350 -> 170) exchanges the readings: 20/160 becomes 160/20.
    dlg.List_DblClick(0);
    EXPECT_NEAR(element("L350").U, -geom::CosDeg(350), 1e-12);
    EXPECT_TRUE(dlg.Option[1]->isChecked());
    releaseAt(3, 4);
    ASSERT_TRUE(dlg.Command2_Click());
    const auto rows = rowsOf("ANG_1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], 0);
    EXPECT_NEAR(rows[0][2], 160, 1e-6);
    EXPECT_EQ(rows[1][0], 1);
    EXPECT_NEAR(rows[1][2], 20, 1e-6);
    EXPECT_EQ(element("ANG_1").Rif1, "L10");

    const auto blocks = recordedBlocks();
    QStringList order;
    for (const auto& b : blocks)
        order << b.front().CommandName.trimmed();
    EXPECT_EQ(order, (QStringList{"InvertAxis", "InsertDimAng2"}));
    EXPECT_EQ(blocks[0].front().Arg2, "L350");
}

TEST_F(AngleDimensionTest, RecordedAngleDimensionsReplayToTheSameStore)
{
    record();
    d().LoadPseqName("L30");
    {
        frmDimAng dlg(w.get());
        dlg.Option[1]->setChecked(true);
        releaseAt(1, 2);
        ASSERT_TRUE(dlg.Command2_Click());
    }
    {
        frmDimAng2 dlg(w.get());
        choose(dlg.List1, "L350");
        dlg.List_Click(0);
        choose(dlg.List2, "L10");
        dlg.List_Click(1);
        dlg.List_DblClick(1);
        releaseAt(3, 4);
        ASSERT_TRUE(dlg.Command2_Click());
    }
    const auto ang1 = angleContent("ANG_1"), ang2 = angleContent("ANG_2");
    const auto blocks = recordedBlocks();
    core::MacroRecordingFlag = false;
    // Back to the document before the commands: the second line as it was, no dimensions.
    d().DeletePseqName("ANG_1");
    d().DeletePseqName("ANG_2");
    d().LoadPseqName("L10");
    d().InvertAxis();
    core::MacroRunningFlag = true;
    for (const auto& block : blocks) {
        auto r = dimensions::ReplayDimensionBlock(block);
        if (r == engine::ReplayOutcome::NotEngineBlock)
            r = mainwindow::ReplayWindowBlock(*w, block);
        EXPECT_EQ(r, engine::ReplayOutcome::Done) << block.front().CommandName.toStdString();
    }
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(angleContent("ANG_1"), ang1);
    EXPECT_EQ(angleContent("ANG_2"), ang2);
    // A block whose line is gone is reported and writes nothing.
    d().DeletePseqName("ANG_1");
    d().DeletePseqName("L30");
    EXPECT_EQ(dimensions::ReplayDimensionBlock(blocks.front()), engine::ReplayOutcome::Failed);
    EXPECT_FALSE(d().HasPseqName("ANG_1"));
}
