// The axis setup dialog: what it shows at opening, the boxes that act at once, Apply with
// numbers, letters and amplifications, and the blocks it records when a change takes effect.
#include "WindowTest.h"

#include "window/frmAxisSetup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class AxisSetupTest : public WindowTest {
protected:
    frmAxisSetup* open()
    {
        w->RunEntry("mnuScreenAxis");
        return w->AxisDialog();
    }
    // A real click on the box's mark.
    static void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
};

TEST_F(AxisSetupTest, OpensWithTheSettingsAndChangesNothing)
{
    record();
    frmAxisSetup* a = open();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->chkShowAxis->isChecked());
    EXPECT_TRUE(a->chkAutoAxis->isChecked());
    EXPECT_FALSE(a->chkShowGrid->isChecked());
    EXPECT_FALSE(a->Frame2->isVisible());
    EXPECT_EQ(QStringList({a->txtXori->text(), a->txtYOri->text(), a->txtXDiv->text(), a->txtYDiv->text(),
                           a->txtYamp->text()}),
              (QStringList{"0", "0", "10", "10", "1"}));
    EXPECT_EQ(a->labYAmp->text(), "Y Factor:");
    EXPECT_EQ(a->windowTitle(), w->GetText("AXIS"));
    EXPECT_TRUE(recorded().isEmpty());
    // opening again brings the same dialog forward
    EXPECT_EQ(open(), a);
}

TEST_F(AxisSetupTest, BoxesActAtOnceAndApplyTakesTheFields)
{
    record();
    frmAxisSetup* a = open();
    click(a->chkAutoAxis);
    EXPECT_FALSE(core::AutoAxis);
    EXPECT_TRUE(a->Frame2->isVisible());
    a->txtXori->setText("5");
    a->txtXDiv->setText("abc");
    a->txtYamp->setText("2*1");
    EXPECT_EQ(core::AxisXOri, 0); // nothing until Apply
    QTest::mouseClick(a->OKButton, Qt::LeftButton);
    EXPECT_EQ(core::AxisXOri, 5);
    EXPECT_EQ(core::AxisXDiv, 10);
    EXPECT_EQ(a->txtXDiv->text(), "10");
    EXPECT_EQ(core::YAmp, 2);
    EXPECT_EQ(recorded(), (QStringList{"AxisSetup,Start", "  AxisSetup,AutoAxis,0", "AxisSetup,End", "AxisSetup,Start",
                                       "  AxisSetup,AxisXOri,5", "  AxisSetup,AxisYOri,0", "  AxisSetup,AxisYDiv,10",
                                       "  AxisSetup,YAmp,2*1", "AxisSetup,End"}));

    for (const char* bad : {"0", "-2", "1+"}) {
        a->txtYamp->setText(bad);
        a->OKButton_Click();
        EXPECT_EQ(core::YAmp, 2) << bad;
        EXPECT_EQ(a->txtYamp->text(), "2") << bad;
    }

    // the axes box hides the other boxes and the fields, and brings back what applies
    click(a->chkShowAxis);
    EXPECT_FALSE(core::ShowAxis);
    EXPECT_FALSE(a->chkShowGrid->isVisible());
    EXPECT_FALSE(a->Frame2->isVisible());
    click(a->chkShowAxis);
    EXPECT_TRUE(a->chkAutoAxis->isVisible());
    EXPECT_TRUE(a->Frame2->isVisible());
}

TEST_F(AxisSetupTest, OtherCommandsRecordedWhileItIsOpenKeepTheirBlocks)
{
    record();
    frmAxisSetup* a = open();
    click(a->chkShowGrid);
    w->RunEntry("mnuScreenZoomP");
    a->close();
    EXPECT_EQ(recorded(), (QStringList{"AxisSetup,Start", "  AxisSetup,ShowGrid,1", "AxisSetup,End", "ZoomInOut,Start,0.9",
                                       "ZoomInOut,End"}));
}

TEST_F(AxisSetupTest, TheAmplificationLabelFollowsThePlaneAtOpening)
{
    useLocale("de_DE");
    core::CurrentWorkPlane = "YZ";
    core::AxisXDiv = 2.5;
    frmAxisSetup* a = open();
    EXPECT_EQ(a->labYAmp->text(), "Z Factor:");
    EXPECT_EQ(a->txtXDiv->text(), "2,5");
    a->txtYDiv->setText("0,5");
    record();
    a->OKButton_Click();
    EXPECT_EQ(core::AxisYDiv, 0.5);
    EXPECT_TRUE(recorded().contains("  AxisSetup,AxisYDiv,0.5"));
}

// Division steps of 0 or below were taken and left the axes without divisions: each refused
// field shows the setting again and one message names them; the fields that read are taken.
TEST_F(AxisSetupTest, DivisionsOfZeroOrBelowAreRefusedWithAMessage)
{
    frmAxisSetup* a = open();
    click(a->chkAutoAxis);
    recorder->clear();
    a->txtXori->setText("3");
    a->txtXDiv->setText("0");
    a->txtYDiv->setText("-5");
    a->txtYamp->setText("NOPE.X");
    a->OKButton_Click();
    EXPECT_EQ(core::AxisXOri, 3);
    EXPECT_EQ(core::AxisXDiv, 10);
    EXPECT_EQ(core::AxisYDiv, 10);
    EXPECT_EQ(core::YAmp, 1);
    EXPECT_EQ(QStringList({a->txtXDiv->text(), a->txtYDiv->text(), a->txtYamp->text()}), (QStringList{"10", "10", "1"}));
    ASSERT_EQ(recorder->shown().size(), 1);
    const QString told = recorder->shown()[0].prompt;
    EXPECT_TRUE(told.contains(QLatin1String("Not valid value for Divisions in X: \"0\"!"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("\"-5\""))) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("\"NOPE.X\""))) << told.toStdString();

    recorder->clear();
    a->txtXDiv->setText("0.5");
    a->OKButton_Click();
    EXPECT_EQ(core::AxisXDiv, 0.5);
    EXPECT_TRUE(recorder->shown().isEmpty());
}
