// Joining two scans through the real engine's curve intersection: two arcs that cross twice,
// whose joined outline is known point by point; curves that do not cross; refused names; the
// dialog's blocks and their replay.
#include "BladeTest.h"

#include "profile/BladeJoin.h"
#include "profile/BladeJoinCrossings.h"
#include "profile/BladeMacroReplay.h"
#include "profile/frmBladeClean.h"
#include "core/clsMacro.h"
#include "engine/EngineReport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

class BladeJoinTest : public BladeTest {
protected:
    // An arc of radius r about (0, cy) from a0 to a1 degrees in 1-degree steps.
    void addJoinArc(const QString& name, double cy, int a0, int a1, double r = 20)
    {
        addCurve(name, a1 - a0 + 1, [&](int k, double& x, double& y, double& z) {
            x = r * std::cos((a0 + k) * M_PI / 180);
            y = cy + r * std::sin((a0 + k) * M_PI / 180);
            z = 0;
        });
    }
    void addJoinScans()
    {
        addJoinArc("UPPER", 0.1, -10, 190);
        addJoinArc("LOWER", -0.1, 170, 370);
        ASSERT_TRUE(d.LoadPseqName("LOWER"));
        d.SetBoolProp("ShowPoints", true);
        d.SavePseq("LOWER");
    }
};

TEST_F(BladeJoinTest, TwoCrossingArcsJoinIntoTheOutlineBetweenTheCrossings)
{
    addJoinScans();
    addPoint("J");   // replaced by the joined curve
    addPoint("_Dummy1");   // a user's element with the name of a working copy stays
    ASSERT_TRUE(blade::CleanBlade("UPPER", "LOWER", "J", 0, "0.05")) << engine::LastFailure().toStdString();
    QStringList left = names();
    left.sort();
    EXPECT_EQ(left, QStringList({"J", "_Dummy1"}));
    ASSERT_TRUE(d.LoadPseqName("_Dummy1"));
    EXPECT_EQ(d.GetStringProp("EleType"), "PNT");
    EXPECT_EQ(main.active, "J");
    ASSERT_TRUE(d.LoadPseqName("J"));
    EXPECT_EQ(d.GetStringProp("EleType"), "CRV");
    EXPECT_TRUE(d.GetBoolProp("Closed"));
    EXPECT_TRUE(d.GetBoolProp("ShowPoints")) << "the display flags of curve 2";

    // The circles cross at (+-19.99975, 0); the nearest points are 0 and 180 degrees on both
    // arcs (360 on the lower one), so the upper arc keeps 1..179 and the lower one 181..359.
    const std::vector<plotwerk::Point> joined = points("J");
    ASSERT_EQ(joined.size(), 358u);
    for (int k = 0; k < 358; ++k) {
        const int deg = k < 179 ? 1 + k : 181 + (k - 179);
        const double cy = k < 179 ? 0.1 : -0.1;
        EXPECT_NEAR(joined[k].x, 20 * std::cos(deg * M_PI / 180), 1e-9) << k;
        EXPECT_NEAR(joined[k].y, cy + 20 * std::sin(deg * M_PI / 180), 1e-9) << k;
    }
}

