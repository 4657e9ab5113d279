// Scan paths around blade sections: the scan-definition curve and the commands the simulated
// measuring software receives, checked against the section's geometry worked out here.
#include "../measuring/MeasuringLinkTest.h"

#include "profile/BladeScanPath.h"
#include "profile/frmBladePathGen.h"
#include "core/ProgramValues.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

namespace {

struct ScanPathExpectedRow {
    double x, y, z, u, v, w, ut, lt;
};

} // namespace

class BladeScanPathTest : public MeasuringLinkTest {
protected:
    // An ellipse of half axes a (X) and b (Y) at z = 0, 72 points from (a, 0) counter-clockwise.
    void addScanEllipse(const QString& name, double a, double b)
    {
        std::vector<std::array<double, 6>> pts;
        for (int k = 0; k < 72; ++k) {
            const double t = 2 * M_PI * k / 72;
            pts.push_back({a * std::cos(t), b * std::sin(t), 0, std::cos(t), std::sin(t), 0});
        }
        addLinkCurve(name, pts, true);
    }
    blade::BladeScanOutcome scanWithDefaults(const QString& name, int side, const QString& edgeDensity = "20",
                                             int probeComp = 0)
    {
        return blade::CreateBladeScan(name, side, "2", edgeDensity, "10", "3", "50", probeComp, "3", "2", 0.07, 0.07);
    }
    std::vector<ScanPathExpectedRow> storedScanRows(const QString& name)
    {
        std::vector<ScanPathExpectedRow> rows;
        if (!d.LoadPseqName(name))
            return rows;
        for (int i = 1; i <= d.CountLines(); ++i) {
            ScanPathExpectedRow r{};
            double dev = 1;
            d.GetLine(i, r.x, r.y, r.z, r.u, r.v, r.w, dev, r.ut, r.lt);
            EXPECT_EQ(dev, 0) << "row " << i;
            rows.push_back(r);
        }
        return rows;
    }
    static void expectScanNumber(const std::shared_ptr<meridel::sim::SimCommand>& c, int field, int index,
                                 double value, const char* what)
    {
        ASSERT_TRUE(c->has(field, index)) << what;
        EXPECT_NEAR(c->text(field, index).toDouble(), value, 1e-9) << what << " field " << field << "/" << index;
    }
};

TEST_F(BladeScanPathTest, LowerSideOfAnEllipseWithTheDialogDefaults)
{
    core::CurrentWorkPlane = "XY";
    addScanEllipse("SEC1", 50, 10);
    const int before = int(program->commands.size());
    const blade::BladeScanOutcome out = scanWithDefaults("SEC1", 0);
    ASSERT_TRUE(out.ok) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(out.curve, "SEC1_S_0");

    // S is the leftmost point (-50, 0) lifted by the overtravel 2, E the rightmost (50, 0); the
    // chord from S to E is (100, -2) and the outward normal of the lower side its clockwise turn.
    const double len = std::sqrt(100.0 * 100.0 + 2.0 * 2.0);
    const double cx = 100 / len, cy = -2 / len, nx = cy, ny = -cx;
    const auto onChord = [&](double f) { return std::pair{-50 + f * 100, 2 - f * 2}; };
    const auto [x3, y3] = onChord(0.07);
    const auto [x4, y4] = onChord(0.86);
    const auto [x5, y5] = onChord(0.93);
    const ScanPathExpectedRow expected[6] = {
        {-50, 2, 0, -1, 0, 0, 2, 20},    // start, edge speed and density
        {-50, 1, 0, 0, 0, 0, 0, 0},      // direction point below S
        {x3, y3, 0, cx, cy, 0, 10, 3},   // side zone: side speed and density
        {x4, y4, 0, cx, cy, 0, 2, 3},    // edge speed again, side density
        {x5, y5, 0, cx, cy, 0, 2, 20},   // end edge zone
        {50, 0, 0, 1, 0, 0, 0, 0},       // end
    };
    const auto rows = storedScanRows("SEC1_S_0");
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const double got[8] = {rows[i].x, rows[i].y, rows[i].z, rows[i].u, rows[i].v, rows[i].w, rows[i].ut, rows[i].lt};
        const double want[8] = {expected[i].x, expected[i].y, expected[i].z, expected[i].u,
                                expected[i].v, expected[i].w, expected[i].ut, expected[i].lt};
        for (int c = 0; c < 8; ++c)
            EXPECT_NEAR(got[c], want[c], 1e-9) << "row " << i + 1 << " column " << c;
    }
    EXPECT_EQ(d.GetStringProp("EleType"), "CRV");
    EXPECT_FALSE(d.GetBoolProp("Visible"));

    // Move, speed, scan, move at the end of the program.
    ASSERT_EQ(int(program->commands.size()), before + 4);
    const auto approach = program->commands[size_t(before)], speed = program->commands[size_t(before) + 1],
               scan = program->commands[size_t(before) + 2], retract = program->commands[size_t(before) + 3];
    EXPECT_EQ(approach->type, 150);
    EXPECT_EQ(speed->type, 47);
    EXPECT_EQ(scan->type, 214);
    EXPECT_EQ(retract->type, 150);
    const double m = 50;
    const double moves[2][3] = {{-50 + m * nx, 2 + m * ny, 0}, {50 + m * nx, m * ny, 0}};
    for (int k = 0; k < 2; ++k)
        for (int f = 0; f < 3; ++f)
            expectScanNumber(k == 0 ? approach : retract, 7 + f, 0, moves[k][f], k == 0 ? "approach" : "retract");
    EXPECT_LT(moves[0][1], -10) << "the approach lies below the section";
    expectScanNumber(speed, 97, 0, 2, "scan speed");
    EXPECT_EQ(scan->name(), "SEC1_S_0");
    const int first = 1000001, endCondition = 1000004;
    const double ends[4][3] = {{-50, 2, 0}, {-1, 0, 0}, {50, 0, 0}, {1, 0, 0}};
    const int endFields[4] = {10, 262, 13, 268};
    for (int k = 0; k < 4; ++k)
        for (int f = 0; f < 3; ++f)
            expectScanNumber(scan, endFields[k] + f, first, ends[k][f], "scan ends");
    expectScanNumber(scan, 34, endCondition, 3 + 2, "stop diameter plus the overtravel once");
    expectScanNumber(scan, 274, endCondition, 2, "crossings");
    expectScanNumber(scan, 82, 1000002, 1.0 / 20, "spacing of the edge density");
    expectScanNumber(scan, 228, first, 1, "compensation off");
    expectScanNumber(scan, 272, first, -1, "initial direction towards P");
    expectScanNumber(scan, 429, 0, 3, "boundaries");
    for (int k = 1; k <= 3; ++k) {
        const ScanPathExpectedRow& r = expected[k + 1];
        expectScanNumber(scan, 419, k, r.x, "boundary x");
        expectScanNumber(scan, 420, k, r.y, "boundary y");
        expectScanNumber(scan, 422, k, r.u, "boundary i");
        expectScanNumber(scan, 428, k, r.ut, "boundary speed");
        expectScanNumber(scan, 427, k, r.lt, "boundary density");
    }
}

