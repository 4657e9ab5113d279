// The probe configuration manager and editor, and the separation dialog, driven through their
// controls as a user would: choosing, copying, deleting, the predefined layouts, and what the
// current configuration is after OK and Cancel.
#include "ProbeTest.h"

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "measuring/probe/frmPRBMain.h"
#include "measuring/probe/frmPRBNew.h"
#include "measuring/probe/frmSeparateOnTip.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

class ProbeDialogTest : public ProbeTest {
protected:
    // Runs `open`, which opens the editor modally; `act` works the editor and closes it.
    void withEditor(const std::function<void()>& open, const std::function<void(frmPRBNew&)>& act)
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* e = dynamic_cast<frmPRBNew*>(QApplication::activeModalWidget());
            ASSERT_NE(e, nullptr);
            reached = true;
            act(*e);
            if (e->isVisible())
                e->reject();
        });
        open();
        EXPECT_TRUE(reached);
    }
    static QStringList listed(const QListWidget& list)
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text();
        return out;
    }
};

TEST_F(ProbeDialogTest, TheManagerMakesItsFolderAndSelectsTheCurrentOneWithoutCase)
{
    QDir(probe::ConfigurationFolder()).removeRecursively();
    {
        frmPRBMain m;
        EXPECT_TRUE(QDir(probe::ConfigurationFolder()).exists());
        EXPECT_EQ(m.File1->count(), 0);
    }
    saveConfiguration(star(3), "A.prbcfg");
    saveConfiguration(star(5), "B.prbcfg");
    probe::SetCurrentConfiguration("b.PRBCFG");
    frmPRBMain m;
    EXPECT_EQ(listed(*m.File1), (QStringList{"A.prbcfg", "B.prbcfg"}));
    EXPECT_EQ(m.SelectedName(), "B.prbcfg");
    EXPECT_EQ(m.Preview().CountTips(), 5);
    m.File1->setCurrentRow(0);
    EXPECT_EQ(m.Preview().CountTips(), 3);
    m.OKButton->click();
    EXPECT_EQ(probe::CurrentConfiguration(), "A.prbcfg");
}

TEST_F(ProbeDialogTest, CancelKeepsTheChoiceButAnEditorSaveIsCurrent)
{
    saveConfiguration(star(3), "A.prbcfg");
    probe::SetCurrentConfiguration("A.prbcfg");
    {
        frmPRBMain m;
        m.File1->setCurrentRow(0);
        m.CancelButton->click();
    }
    EXPECT_EQ(probe::CurrentConfiguration(), "A.prbcfg");
    frmPRBMain m;
    withEditor([&] { m.cmdNew->click(); },
               [](frmPRBNew& e) {
                   EXPECT_TRUE(e.txtName->isEnabled());
                   EXPECT_EQ(e.Configuration().CountTips(), 0);
                   e.txtD->setText("2.5");
                   e.cmdCreate[3]->click();
                   e.txtName->setText("C");
                   e.OKButton->click();
               });
    m.CancelButton->click();
    EXPECT_EQ(probe::CurrentConfiguration(), "C.prbcfg");
    EXPECT_EQ(listed(*m.File1), (QStringList{"A.prbcfg", "C.prbcfg"}));
    clsPRBCFG c;
    ASSERT_TRUE(c.Load(probe::ConfigurationFolder() + "C.prbcfg"));
    ASSERT_EQ(c.CountTips(), 4);
    const double want[4][2] = {{50, 0}, {0, 50}, {-50, 0}, {0, -50}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(c.Tip(k).ID, QStringLiteral("TIP%1").arg(k));
        EXPECT_NEAR(c.Tip(k).xc, want[k - 1][0], 1e-6);
        EXPECT_NEAR(c.Tip(k).yc, want[k - 1][1], 1e-6);
        EXPECT_EQ(c.Tip(k).d, 2.5);
        EXPECT_EQ(c.Tip(k).snt, "MT5");
        EXPECT_EQ(c.Tip(k).uc, 0);
    }
}

