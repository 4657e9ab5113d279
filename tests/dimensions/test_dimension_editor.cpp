// The dimension editor: what OK stores, a refused OK, values applied to a selection, moving and
// sorting dimensions in the store, and the replay of its blocks.
#include "DimensionsTest.h"

#include "dimensions/DimensionEdit.h"
#include "dimensions/DimensionMacro.h"
#include "dimensions/DimensionWorkers.h"
#include "dimensions/frmEditDIM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

class DimensionEditorTest : public DimensionsTest {
protected:
    void SetUp() override
    {
        DimensionsTest::SetUp();
        addLineElement("LN1", 0, 0, 1, 1);
        addElement("CIR1", "CIR", 0, 0, 0, 10);
        addElement("CIR2", "CIR", 30, 0, 0, 4);
        addElement("PNT_1", "PNT", 7, 8, 0);
    }
    // A kind-8 dimension of LN1 showing its first reading.
    void addAngleDim(const QString& name)
    {
        ASSERT_EQ(dimensions::InsertDimAng(name, dimensions::OriginOfWorkPlane(), "LN1", {true, false, false, false},
                                           false, true),
                  dimensions::Inserted::Yes);
    }
    // The editor on the named dimension, as "Edit object" opens it.
    std::unique_ptr<frmEditDIM> openEditor(const QString& name)
    {
        w->ActiveName() = name;
        d().LoadPseqName(name);
        return std::make_unique<frmEditDIM>(w.get());
    }
    std::vector<double> editContent(const QString& name)
    {
        const plotwerk::PSeq& e = element(name);
        std::vector<double> v{e.a, e.x, e.y, e.z, e.U, e.V, e.w, e.C, e.d, e.e, double(e.Color), double(e.Visible)};
        for (const auto& r : rowsOf(name))
            v.insert(v.end(), r.begin(), r.end());
        return v;
    }
};

TEST_F(DimensionEditorTest, AngleRowsShowOneReadingAndOkStoresThem)
{
    addAngleDim("ANG_1");
    auto ed = openEditor("ANG_1");
    EXPECT_FALSE(w->TreeView1->isEnabled());
    EXPECT_TRUE(ed->Nom[3]->isVisibleTo(ed.get()));
    EXPECT_FALSE(ed->Nom[4]->isVisibleTo(ed.get()));
    ed->EnbDim[2]->click();
    ed->Nom[2]->setText("30.15.0"); // degrees, minutes, seconds
    ed->UT[2]->setText("0.1");
    ed->LT[2]->setText("-0.1");
    ed->txtC->setCurrentText("3");
    ed->txtX->setText("PNT_1.X");
    ASSERT_TRUE(ed->butOK_Click());
    const auto rows = rowsOf("ANG_1");
    const double show[] = {0, 0, 1, 0};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(rows[k][0], show[k]) << k;
    EXPECT_DOUBLE_EQ(rows[2][1], 30.25);
    EXPECT_DOUBLE_EQ(rows[2][3], 0.1);
    EXPECT_DOUBLE_EQ(rows[2][4], -0.1);
    EXPECT_EQ(element("ANG_1").C, 3);
    EXPECT_EQ(element("ANG_1").x, 7);
    ed->butClose->click();
    EXPECT_TRUE(w->TreeView1->isEnabled());
}

