// The runout, pitch and linear-pitch dialogs offscreen: preselection and previews, proposed
// names, reference picks, fields that are no number, and each block recorded under a ","
// locale and replayed to the same results.
#include "PitchRunoutTest.h"

#include "gear/PitchRunoutCurves.h"
#include "gear/PitchRunoutReplay.h"
#include "gear/frmPitch.h"
#include "gear/frmPitchLinear.h"
#include "gear/frmRunout.h"

#include "drawcontrol/RecordingDevice.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The document's elements as "name:count:d of every point" for record-then-replay comparisons.
QStringList dialogsDocumentSummary(plotwerk::Draw2D& d)
{
    QStringList out;
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        QStringList devs;
        for (const auto& p : e->points())
            devs << QString::number(p.d, 'g', 12) + "@" + QString::number(p.x, 'g', 12);
        out << e->PSeqName + ":" + devs.join(",");
    }
    return out;
}

std::vector<double> dialogsDegrees(int n)
{
    std::vector<double> deg;
    for (int k = 0; k < n; ++k)
        deg.push_back(k * 360.0 / n);
    return deg;
}

} // namespace

TEST_F(PitchRunoutTest, RunoutDialogPreviewsNamesAndPicks)
{
    addPitchCurve("RUN_2", pitchRowPoints({1, 2}));
    addPitchCurve("RING", pitchCirclePoints(0.05, 0, 20, dialogsDegrees(360)));
    d.InitPSeq();
    d.SetStringProp("EleType", "CIR");
    d.SetDoubleProp("X", 1.5);
    d.SetDoubleProp("Y", 2.5);
    d.SetDoubleProp("Z", 3.5);
    d.SavePseq("C1");
    d.LoadPseqName("RING");
    {
        frmRunout dialog;
        EXPECT_EQ(dialog.comboSource->currentText(), QStringLiteral("RING")) << "the current curve preselected";
        EXPECT_NEAR(dialog.PreviewFr(), 0.1, 1e-9) << "previewed about (0, 0) at once";
        EXPECT_EQ(dialog.txtRes->text(), QStringLiteral("RUN_1"));
        EXPECT_TRUE(dialog.Draw2D1->HasPseqName("Runout_L"));
        EXPECT_FALSE(d.HasPseqName("Runout")) << "previews stay in the dialog";
        dialog.Check1->setChecked(false);
        EXPECT_EQ(dialog.height(), 3325 / 15);
        dialog.Check1->setChecked(true);
        EXPECT_EQ(dialog.height(), 9315 / 15);

        core::CurrentWorkPlane = "YZ";
        dialog.comboRefSource->setCurrentText("C1");
        dialog.comboRefSource_Click();
        EXPECT_EQ(dialog.txtRef1->text(), QStringLiteral("2.500"));
        EXPECT_EQ(dialog.txtRef2->text(), QStringLiteral("3.500"));
        core::CurrentWorkPlane = "XY";

        dialog.txtRef1->setText("0,0x");
        EXPECT_FALSE(dialog.OKButton_Click()) << "a centre that is no number does nothing";
        EXPECT_FALSE(d.HasPseqName("RUN_1"));
        dialog.txtAmp->setText("abc");
        dialog.txtRef1->setText("0");
        dialog.txtRef2->setText("0");
        EXPECT_TRUE(dialog.Preview()) << "the last valid amplification is kept";
        dialog.Draw2D1->LoadPseqName("Runout");
        EXPECT_EQ(dialog.Draw2D1->GetDoubleProp("Amp"), 100);
    }
    d.DeletePseqName("RUN_2");
    d.LoadPseqName("C1");
    frmRunout fresh;
    EXPECT_EQ(fresh.comboSource->currentIndex(), -1) << "a circle current chooses no source";
    EXPECT_EQ(fresh.txtRes->text(), QStringLiteral("RUN_1"));
}

