// The appearance and tolerance panels: what they show per element type, that an edit is
// written and recorded once when committed, and the numbers they accept.
#include "WindowTest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

class PanelsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        addCurve("CRV_1", {{0, 0, 0}, {10, 0, 0}});
        d().LoadPseqName("CRV_1");
        d().SetDoubleProp("Amp", 20);
        d().SetDoubleProp("UT", 0.02);
        d().SetDoubleProp("LT", -0.02);
        d().SetIntProp("NumberingShowEach", 5);
        d().SetBoolProp("ShowPoints", true);
        w->ActiveName() = "CRV_1";
        w->List_UpDate();
    }
    // Types text into a box and commits it with Enter.
    void type(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    int blocks(const QString& name) const
    {
        return static_cast<int>(recorded().filter(QRegularExpression("^" + name + ",Start")).size());
    }
};

TEST_F(PanelsTest, CurveShowsBothPanelsWithItsValues)
{
    EXPECT_TRUE(w->frameProperties->isVisible());
    EXPECT_TRUE(w->frameDevTols->isVisible());
    EXPECT_TRUE(w->chkShowPoints->isChecked());
    EXPECT_FALSE(w->chkConnectPoints->isChecked());
    EXPECT_EQ(w->txtNumbering->text(), "5");
    EXPECT_EQ(w->txtAmp->text(), "20");
    EXPECT_EQ(w->txtUT->text(), "0.02");
    EXPECT_EQ(w->txtLT->text(), "-0.02");
}

TEST_F(PanelsTest, OtherTypesShowTheirFramesAndDimensionsTheirCaptions)
{
    addElement("LIN_1", "LIN", 0, 0);
    d().LoadPseqName("LIN_1");
    d().SetDoubleProp("Amp", 7);
    w->SetCurveFlags("LIN_1");
    EXPECT_FALSE(w->frameProperties->isVisible());
    EXPECT_FALSE(w->frameDevTols->isVisible());
    EXPECT_EQ(w->txtAmp->text(), "7"); // loaded all the same
    addElement("DIM_1", "DIM", 0, 0);
    w->SetCurveFlags("DIM_1");
    EXPECT_TRUE(w->frameProperties->isVisible());
    EXPECT_FALSE(w->frameDevTols->isVisible());
    EXPECT_EQ(w->chkShowPoints->text(), "Show name");
    EXPECT_EQ(w->chkConnectPoints->text(), "Check tolerance");
    EXPECT_FALSE(w->chkShowVectors->isVisible());
    EXPECT_FALSE(w->txtNumbering->isVisible());
    w->SetCurveFlags("CRV_1");
    EXPECT_EQ(w->chkShowPoints->text(), "Show points");
    EXPECT_TRUE(w->chkShowVectors->isVisible());
    // a hidden element: both frames hidden
    d().LoadPseqName("CRV_1");
    d().SetBoolProp("Visible", false);
    w->SetCurveFlags("CRV_1");
    EXPECT_FALSE(w->chkVisible->isChecked());
    EXPECT_FALSE(w->frameProperties->isVisible());
}

TEST_F(PanelsTest, TypedNumberIsWrittenAndRecordedOncePerCommit)
{
    record();
    type(w->txtAmp, "0.05");
    EXPECT_EQ(blocks("ShowOptions"), 1);
    d().LoadPseqName("CRV_1");
    EXPECT_DOUBLE_EQ(d().GetDoubleProp("Amp"), 0.05);
    EXPECT_EQ(recorded(),
              (QStringList{"ShowOptions,Start,CRV_1", "  ShowOptions,Visible,1", "  ShowOptions,Appearance,1,0,0,0,5,0",
                           "  ShowOptions,Dev&Tols,0.05,0,0,0.02,-0.02,0,0,0", "ShowOptions,End,1"}));
    // leaving a field without a change records nothing
    w->txtUT->setFocus();
    w->txtLT->setFocus();
    EXPECT_EQ(blocks("ShowOptions"), 1);
    // a click on a box is one change
    QTest::mouseClick(w->chkShowDev, Qt::LeftButton, {}, QPoint(5, w->chkShowDev->height() / 2));
    EXPECT_EQ(blocks("ShowOptions"), 2);
    d().LoadPseqName("CRV_1");
    EXPECT_TRUE(d().GetBoolProp("ShowDev"));
}