TEST_F(BladeJoinTest, TheSameScansJoinIntoTheSameOutlineInEveryPlacingAndEitherDirection)
{
    // Two arc scans of R 20 about (0, 0.5) and (0, -0.5), points 2 degrees apart, overrunning
    // each other by about 10 degrees at both ends; their circles cross at (+-19.99375, 0). The
    // part turned 0 to 315 degrees and moved by (7, -4), each scan listed either way: with and
    // without sorting, the joined outline turned back is the unturned one, point for point and
    // in the same order (from the same start with sorting, which runs the outline one way
    // round; without, from its own start, in the first scan's direction), and it holds each
    // scan's points between its two crossings.
    struct Case {
        double turn;
        bool firstReversed, secondReversed;
    };
    std::vector<Case> cases;
    for (const double turn : {0.0, 30.0, 60.0, 80.0, 90.0, 135.0, 200.0, 270.0, 315.0})
        cases.push_back({turn, false, false});
    for (const double turn : {0.0, 135.0})
        for (const auto& [first, second] : {std::pair {true, false}, std::pair {false, true}, std::pair {true, true}})
            cases.push_back({turn, first, second});
    for (const int sort : {0, 1}) {
        std::vector<std::pair<double, double>> reference;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "sort " << sort << ", turned " << c.turn << (c.firstReversed ? ", scan 1 reversed" : "")
                                            << (c.secondReversed ? ", scan 2 reversed" : ""));
            const double t = c.turn * M_PI / 180;
            const auto place = [&](double x, double y) {
                return std::pair {(x + 7) * std::cos(t) - (y - 4) * std::sin(t), (x + 7) * std::sin(t) + (y - 4) * std::cos(t)};
            };
            const auto arc = [&](double cy, int from, bool reversed) {
                std::vector<std::pair<double, double>> pts;
                for (int deg = from; deg <= from + 200; deg += 2)
                    pts.push_back(place(20 * std::cos(deg * M_PI / 180), cy + 20 * std::sin(deg * M_PI / 180)));
                if (reversed)
                    std::reverse(pts.begin(), pts.end());
                return pts;
            };
            addPlaneCurve("SCAN1", "XY", arc(0.5, -10, c.firstReversed), false);
            addPlaneCurve("SCAN2", "XY", arc(-0.5, 170, c.secondReversed), false);
            ASSERT_TRUE(blade::CleanBlade("SCAN1", "SCAN2", "J", sort, "0.05")) << engine::LastFailure().toStdString();
            EXPECT_FALSE(d.PeekPseqName("SCAN1") || d.PeekPseqName("SCAN2"));
            // The outline turned and moved back.
            std::vector<std::pair<double, double>> joined;
            for (const plotwerk::Point& q : points("J")) {
                const double x = q.x * std::cos(t) + q.y * std::sin(t) - 7, y = -q.x * std::sin(t) + q.y * std::cos(t) + 4;
                joined.emplace_back(x, y);
            }
            d.DeletePseqName("J");
            // Each scan's points between its crossings, none of the others: every point lies on
            // its arc between -1.43 and 181.43 degrees (the upper) or 178.57 and 361.43 (the lower).
            for (const auto& [x, y] : joined) {
                const bool upper = std::fabs(std::hypot(x, y - 0.5) - 20) < 1e-4;
                const double deg = std::atan2(upper ? y - 0.5 : y + 0.5, x) * 180 / M_PI;
                ASSERT_TRUE(upper || std::fabs(std::hypot(x, y + 0.5) - 20) < 1e-4) << x << " " << y;
                EXPECT_TRUE(upper ? deg > -1.44 || deg < -178.56 : deg > 178.56 || deg < 1.44)
                    << (upper ? "upper " : "lower ") << deg;
            }
            if (reference.empty()) {
                reference = joined;
                ASSERT_GE(reference.size(), 170u);
                continue;
            }
            ASSERT_EQ(joined.size(), reference.size());
            // Without sorting the outline starts where the first scan's piece starts and runs its
            // way: the unturned one read backwards when that scan was reversed.
            std::vector<std::pair<double, double>> want = reference;
            if (sort == 0 && c.firstReversed)
                std::reverse(want.begin(), want.end());
            size_t start = 0;
            if (sort == 0)
                for (size_t k = 0; k < want.size(); ++k)
                    if (std::hypot(want[k].first - joined[0].first, want[k].second - joined[0].second) < 1e-9)
                        start = k;
            // Sorting goes through the engine's files, which round to 5 decimals where the part lies.
            const double within = sort ? 2e-5 : 1e-9;
            for (size_t k = 0; k < joined.size(); ++k) {
                const auto& w = want[(start + k) % want.size()];
                ASSERT_NEAR(joined[k].first, w.first, within) << k;
                ASSERT_NEAR(joined[k].second, w.second, within) << k;
            }
        }
    }
}

