// The appearance and tolerance panels: what they show per element type, that an edit is
// written and recorded once when committed, and the numbers they accept.
#include "WindowTest.h"

#include "fit/ElementFit.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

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

// A circle or line fitted to points shows its values when picked in the tree, as one typed in
// does: it used to show nothing but "CIR_1 (0 points)" in the status bar.
TEST_F(PanelsTest, FittedAndTheoreticalCirclesAndLinesShowTheirValues)
{
    // The engine from a private folder, so its log stays in this test's folder.
    const QString bin = workDir() + "/bin";
    QDir().mkpath(bin);
    ASSERT_TRUE(QFile::copy(programFile("curve"), bin + "/curve"));
    QFile::setPermissions(bin + "/curve", QFile::permissions(bin + "/curve") | QFile::ExeOwner);
    const QString keepFolder = core::ProgramFolder;
    core::ProgramFolder = bin + '/';
    core::CurrentWorkPlane = QStringLiteral("XY");

    // Three points on the circle about (1, 2) of diameter 10; two on the line 4x = 3y.
    addElement("P1", "PNT", 6, 2);
    addElement("P2", "PNT", 1, 7);
    addElement("P3", "PNT", -4, 2);
    addElement("Q1", "PNT", 0, 0);
    addElement("Q2", "PNT", 3, 4);
    ASSERT_TRUE(fit::CircleThroughElements({"P1", "P2", "P3"}, "CIR_FIT", "XY")) << recorder->lastPrompt().toStdString();
    ASSERT_TRUE(fit::LineThroughElements({"Q1", "Q2"}, "LIN_FIT", "XY")) << recorder->lastPrompt().toStdString();
    core::ProgramFolder = keepFolder;
    // As the theoretical circle and line dialogs store them.
    addElement("CIR_TEO", "CIR", 1, 2, 0, 10);
    d().LoadPseqName("CIR_TEO");
    d().SetDoubleProp("W", 1);
    addElement("LIN_TEO", "LIN", 1.5, 2);
    d().LoadPseqName("LIN_TEO");
    d().SetDoubleProp("U", 0.6);
    d().SetDoubleProp("V", 0.8);
    w->List_UpDate();

    const auto pick = [this](const QString& name) {
        const auto found = w->TreeView1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return QStringList{"no node " + name};
        w->TreeView1_NodeClick(found.front());
        EXPECT_EQ(w->frameValues->isVisible(), !w->lblValues->text().isEmpty()) << name.toStdString();
        return w->lblValues->text().split('\n');
    };
    const QStringList circle{"X 1.000", "Y 2.000", "Z 0.000", "D 10.000"};
    EXPECT_EQ(pick("CIR_TEO"), circle);
    EXPECT_EQ(pick("CIR_FIT"), circle);
    EXPECT_TRUE(w->frameValues->isVisible());
    EXPECT_FALSE(w->frameProperties->isVisible());

    EXPECT_EQ(pick("LIN_TEO"), (QStringList{"X 1.500", "Y 2.000", "Z 0.000", "U 0.600000", "V 0.800000", "W 0.000000"}));
    // The fitted line: a point on 4x = 3y and the unit direction, in either sense.
    const QStringList fitted = pick("LIN_FIT");
    ASSERT_EQ(fitted.size(), 6) << fitted.join(" | ").toStdString();
    const auto value = [&fitted](int i) { return fitted[i].mid(2).toDouble(); };
    EXPECT_NEAR(4 * value(0) - 3 * value(1), 0, 2e-3) << fitted.join(" | ").toStdString();
    EXPECT_NEAR(std::abs(value(3)), 0.6, 1e-6);
    EXPECT_NEAR(std::abs(value(4)), 0.8, 1e-6);
    EXPECT_GT(value(3) * value(4), 0);

    EXPECT_EQ(pick("P2"), (QStringList{"X 1.000", "Y 7.000", "Z 0.000"}));
    // A curve shows its panels instead; no element current shows nothing.
    pick("CRV_1");
    EXPECT_FALSE(w->frameValues->isVisible());
    EXPECT_TRUE(w->frameProperties->isVisible());
    pick("CIR_FIT");
    w->ShowNoElement();
    EXPECT_FALSE(w->frameValues->isVisible());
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
    // Recorded on the element it was written into: a block without a name stopped a replay.
    EXPECT_EQ(recorded().front(), "ShowOptions,Start,NEW");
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
