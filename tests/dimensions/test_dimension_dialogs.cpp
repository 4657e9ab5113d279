// The dimension and text dialogs on the real main window: the label placed with a click on
// the drawing (stored by the work plane), Esc, the reference the dimension is built on, the
// form of an empty curve, the chain of distances and the text label.
#include "DimensionsTest.h"

#include "dimensions/frmDimDis.h"
#include "dimensions/frmDimForm.h"
#include "dimensions/frmDimPos.h"
#include "dimensions/frmTXT.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class DimensionDialogsTest : public DimensionsTest {
protected:
    void SetUp() override
    {
        DimensionsTest::SetUp();
        addElement("P1", "PNT", -3, 0, 0);
        addElement("CIR1", "CIR", 0, 0, 0, 10);
        addElement("CIR2", "CIR", 50, 0, 0, 20);
        addDeviationCurve("C1", {0.03, -0.01, 0.02});
    }
};

TEST_F(DimensionDialogsTest, PositionLabelLandsWhereReleasedInEachPlane)
{
    const struct {
        const char* plane;
        double a, b;
        std::vector<double> xyz, normal;
    } cases[] = {
        {"XY", 30, 40, {30, 40, 0}, {0, 0, 1}},
        {"YZ", 30, 40, {0, 30, 40}, {1, 0, 0}},
        {"ZX", 5, 7, {7, 0, 5}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plane);
        core::CurrentWorkPlane = c.plane;
        d().LoadPseqName("CIR1");
        frmDimPos dlg(w.get());
        EXPECT_EQ(dlg.List1->currentItem()->text(), "CIR1");
        const QString name = dlg.txtName->text();
        dlg.checks[0]->setChecked(true);
        dlg.checks[5]->setChecked(true);
        releaseAt(c.a, c.b);
        ASSERT_TRUE(dlg.OKButton_Click());
        const plotwerk::PSeq& e = element(name);
        EXPECT_EQ(std::vector<double>({e.x, e.y, e.z}), c.xyz);
        EXPECT_EQ(std::vector<double>({e.U, e.V, e.w}), c.normal);
        EXPECT_EQ(e.Count(), 7);
        EXPECT_EQ(e.Item(6).w, 10); // the circle's values, not the dragged element's
        EXPECT_EQ(e.Item(1).x, 1);
        EXPECT_EQ(e.Item(2).x, 0);
        EXPECT_FALSE(core::PickDialogOpenFlag);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_NE(dlg.txtName->text(), name); // the next name is proposed
    }
}

