// The curve editor and the point-list editor offscreen: OK unchanged keeps every value whole,
// renaming leaves one element, refusals leave the document, the grid's popup commands
// through their input boxes, and the recorded blocks byte for byte.
#include "EditorTest.h"

#include "drawcontrol/PSeq.h"
#include "editors/PointGridModel.h"
#include "editors/PointGridPanel.h"
#include "editors/frmEditCRV.h"
#include "editors/frmListCurves.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PointEditorTest : public EditorTest {
protected:
    // A curve of precise values with L, M, N and extra values set, saved and active.
    void addPreciseCurve(const QString& name, int n)
    {
        d.InitPSeq();
        for (int k = 1; k <= n; ++k)
            d.LoadLine(1.23456789 * k, -2.3456789 * k, 0.000123456 * k, 0.6, 0.8, 0, 0.00123456 * k, 0.0123456,
                       -0.0123456);
        std::shared_ptr<plotwerk::PSeq> e = d.GetPSeq();
        for (int k = 1; k <= n; ++k)
            e->Item(k).a = 0.5 * k;
        e->L = 1.23456789;
        e->m = 2.5;
        e->n = -3.75;
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetDoubleProp(QStringLiteral("X"), 1.23456789);
        d.SetDoubleProp(QStringLiteral("D"), 0.333333333);
        d.SetLongProp(QStringLiteral("Color"), 65535);
        d.SavePseq(name);
        main.active = name;
    }
};

TEST_F(PointEditorTest, CurveEditorOkUnchangedKeepsEveryValueAndRecordsItsBlock)
{
    addPreciseCurve(QStringLiteral("C1"), 3);
    addPreciseCurve(QStringLiteral("C0"), 2);
    main.active = QStringLiteral("C1");
    frmEditCRV dlg;
    EXPECT_EQ(dlg.grid->model().Points(), 3);
    EXPECT_EQ(dlg.Combo2->currentIndex(), 0);
    EXPECT_EQ(dlg.Combo3->currentIndex(), 0);
    EXPECT_TRUE(dlg.txtRif2->isHidden());
    EXPECT_NE(dlg.grid->mnuSetField7, nullptr);
    record();
    ASSERT_TRUE(dlg.butOK_Click());
    EXPECT_EQ(main.elementNames(), (QStringList{QStringLiteral("C0"), QStringLiteral("C1")}));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("C1")));
    std::shared_ptr<plotwerk::PSeq> e = d.GetPSeq();
    ASSERT_EQ(e->Count(), 3);
    EXPECT_EQ(e->Item(2).x, 1.23456789 * 2);
    EXPECT_EQ(e->Item(3).z, 0.000123456 * 3);
    EXPECT_EQ(e->Item(3).d, 0.00123456 * 3);
    EXPECT_EQ(e->Item(1).UT, 0.0123456);
    EXPECT_EQ(e->Item(3).a, 1.5);
    EXPECT_EQ(e->L, 1.23456789);
    EXPECT_EQ(e->n, -3.75);
    EXPECT_EQ(e->x, 1.23456789);
    EXPECT_EQ(e->d, 0.333333333);
    EXPECT_EQ(e->Color, 65535);
    EXPECT_EQ(main.active, QStringLiteral("C1"));
    EXPECT_EQ(main.updatedFlagsNames, QStringList{QStringLiteral("C1")});
    EXPECT_EQ(main.macro->CmdBufr, QStringLiteral("ShowOptions,Start,C1\r\n"
                                                  "ShowOptions,ABCDEF,0,0,0,0.333333333,0,0\r\n"
                                                  "ShowOptions,XYZIJK,1.23456789,0,0,0,0,0\r\n"
                                                  "ShowOptions,Others,65535,,,CRV,C1\r\n"
                                                  "ShowOptions,End\r\n"));
}

TEST_F(PointEditorTest, RenamingLeavesOneCurveAndRefusalsChangeNothing)
{
    addPreciseCurve(QStringLiteral("C1"), 4);
    {
        frmEditCRV dlg;
        dlg.grid->SetSelection(2, 1, 3, 1);
        dlg.grid->MNUsETfIELD2_Click();
        dlg.txtName->setText(QStringLiteral("C2"));
        ASSERT_TRUE(dlg.butOK_Click());
    }
    EXPECT_EQ(main.elementNames(), QStringList{QStringLiteral("C2")});
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("C2")));
    EXPECT_EQ(d.CountLines(), 2);
    EXPECT_EQ(main.active, QStringLiteral("C2"));

    addPreciseCurve(QStringLiteral("C1"), 4);
    main.active = QStringLiteral("C1");
    frmEditCRV dlg;
    struct Case {
        const char* name;
        const char* d;
        const char* prompt;
    } cases[] = {
        {"", "0", "The element needs a name!"},
        {"C1", "wide", "The value is not a valid number!"},
    };
    for (const Case& c : cases) {
        dlg.txtName->setText(QLatin1String(c.name));
        dlg.txtD->setText(QLatin1String(c.d));
        EXPECT_FALSE(dlg.butOK_Click());
        EXPECT_EQ(boxes.lastPrompt(), QLatin1String(c.prompt));
    }
    dlg.txtName->setText(QStringLiteral("C1"));
    dlg.txtD->setText(QStringLiteral("0"));
    dlg.grid->SetSelection(1, 2, 1, 2);
    boxes.queueInput(QStringLiteral("north"));
    dlg.grid->mnuSetField1_Click();
    EXPECT_FALSE(dlg.butOK_Click());
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The value is not a valid number! (row 1, column 2)"));
    EXPECT_EQ(main.elementNames(), (QStringList{QStringLiteral("C2"), QStringLiteral("C1")}));
}

