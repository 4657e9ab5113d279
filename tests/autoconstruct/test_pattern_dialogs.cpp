// The pattern, centring and scaling dialogs: what they record, that the recording replays to
// the same document, their refusals, and the preview's angle by mouse.
#include "AutoConstructTest.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "autoconstruct/frmAutoCenter.h"
#include "autoconstruct/frmAutoCenterPattern.h"
#include "autoconstruct/frmLinesPattern.h"
#include "autoconstruct/frmPattern.h"
#include "autoconstruct/frmScale.h"
#include "core/clsMacro.h"
#include "engine/DialogSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

class PatternDialogsTest : public AutoConstructTest {
protected:
    std::vector<clsCommand> recordedCommands()
    {
        std::vector<clsCommand> out;
        if (main.macro)
            for (int k = 1; k <= main.macro->CountCommands(); ++k)
                out.push_back(main.macro->Command(k));
        return out;
    }
    // Every element's name, type and position, for comparing two documents.
    QStringList documentSummary()
    {
        QStringList out;
        for (const QString& n : names()) {
            d.LoadPseqName(n);
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(n, d.GetStringProp("EleType"))
                       .arg(d.GetDoubleProp("X"), 0, 'f', 9)
                       .arg(d.GetDoubleProp("Y"), 0, 'f', 9)
                       .arg(d.GetDoubleProp("U"), 0, 'f', 9)
                       .arg(d.GetDoubleProp("V"), 0, 'f', 9);
        }
        return out;
    }
};