TEST_F(PitchRunoutTest, EachDialogRecordsItsBlockAndTheReplayGivesTheSameResults)
{
    useLocale("de_DE");
    const auto makeDocument = [this] {
        addPitchCurve("RING", pitchCirclePoints(0.05, 0, 20, dialogsDegrees(360)));
        std::vector<double> deg = dialogsDegrees(24);
        deg[5] += 0.02;
        addPitchCurve("TEETH", pitchCirclePoints(1.25, 0, 40, deg));
        addPitchCurve("ROW", pitchRowPoints({0, 12.001, 24.003, 36.007}, 3));
    };
    makeDocument();
    core::MacroRecordingFlag = true;
    d.LoadPseqName("RING");
    {
        frmRunout dialog;
        EXPECT_TRUE(dialog.comboRefSource->isHidden()) << "typed centres only while recording";
        dialog.txtRef1->setText("0,025");
        dialog.chkHystogram->setChecked(true);
        ASSERT_TRUE(dialog.OKButton_Click());
    }
    d.LoadPseqName("TEETH");
    {
        frmPitch dialog;
        EXPECT_EQ(dialog.txtNomDivision->text(), QStringLiteral("15,000")) << "360 / 24 points";
        EXPECT_FALSE(dialog.txtNomDivision->isEnabled());
        dialog.comboNomDivision->setCurrentIndex(1);
        EXPECT_TRUE(dialog.txtNomDivision->isEnabled());
        EXPECT_EQ(dialog.txtNomDivision->text(), QStringLiteral("15,000")) << "the text stays";
        dialog.txtRef1->setText("1,25");
        dialog.txtAmp->setText("250");
        ASSERT_TRUE(dialog.Command2_Click());
    }
    d.LoadPseqName("ROW");
    {
        frmPitchLinear dialog;
        EXPECT_EQ(dialog.txtNomDivision->text(), QStringLiteral("12,002")) << "the actual mean pitch";
        dialog.txtNomDivision->setText("24/2");
        ASSERT_TRUE(dialog.Command2_Click());
    }
    core::MacroRecordingFlag = false;
    EXPECT_EQ(main.recordedLines(),
              (QStringList{"Runout|Start|RING|0.025|0|RUN_1|1", "Runout|End", "Pitch|Start|TEETH|1.25|0|PITCH_1|1|15.000",
                           "Pitch|End", "PitchLinear|Start|ROW|PITCH_1|24/2", "PitchLinear|End"}));
    d.LoadPseqName("PITCH_1_fp");
    EXPECT_EQ(d.GetDoubleProp("Amp"), 100) << "the preview's amplification is not the result's";
    EXPECT_EQ(pitchElementPoints("PITCH_1_fp").size(), 6u) << "the linear run replaced the circular base";
    const QStringList built = dialogsDocumentSummary(d);

    const std::vector<clsCommand> recorded = pitchRecorded();
    while (d.CountPSeq() > 0)
        d.DeletePseq(1);
    makeDocument();
    for (size_t i = 0; i < recorded.size(); i += 2)
        ASSERT_EQ(gearpitch::ReplayPitchRunoutBlock({recorded[i], recorded[i + 1]}), engine::ReplayOutcome::Done) << i;
    EXPECT_EQ(dialogsDocumentSummary(d), built);
}

TEST_F(PitchRunoutTest, CircularPitchPreviewLabels)
{
    std::vector<plotwerk::Point> four = pitchCirclePoints(0, 0, 10, {0, 100, 180, 270});
    four[0].x = 9;
    four[1].x *= 1.1;
    four[1].y *= 1.1;
    addPitchCurve("FOUR", four);
    d.LoadPseqName("FOUR");
    frmPitch dialog;
    EXPECT_NEAR(dialog.PreviewSingle(), 1.2864, 1e-4);
    EXPECT_NEAR(dialog.PreviewCumulative(), 1.2864, 1e-4);
    dialog.Draw2D1->LoadPseqName("Fp");
    EXPECT_FALSE(dialog.Draw2D1->GetBoolProp("ShowDev")) << "the staircase as an outline";
    EXPECT_EQ(dialog.Draw2D1->CountLines(), 8);
    core::CurrentWorkPlane = "ZX";
    EXPECT_FALSE(dialog.Command2_Click());
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("This function works only XY plane!"));
    EXPECT_FALSE(d.HasPseqName("PITCH_1_fp"));
    core::CurrentWorkPlane = "XY";
}

