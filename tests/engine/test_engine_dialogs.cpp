// The engine dialogs offscreen: what they propose and show at opening, what OK refuses, the
// macro blocks they record, and a few real clicks through to the engine.
#include "EngineTest.h"

#include "engine/CurveOptionsPanel.h"
#include "engine/DialogSupport.h"
#include "engine/frmACNO.h"
#include "engine/frmADJCYL.h"
#include "engine/frmBFIT2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"
#include "engine/frmRCORHelix.h"
#include "platform/settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

class DialogTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        main.texts.insert(QStringLiteral("CALCC"), QStringLiteral("Normals of %"));
    }
    void record()
    {
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
    }
    QStringList recorded() const { return main.recordedLines(); }
    static QString setting(const char* key)
    {
        return platform::GetSetting(QStringLiteral("Quenby"), QStringLiteral("Defaults"), QLatin1String(key));
    }
};

TEST_F(DialogTest, NormalsDialogProposesShowsAndRefuses)
{
    for (const char* n : {"CRV_1", "CRV_2", "CRV_3", "CRV_4"})
        addCircle(QLatin1String(n), 8, 1);
    addCurve(QStringLiteral("TWO"), 2, [](int k, double& x, double&, double&) { x = k; }, true);
    d.LoadPseqName(QStringLiteral("TWO"));
    frmCalcVectors dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Normals of TWO"));
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("CRV_5"));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("TWO")) << "the proposal leaves the current element";
    EXPECT_TRUE(dlg.options->optClosed[0]->isChecked());
    EXPECT_FALSE(dlg.options->Frame5->isHidden());
    EXPECT_TRUE(dlg.options->Frame6->isHidden());
    EXPECT_EQ(dlg.options->image4Picture, 1109);
    dlg.options->optClosed[1]->click();
    EXPECT_TRUE(dlg.options->Frame5->isHidden());
    EXPECT_FALSE(dlg.options->Frame6->isHidden());
    EXPECT_EQ(dlg.options->image4Picture, 1108);
    dlg.options->optMaterial[1]->click();
    EXPECT_EQ(dlg.options->image2Picture, 1105);

    dlg.OKButton->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The initial curve must have more than 2 points!"));
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(dlg.result(), 0) << "the dialog stays open";
    EXPECT_EQ(d.CountPSeq(), 5);
}

TEST_F(DialogTest, NormalsDialogRecordsAndRunsTheWorker)
{
    addCurve(QStringLiteral("crv_1"), 3, [](int k, double& x, double& y, double&) { x = k; y = k * k; });
    d.LoadPseqName(QStringLiteral("crv_1"));
    frmCalcVectors dlg;
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("CRV_1")) << "names compare with case";
    EXPECT_TRUE(dlg.options->optClosed[1]->isChecked());
    dlg.txtThreshold->setEditText(QStringLiteral("abc"));
    dlg.txtIntermediate->setEditText(QStringLiteral("2"));
    record();
    dlg.OKButton->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(recorded(), (QStringList{QStringLiteral("Calc2D|Start|crv_1|CRV_1|N|0|2|N|Y|L"), QStringLiteral("Calc2D|End")}));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("CRV_1")));
    EXPECT_EQ(d.CountLines(), 7) << "two points inserted between neighbours";
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ShowVectors")));
    EXPECT_EQ(main.listUpdates, 1);
}

TEST_F(DialogTest, RadiusDialogHalvesStoresAndRecordsWithAPoint)
{
    useLocale(QStringLiteral("de_DE"));
    platform::SaveSetting(QStringLiteral("Quenby"), QStringLiteral("Defaults"), QStringLiteral("RadCorValue"), QStringLiteral("abc"));
    addCircle(QStringLiteral("C"), 36, 10);
    d.LoadPseqName(QStringLiteral("C"));
    frmRCOR2D dlg;
    EXPECT_TRUE(dlg.txtRad->text().isEmpty()) << "a stored text that is no number is not shown";
    EXPECT_EQ(dlg.options->image3Picture, 1110);
    EXPECT_EQ(dlg.options->image2Picture, 1113);
    dlg.Command2->click();
    EXPECT_TRUE(dlg.txtRad->text().isEmpty());
    dlg.txtRad->setText(QStringLiteral("0,5"));
    dlg.Command2->click();
    EXPECT_EQ(dlg.txtRad->text(), QStringLiteral("0,25"));
    dlg.Command1->click();
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("C"));
    record();
    dlg.OKButton->click();
    EXPECT_EQ(recorded(), (QStringList{QStringLiteral("WorkPlane|Start|XY"), QStringLiteral("WorkPlane|End"),
                                       QStringLiteral("RadCor2D|Start|C|C|Y|N|0.25|Y|L"), QStringLiteral("RadCor2D|End")}));
    EXPECT_EQ(setting("RadCorValue"), QStringLiteral("0,25"));
    for (const auto& p : points(QStringLiteral("C")))
        EXPECT_NEAR(std::hypot(p.x, p.y), 10.25, 2e-5);
    frmRCOR2D again;
    EXPECT_EQ(again.txtRad->text(), QStringLiteral("0,25"));
}