TEST_F(DimensionDialogsTest, EscLeavesTheDocumentAsItWasAndRecordsNothing)
{
    addElement("OLD", "PNT", 1, 2, 3);
    record();
    d().LoadPseqName("CIR1");
    frmDimPos dlg(w.get());
    dlg.txtName->setText("OLD");
    const QStringList before = names();
    recorder->queueButton(platform::vbYes); // replace OLD
    pressEsc();
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(names().size(), before.size());
    const plotwerk::PSeq& old = element("OLD");
    EXPECT_EQ(old.EleType, "PNT");
    EXPECT_EQ(std::vector<double>({old.x, old.y, old.z}), (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(recorded().join('\n').contains("InsertDimPos"));
    EXPECT_FALSE(core::PickDialogOpenFlag);
}

TEST_F(DimensionDialogsTest, TheDimensionIsBuiltOnTheSelectedEntry)
{
    record();
    d().LoadPseqName("C1");
    frmDimForm dlg(w.get());
    choose(dlg.List1, "C1");
    // The user makes another element current on the drawing meanwhile.
    d().LoadPseqName("CIR1");
    dlg.checks[0]->setChecked(true);
    releaseAt(9, 9);
    ASSERT_TRUE(dlg.OKButton_Click());
    const plotwerk::PSeq& e = element("POS_1");
    EXPECT_EQ(e.Rif, "C1");
    EXPECT_EQ(e.a, 20);
    EXPECT_NEAR(e.Item(1).w, 0.04, 1e-12);
    EXPECT_EQ(recorded().mid(recorded().size() - 4),
              (QStringList{"InsertDimForm,Start", "  InsertDimForm,Options,1,0,0,0,0,0,0",
                           "  InsertDimForm,Created,POS_1,9,9,0,0,0,1,C1", "InsertDimForm,End"}));
}

TEST_F(DimensionDialogsTest, FormOfAnEmptyCurveMovesNothing)
{
    addDeviationCurve("EMPTY", {});
    d().LoadPseqName("EMPTY");
    frmDimForm dlg(w.get());
    const std::vector<double> before{element("P1").x, element("P1").y};
    // Were a label dragged, this release would place it.
    bool released = false;
    QTimer::singleShot(0, [&] { released = true; w->Draw2D1_MouseUp1(1, 0, 80, 80); });
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_FALSE(released); // no wait began
    QCoreApplication::processEvents();
    EXPECT_FALSE(d().HasPseqName("POS_1"));
    EXPECT_EQ(std::vector<double>({element("P1").x, element("P1").y}), before);
}

TEST_F(DimensionDialogsTest, DistancesChainFromTheFirstElement)
{
    record();
    frmDimDis dlg(w.get());
    EXPECT_EQ(dlg.txtResCurve->text(), "DIS_1");
    choose(dlg.List1, "CIR1");
    dlg.List_Click(0);
    EXPECT_FALSE(dlg.Frame3->isHidden());
    dlg.optAdd[1]->setChecked(true);
    choose(dlg.List2, "CIR2");
    dlg.List_Click(1);
    dlg.OptAdd1[2]->setChecked(true);
    dlg.Option1[2]->setChecked(true);
    releaseAt(20, 30);
    ASSERT_TRUE(dlg.OKButton_Click());
    const plotwerk::PSeq& e = element("DIS_1");
    EXPECT_EQ(e.a, 10);
    EXPECT_NEAR(e.Item(1).w, 45, 1e-12);
    EXPECT_EQ(std::vector<double>({e.x, e.y, e.d, e.e}), (std::vector<double>{20, 30, 1, -1}));
    EXPECT_EQ(dlg.txtResCurve->text(), "DIS_2");
    EXPECT_EQ(dlg.List1->currentItem()->text(), "CIR1");
    EXPECT_EQ(dlg.List2->currentItem(), nullptr);
    EXPECT_EQ(recorded().mid(recorded().size() - 5),
              (QStringList{"InsertDimDis,Start", "  InsertDimDis,Options,0,0,-1", "  InsertDimDis,OptionsRad,1,-1",
                           "  InsertDimDis,Created,DIS_1,20,30,0,0,0,1,CIR1,CIR2", "InsertDimDis,End"}));

    // A point on the second side resets its radius option.
    choose(dlg.List2, "P1");
    dlg.OptAdd1[1]->setChecked(true);
    dlg.List_Click(1);
    EXPECT_TRUE(dlg.OptAdd1[0]->isChecked());
    EXPECT_TRUE(dlg.Frame4->isHidden());

    // The same element on both sides is refused.
    choose(dlg.List2, "CIR1");
    recorder->clear();
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("G26"));
    EXPECT_FALSE(d().HasPseqName("DIS_2"));
}

TEST_F(DimensionDialogsTest, TextLabelAtTheClickWithItsCommaRecordedAsABlank)
{
    useLocale("de_DE");
    record();
    {
        auto* dlg = new frmTXT(w.get());
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_TRUE(core::PickDialogOpenFlag);
        EXPECT_EQ(dlg->txtRes->text(), "TXT_1");
        dlg->txtTXT->setText("A, B");
        releaseAt(1.5, 3);
        ASSERT_TRUE(dlg->OKButton_Click());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(core::PickDialogOpenFlag); // the dialog has closed
    const plotwerk::PSeq& t = element("TXT_1");
    EXPECT_EQ(t.Rif, "A, B");
    EXPECT_EQ(std::vector<double>({t.x, t.y, t.z, t.U, t.V, t.w}), (std::vector<double>{1.5, 3, 0, 0, 0, 1}));
    EXPECT_EQ(recorded().mid(recorded().size() - 2),
              (QStringList{"InsertText,Start,1.5,3,0,0,0,1,A  B,TXT_1", "InsertText,End"}));
}

TEST_F(DimensionDialogsTest, MenuEntriesOpenTheirDialogsWithTheChosenElementsValues)
{
    addLineElement("BF1", 4, 5, 1, 0, "C1");
    const struct {
        const char* entry;
        const char* current;
        const char* dialog;
    } entries[] = {
        {"mnuDimPos", "P1", "frmDimPos"},     {"mnuDimPos", "BF1", "frmDimBF"}, {"mnuDimBF", "P1", "frmDimBF"},
        {"mnuDimFormAll", "C1", "frmDimForm"}, {"mnuDimDist", "P1", "frmDimDis"}, {"mnuConstructTXT", "P1", "frmTXT"},
        {"mnuDimAngAngle", "BF1", "frmDimAng"}, {"mnuDimAng2Lines", "BF1", "frmDimAng2"},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        d().LoadPseqName(e.current);
        w->RunEntry(e.entry);
        QDialog* open = nullptr;
        for (QDialog* dlg : w->findChildren<QDialog*>())
            if (dlg->isVisible() && QLatin1String(dlg->metaObject()->className()) == QLatin1String(e.dialog))
                open = dlg;
        ASSERT_NE(open, nullptr);
        if (auto* pos = qobject_cast<frmDimPos*>(open)) {
            // A point: polar radius 3 shown, diameter and radius hidden.
            EXPECT_EQ(pos->values[3]->text(), numtext::FileToUser("3.000"));
            EXPECT_EQ(pos->values[4]->text(), numtext::FileToUser("180.000"));
            EXPECT_TRUE(pos->checks[5]->isHidden());
        }
        open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(core::PickDialogOpenFlag); // the text dialog gave the drawing back
}

TEST_F(DimensionDialogsTest, PickingTheElementOnTheDrawing)
{
    // Position: the element nearest the click becomes the chosen one.
    d().LoadPseqName("C1");
    frmDimPos pos(w.get());
    EXPECT_FALSE(pos.OKButton->isEnabled());
    releaseAt(-3.5, 0.2);
    pos.Command1_Click();
    ASSERT_TRUE(pos.List1->currentItem());
    EXPECT_EQ(pos.List1->currentItem()->text(), "P1");
    EXPECT_TRUE(pos.OKButton->isEnabled());
    EXPECT_EQ(w->ActiveName(), "P1");

    // Distance: at the centre of CIR2 (diameter 20) the circle is 10 away and a point 3 away wins.
    frmDimDis dis(w.get());
    addElement("P2", "PNT", 53, 0, 0);
    releaseAt(50, 0);
    dis.Command_Click(1);
    EXPECT_EQ(dis.List2->currentItem(), nullptr); // P2 came after the lists were filled
    frmDimDis later(w.get());
    releaseAt(50, 0);
    later.Command_Click(1);
    ASSERT_TRUE(later.List2->currentItem());
    EXPECT_EQ(later.List2->currentItem()->text(), "P2");
    // on the circumference the circle is chosen; with every snap box clear nothing is
    releaseAt(60, 0);
    later.Command_Click(0);
    ASSERT_TRUE(later.List1->currentItem());
    EXPECT_EQ(later.List1->currentItem()->text(), "CIR2");
    EXPECT_FALSE(later.Frame3->isHidden());
    for (QCheckBox* box : later.Check1)
        box->setChecked(false);
    later.List2->setCurrentItem(nullptr);
    releaseAt(53, 0);
    later.Command_Click(1);
    EXPECT_EQ(later.List2->currentItem(), nullptr);
}
