// The 2D profile evaluation on real engine runs: circles whose deviations and fit are known in
// closed form, a NACA section turned by a known angle, the texts and axes the run composes, the
// negative amplification, the refusals that leave the document as it was, and the recorded
// "Profile2D" block replayed into a fresh document.
#include "../airfoil/AirfoilRunTest.h"
#include "../curve/FitReference.h"

#include "engine/CurveOptionsPanel.h"
#include "engine/EngineReport.h"
#include "profile/ProfileMacroReplay.h"
#include "profile/ProfileRun.h"
#include "profile/frmProfileEval.h"
#include "reports/ReportTemplate.h"

#include <QFile>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

class ProfileRunEngineTest : public AirfoilRunTest {
protected:
    // The nominal circle r 50 about the origin, the measured one about (cx, cy), 720 points each.
    void addCircles(double cx, double cy)
    {
        addCircle("NOM", 720, 50);
        addCurve("MEA", 720, [cx, cy](int k, double& x, double& y, double& z) {
            const double a = 2 * M_PI * k / 720;
            x = cx + 50 * std::cos(a);
            y = cy + 50 * std::sin(a);
            z = 0;
        }, true);
    }
    static profile::ProfileRunSettings closedRun(int wholeBF, int bfType)
    {
        profile::ProfileRunSettings s;
        s.N = "NOM";
        s.M = "MEA";
        s.closed = true;
        s.wholeBF = wholeBF;
        s.bfType = bfType;
        s.wholeBFText = "Whole profile";
        s.bfTypeText = "Shift";
        s.print = false;
        return s;
    }
    // The polar angle of a plane point, radians.
    static double angleOf(const plotwerk::Point& p) { return std::atan2(p.y, p.x); }
};

TEST_F(ProfileRunEngineTest, ShiftedCircleWithoutFitDeviatesByTheCosineOfTheOffset)
{
    addCircles(0.02, 0);
    const profile::ProfileRunResult r = profile::RunProfileEvaluation(closedRun(0, 0), false, nullptr);
    ASSERT_TRUE(r.completed) << r.failure.toStdString();
    const auto devs = points("Global_NOM");
    ASSERT_EQ(devs.size(), 720u);
    double worst = 0;
    for (const plotwerk::Point& p : devs)
        worst = std::max(worst, std::abs(p.d - 0.02 * std::cos(angleOf(p))));
    EXPECT_LT(worst, 1e-5) << "the second-order term e^2 sin^2 / 2r is 4e-6 at most";
    EXPECT_NEAR(actualOf("NOM_Form", 1), 0.040, 1e-5) << "Form Min-Max";
    EXPECT_EQ(d.PeekPseqName("NOM_Form")->C, 0) << "family back to 0 after the run";
    EXPECT_TRUE(r.reportText2.isEmpty());
    EXPECT_EQ(r.reportText1, "Section NOM - Global Fit : No Fit / Error Amp : 5x");
    // The views are saved.
    ASSERT_EQ(savedViews.size(), 2);
    EXPECT_TRUE(savedViews[0].startsWith("Global_NOM|0|")) << "axis choice 2: no axes";
    EXPECT_TRUE(savedViews[0].endsWith("|Global_NOM"));
    EXPECT_TRUE(savedViews[1].endsWith("|GlobalLinear_NOM"));
}