TEST_F(DialogTest, RadiusDialogTestsThePointCountFirst)
{
    addCurve(QStringLiteral("TWO"), 2, [](int k, double& x, double&, double&) { x = k; });
    d.LoadPseqName(QStringLiteral("TWO"));
    frmRCOR2D dlg;
    dlg.txtRad->setText(QStringLiteral("x"));
    dlg.OKButton->click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The initial curve must have more than 2 points!"));
}

TEST_F(DialogTest, ComparisonDialogListsNominalsAndKeepsItsSettings)
{
    addCircle(QStringLiteral("MEA"), 60, 10.01);
    addPoint(QStringLiteral("P1"));
    addCircle(QStringLiteral("NOM"), 60, 10);
    d.LoadPseqName(QStringLiteral("MEA"));
    {
        frmACNO dlg;
        ASSERT_EQ(dlg.comboNomCurve->count(), 1);
        EXPECT_EQ(dlg.comboNomCurve->item(0)->text(), QStringLiteral("NOM"));
        EXPECT_TRUE(dlg.advanced->isHidden());
        dlg.OKButton->click();
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Select the nominal curve please!"));

        dlg.comboNomCurve->setCurrentRow(0);
        dlg.comboNomCurve_Click();
        EXPECT_EQ(main.active, QStringLiteral("NOM"));
        EXPECT_EQ(main.curveFlags, QStringList{QStringLiteral("NOM")});
        EXPECT_EQ(main.drawCalls, QList<bool>{false});
        dlg.Check1->click();
        EXPECT_FALSE(dlg.advanced->isHidden());
        dlg.txtNomTol->setText(QStringLiteral("MacroVar1+"));
        dlg.OKButton->click();
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Invalid value!"));
        EXPECT_TRUE(dlg.txtNomTol->hasSelectedText());

        main.vars[1] = 0.5;
        dlg.txtNomTol->setText(QStringLiteral("MacroVar1*2"));
        record();
        dlg.OKButton->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(recorded(), (QStringList{QStringLiteral("Comp2D|Start|NOM|MEA|CRV_1|1|1|1|1|1|MacroVar1*2"),
                                           QStringLiteral("Comp2D|End")}));
        EXPECT_EQ(points(QStringLiteral("CRV_1")).size(), 60u);
        EXPECT_EQ(main.active, QStringLiteral("CRV_1"));
    }
    EXPECT_EQ(setting("Comp2DAdvanced"), QStringLiteral("1"));
    d.LoadPseqName(QStringLiteral("MEA"));
    frmACNO next;
    EXPECT_FALSE(next.advanced->isHidden()) << "Show Advanced is remembered";
}

TEST_F(DialogTest, BestFitDialogRecordsItsBlockAfterTheFit)
{
    addCurve(QStringLiteral("MEA"), 50, [](int k, double& x, double& y, double&) { x = k; y = 0.01 * k * k; });
    d.LoadPseqName(QStringLiteral("MEA"));
    {
        frmBFIT2D lonely;
        EXPECT_EQ(lonely.comboMeaName->count(), 0);
        lonely.OKButton->click();
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Select the measured curve please!"));
    }
    addCurve(QStringLiteral("NOM"), 50, [](int k, double& x, double& y, double&) { x = k + 0.5; y = 0.01 * k * k; });
    d.LoadPseqName(QStringLiteral("MEA"));
    frmBFIT2D dlg;
    EXPECT_FALSE(dlg.Image[4]->isVisibleTo(&dlg));
    dlg.chkRot->click();
    EXPECT_TRUE(dlg.Image[6]->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.Image[3]->isVisibleTo(&dlg));
    dlg.Combo1->setCurrentIndex(1);
    dlg.Combo1_Click();
    EXPECT_TRUE(dlg.chkClosed->isHidden());
    dlg.comboMeaName->setCurrentRow(0);
    record();
    core::MacroRunningFlag = true; // no movement box
    dlg.OKButton->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(recorded(), (QStringList{QStringLiteral("BestFit2D|Start"),
                                       QStringLiteral("  BestFit2D|Names|CRV_1|NOM|MEA"),
                                       QStringLiteral("  BestFit2D|Parameters|0|1|1|0|1"), QStringLiteral("BestFit2D|End")}));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Performing calculations..."));
    EXPECT_NEAR(points(QStringLiteral("CRV_1"))[3].x, 3.5, 1e-4);
}