TEST_F(BladeScanPathTest, EachSideStartsAtItsExtremeAndApproachesFromOutside)
{
    core::CurrentWorkPlane = "XY";
    addScanEllipse("SEC1", 50, 10);
    struct Case {
        int side;
        double sx, sy;       // S after the overtravel shift
        double px, py;       // direction point
        double ex, ey;       // E
        double outX, outY;   // the scanned side's outward direction for the approach
    };
    const Case cases[] = {
        {0, -50, 2, -50, 1, 50, 0, 0, -1},  // Down: left to right, approach from below
        {1, -2, -10, -1, -10, 0, 10, 1, 0}, // Right: bottom to top, approach from the right
        {2, 50, -2, 50, -1, -50, 0, 0, 1},  // Up: right to left, approach from above
        {3, 2, 10, 1, 10, 0, -10, -1, 0},   // Left: top to bottom, approach from the left
    };
    for (const Case& c : cases) {
        const int before = int(program->commands.size());
        const QString curve = QStringLiteral("SEC1_S_%1").arg(c.side);
        ASSERT_TRUE(scanWithDefaults("SEC1", c.side).ok) << c.side;
        const auto rows = storedScanRows(curve);
        ASSERT_EQ(rows.size(), 6u) << c.side;
        EXPECT_NEAR(rows[0].x, c.sx, 1e-9) << c.side;
        EXPECT_NEAR(rows[0].y, c.sy, 1e-9) << c.side;
        EXPECT_NEAR(rows[1].x, c.px, 1e-9) << c.side;
        EXPECT_NEAR(rows[1].y, c.py, 1e-9) << c.side;
        EXPECT_NEAR(rows[5].x, c.ex, 1e-9) << c.side;
        EXPECT_NEAR(rows[5].y, c.ey, 1e-9) << c.side;
        // The vectors at S and E point out of the section along the search axis.
        EXPECT_GT(rows[0].u * (rows[0].x - rows[5].x) + rows[0].v * (rows[0].y - rows[5].y), 0) << c.side;
        EXPECT_NEAR(rows[5].u, -rows[0].u, 1e-12) << c.side;
        EXPECT_NEAR(rows[5].v, -rows[0].v, 1e-12) << c.side;
        const auto approach = program->commands[size_t(before)];
        const double ax = approach->text(7).toDouble() - c.sx, ay = approach->text(8).toDouble() - c.sy;
        EXPECT_NEAR(std::hypot(ax, ay), 50, 1e-9) << c.side;
        EXPECT_GT(ax * c.outX + ay * c.outY, 49) << c.side;
    }
    // Generating again replaces the curve and appends four more commands.
    const int before = int(program->commands.size());
    ASSERT_TRUE(scanWithDefaults("SEC1", 0, "20", 1).ok);
    EXPECT_EQ(int(program->commands.size()), before + 4);
    EXPECT_EQ(program->commands[size_t(before) + 2]->text(228, 1000001), "2") << "compensation on when ticked";
    EXPECT_EQ(storedScanRows("SEC1_S_0").size(), 6u);
}