TEST_F(ProbeDialogTest, CopyAndDeleteAskFirstAndRefuseBadNames)
{
    saveConfiguration(star(3), "A.prbcfg");
    saveConfiguration(star(6), "X.prbcfg");
    frmPRBMain m;
    m.File1->setCurrentRow(0);
    struct Case {
        const char* answer;
        int replaceButton;      // answer to "Replace ... ?", 0 when it must not be asked
        const char* expectFile; // a file the folder must then hold with three tips, or ""
        const char* says;       // part of the message shown, or ""
    };
    const Case cases[] = {
        {"Y", 0, "Y.prbcfg", ""},
        {"Z.prbcfg", 0, "Z.prbcfg.prbcfg", ""},
        {"X", platform::vbNo, "", "Replace X.prbcfg"},
        {"a/b", 0, "", "may not hold"},
        {"..", 0, "", "may not hold"},
        {"  ", 0, "", "No name"},
        {"A", 0, "", "onto itself"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        m.File1->setCurrentRow(m.File1->row(m.File1->findItems("A.prbcfg", Qt::MatchExactly).first()));
        boxes.queueInput(QString::fromLatin1(c.answer));
        if (c.replaceButton)
            boxes.queueButton(c.replaceButton);
        m.cmdCopy->click();
        EXPECT_EQ(boxes.shown().size(), 1 + (c.replaceButton || *c.says ? 1 : 0)) << c.answer;
        if (*c.expectFile) {
            clsPRBCFG copy;
            EXPECT_TRUE(copy.Load(probe::ConfigurationFolder() + c.expectFile)) << c.answer;
            EXPECT_EQ(copy.CountTips(), 3) << c.answer;
        }
        if (*c.says) {
            bool said = false;
            for (const auto& r : boxes.shown())
                said = said || r.prompt.contains(QString::fromLatin1(c.says));
            EXPECT_TRUE(said) << c.answer;
        }
    }
    clsPRBCFG x;
    ASSERT_TRUE(x.Load(probe::ConfigurationFolder() + "X.prbcfg"));
    EXPECT_EQ(x.CountTips(), 6); // "No" left it
    EXPECT_FALSE(QFile::exists(probe::ConfigurationFolder() + "a/b.prbcfg"));

    m.File1->setCurrentRow(m.File1->row(m.File1->findItems("X.prbcfg", Qt::MatchExactly).first()));
    boxes.queueButton(platform::vbNo);
    m.cmdDelete->click();
    EXPECT_EQ(boxes.lastPrompt(), "Delete X.prbcfg ?");
    EXPECT_TRUE(QFile::exists(probe::ConfigurationFolder() + "X.prbcfg"));
    boxes.queueButton(platform::vbYes);
    m.cmdDelete->click();
    EXPECT_FALSE(QFile::exists(probe::ConfigurationFolder() + "X.prbcfg"));
    EXPECT_FALSE(listed(*m.File1).contains("X.prbcfg"));
}

TEST_F(ProbeDialogTest, TheEditorRotatesSetsDiametersAndRewritesItsOwnFile)
{
    saveConfiguration(star(4), "E.prbcfg");
    frmPRBMain m;
    m.File1->setCurrentRow(0);
    withEditor([&] { m.cmdEdit->click(); },
               [](frmPRBNew& e) {
                   EXPECT_FALSE(e.txtName->isEnabled());
                   EXPECT_EQ(e.txtName->text(), "E");
                   ASSERT_EQ(e.List1->count(), 4);
                   e.txtRotate->setText("45");
                   e.cmdRotate->click();
                   EXPECT_EQ(e.List1->selectedItems().size(), 0);
                   e.chkSetForAll->setChecked(false);
                   e.List1->setCurrentRow(1);
                   e.txtD->setText("1.5*2");
                   e.cmdSetDiam->click();
                   e.OKButton->click();
               });
    clsPRBCFG c;
    ASSERT_TRUE(c.Load(probe::ConfigurationFolder() + "E.prbcfg"));
    EXPECT_NEAR(c.Tip(1).xc, 35.3553390593, 1e-6);
    EXPECT_NEAR(c.Tip(1).yc, 35.3553390593, 1e-6);
    EXPECT_EQ(c.Tip(1).d, 3);
    EXPECT_EQ(c.Tip(2).d, 3.0 /* 1.5*2 */);
    EXPECT_EQ(probe::CurrentConfiguration(), "E.prbcfg");
    EXPECT_EQ(m.EditName, "E.prbcfg");

    // No name: a warning, the editor stays open; then Cancel saves nothing.
    withEditor([&] { m.cmdNew->click(); },
               [this](frmPRBNew& e) {
                   e.cmdCreate[2]->click();
                   e.OKButton->click();
                   EXPECT_EQ(boxes.lastPrompt(), "No name for the configuration!");
                   EXPECT_TRUE(e.isVisible());
               });
    EXPECT_EQ(m.File1->count(), 1);
}

TEST_F(ProbeDialogTest, TheBoxForAllTipsSaysSoAndSetsEveryTip)
{
    saveConfiguration(star(4), "A.prbcfg");
    frmPRBMain m;
    m.File1->setCurrentRow(0);
    withEditor([&] { m.cmdEdit->click(); },
               [](frmPRBNew& e) {
                   EXPECT_EQ(e.chkSetForAll->text(), "Set diameter for all tips");
                   EXPECT_TRUE(e.chkSetForAll->isChecked());
                   e.txtD->setText("4");
                   e.cmdSetDiam->click();
                   e.OKButton->click();
               });
    clsPRBCFG c;
    ASSERT_TRUE(c.Load(probe::ConfigurationFolder() + "A.prbcfg"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(c.Tip(k).d, 4) << "tip " << k;
}

TEST_F(ProbeDialogTest, TheEditorRefusesADiameterNoTipCanTake)
{
    QString editName;
    frmPRBNew e(editName);
    e.txtD->setText("3");
    e.cmdCreate[3]->click();
    ASSERT_EQ(e.Configuration().CountTips(), 4);
    for (const char* typed : {"1e300", "-2", "abc"}) {
        boxes.clear();
        e.txtD->setText(typed);
        e.cmdSetDiam->click();
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("The diameter \"%1\" is ").arg(typed)))
            << boxes.lastPrompt().toStdString();
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(e.Configuration().Tip(k).d, 3) << typed;
    }
    e.cmdCreate[4]->click();
    EXPECT_EQ(e.Configuration().CountTips(), 4) << "no new star with the refused diameter";
}

TEST_F(ProbeDialogTest, AConfigurationThatDoesNotReadWholeIsNotOpenedForEditing)
{
    writeConfiguration("Bad.prbcfg", "$TipStart\r\nX=1\r\n$TipEnd\r\n$TipStart\r\nX=oops\r\n$TipEnd\r\n");
    const QByteArray before = readFile(probe::ConfigurationFolder() + "Bad.prbcfg");
    QString editName = "Bad.prbcfg";
    frmPRBNew e(editName);
    EXPECT_FALSE(e.Loaded());
    EXPECT_TRUE(boxes.lastPrompt().contains("cannot be read whole"));
    frmPRBMain m;
    m.File1->setCurrentRow(0);
    m.cmdEdit->click(); // returns at once: no editor to close
    EXPECT_EQ(readFile(probe::ConfigurationFolder() + "Bad.prbcfg"), before);
}

// The dialog refused every plane but XY, and Internal, chosen while polar selection showed it, was
// still read in vector selection where it is hidden: the tips facing away from the points.
TEST_F(ProbeDialogTest, TheSeparationDialogRunsOnTheCurrentCurveInTheWorkPlane)
{
    saveConfiguration(star(4), "S.prbcfg");
    probe::SetCurrentConfiguration("S.prbcfg");
    d.InitPSeq();
    d.LoadLine(0, 0, 0, -1, 0, 0, 0, 0, 0);
    d.LoadLine(0, 0, 0, 0, -1, 0, 0, 0, 0);
    d.SetStringProp("EleType", "CRV");
    d.SavePseq("C");
    d.LoadPseqName("C");

    frmSeparateOnTip dialog;
    EXPECT_EQ(dialog.Configuration().CfgName, "S.prbcfg");
    EXPECT_TRUE(dialog.Option1[1]->isChecked());
    EXPECT_EQ(dialog.txtDelay->text(), "0");
    dialog.Option1[0]->setChecked(true);
    dialog.Combo1->setCurrentIndex(1);
    EXPECT_TRUE(dialog.Option1[0]->isHidden());
    // Normals along -X and -Y go to the tips facing against them, at +X (TIP1) and +Y (TIP2),
    // whatever the hidden choice says.
    EXPECT_EQ(dialog.OKButton_Click(), 2);
    EXPECT_EQ(main.active, "C_S2&TIP2");
    EXPECT_TRUE(d.HasPseqName("C_S1&TIP1"));

    // In YZ the tips along X face no direction of the plane: the first normal, with nothing in
    // Y or Z, goes to the tip at -Y as a direction at 0 degrees does, the second to TIP2.
    core::CurrentWorkPlane = "YZ";
    d.LoadPseqName("C");
    frmSeparateOnTip inYZ;
    inYZ.Combo1->setCurrentIndex(1);
    EXPECT_EQ(inYZ.OKButton_Click(), 2);
    EXPECT_TRUE(d.HasPseqName("C_S1&TIP4"));
    EXPECT_EQ(main.active, "C_S2&TIP2");
    core::CurrentWorkPlane = "XY";

    // A configuration that no longer reads: a message, nothing added.
    writeConfiguration("S.prbcfg", "$TipStart\r\nD=x\r\n");
    const int count = d.CountPSeq();
    d.LoadPseqName("C");
    frmSeparateOnTip again;
    EXPECT_EQ(again.OKButton_Click(), 0);
    EXPECT_TRUE(boxes.lastPrompt().contains("No probe configuration")) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(d.CountPSeq(), count);
}