// A crossing at scan 1's own last point comes back from the engine a rounding (or, measured, a
// scatter) beyond it: it is still the scans' own crossing and the joint there, in every placing,
// never passed over for one farther in.
TEST(BladeJoinCutTest, ACrossingAtAScansEndIsItsOwnInEveryPlacing)
{
    airfoil::PlanePoints scan1, scan2;
    for (int k = 0; k <= 20; ++k)
        scan1.push_back({static_cast<double>(k), 0});
    // Scan 2 crosses scan 1 at 2, at 15 and at 20, its last point.
    scan2 = {{1, 1}, {4, -2}, {6, -2}, {10, -2}, {14, -1}, {16, 1}, {18, 2}, {19.5, 1}, {21, -2}, {22, -2}};
    const double turns[][3] = {{0, 0, 0}, {30, 5, -3}, {90, 0, 0}, {147, -100, 20}, {251.7, 1e3, -1e3}};
    for (double beyond : {0.0, 2e-6, 4e-4}) {
        for (const auto& t : turns) {
            SCOPED_TRACE(testing::Message() << "crossing " << beyond << " past the end, turned " << t[0]);
            const double c = std::cos(t[0] * M_PI / 180), s = std::sin(t[0] * M_PI / 180);
            const auto place = [&](const airfoil::PlanePoints& in, double scale) {
                airfoil::PlanePoints out;
                for (const airfoil::PlanePoint& p : in)
                    out.push_back({std::round((c * p.a - s * p.b + t[1]) * scale) / scale,
                                   std::round((s * p.a + c * p.b + t[2]) * scale) / scale});
                return out;
            };
            const airfoil::PlanePoints a = place(scan1, 1e5), b = place(scan2, 1e5);
            const airfoil::PlanePoints crossings = place({{2, 0}, {15, 0}, {20 + beyond, 0}}, 1e6);
            const auto cut = blade::JoinCut(a, b, crossings, {a.front(), a.back()}, {b.front(), b.back()});
            ASSERT_TRUE(cut);
            EXPECT_EQ(cut->first.from, 3);
            EXPECT_EQ(cut->first.to, 19) << "scan 1 kept up to its last point's neighbour";
            EXPECT_EQ(cut->second.from, 6);
            EXPECT_EQ(cut->second.to, 1);
        }
    }
}

TEST_F(BladeJoinTest, ScansStoppingShortWithinAnEndSegmentJoinOnlyThroughTheirLengthenedEnds)
{
    // Arcs of R 20 about (0, 5) and (0, -5), points 2 degrees apart; their circles cross at
    // (+-19.365, 0), 14.48 degrees below the horizontal on the upper one. The upper arc ends
    // 0.57 degrees short of both crossings (under a third of its end segment), the lower one
    // overruns them. Sorted, the upper arc's lengthened ends reach the lower one and the two
    // join; unsorted, nothing lengthens them and the join is refused. Stopping 3 degrees short
    // (one and a half end segments) is refused either way.
    core::MacroRunningFlag = true;
    for (const double shortBy : {0.57, 3.0}) {
        for (const int sort : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "short by " << shortBy << " degrees, sort " << sort);
            core::MacroAbortFlag = false;
            std::vector<std::pair<double, double>> upper, lower;
            const double from = -14.48 + shortBy, to = 194.48 - shortBy;
            const int steps = static_cast<int>(std::lround((to - from) / 2));
            for (int k = 0; k <= steps; ++k) {
                const double a = (from + (to - from) * k / steps) * M_PI / 180;
                upper.emplace_back(20 * std::cos(a), 5 + 20 * std::sin(a));
            }
            for (int deg = 150; deg <= 390; deg += 2)
                lower.emplace_back(20 * std::cos(deg * M_PI / 180), -5 + 20 * std::sin(deg * M_PI / 180));
            addPlaneCurve("SCAN1", "XY", upper, false);
            addPlaneCurve("SCAN2", "XY", lower, false);
            const bool joined = blade::CleanBlade("SCAN1", "SCAN2", "J", sort, "0.05");
            EXPECT_EQ(joined, sort == 1 && shortBy < 1) << engine::LastFailure().toStdString();
            if (joined) {
                // Every point of the outline on one of the two arcs, the lower one's only below
                // the crossings.
                for (const plotwerk::Point& q : points("J")) {
                    const bool onUpper = std::fabs(std::hypot(q.x, q.y - 5) - 20) < 1e-4;
                    EXPECT_TRUE(onUpper || (std::fabs(std::hypot(q.x, q.y + 5) - 20) < 1e-4 && q.y < 0)) << q.x << " " << q.y;
                }
                d.DeletePseqName("J");
            } else {
                EXPECT_TRUE(engine::LastFailure().contains("do not cross each other twice"))
                    << engine::LastFailure().toStdString();
                d.DeletePseqName("SCAN1");
                d.DeletePseqName("SCAN2");
            }
        }
    }
}