TEST_F(ProfileRunEngineTest, OpenProfileSignFollowsTheMaterialWhicheverWayTheCurvesRun)
{
    // An open arc of radius 50 from -60 to 60 degrees measured at radius 50.02: excess material
    // (+0.02) on a boss, missing material (-0.02) on a bore. The side comes from the nominal's
    // vectors (away from the material), which win over the window's choice; without vectors
    // the window's choice is read along the nominal's travel. Either curve is listed either way,
    // and the deviations are placed on the nominal or on the measured points.
    struct Case {
        const char* what;
        bool bore, vectors, nominalCcw, measuredCcw, materialLeft, onNominal;
    };
    const Case cases[] = {
        {"boss", false, true, true, true, true, true},
        {"boss, nominal cw, the choice against the vectors", false, true, false, true, true, true},
        {"boss, both cw, on the measured points", false, true, false, false, false, false},
        {"bore", true, true, true, true, true, true},
        {"bore, nominal cw", true, true, false, true, false, true},
        {"bore, measured cw, on the measured points", true, true, true, false, true, false},
        {"boss without vectors: material left of a ccw nominal", false, false, true, false, true, true},
        {"boss without vectors: material right of a cw nominal", false, false, false, true, false, false},
        {"bore without vectors: material left of a cw nominal", true, false, false, false, true, true},
    };
    const int n = 241;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto arc = [&](bool ccw, double r, bool withVectors, const char* name) {
            d.InitPSeq();
            for (int k = 0; k < n; ++k) {
                const double deg = -60 + 120.0 * (ccw ? k : n - 1 - k) / (n - 1);
                const double a = deg * M_PI / 180, out = withVectors ? (c.bore ? -1 : 1) : 0;
                d.LoadLine(r * std::cos(a), r * std::sin(a), 0, out * std::cos(a), out * std::sin(a), 0, 0, 0, 0);
            }
            d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
            d.SetBoolProp(QStringLiteral("Visible"), true);
            d.SavePseq(QLatin1String(name));
        };
        arc(c.nominalCcw, 50, c.vectors, "NOM");
        arc(c.measuredCcw, 50.02, false, "MEA");
        profile::ProfileRunSettings s = closedRun(0, 0);
        s.closed = false;
        s.materialLeft = c.materialLeft;
        s.evaPlaceNominal = c.onNominal;
        const profile::ProfileRunResult r = profile::RunProfileEvaluation(s, false, nullptr);
        ASSERT_TRUE(r.completed) << r.failure.toStdString();
        const auto devs = points("Global_NOM");
        ASSERT_GE(devs.size(), static_cast<size_t>(n - 4));
        // The exchange files keep five decimals of the positions: 1e-5 each way.
        const double expected = c.bore ? -0.02 : 0.02;
        for (const plotwerk::Point& p : devs)
            ASSERT_NEAR(p.d, expected, 3e-5) << angleOf(p) * 180 / M_PI;
    }
}

TEST_F(ProfileRunEngineTest, ShiftFitTakesTheOffsetOutAndRecordsIt)
{
    addCircles(0.02, 0);
    profile::ProfileRunSettings s = closedRun(1, 1);
    s.showFit = true;
    const profile::ProfileRunResult r = profile::RunProfileEvaluation(s, false, nullptr);
    ASSERT_TRUE(r.completed) << r.failure.toStdString();
    for (const plotwerk::Point& p : points("Global_NOM"))
        ASSERT_NEAR(p.d, 0, 1e-5);
    EXPECT_NEAR(r.shiftA, -0.02, 1e-5);
    EXPECT_NEAR(r.shiftB, 0, 1e-5);
    EXPECT_NEAR(r.rotation, 0, 1e-5);
    EXPECT_NEAR(actualOf("NOM_Best-fit_Data", 1), -0.02, 1e-5);
    EXPECT_NEAR(actualOf("NOM_Best-fit_Data", 2), 0, 1e-5);
    EXPECT_NEAR(actualOf("NOM_Best-fit_Data", 3), 0, 1e-5);
    EXPECT_EQ(d.PeekPseqName("NOM_Best-fit_Data")->C, 9);
    EXPECT_EQ(r.reportText2, "Bestfit : X:-0.020, Y:0.000, Rot:0.000");
    EXPECT_EQ(r.reportText1, "Section NOM - Global Fit : Whole profile / Shift / Error Amp : 5x");

    // A second run without "Show fit data" removes the record of the first.
    s.showFit = false;
    ASSERT_TRUE(profile::RunProfileEvaluation(s, false, nullptr).completed);
    EXPECT_FALSE(d.HasPseqName("NOM_Best-fit_Data"));
}