TEST_F(PatternDialogsTest, LinesPatternRecordsItsBlockWholeAndReplaysToTheSameDocument)
{
    addCircleElement("C", 3, 4, 2);
    addCircle("RING", 720, 20);
    core::MacroRecordingFlag = true;
    {
        frmLinesPattern dialog;
        ASSERT_EQ(dialog.comboCoords1->count(), 1);
        ASSERT_EQ(dialog.comboIntersect->count(), 2) << "circles and curves";
        ASSERT_TRUE(frmLinesPattern::ChooseEntry(dialog.comboCoords1, "C"));
        dialog.comboCoords_Click(1);
        EXPECT_EQ(dialog.txtX1->text(), QStringLiteral("3.000"));
        EXPECT_EQ(dialog.txtY1->text(), QStringLiteral("4.000"));
        engine::RecordMacro("ShowMessage", "Start", "recorded while the dialog is open");
        engine::RecordMacro("ShowMessage", "End");
        dialog.txtStartAng->setText("10");
        dialog.txtEndAng->setText("50");
        dialog.txtStepAng->setText("20");
        dialog.chkIntersect->setChecked(true);
        ASSERT_TRUE(frmLinesPattern::ChooseEntry(dialog.comboIntersect, "RING"));
        dialog.comboIntersect_Click();
        EXPECT_FALSE(dialog.comboIntersect->isHidden());
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    const std::vector<clsCommand> recorded = recordedCommands();
    ASSERT_EQ(recorded.size(), 10u);
    EXPECT_EQ(recorded[0].CommandName, QStringLiteral("ShowMessage")) << "not dropped";
    EXPECT_EQ(recorded[2], clsCommand::Line("LinesPattern", {"Start"}));
    EXPECT_EQ(recorded[3], clsCommand::Line("  LinesPattern", {"PolarCenter", "C"}));
    EXPECT_EQ(recorded[4], clsCommand::Line("  LinesPattern", {"Intersect", "RING"}));
    EXPECT_EQ(recorded[6], clsCommand::Line("  LinesPattern", {"PolarData", "20", "10", "50"}));
    EXPECT_EQ(recorded[7], clsCommand::Line("  LinesPattern", {"Options", "1", "1", "PAT"}));
    const QStringList built = documentSummary();
    EXPECT_EQ(built.size(), 2 + 3 + 6);

    core::MacroRecordingFlag = false;
    clearDocument();
    addCircleElement("C", 3, 4, 2);
    addCircle("RING", 720, 20);
    ASSERT_EQ(autoconstruct::ReplayAutoConstructBlock({recorded.begin() + 2, recorded.end()}), engine::ReplayOutcome::Done);
    EXPECT_EQ(documentSummary(), built);
}

TEST_F(PatternDialogsTest, CopyPatternDialogRefusesBadFieldsAndRecordsTheTexts)
{
    addCircleElement("C", 10, 0, 2);
    d.LoadPseqName("C");
    core::MacroRecordingFlag = true;
    frmPattern dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pattern C"));
    // the red sketch follows the chosen pattern
    EXPECT_TRUE(dialog.Frame01->isHidden());
    EXPECT_FALSE(dialog.Frame02->isHidden());
    dialog.comboType->setCurrentIndex(0);
    EXPECT_FALSE(dialog.Frame01->isHidden());
    EXPECT_TRUE(dialog.Frame02->isHidden());
    EXPECT_EQ(dialog.Frame01->shape(), autoconstruct::PatternSketch::Shape::Grid);
    dialog.comboType->setCurrentIndex(1);
    dialog.txtStep->setText("((");
    EXPECT_FALSE(dialog.OKButton_Click());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(dialog.txtStep->hasSelectedText());
    EXPECT_FALSE(main.macro && main.macro->CountCommands() > 0);
    dialog.txtNum->setText("2");
    dialog.txtStep->setText("45*2");
    d.LoadPseqName("C");
    ASSERT_TRUE(dialog.OKButton_Click());
    EXPECT_EQ(recordedCommands().front(), clsCommand::Line("PolarPattern", {"Start", "C", "2", "45*2"}));
    EXPECT_EQ(names(), (QStringList{"C", "C_1", "C_2"}));
}

// The dialog counts copies and points before it records its block: a count beyond the limit is
// refused, a large one asked, and either way a pattern not made leaves no block and the dialog
// open; a confirmed one is recorded and made, and not asked a second time.
TEST_F(PatternDialogsTest, CopyPatternDialogChecksTheCountBeforeItRecords)
{
    addCurve("C", 10000, [](int k, double& x, double& y, double& z) {
        x = 10 + k * 1e-3;
        y = 1;
        z = 0;
    });
    core::MacroRecordingFlag = true;
    const struct {
        const char* what;
        int type;   // 0 rectangular, 1 polar
        const char *num, *numY;
        int answer; // 0: not asked
        bool made;
        const char* told;
    } rows[] = {
        {"polar beyond the limit", 1, "2147483647", "", 0, false, "2147483647 copies of C"},
        {"rectangular 65536 by 65536", 0, "65536", "65536", 0, false, "4294967296 copies of C"},
        {"polar large, declined", 1, "101", "", platform::vbNo, false, ""},
        {"rectangular large, confirmed", 0, "101", "1", platform::vbYes, true, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const int recordedBefore = main.macro ? main.macro->CountCommands() : 0;
        const QStringList before = names();
        d.LoadPseqName("C");
        frmPattern dialog;
        dialog.show();
        dialog.comboType->setCurrentIndex(r.type);
        (r.type == 1 ? dialog.txtNum : dialog.txtNumX)->setText(r.num);
        dialog.txtNumY->setText(r.numY);
        boxes.clear();
        if (r.answer != 0)
            boxes.queueButton(r.answer);
        d.LoadPseqName("C");
        EXPECT_EQ(dialog.OKButton_Click(), r.made);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains(r.told)) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(dialog.isVisible(), !r.made);
        const int recorded = (main.macro ? main.macro->CountCommands() : 0) - recordedBefore;
        EXPECT_EQ(recorded, r.made ? 2 : 0);
        EXPECT_EQ(names().size(), before.size() + (r.made ? 101 : 0));
    }
}

TEST_F(PatternDialogsTest, ScaleDialogMirrorsTheFactorAndRecordsOneBlockPerCurve)
{
    addCurve("A", 2, [](int k, double& x, double& y, double&) { x = k, y = 1; });
    addCurve("B", 2, [](int k, double& x, double& y, double&) { x = k, y = 2; });
    core::MacroRecordingFlag = true;
    frmScale dialog;
    EXPECT_FALSE(dialog.cmdApply->isEnabled());
    EXPECT_FALSE(dialog.txtScaleY->isEnabled());
    dialog.txtScaleX->setText("2");
    EXPECT_EQ(dialog.txtScaleY->text(), QStringLiteral("2"));
    dialog.objList->item(1)->setSelected(true);
    dialog.objList->item(0)->setSelected(true);
    dialog.objList->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    dialog.cmdToPoint_Click(true);
    EXPECT_EQ(dialog.txtRefX->text().toDouble(), 1);
    EXPECT_EQ(dialog.txtRefY->text().toDouble(), 2);
    ASSERT_TRUE(dialog.cmdApply_Click());
    const std::vector<clsCommand> recorded = recordedCommands();
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].Arg5, QStringLiteral("A")) << "list order";
    EXPECT_EQ(recorded[2].Arg5, QStringLiteral("B"));
    EXPECT_EQ(points("A")[0].x, -1);
    EXPECT_EQ(points("B")[0].y, 2);
}

TEST_F(PatternDialogsTest, AutoCenterPreviewAngleAndGapDialogUsableAfterARefusal)
{
    addStar("OPEN", 0, 0, 100, 11);   // eleven flanks: an odd number of crossings
    d.LoadPseqName("OPEN");
    {
        frmAutoCenter dialog;
        EXPECT_EQ(dialog.txtAngle->text(), QStringLiteral("-90"));
        struct Row {
            double x, y;
            int button;
            const char* angle;
        };
        for (const Row& r : {Row{30, 0, 1, "0"}, Row{0, 40, 1, "90"}, Row{10, -0.01, 1, "360"}, Row{-5, 0, 2, "360"}}) {
            dialog.PreviewMouse(r.button, r.x, r.y);
            EXPECT_EQ(dialog.txtAngle->text(), QString::fromLatin1(r.angle));
        }
        EXPECT_EQ(dialog.TargetCurve(), QStringLiteral("OPEN"));
    }
    d.LoadPseqName("OPEN");
    frmAutoCenterPattern gaps;
    gaps.txtDia->setText("x");
    EXPECT_FALSE(gaps.OKButton_Click());
    gaps.txtDia->setText("1");
    EXPECT_FALSE(gaps.OKButton_Click());
    // The message begins as it always did and goes on to say why (test_autocentring).
    EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("Odd number of teeth found!")));
    EXPECT_TRUE(gaps.isEnabled());
}

} // namespace