TEST_F(DimensionEditorTest, EditObjectOpensTheEditorOnADimensionOnly)
{
    addAngleDim("ANG_1");
    const auto editors = [this] {
        int n = 0;
        for (QDialog* dlg : w->findChildren<QDialog*>())
            n += dlg->isVisible() && qobject_cast<frmEditDIM*>(dlg) != nullptr;
        return n;
    };
    d().LoadPseqName("CIR1");
    w->RunEntry("mnuEditObj");
    EXPECT_EQ(editors(), 0);
    d().LoadPseqName("ANG_1");
    w->RunEntry("mnuEditObj");
    ASSERT_EQ(editors(), 1);
    for (QDialog* dlg : w->findChildren<QDialog*>())
        if (auto* ed = qobject_cast<frmEditDIM*>(dlg)) {
            EXPECT_EQ(ed->txtName->text(), "ANG_1");
            ed->close();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(core::PickDialogOpenFlag);
    EXPECT_TRUE(w->TreeView1->isEnabled());
}

TEST_F(DimensionEditorTest, ANewLabelPositionIsSavedWithTheRestAndRecorded)
{
    addAngleDim("ANG_1");
    auto ed = openEditor("ANG_1");
    ed->Nom[0]->setText("45");
    record();
    releaseAt(5, 6);
    ed->comChangePos_Click();
    EXPECT_EQ(std::pair(element("ANG_1").x, element("ANG_1").y), std::pair(5.0, 6.0));
    EXPECT_EQ(rowsOf("ANG_1")[0][1], 45); // the whole dialog is saved
    QStringList blockNames;
    for (const auto& b : recordedBlocks())
        blockNames << b.front().CommandName.trimmed();
    EXPECT_EQ(blockNames.back(), "EditDim");
}

TEST_F(DimensionEditorTest, ARefusedOkLeavesTheDimensionAsItWas)
{
    ASSERT_EQ(dimensions::InsertDimDis("DIS_1", dimensions::OriginOfWorkPlane(), "CIR1", "CIR2", 10, 0, 0, false, true),
              dimensions::Inserted::Yes);
    auto ed = openEditor("DIS_1");
    EXPECT_FALSE(ed->Frame3->isHidden());
    ed->optAdd[1]->setChecked(true);
    ed->Nom[0]->setText("5");
    const auto before = editContent("DIS_1");
    const struct {
        const char* field;
        const char* text;
    } refused[] = {{"X", "1.2.3"}, {"nominal", "5+"}, {"upper", "abc("}};
    for (const auto& c : refused) {
        ed->ShowDimension();
        ed->optAdd[1]->setChecked(true);
        QLineEdit* field = c.field[0] == 'X' ? ed->txtX : c.field[0] == 'n' ? ed->Nom[0] : ed->UT[0];
        field->setText(c.text);
        recorder->clear();
        EXPECT_FALSE(ed->butOK_Click()) << c.field;
        EXPECT_EQ(editContent("DIS_1"), before) << c.field;
        EXPECT_EQ(recorder->shown().size(), 1u) << c.field;
    }
    ed->ShowDimension();
    ed->optAdd[1]->setChecked(true);
    ASSERT_TRUE(ed->butOK_Click());
    EXPECT_EQ(element("DIS_1").d, 1);
    EXPECT_EQ(element("DIS_1").e, 0);
}

TEST_F(DimensionEditorTest, TolerancesGoToTheSelectedDimensionsOnly)
{
    for (const char* n : {"A1", "A2", "A3", "A4"})
        addAngleDim(n);
    auto ed = openEditor("A1");
    for (int i = 0; i < ed->List1->count(); ++i)
        ed->List1->item(i)->setSelected(ed->List1->item(i)->text() != "A4");
    ed->List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    EXPECT_FALSE(ed->chkCopyTols->isHidden());
    EXPECT_FALSE(ed->txtX->isEnabled());
    ed->chkCopyNoms->setChecked(false);
    ed->chkCopyFamily->setChecked(false);
    ed->Nom[0]->setText("12");
    ed->UT[0]->setText("0.5");
    ed->LT[0]->setText("-0.25");
    ed->txtC->setCurrentText("4");
    ASSERT_TRUE(ed->butOK_Click());
    EXPECT_EQ(rowsOf("A1")[0], (std::vector<double>{1, 12, rowsOf("A1")[0][2], 0.5, -0.25}));
    for (const char* n : {"A2", "A3"}) {
        const auto r = rowsOf(n)[0];
        EXPECT_EQ(r[1], 0) << n;          // nominal kept
        EXPECT_EQ(r[3], 0.5) << n;
        EXPECT_EQ(r[4], -0.25) << n;
        EXPECT_EQ(element(n).C, 0) << n;  // family kept
    }
    EXPECT_EQ(rowsOf("A4")[0][3], 0);

    // A value that does not evaluate names the dimension and row and applies nothing.
    const auto a2 = editContent("A2");
    std::vector<dimensions::DimEditRow> rows(4, dimensions::DimEditRow{false, "0", "0", "0", "0"});
    rows[1].upper = "2";
    rows[1].lower = "abc(";
    recorder->clear();
    EXPECT_FALSE(dimensions::ApplyToSelection({"A2", "A3"}, rows, "1", {false, true, true}));
    ASSERT_EQ(recorder->shown().size(), 1u);
    EXPECT_TRUE(recorder->lastPrompt().contains("A2, row 2")) << recorder->lastPrompt().toStdString();
    EXPECT_EQ(editContent("A2"), a2);
}

TEST_F(DimensionEditorTest, SortAndMoveKeepEveryElement)
{
    EXPECT_EQ(dimensions::SortedDimensionNames({"DIS_2", "ANG_1", "DIS_10", "10", "9", "a", "B"}),
              (QStringList{"9", "10", "ANG_1", "B", "DIS_10", "DIS_2", "a"}));

    for (const char* n : {"DIS_2", "ANG_1"})
        addAngleDim(n);
    addCurve("TempCopyOfDimension", {{0, 0, 0}, {1, 1, 0}});
    addAngleDim("DIS_10");
    d().LoadPseqName("DIS_2");
    d().SetLongProp("Color", 4242);
    auto ed = openEditor("DIS_2");
    const QStringList before = names();
    ed->mnuEditSort_Click();
    QStringList expected = before;
    for (const char* n : {"ANG_1", "DIS_10", "DIS_2"}) {
        expected.removeAll(n);
        expected << n;
    }
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(w->ActiveName(), "DIS_2");
    EXPECT_EQ(element("DIS_2").Color, 4242);
    EXPECT_EQ(element("TempCopyOfDimension").EleType, "CRV");

    ed->List1->setCurrentRow(0); // ANG_1
    ed->mnuEditDown_Click();
    EXPECT_EQ(names().back(), "ANG_1");
    EXPECT_EQ(ed->List1->currentItem()->text(), "ANG_1");
    EXPECT_EQ(names().size(), before.size());
    EXPECT_EQ(element("TempCopyOfDimension").Count(), 2);
}

TEST_F(DimensionEditorTest, RecordedEditingReplaysToTheSameStore)
{
    auto build = [this] {
        for (const char* n : {"DIS_2", "ANG_1", "DIS_10"})
            addAngleDim(n);
    };
    build();
    record();
    {
        auto ed = openEditor("ANG_1");
        ed->EnbDim[3]->click();
        ed->Nom[3]->setText("1.5");
        ed->UT[3]->setText("0.2");
        ed->txtC->setCurrentText("2");
        ed->txtY->setText("PNT_1.Y");
        ASSERT_TRUE(ed->butOK_Click());
        ed->List1->setCurrentRow(0); // DIS_2
        ed->mnuEditDown_Click();
        ed->mnuEditSort_Click();
    }
    core::MacroRecordingFlag = false;
    const QStringList order = names();
    std::vector<std::vector<double>> after;
    for (const QString& n : order)
        after.push_back(editContent(n));
    const auto blocks = recordedBlocks();

    for (const char* n : {"DIS_2", "ANG_1", "DIS_10"})
        d().DeletePseqName(n);
    build();
    core::MacroRunningFlag = true;
    int replayed = 0;
    for (const auto& block : blocks) {
        const auto r = dimensions::ReplayDimensionBlock(block);
        if (r == engine::ReplayOutcome::NotEngineBlock)
            continue;
        EXPECT_EQ(r, engine::ReplayOutcome::Done) << block.front().CommandName.toStdString();
        ++replayed;
    }
    EXPECT_EQ(replayed, 3);
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(names(), order);
    for (qsizetype i = 0; i < order.size(); ++i)
        EXPECT_EQ(editContent(order[i]), after[static_cast<size_t>(i)]) << order[i].toStdString();
    // A block naming no dimension is reported and changes nothing.
    std::vector<clsCommand> missing(2);
    missing[0].CommandName = missing[1].CommandName = "EditDim";
    missing[0].Arg1 = "Start";
    missing[0].Arg2 = "NOPE";
    missing[1].Arg1 = "End";
    EXPECT_EQ(dimensions::ReplayDimensionBlock(missing), engine::ReplayOutcome::Failed);
}