TEST_F(ProfileRunEngineTest, RotationFitFindsATurnBeyondNinetyDegrees)
{
    addTurnedNaca("NOM", 6409, 80, 0, 200);
    addTurnedNaca("MEA", 6409, 80, 120, 200);
    profile::ProfileRunSettings s = closedRun(1, 2);
    const profile::ProfileRunResult r = profile::RunProfileEvaluation(s, false, nullptr);
    ASSERT_TRUE(r.completed) << r.failure.toStdString();
    EXPECT_NEAR(r.rotation, -120, 1e-3);
    EXPECT_NEAR(r.shiftA, 0, 1e-6) << "rotation only: both shifts fixed";
    EXPECT_NEAR(r.shiftB, 0, 1e-6);
    for (const plotwerk::Point& p : points("Global_NOM"))
        ASSERT_NEAR(p.d, 0, 1e-3);
}

TEST_F(ProfileRunEngineTest, RoundNominalLeavesTheTurnOpenAndEveryDeviationWhereItWasMeasured)
{
    // The nominal: a circle r 20 of 360 points with outward normals. The measured: 720 points
    // of it pushed out by an offset and by a bump (a cosine bell 12 degrees wide at 60 degrees),
    // then turned about the origin and moved. A circle fits as well turned any way: the fit
    // must say so, keep the turn at 0 and leave each deviation where the part was measured.
    const double bumpAt = 60, bumpWidth = 12;
    const auto bump = [&](double height, double degrees) {
        const double u = std::remainder(degrees - bumpAt, 360.0) / bumpWidth;
        return std::abs(u) < 0.5 ? height * std::pow(std::cos(M_PI * u), 2) : 0.0;
    };
    const struct {
        const char* shows;
        double offset, height, turn, dx, dy;
    } cases[] = {
        {"a bump in place", 0, 0.03, 0, 0, 0},
        {"an offset of 0.05 all round", 0.05, 0, 0, 0, 0},
        {"a bump, the part turned 37 degrees and moved (100, -50)", 0, 0.03, 37, 100, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        d.InitPSeq();
        for (int k = 0; k < 360; ++k) {
            const double a = 2 * M_PI * k / 360;
            d.LoadLine(20 * std::cos(a), 20 * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0.02, -0.02);
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Closed"), true);
        d.SavePseq("NOM");
        std::vector<fitref::P2> measured;
        const double turn = c.turn * M_PI / 180;
        addCurve("MEA", 720, [&](int k, double& x, double& y, double& z) {
            const double a = 360.0 * k / 720, r = 20 + c.offset + bump(c.height, a);
            const double px = r * std::cos(a * M_PI / 180), py = r * std::sin(a * M_PI / 180);
            x = std::cos(turn) * px - std::sin(turn) * py + c.dx;
            y = std::sin(turn) * px + std::cos(turn) * py + c.dy;
            z = 0;
            measured.push_back({x, y});
        }, true);
        const profile::ProfileRunResult r = profile::RunProfileEvaluation(closedRun(1, 0), false, nullptr);
        ASSERT_TRUE(r.completed) << r.failure.toStdString();
        EXPECT_FALSE(r.rotationDetermined);
        EXPECT_EQ(r.rotation, 0);
        EXPECT_TRUE(r.reportText2.endsWith("Rot:not determined")) << r.reportText2.toStdString();
        // The least-squares shift lays the centre of the circle of radius 20 that fits the
        // measured points best onto the nominal's centre (an independent fit).
        const fitref::P2 centre = fitref::fixedRadiusCentre(measured, 20, {c.dx, c.dy});
        EXPECT_NEAR(r.shiftA, -centre.x, 1e-4);
        EXPECT_NEAR(r.shiftB, -centre.y, 1e-4);
        // Each nominal point's deviation: the offset, the bump where the turned part carries it,
        // and what is left of the measured circle's centre after the shift.
        const double leftX = c.dx - centre.x, leftY = c.dy - centre.y;
        double worst = 0, peak = 0, peakAt = 0;
        const auto devs = points("Global_NOM");
        ASSERT_EQ(devs.size(), 360u);
        for (const plotwerk::Point& p : devs) {
            const double a = std::atan2(p.y, p.x) * 180 / M_PI;
            const double want = c.offset + bump(c.height, a - c.turn) + leftX * std::cos(a * M_PI / 180)
                                + leftY * std::sin(a * M_PI / 180);
            worst = std::max(worst, std::abs(p.d - want));
            if (p.d > peak)
                peak = p.d, peakAt = a;
        }
        EXPECT_LT(worst, 2e-4);
        if (c.height > 0) {
            EXPECT_NEAR(std::remainder(peakAt - bumpAt - c.turn, 360.0), 0, 1.0) << "the bump stays where it was measured";
        }
    }
}

TEST(ProfileRunTexts, BestFitTextAndAxisDivisions)
{
    EXPECT_EQ(profile::ProfileBestFitText("XY", 0.0123, -0.5, 0.25, 3), "Bestfit : X:0.012, Y:-0.500, Rot:0.250");
    EXPECT_EQ(profile::ProfileBestFitText("ZX", 1, 2, -3, 1), "Bestfit : Z:1.0, X:2.0, Rot:-3.0");
    EXPECT_EQ(profile::ProfileBestFitText("XY", 1, 2, 0, 1, false), "Bestfit : X:1.0, Y:2.0, Rot:not determined");
    const struct {
        double width, division;
    } axes[] = {{125, 12}, {135, 14}, {100, 10}, {126, 13}};
    for (const auto& row : axes)
        EXPECT_EQ(profile::ProfileAxisDivision(row.width), row.division) << row.width;
    const reports::TemplateFieldNames fields = profile::ProfileReportFields("P1", "one", "two");
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[0].second, "GraphGlobal & Global_P1");
    EXPECT_EQ(fields[1].second, "GraphGlobalLinear & GlobalLinear_P1");
    EXPECT_EQ(fields[3].second, "TextGlobal_2 & two");
}

TEST(ProfileRunTexts, ShippedTemplateTakesTheFourFieldsAndAFamilyTable)
{
    QFile f(programFile("Reports/ProfileReport1.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString error;
    const QByteArray filled = reports::FillTemplateText(
        f.readAll(), profile::ProfileReportFields("P1", "Section P1 - Global Fit : No Fit / Error Amp : 5x", ""), &error);
    ASSERT_FALSE(filled.isEmpty()) << error.toStdString();
    QStringList names;
    for (const reports::TemplateField& field : reports::ReadTemplate(filled).fields)
        names << field.name;
    const QStringList expected{"GraphGlobal & Global_P1", "GraphGlobalLinear & GlobalLinear_P1",
                               "TextGlobal_1 & Section P1 - Global Fit : No Fit / Error Amp : 5x", "TextGlobal_2 & ",
                               "Table_1 & Family 9"};
    EXPECT_EQ(names, expected);
}

TEST_F(ProfileRunEngineTest, MissingTemplateIsToldAndTheRunStillEnds)
{
    addCircles(0.02, 0);
    profile::ProfileRunSettings s = closedRun(0, 0);
    s.print = true;
    s.templatePath = "/nonexistent/ProfileReport9.xml";
    class Lines : public airfoil::AirfoilRunView {
    public:
        void ShowProgressFrame(bool shown) override { frames << shown; }
        void ClearProgress() override { lines.clear(); }
        void AddProgressLine(const QString& literal) override { lines << literal; }
        QStringList lines;
        QList<bool> frames;
    } view;
    const profile::ProfileRunResult r = profile::RunProfileEvaluation(s, true, &view);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(boxes.lastPrompt(), "Report /nonexistent/ProfileReport9.xml not found!");
    EXPECT_EQ(view.frames, (QList<bool>{true, false}));
    const QStringList literals{" Measured data pre-processing start", " Best-fit...", " Offset/Rotation...",
                               " Prepare for comparison...", " Compare...", " Create view...", " Linear Graph...",
                               " Printing...", " Clean-up...", " End!"};
    QStringList stages = view.lines;
    stages.removeAll(" Report /nonexistent/ProfileReport9.xml not found!");
    EXPECT_EQ(stages, literals);
    EXPECT_FALSE(core::MacroRunningFlag);
    EXPECT_FALSE(core::MacroAbortFlag);
}

TEST_F(ProfileRunEngineTest, NegativeAmplificationHidesTheMarksAndTriplesOnTheLinearGraph)
{
    addCircles(0.02, 0);
    profile::ProfileRunSettings s = closedRun(0, 0);
    s.ampG = "-5";
    const profile::ProfileRunResult r = profile::RunProfileEvaluation(s, false, nullptr);
    ASSERT_TRUE(r.completed) << r.failure.toStdString();
    const auto global = d.PeekPseqName("Global_NOM");
    EXPECT_EQ(global->Amp, 5);
    EXPECT_FALSE(global->ShowDev);
    EXPECT_FALSE(global->HighlightOut);
    EXPECT_EQ(d.PeekPseqName("GlobalLinear_NOM")->Amp, -15);
    EXPECT_TRUE(r.reportText1.endsWith(" / Error Amp : -5x")) << r.reportText1.toStdString();

    // An expression is read once, also for the linear graph.
    s.ampG = "2*2";
    ASSERT_TRUE(profile::RunProfileEvaluation(s, false, nullptr).completed);
    EXPECT_EQ(d.PeekPseqName("GlobalLinear_NOM")->Amp, 12);
}

TEST_F(ProfileRunEngineTest, RefusalsLeaveTheDocumentAsItWas)
{
    addCircles(0.02, 0);
    addCircle("_NOM", 36, 10);   // a user's curve named like the run's nominal copy
    const QStringList before = documentFingerprint();
    const struct {
        const char* what;
        const char *N, *M, *amp;
        const char* message;
    } cases[] = {
        {"amplification not a number", "NOM", "MEA", "5+", "Not valid value for the amplification"},
        {"measured curve missing", "NOM", "GONE", "5", "Element \"GONE\" not found!"},
        {"result would replace the measured curve", "NOM", "_NOM", "5", "would replace a chosen curve"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        profile::ProfileRunSettings s = closedRun(1, 0);
        s.N = c.N;
        s.M = c.M;
        s.ampG = c.amp;
        const profile::ProfileRunResult r = profile::RunProfileEvaluation(s, false, nullptr);
        EXPECT_FALSE(r.completed) << c.what;
        EXPECT_TRUE(boxes.lastPrompt().contains(c.message)) << c.what << ": " << boxes.lastPrompt().toStdString();
        EXPECT_EQ(documentFingerprint(), before) << c.what;
        EXPECT_FALSE(core::MacroRunningFlag) << c.what;
    }
}

TEST_F(ProfileRunEngineTest, WindowDefaultsChecksAndExclusiveLabels)
{
    addCircles(0.02, 0);
    frmProfileEval dlg;
    // A type is chosen at once (the current curve "MEA" is closed) and only its material frame
    // shows: the two frames share one place.
    EXPECT_TRUE(dlg.options->optClosed[0]->isChecked());
    EXPECT_TRUE(dlg.options->Frame5->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.options->Frame6->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.options->optExternal[0]->isChecked());
    EXPECT_TRUE(dlg.options->optMaterial[0]->isChecked());
    EXPECT_EQ(dlg.comboWholeProfileBF->currentIndex(), 1);
    EXPECT_EQ(dlg.comboWholeProfileA->currentIndex(), 2);
    EXPECT_EQ(dlg.txtAmpG->text(), "5");
    EXPECT_TRUE(dlg.chkPrint->isChecked());

    dlg.chkPrint->setChecked(false);
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(boxes.lastPrompt(), "Select Nominal curve!");
    dlg.lstNom->setCurrentRow(0);
    dlg.lstNom_Click();
    EXPECT_TRUE(dlg.options->optClosed[0]->isChecked()) << "the nominal's Closed flag";
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(boxes.lastPrompt(), "Select Measured curve!");

    dlg.chkShowDevs->click();
    dlg.chkShowMinMax->click();
    EXPECT_FALSE(dlg.chkShowDevs->isChecked());
    dlg.chkShowDevs->click();
    EXPECT_FALSE(dlg.chkShowMinMax->isChecked());

    // "Record ONLY": the block is recorded, nothing runs.
    dlg.lstMea->setCurrentRow(1);
    dlg.chkRecordOnly->setChecked(true);
    core::MacroRecordingFlag = true;
    EXPECT_TRUE(dlg.OKButton_Click());
    core::MacroRecordingFlag = false;
    EXPECT_EQ(boxes.lastPrompt(), "Recorded only: the evaluation was not run.");
    EXPECT_EQ(main.recordedLines().size(), 6);
    EXPECT_FALSE(d.HasPseqName("Global_NOM"));
}

TEST_F(ProfileRunEngineTest, WindowOpensOnTheCurrentCurvesTypeWithOneMaterialFrame)
{
    addCircles(0, 0);
    addCurve("ARC", 50, [](int k, double& x, double& y, double&) {
        x = 10 * std::cos(k * 0.05);
        y = 10 * std::sin(k * 0.05);
    });
    frmProfileEval dlg;
    dlg.show();
    EXPECT_TRUE(dlg.options->optClosed[1]->isChecked()) << "the current curve ARC is open";
    EXPECT_TRUE(dlg.options->Frame6->isVisible());
    EXPECT_FALSE(dlg.options->Frame5->isVisible());
    dlg.options->optClosed[0]->click();
    EXPECT_TRUE(dlg.options->Frame5->isVisible());
    EXPECT_FALSE(dlg.options->Frame6->isVisible());
}

TEST_F(ProfileRunEngineTest, RecordedBlockReplaysIntoAFreshDocument)
{
    useLocale("de_DE");
    addCircles(0.02, 0.01);
    core::MacroRecordingFlag = true;
    {
        frmProfileEval dlg;
        dlg.lstNom->setCurrentItem(dlg.lstNom->findItems("NOM", Qt::MatchExactly).front());
        dlg.lstNom_Click();
        dlg.lstMea->setCurrentItem(dlg.lstMea->findItems("MEA", Qt::MatchExactly).front());
        dlg.lstMea_Click();
        dlg.comboWholeProfileBFType->setCurrentIndex(1);
        dlg.comboWholeProfileA->setCurrentIndex(1);
        dlg.txtAmpG->setText("2.5");
        dlg.chkPrint->setChecked(false);
        ASSERT_TRUE(dlg.OKButton_Click()) << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(core::MacroRecordingFlag) << "recording goes on after the run";
    }
    core::MacroRecordingFlag = false;
    const QStringList lines = main.recordedLines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Profile2D|Start|NOM|MEA|-1|-1|-1");
    EXPECT_EQ(lines[1], "  Profile2D|PreProcess|0|0|0|0.02|0|0");
    EXPECT_EQ(lines[2], "  Profile2D|Form|1|1|2.5|1|-1|-1");
    EXPECT_EQ(lines[3], "  Profile2D|FormOptions|1|1|0|5|0");
    EXPECT_TRUE(lines[4].startsWith("  Profile2D|Print|0|")) << lines[4].toStdString();
    EXPECT_EQ(lines[5], "Profile2D|End");
    const QStringList recorded = documentFingerprint();
    const QStringList viewsRecorded = savedViews;

    for (const QString& name : names())
        if (name != "NOM" && name != "MEA")
            d.DeletePseqName(name);
    savedViews.clear();
    core::MacroRunningFlag = true;
    std::vector<clsCommand> block;
    for (int k = 1; k <= 6; ++k)
        block.push_back(main.macro->Command(k));
    ASSERT_EQ(profile::ReplayProfileBlock(block), engine::ReplayOutcome::Done) << engine::LastFailure().toStdString();
    EXPECT_TRUE(core::MacroRunningFlag) << "a run under the player leaves it playing";
    QStringList replayed = documentFingerprint();
    QStringList expected = recorded;
    replayed.sort();
    expected.sort();
    EXPECT_EQ(replayed, expected);
    EXPECT_EQ(savedViews, viewsRecorded);
    EXPECT_NEAR(d.PeekPseqName("Global_NOM")->Amp, 2.5, 1e-12);
}

} // namespace