TEST_F(DialogTest, HelixDialogOpensOnTheCurrentCurve)
{
    main.texts.insert(QStringLiteral("RCORH07"), QStringLiteral("Nominal %"));
    addCurve(QStringLiteral("PROF"), 10, [](int k, double& x, double& y, double& z) { x = k; y = 1; z = 12.34567; });
    addPoint(QStringLiteral("P"));
    d.LoadPseqName(QStringLiteral("PROF"));
    {
        frmRCORHelix dlg;
        EXPECT_TRUE(dlg.OKButton->isEnabled());
        EXPECT_EQ(dlg.txtInitCurve->currentItem()->text(), QStringLiteral("PROF"));
        EXPECT_EQ(dlg.txtZNom->text(), QStringLiteral("12.346"));
        EXPECT_EQ(dlg.txtMinDist->text(), QStringLiteral("0.02"));
        EXPECT_EQ(dlg.Frame1->title(), QStringLiteral("Nominal Z"));
        EXPECT_EQ(dlg.imgHelPicture, 1101);
        dlg.optLR[1]->click();
        EXPECT_EQ(dlg.imgHelPicture, 1102);
        dlg.txtPitch->setText(QStringLiteral("10"));
        dlg.txtRad->setText(QStringLiteral("zz"));
        dlg.OKButton->click();
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Invalid value!"));
        EXPECT_EQ(setting("PitchValue"), QStringLiteral("10")) << "stored before the test";
    }
    d.LoadPseqName(QStringLiteral("P"));
    frmRCORHelix none;
    EXPECT_FALSE(none.OKButton->isEnabled());
    EXPECT_TRUE(none.txtZNom->text().isEmpty());

    core::CurrentWorkPlane = QStringLiteral("YZ");
    boxes.clear();
    EXPECT_EQ(frmRCORHelix::Open(nullptr), -1);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Sorry, this function works only in XY plane (by now)!"));
}

TEST_F(DialogTest, RotateDialogRunsRepeatedlyAndRecordsTheFieldsAsTyped)
{
    // A scan around the X axis: its axial section is a straight line at distance 10.
    addCurve(QStringLiteral("SCAN"), 20, [](int k, double& x, double& y, double& z) {
        x = k;
        y = 10 * std::cos(0.2 * k);
        z = 10 * std::sin(0.2 * k);
    });
    core::CurrentWorkPlane = QStringLiteral("XY");
    d.LoadPseqName(QStringLiteral("SCAN"));
    frmADJCYL dlg;
    EXPECT_TRUE(dlg.Option1[0]->isChecked());
    EXPECT_TRUE(dlg.Option2[0]->isHidden()) << "no helix hand for a pitch of 0";
    dlg.txtHelixAngle->setText(QStringLiteral("MacroVar2"));
    EXPECT_TRUE(dlg.Option2[0]->isHidden());
    main.vars[2] = 4;
    dlg.txtHelixAngle->setText(QStringLiteral("MacroVar2 "));
    EXPECT_FALSE(dlg.Option2[0]->isHidden());
    dlg.txtPlaneAngle->setText(QStringLiteral("(("));
    dlg.OKButton->click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Invalid value!"));

    dlg.txtHelixAngle->setText(QStringLiteral("0"));
    dlg.txtPlaneAngle->setText(QStringLiteral("MacroVar2*0"));
    record();
    EXPECT_TRUE(dlg.OKButton_Click());
    EXPECT_EQ(recorded(), (QStringList{QStringLiteral("RotateToPlane|Start|SCAN|CRV_1|X|0|L|MacroVar2*0|L|0"),
                                       QStringLiteral("RotateToPlane|End")}));
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("CRV_2")) << "the next run gets its own name";
    for (const auto& p : points(QStringLiteral("CRV_1")))
        EXPECT_NEAR(p.y, 10, 1e-4);
}

} // namespace
