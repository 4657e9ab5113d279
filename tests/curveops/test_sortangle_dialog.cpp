// The sort-about-a-centre dialog: its lists, the centre from an element, OK on several curves
// and the blocks it records, replayed to the same document.
#include "CurveOpsTest.h"

#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/frmSortAngle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class SortAngleDialogTest : public CurveOpsTest {
protected:
    void buildSortAngleDocument()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addCurveOps(QStringLiteral("A"), {{6, 4, 0}, {4, 6, 0}, {6, 6, 0}, {4, 4, 0}});
        addCurveOps(QStringLiteral("B"), {{5, 3, 0}, {7, 5, 0}, {5, 7, 0}, {3, 5, 0}});
        addCurveOps(QStringLiteral("P1"), {});
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        d.SetDoubleProp(QStringLiteral("X"), 5);
        d.SetDoubleProp(QStringLiteral("Y"), 5);
        d.LoadPseqName(QStringLiteral("A"));
    }
};

} // namespace

TEST_F(SortAngleDialogTest, SortsTheSelectedCurvesAndRecordsOneBlockEach)
{
    buildSortAngleDocument();
    core::MacroRecordingFlag = true;
    {
        curveops::frmSortAngle dlg;
        ASSERT_EQ(dlg.ObjList->count(), 2);
        EXPECT_TRUE(dlg.ObjList->item(0)->isSelected()) << "the current curve is chosen";
        EXPECT_TRUE(dlg.cmdApply->isEnabled());
        ASSERT_EQ(dlg.Combo1->count(), 1);
        dlg.Combo1->activated(0);
        EXPECT_EQ(dlg.txtX->text(), QStringLiteral("P1.X"));
        EXPECT_EQ(dlg.txtY->text(), QStringLiteral("P1.Y"));
        dlg.ObjList->item(1)->setSelected(true);
        dlg.cmdApply->click();
    }
    core::MacroRecordingFlag = false;
    EXPECT_EQ(xyOf(QStringLiteral("A")), (std::vector<std::pair<double, double>>{{6, 6}, {4, 6}, {4, 4}, {6, 4}}));
    EXPECT_EQ(xyOf(QStringLiteral("B")), (std::vector<std::pair<double, double>>{{7, 5}, {5, 7}, {3, 5}, {5, 3}}));
    EXPECT_EQ(main.recordedLines(),
              QStringList({"SortToAngle|Start|XY|0|P1.X|P1.Y|A", "SortToAngle|End",
                           "SortToAngle|Start|XY|0|P1.X|P1.Y|B", "SortToAngle|End"}));
    const auto sortedDocA = xyOf(QStringLiteral("A"));
    const auto sortedDocB = xyOf(QStringLiteral("B"));

    // Replayed on the unsorted document, in another work plane: the recorded plane holds.
    const clsMacro recorded = *main.macro;
    buildSortAngleDocument();
    core::CurrentWorkPlane = QStringLiteral("ZX");
    for (int i = 1; i + 1 <= recorded.CountCommands(); i += 2)
        ASSERT_EQ(curveops::ReplayCurveOpsBlock({recorded.Command(i), recorded.Command(i + 1)}),
                  curveops::ReplayOutcome::Done);
    EXPECT_EQ(xyOf(QStringLiteral("A")), sortedDocA);
    EXPECT_EQ(xyOf(QStringLiteral("B")), sortedDocB);
}
