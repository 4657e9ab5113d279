// The edge thickness dialog offscreen on a NACA 0012 section with the real engine's mean line:
// the thickness 5 from each edge against the closed-form section, its macro blocks, their
// replay into the same document, and the fields it refuses.
#include "BladeTest.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "profile/BladeMacroReplay.h"
#include "profile/frmBladeEdgeThck.h"
#include "core/clsMacro.h"
#include "engine/EngineReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>

namespace {

class EdgeThicknessDialogTest : public BladeTest {
protected:
    void SetUp() override
    {
        BladeTest::SetUp();
        addTurnedNaca("S1", 12, 100, 0, 400);
        addCircle("CIRCLE", 40, 5);
        d.LoadPseqName("S1");
    }
    double thicknessBetween(const QString& p1, const QString& p2)
    {
        const BladePlanePosition a = planePosition(p1, "XY"), b = planePosition(p2, "XY");
        return std::hypot(a.a - b.a, a.b - b.b);
    }
};

TEST_F(EdgeThicknessDialogTest, BothEdgesOfNaca0012RecordAndReplay)
{
    const NacaSection naca = NacaSection::fromDigits(12, 100);
    core::MacroRecordingFlag = true;
    {
        frmBladeEdgeThck dlg;
        EXPECT_EQ(dlg.objList->currentItem()->text(), "S1");
        EXPECT_EQ(dlg.Combo1->count(), 5);
        EXPECT_TRUE(dlg.chkCreateLE->isChecked());
        EXPECT_TRUE(dlg.chkCreateTE->isChecked());
        EXPECT_EQ(dlg.txtLEDist->text(), "1");
        dlg.txtLEDist->setText("5");
        dlg.txtTEDist->setText("2.5*2");
        dlg.chkLEDim->setChecked(true);
        dlg.chkTEDim->setChecked(true);
        ASSERT_TRUE(dlg.OKButton_Click()) << engine::LastFailure().toStdString();
    }
    core::MacroRecordingFlag = false;
    EXPECT_EQ(main.recordedLines(),
              QStringList({"CalcAirfoil|Start|S1|XY|S1", "  CalcAirfoil|Params|0|0|1|0|0|0|0|1|1", "CalcAirfoil|End",
                           "CalcAirfoilEdge|Start|S1|LE|0|5|1", "CalcAirfoilEdge|End",
                           "CalcAirfoilEdge|Start|S1|TE|0|2.5*2|1", "CalcAirfoilEdge|End"}));
    EXPECT_EQ(names(), QStringList({"S1", "CIRCLE", "S1_MCL", "S1LE_Thck_1", "S1LE_Thck_2", "S1_LE_Thck",
                                    "S1TE_Thck_1", "S1TE_Thck_2", "S1_TE_Thck"}));
    EXPECT_EQ(main.active, "S1_TE_Thck");
    // The mean line of a symmetric section is its chord: the closed-form thickness 5 in from
    // where the engine put each end of it (trailing edge first, leading edge last).
    const std::vector<plotwerk::Point> mcl = points("S1_MCL");
    ASSERT_GE(mcl.size(), 2u);
    const double teAt = mcl.front().x - 5, leAt = mcl.back().x + 5;
    EXPECT_NEAR(teAt, 95, 0.1);
    EXPECT_NEAR(leAt, 5, 0.1);
    EXPECT_NEAR(thicknessBetween("S1LE_Thck_1", "S1LE_Thck_2"), 2 * naca.halfThickness(leAt), 0.01);
    EXPECT_NEAR(thicknessBetween("S1TE_Thck_1", "S1TE_Thck_2"), 2 * naca.halfThickness(teAt), 0.01);
    EXPECT_NEAR(2 * naca.halfThickness(5), 7.109, 0.001);
    EXPECT_NEAR(2 * naca.halfThickness(95), 1.613, 0.001);
    const QStringList recorded = documentFingerprint();

    // A fresh document with the same section: the replayed blocks make the same elements.
    for (const QString& name : names())
        if (name != "S1" && name != "CIRCLE")
            d.DeletePseqName(name);
    core::MacroRunningFlag = true;
    const auto blockAt = [this](int first, int count) {
        std::vector<clsCommand> block;
        for (int k = first; k < first + count; ++k)
            block.push_back(main.macro->Command(k));
        return block;
    };
    ASSERT_EQ(airfoil::ReplayAirfoilBlock(blockAt(1, 3)), engine::ReplayOutcome::Done);
    ASSERT_EQ(blade::ReplayBladeToolBlock(blockAt(4, 2)), engine::ReplayOutcome::Done);
    ASSERT_EQ(blade::ReplayBladeToolBlock(blockAt(6, 2)), engine::ReplayOutcome::Done);
    EXPECT_EQ(documentFingerprint(), recorded);
}

TEST_F(EdgeThicknessDialogTest, RefusedFieldsBuildNothing)
{
    frmBladeEdgeThck dlg;
    const QStringList before = documentFingerprint();

    dlg.chkCreateLE->setChecked(false);
    EXPECT_TRUE(dlg.frmLE->isHidden());
    dlg.chkCreateTE->setChecked(false);
    EXPECT_FALSE(dlg.OKButton_Click()) << "no edge ticked";

    dlg.chkCreateTE->setChecked(true);
    EXPECT_FALSE(dlg.frmTE->isHidden());
    dlg.txtTEDist->setText("5*");
    dlg.txtLEDist->setText("nonsense");   // not ticked: not checked
    EXPECT_FALSE(dlg.OKButton_Click());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(dlg.txtTEDist->selectedText(), "5*");

    dlg.txtTEDist->setText("5");
    dlg.objList->setCurrentItem(nullptr);
    EXPECT_FALSE(dlg.OKButton_Click()) << "no current section";
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(documentFingerprint(), before);
}

} // namespace
