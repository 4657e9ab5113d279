// Joining two scans through the real engine's curve intersection: two arcs that cross twice,
// whose joined outline is known point by point; curves that do not cross; refused names; the
// dialog's blocks and their replay.
#include "BladeTest.h"

#include "profile/BladeJoin.h"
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
    // An arc of radius 20 about (0, cy) from a0 to a1 degrees in 1-degree steps.
    void addJoinArc(const QString& name, double cy, int a0, int a1)
    {
        addCurve(name, a1 - a0 + 1, [&](int k, double& x, double& y, double& z) {
            x = 20 * std::cos((a0 + k) * M_PI / 180);
            y = cy + 20 * std::sin((a0 + k) * M_PI / 180);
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

TEST_F(BladeJoinTest, RefusedJoinsChangeNothing)
{
    addJoinScans();
    addJoinArc("FAR", 100, 0, 90);   // crosses neither arc
    struct Case {
        const char* c1;
        const char* c2;
        const char* res;
        int sort;
    };
    const Case cases[] = {
        {"UPPER", "FAR", "J", 0}, {"UPPER", "FAR", "J", 1},   // no crossings, with and without sorting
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