TEST_F(PitchRunoutTest, LinearPitchListingAndTheLargeRowQuestion)
{
    std::vector<double> xs;
    for (int k = 0; k < 501; ++k)
        xs.push_back(k * 2.0);
    addPitchCurve("LONG", pitchRowPoints(xs));
    addPitchCurve("ROW", pitchRowPoints({0, 12.001, 24.003, 36.007}));
    d.LoadPseqName("ROW");
    frmPitchLinear dialog;
    dialog.txtNomDivision->setText("12");
    const QStringList lines = dialog.Text1->toPlainText().split('\n');
    EXPECT_EQ(lines, (QStringList{"===> Single pitch fpi <===", "1-2: 12.001 fp:0.001", "2-3: 12.002 fp:0.002",
                                  "3-4: 12.004 fp:0.004", "===> Cumulative pitch Fpi <===", "1-2 Fpi: 0.001",
                                  "1-3 Fpi: 0.003", "1-4 Fpi: 0.007"}));
    EXPECT_NEAR(dialog.PreviewSingle(), 0.004, 1e-9);
    EXPECT_NEAR(dialog.PreviewCumulative(), 0.007, 1e-9);

    boxes.queueButton(platform::vbNo);
    dialog.comboSource->setCurrentText("LONG");
    EXPECT_TRUE(boxes.lastPrompt().startsWith("The current object has over 500 points!"));
    EXPECT_TRUE(dialog.Text1->toPlainText().contains("3-4: 12.004")) << "No keeps the earlier listing";
    core::MacroRunningFlag = true;
    const auto asked = boxes.shown().size();
    EXPECT_TRUE(dialog.DiagramView()) << "no question while a macro runs";
    EXPECT_EQ(boxes.shown().size(), asked);
    core::MacroRunningFlag = false;
}

TEST_F(PitchRunoutTest, DialogCaptionsShowWhole)
{
    useProgramLanguage(1);
    addPitchCurve("RING", pitchCirclePoints(0, 0, 20, dialogsDegrees(36)));
    d.LoadPseqName("RING");
    frmPitch pitch;
    frmRunout runout;
    frmPitchLinear linear;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&pitch, &runout, &linear}) {
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        for (const QCheckBox* c : dialog->findChildren<QCheckBox*>())
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
        // Lists of fixed entries show them whole ("Full circle / number of points" was cut).
        for (const QComboBox* c : {pitch.comboNomDivision, runout.comboDiaType})
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->currentText().toStdString();
        for (const QWidget* w : dialog->findChildren<QWidget*>()) {
            if (w->parentWidget() && w->parentWidget() != dialog && w->isVisibleTo(dialog)) {
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->metaObject()->className();
            }
        }
    }
    EXPECT_EQ(pitch.labRef->text(), QStringLiteral("Reference point:"));
}

TEST_F(PitchRunoutTest, LargeCumulativePitchStaysInsideItsChart)
{
    // 24 teeth on radius 40 shifted by up to 0.4 degrees: Fp about 0.28 mm, 28 units at x100,
    // well past the chart's standard half height of 10.
    std::vector<double> deg = dialogsDegrees(24);
    for (int k = 0; k < 24; ++k)
        deg[k] += 0.4 * std::sin(M_PI * k / 12);
    addPitchCurve("TEETH", pitchCirclePoints(0, 0, 40, deg));
    d.LoadPseqName("TEETH");
    frmPitch dialog;
    plotwerk::RecordingDevice rec(5535, 4815);
    dialog.Draw2D1->setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &rec);
    ASSERT_TRUE(dialog.DiagramView());
    dialog.Draw2D1->setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);
    EXPECT_GT(dialog.PreviewCumulative(), 0.2);
    const QRectF field(0, 0, rec.ScaleWidth(), rec.ScaleHeight());
    int lines = 0;
    for (const plotwerk::DeviceRecord& r : rec.records())
        if (r.kind == plotwerk::DeviceRecord::Kind::Line || r.kind == plotwerk::DeviceRecord::Kind::Polyline) {
            ++lines;
            EXPECT_TRUE(field.contains(QPointF(r.x1, r.y1)) && field.contains(QPointF(r.x2, r.y2)))
                << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2;
        }
    EXPECT_GT(lines, 24);
    EXPECT_DOUBLE_EQ(gearpitch::StepDiagramHalfHeight(0.05, -0.02, 100), 10);   // within 10: as before
    EXPECT_DOUBLE_EQ(gearpitch::StepDiagramHalfHeight(0.01, -0.2, 100), 25);
}