TEST_F(PanelsTest, TextThatIsNoNumberLeavesThePropertyAndIsRecordedAsTyped)
{
    record();
    type(w->txtUT, "abc");
    d().LoadPseqName("CRV_1");
    EXPECT_DOUBLE_EQ(d().GetDoubleProp("UT"), 0.02);
    EXPECT_TRUE(recorded().join('\n').contains("Dev&Tols,20,0,0,abc,-0.02"));
}

TEST_F(PanelsTest, NumberingStepRoundsHalvesToEven)
{
    const struct {
        const char* text;
        int each;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"7", 7}, {"x", 7}, {"99999999999", 7}};
    for (const auto& c : cases) {
        w->txtNumbering->setText(c.text);
        w->UpDateCurveFlags("CRV_1", false);
        d().LoadPseqName("CRV_1");
        EXPECT_EQ(d().GetIntProp("NumberingShowEach"), c.each) << c.text;
    }
}

TEST_F(PanelsTest, GetOnlyWritesIntoTheCurrentElementEvenWhileLoading)
{
    addCurve("NEW", {{0, 0, 0}, {1, 1, 0}});
    d().LoadPseqName("NEW");
    record();
    w->JD() = true;
    w->UpDateCurveFlags("", true);
    w->JD() = false;
    d().LoadPseqName("NEW");
    EXPECT_DOUBLE_EQ(d().GetDoubleProp("Amp"), 20);
    EXPECT_EQ(recorded().front(), "ShowOptions,Start");
    // with GetOnly false nothing happens while loading
    w->JD() = true;
    w->txtAmp->setText("3");
    w->UpDateCurveFlags("CRV_1", false);
    w->JD() = false;
    d().LoadPseqName("CRV_1");
    EXPECT_DOUBLE_EQ(d().GetDoubleProp("Amp"), 20);
}

TEST_F(PanelsTest, InqSetReadsTheFlags)
{
    bool sp, cp, sv, num, st, ug, sd, cd, hd, cl;
    int each = 0;
    double amp, ut, lt;
    w->InqSet("CRV_1", sp, cp, sv, num, each, amp, st, ug, ut, lt, sd, cd, hd, cl);
    EXPECT_TRUE(sp);
    EXPECT_FALSE(cp);
    EXPECT_EQ(each, 5);
    EXPECT_DOUBLE_EQ(amp, 20);
    EXPECT_DOUBLE_EQ(lt, -0.02);
}

TEST_F(PanelsTest, SetAllDimsGivesVisibleDimensionsTheTwoFlags)
{
    addElement("DIM_1", "DIM", 0, 0);
    addElement("DIM_2", "DIM", 0, 0);
    addElement("DIM_3", "DIM", 0, 0);
    d().LoadPseqName("DIM_3");
    d().SetBoolProp("Visible", false);
    w->SetCurveFlags("DIM_1");
    w->chkShowPoints->setChecked(true);
    w->chkConnectPoints->setChecked(true);
    record();
    w->mnuScreenSetAllDims_Click();
    for (const char* n : {"DIM_1", "DIM_2"}) {
        d().LoadPseqName(n);
        EXPECT_TRUE(d().GetBoolProp("ShowPoints") && d().GetBoolProp("ConnectPoints")) << n;
    }
    d().LoadPseqName("DIM_3");
    EXPECT_FALSE(d().GetBoolProp("ConnectPoints"));
    d().LoadPseqName("CRV_1");
    EXPECT_FALSE(d().GetBoolProp("ConnectPoints"));
    EXPECT_EQ(recorded(), (QStringList{"SetAllDims,Start,DIM_1", "SetAllDims,End"}));
    // the current element is no dimension: nothing happens
    w->mnuScreenSetAllDims_Click();
    EXPECT_EQ(recorded().size(), 2);
}