TEST_F(BladeJoinTest, RefusedJoinsChangeNothing)
{
    addJoinScans();
    addJoinArc("FAR", 100, 0, 90);   // crosses neither arc
    addJoinArc("SHORT", 0.1, -10, 60);   // crosses LOWER near (20, 0) only, stops 110 degrees short of it
    // 0.5 inside UPPER all along: its ends lengthened 10 or 30 times run out across UPPER some
    // 4.4 from them, 13 of its end segments, where the scan itself never reaches.
    addJoinArc("INSIDE", 0.1, 170, 370, 19.5);
    struct Case {
        const char* c1;
        const char* c2;
        const char* res;
        int sort;
    };
    const Case cases[] = {
        {"UPPER", "FAR", "J", 0}, {"UPPER", "FAR", "J", 1},   // no crossings, with and without sorting
        {"SHORT", "LOWER", "J", 0}, {"SHORT", "LOWER", "J", 1},   // one joint only
        {"UPPER", "INSIDE", "J", 0}, {"UPPER", "INSIDE", "J", 1}, // no crossing, however far the ends go
        {"UPPER", "UPPER", "J", 0},                           // the same curve twice
        {"UPPER", "LOWER", "LOWER", 0},                       // the result named like a scan
        {"UPPER", "NOPE", "J", 0},                            // no such curve
    };
    const QStringList before = documentFingerprint();
    core::MacroRunningFlag = true;
    for (const Case& c : cases) {
        core::MacroAbortFlag = false;
        EXPECT_FALSE(blade::CleanBlade(c.c1, c.c2, c.res, c.sort, "0.05")) << c.c1 << " " << c.c2 << " " << c.res;
        EXPECT_TRUE(core::MacroAbortFlag) << c.c1 << " " << c.c2;
        if (QString(c.c2) == "INSIDE") {
            EXPECT_TRUE(engine::LastFailure().contains("do not cross each other twice")) << engine::LastFailure().toStdString();
        }
        EXPECT_EQ(documentFingerprint(), before) << c.c1 << " " << c.c2 << " " << c.sort;
    }
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box while a macro runs";
}

TEST_F(BladeJoinTest, DialogRecordsBlocksThatReplayIntoTheSameStore)
{
    addJoinScans();
    core::MacroRecordingFlag = true;
    {
        frmBladeClean dlg;
        EXPECT_EQ(dlg.txtResName->text(), "CRV_1");
        EXPECT_TRUE(dlg.chkSort->isChecked());
        EXPECT_FALSE(dlg.OKButton_Click());
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().back().prompt, "Select curve 1!");
        dlg.lstNom->setCurrentRow(0);
        dlg.lstMea->setCurrentRow(0);
        EXPECT_FALSE(dlg.OKButton_Click());
        EXPECT_EQ(boxes.shown().back().prompt, "You must select different curves !");
        EXPECT_TRUE(main.recordedLines().isEmpty()) << "refused before anything is recorded";

        dlg.lstMea->setCurrentRow(1);
        dlg.chkSort->setChecked(false);
        EXPECT_TRUE(dlg.txtRemove->isHidden());
        ASSERT_TRUE(dlg.OKButton_Click()) << engine::LastFailure().toStdString();
        EXPECT_EQ(dlg.lstNom->count(), 1) << "the scans are gone from the lists";
        EXPECT_EQ(dlg.lstNom->currentRow(), -1);
        EXPECT_EQ(dlg.txtResName->text(), "CRV_2");
    }
    core::MacroRecordingFlag = false;
    EXPECT_EQ(main.recordedLines(), QStringList({"WorkPlane|Start|XY", "WorkPlane|End",
                                                 "CollectCross|Start|UPPER|LOWER|CRV_1|0|0.05", "CollectCross|End"}));
    const QStringList recorded = documentFingerprint();

    d.DeletePseqName("CRV_1");
    addJoinScans();
    core::MacroRunningFlag = true;
    const std::vector<clsCommand> block{main.macro->Command(3), main.macro->Command(4)};
    ASSERT_EQ(blade::ReplayBladeToolBlock(block), engine::ReplayOutcome::Done);
    EXPECT_EQ(documentFingerprint(), recorded);
}

} // namespace
