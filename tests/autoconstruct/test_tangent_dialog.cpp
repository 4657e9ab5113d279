// The tangent dialog: lists, proposal of the base name, refusals and the recorded block.
#include "AutoConstructTest.h"

#include "autoconstruct/frmTanCirCir.h"
#include "core/clsMacro.h"

#include <QListWidget>
#include <QLineEdit>

namespace {

class TangentDialogTest : public AutoConstructTest {};

TEST_F(TangentDialogTest, LoadsCirclesProposesNameAndRefusesBadChoices)
{
    addCircleElement("C1", 0, 0, 2);
    addCurve("CRV", 3, [](int k, double& x, double& y, double&) { x = k, y = 0; });
    addCircleElement("C2", 10, 0, 6);
    d.InitPSeq();
    d.SetStringProp("EleType", "LIN");
    d.SavePseq("LIN_2");
    d.LoadPseqName("C1");
    frmTanCirCir dialog;
    ASSERT_EQ(dialog.List1->count(), 2);
    EXPECT_EQ(dialog.List1->item(1)->text(), QStringLiteral("C2"));
    EXPECT_EQ(dialog.List1->currentItem()->text(), QStringLiteral("C1")) << "the current circle in both lists";
    EXPECT_EQ(dialog.List2->currentItem()->text(), QStringLiteral("C1"));
    EXPECT_EQ(dialog.txtResName->text(), QStringLiteral("LIN_1"));
    EXPECT_FALSE(dialog.OKButton_Click()) << "the same circle twice";
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_FALSE(d.HasPseqName("LIN_1_1"));
}

TEST_F(TangentDialogTest, OkRecordsTheBlockAndBuildsTheLines)
{
    addCircleElement("C1", 0, 0, 2);
    addCircleElement("C2", 10, 0, 6);
    core::MacroRecordingFlag = true;
    auto* dialog = new frmTanCirCir;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->List1->setCurrentRow(0);
    dialog->List2->setCurrentRow(1);
    dialog->txtResName->setText("T");
    ASSERT_TRUE(dialog->OKButton_Click());
    ASSERT_TRUE(main.macro);
    ASSERT_EQ(main.macro->CountCommands(), 2);
    EXPECT_EQ(main.macro->Command(1), clsCommand::Line("TangentCircleCircle", {"Start", "C1", "C2", "T"}));
    EXPECT_EQ(main.macro->Command(2), clsCommand::Line("TangentCircleCircle", {"End"}));
    EXPECT_EQ(names(), (QStringList{"C1", "C2", "T_1", "T_2", "T_3", "T_4"}));
    EXPECT_EQ(main.active, QStringLiteral("T_4"));
}

} // namespace