TEST_F(PointEditorTest, PopupCommandsThroughTheirBoxes)
{
    addPreciseCurve(QStringLiteral("C1"), 5);
    frmEditCRV dlg;
    editors::PointGridPanel& g = *dlg.grid;
    // Two columns: the message, nothing asked.
    g.SetSelection(1, 1, 2, 2);
    g.mnuSetField1_Click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Select only one column!"));
    EXPECT_EQ(boxes.shown().size(), 1);
    // "Set UT && LT" on rows 2..4: both columns, values whole; an empty LT answer stops after UT.
    g.SetSelection(4, 8, 2, 8);
    boxes.queueInput(QStringLiteral("0.123456"));
    boxes.queueInput(QStringLiteral("-0.25"));
    g.mnuSetField5_Click();
    EXPECT_EQ(boxes.shown()[1].defaultText, QStringLiteral("0.0123")) << "the UT of the first selected row";
    EXPECT_EQ(g.model().CellText(3, 8), QStringLiteral("0.1235"));
    EXPECT_EQ(g.model().CellText(4, 9), QStringLiteral("-0.2500"));
    EXPECT_EQ(g.model().CellText(5, 9), QStringLiteral("-0.0123"));
    // "Delete Line" of every row keeps the first and disables "Select points...".
    g.SetSelection(1, 1, 5, 1);
    g.MNUsETfIELD2_Click();
    EXPECT_EQ(g.model().Points(), 1);
    EXPECT_FALSE(g.mnuSetField6->isEnabled());
    ASSERT_TRUE(dlg.butOK_Click());
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("C1")));
    EXPECT_EQ(d.CountLines(), 1);
}

TEST_F(PointEditorTest, SelectPointsTakesTheNearestPointsOfTwoPicks)
{
    addPreciseCurve(QStringLiteral("C1"), 5);
    frmEditCRV dlg;
    core::PickResult first, second;
    first.picked = second.picked = true;
    first.planeX = 1.23456789 * 4 + 0.01;
    first.planeY = -2.3456789 * 4;
    second.planeX = 1.23456789 * 2;
    second.planeY = -2.3456789 * 2 - 0.01;
    main.picker.positions << first << second;
    dlg.grid->mnuSetField6_Click();
    EXPECT_EQ(dlg.grid->Row(), 2);
    EXPECT_EQ(dlg.grid->RowSel(), 4);
}

TEST_F(PointEditorTest, ListEditorWithoutPointsKeepsTheElementOnceAndRecordsInnerLines)
{
    d.InitPSeq();
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    d.SetDoubleProp(QStringLiteral("L"), 4.5);
    d.SetDoubleProp(QStringLiteral("X"), 0.1);
    d.SavePseq(QStringLiteral("P1"));
    addPreciseCurve(QStringLiteral("C1"), 2);
    main.active = QStringLiteral("P1");
    {
        frmListCurves dlg;
        EXPECT_EQ(dlg.grid->mnuSetField7, nullptr);
        record();
        ASSERT_TRUE(dlg.butOK_Click());
    }
    EXPECT_EQ(main.elementNames(), (QStringList{QStringLiteral("C1"), QStringLiteral("P1")}));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("P1")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("L")), 4.5);
    EXPECT_EQ(main.macro->CmdBufr, QStringLiteral("ShowOptions,Start,P1\r\n"
                                                  "  ShowOptions,ABCDEF,0,0,0,0,0,0\r\n"
                                                  "  ShowOptions,XYZIJK,0.1,0,0,0,0,0\r\n"
                                                  "  ShowOptions,Others,0,,,PNT,P1\r\n"
                                                  "ShowOptions,End\r\n"));
    // Renamed without points: one element, under the new name.
    frmListCurves dlg;
    dlg.txtName->setText(QStringLiteral("P2"));
    dlg.txtE->setText(QStringLiteral("e"));
    EXPECT_FALSE(dlg.butOK_Click());
    EXPECT_EQ(dlg.txtE->selectedText(), QStringLiteral("e"));
    dlg.txtE->setText(QStringLiteral("2"));
    dlg.Combo1->setCurrentIndex(0);
    EXPECT_FALSE(dlg.butOK_Click()) << "a curve needs points";
    dlg.Combo1->setCurrentIndex(1);
    ASSERT_TRUE(dlg.butOK_Click());
    EXPECT_EQ(main.elementNames(), (QStringList{QStringLiteral("C1"), QStringLiteral("P2")}));
}

TEST_F(PointEditorTest, ListEditorPositionPickInZX)
{
    addPreciseCurve(QStringLiteral("C1"), 2);
    core::CurrentWorkPlane = QStringLiteral("ZX");
    frmListCurves dlg;
    core::PickResult r;
    r.picked = true;
    r.z = 5.123456;
    r.x = -1.5;
    main.picker.positions << r;
    dlg.comChangePos->click();
    EXPECT_EQ(dlg.txtZ->text(), QStringLiteral("5.1235"));
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("-1.5000"));
    EXPECT_EQ(dlg.txtY->text(), QStringLiteral("0"));
    EXPECT_EQ(main.picker.requests.back().feedback, core::PickFeedback::RubberLine);
    EXPECT_EQ(main.picker.requests.back().anchorX, 0.0);
    EXPECT_EQ(main.picker.requests.back().anchorY, 1.23456789);
}

} // namespace