TEST_F(BladeScanPathTest, RefusalsBuildAndSendNothing)
{
    addScanEllipse("SEC1", 50, 10);
    struct Case {
        const char* what;
        const char* plane;
        const char* edgeDensity;
        const char* sideSpeed;
        const char* move;
        const char* stop;
        const char* section;
        bool noProgram;
        blade::BladeScanField field;
        const char* message;
    };
    using F = blade::BladeScanField;
    const Case cases[] = {
        {"other plane", "YZ", "20", "10", "50", "3", "SEC1", false, F::None, "XY"},
        {"edge density 0", "XY", "0", "10", "50", "3", "SEC1", false, F::EdgeDensity, "Edge density"},
        {"speed not a number", "XY", "20", "fast", "50", "3", "SEC1", false, F::SideSpeed, "Side speed"},
        {"negative move", "XY", "20", "10", "-1", "3", "SEC1", false, F::Move, "Move"},
        {"negative stop diameter", "XY", "20", "10", "50", "-0.5", "SEC1", false, F::StopDiameter, "Stop diameter"},
        {"missing section", "XY", "20", "10", "50", "3", "SEC9", false, F::None, "SEC9"},
        {"no active program", "XY", "20", "10", "50", "3", "SEC1", true, F::None, "part program"},
    };
    for (const Case& c : cases) {
        core::CurrentWorkPlane = QString::fromLatin1(c.plane);
        sim->failures().noActiveProgram = c.noProgram;
        boxes.clear();
        const QStringList before = programShape();
        const blade::BladeScanOutcome out = blade::CreateBladeScan(QString::fromLatin1(c.section), 0, "2",
                                                                   c.edgeDensity, c.sideSpeed, "3", c.move, 0, c.stop,
                                                                   "2", 0.07, 0.07);
        EXPECT_FALSE(out.ok) << c.what;
        EXPECT_EQ(out.badField, c.field) << c.what;
        EXPECT_EQ(programShape(), before) << c.what;
        EXPECT_FALSE(d.PeekPseqName("SEC1_S_0")) << c.what;
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.message))) << c.what << ": " << boxes.lastPrompt().toStdString();
    }
    sim->failures().noActiveProgram = false;
    core::CurrentWorkPlane = "XY";
}

TEST_F(BladeScanPathTest, DialogGeneratesInListOrderAndStepsTheSide)
{
    core::CurrentWorkPlane = "XY";
    for (const char* name : {"SEC1", "SEC2", "SEC3", "SEC4"})
        addScanEllipse(QString::fromLatin1(name), 50, 10);
    frmBladePathGen dlg;
    ASSERT_EQ(dlg.objList->count(), 4);
    EXPECT_EQ(dlg.comboSide->currentText(), "Down");
    for (int k : {0, 1, 3})
        dlg.objList->item(k)->setSelected(true);
    dlg.comboSide->setCurrentIndex(2);
    const int before = int(program->commands.size());
    EXPECT_EQ(dlg.Command1_Click(), 3);
    ASSERT_EQ(int(program->commands.size()), before + 12);
    const char* const scans[] = {"SEC1_S_2", "SEC2_S_2", "SEC4_S_2"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(program->commands[size_t(before + 4 * k + 2)]->name(), scans[k]);
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(dlg.objList->item(k)->isSelected()) << k;
    EXPECT_FALSE(d.PeekPseqName("SEC3_S_2"));

    // A field that does not evaluate stops at the first section, which stays selected.
    dlg.objList->item(0)->setSelected(true);
    dlg.objList->item(1)->setSelected(true);
    dlg.txtSideDensity->setText("x+");
    boxes.clear();
    EXPECT_EQ(dlg.Command1_Click(), 0);
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(dlg.objList->item(0)->isSelected());
    EXPECT_EQ(int(program->commands.size()), before + 12);

    // Clicks in the preview step the side, after "Left" again "Down".
    dlg.comboSide->setCurrentIndex(3);
    dlg.Draw2D1_FieldClick();
    EXPECT_EQ(dlg.comboSide->currentText(), "Down");
    dlg.Draw2D1_FieldClick();
    EXPECT_EQ(dlg.comboSide->currentText(), "Right");
}
