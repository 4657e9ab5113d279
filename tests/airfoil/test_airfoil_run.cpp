// The airfoil evaluation run on real engine runs: a NACA 6409 measured as a copy moved by a
// known rigid motion gives the nominal's own parameters (moved where they are positions), the
// run's families, replacements and clean-up, and its failure path.
#include "AirfoilRunTest.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "airfoil/AirfoilMeasure.h"
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/frmBladeEval.h"
#include "engine/EngineReport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

using airfoil::airfoilParameterTable;

constexpr double kRunTurn = 5, kRunShiftX = 0.3, kRunShiftY = -0.2;

class AirfoilRunEngineTest : public AirfoilRunTest {
protected:
    void SetUp() override
    {
        AirfoilRunTest::SetUp();
        addTurnedNaca("NOM", 6409, 80, 0, 200);
        const curve::PointList pts = NacaSection::fromDigits(6409, 80).points(200);
        addCurve("MEA", static_cast<int>(pts.size()), [&](int k, double& x, double& y, double& z) {
            moved(pts[k].x, pts[k].y, x, y);
            z = 0;
        }, true);
    }
    // The rigid motion of the measured copy: turned about the origin, then shifted.
    static void moved(double x, double y, double& mx, double& my)
    {
        const double c = std::cos(kRunTurn * M_PI / 180), s = std::sin(kRunTurn * M_PI / 180);
        mx = c * x - s * y + kRunShiftX;
        my = s * x + c * y + kRunShiftY;
    }
    // The window on NOM and MEA, every row ticked, no printing; the nominals worked out.
    void prepare(frmBladeEval& dlg)
    {
        dlg.lstNom->setCurrentItem(dlg.lstNom->findItems("NOM", Qt::MatchExactly).front());
        dlg.lstMea->setCurrentItem(dlg.lstMea->findItems("MEA", Qt::MatchExactly).front());
        dlg.chkPrint->setChecked(false);
        for (int row = 0; row < dlg.ListPar->count(); ++row)
            dlg.ListPar->item(row)->setCheckState(Qt::Checked);
        airfoilParameterTable().Row(7).PositionValue = 5;
        airfoilParameterTable().Row(8).PositionValue = 5;
        airfoilParameterTable().Row(5).AlgorithmIndex = 1;
        boxes.queueButton(platform::vbYes);
        dlg.commandCalcNom_Click();
    }
};

TEST_F(AirfoilRunEngineTest, MovedCopyMeasuresTheNominalsOfTheNominal)
{
    frmBladeEval dlg;
    prepare(dlg);
    auto& t = airfoilParameterTable();
    // The nominal's three chords, worked out on the nominal's own mean line results.
    const airfoil::AirfoilMeasures nominal = airfoil::MeasureAirfoil(d, "NOM", "NOM", "XY", {});
    const double chords[] = {nominal.C0, nominal.C1, nominal.C2};
    for (int algorithm : {2, 0, 1}) {   // each chord; the last run keeps every row
        SCOPED_TRACE(algorithm);
        airfoilParameterTable().Row(6).AlgorithmIndex = algorithm;
        ASSERT_TRUE(dlg.OKButton_Click()) << engine::LastFailure().toStdString();
        EXPECT_NEAR(actualOf("NOM_Chord"), chords[algorithm], 1e-3);
    }
    EXPECT_NEAR(actualOf("NOM Maximum Diameter"), t.Row(0).Nominal, 1e-3);
    for (const auto& [row, name] : {std::pair{7, "NOM_LE_Thck"}, {8, "NOM_TE_Thck"}, {9, "NOM_LERad-R"},
                                    {10, "NOM_TERad-R"}})
        EXPECT_NEAR(actualOf(name), t.Row(row).Nominal, 1e-3) << name;
    EXPECT_NEAR(actualOf("NOM_Rotation-AM"), t.Row(5).Nominal + kRunTurn, 1e-3);
    double x = 0, y = 0;
    moved(t.Row(1).Nominal, t.Row(2).Nominal, x, y);
    EXPECT_NEAR(actualOf("NOM XD", 1), x, 1e-3);
    EXPECT_NEAR(actualOf("NOM YD", 2), y, 1e-3);
    moved(t.Row(3).Nominal, t.Row(4).Nominal, x, y);
    EXPECT_NEAR(actualOf("NOM XS", 1), x, 1e-3);
    EXPECT_NEAR(actualOf("NOM YS", 2), y, 1e-3);
    // The nominal and tolerances of the row sit in the shown row of each dimension.
    EXPECT_EQ(d.PeekPseqName("NOM YS")->Item(2).y, t.Row(4).Nominal);
    EXPECT_EQ(d.PeekPseqName("NOM YS")->Item(1).x, 0) << "only the second-axis row is shown";
    // After the run: families 0, segments gone, the measured section itself untouched.
    for (const QString& name : airfoil::AirfoilFamilyDimensions("NOM")) {
        if (const auto e = d.PeekPseqName(name)) {
            EXPECT_EQ(e->C, 0) << name.toStdString();
        }
    }
    const curve::PointList design = NacaSection::fromDigits(6409, 80).points(200);
    moved(design[10].x, design[10].y, x, y);
    EXPECT_EQ(points("MEA")[10].x, x);
    for (const QString& name : airfoil::AirfoilCleanupDeletions("NOM", "MEA"))
        EXPECT_FALSE(d.HasPseqName(name)) << name.toStdString();
    EXPECT_TRUE(d.HasPseqName("_NOM") && d.HasPseqName("_MEA_MCL"));
    EXPECT_TRUE(dlg.isEnabled());
    EXPECT_FALSE(core::MacroRunningFlag);
}

TEST_F(AirfoilRunEngineTest, FamiliesDuringTheRunAndWhatASecondRunReplaces)
{
    frmBladeEval dlg;
    prepare(dlg);
    KeptView view(*this);
    view.nominal = "NOM";
    ASSERT_TRUE(airfoil::RunAirfoilStages(dlg.GatherRunSettings(), true, &view).completed);
    EXPECT_EQ(view.familiesAtCleanUp.size(), 11) << view.lines.join("\n").toStdString();
    for (const QString& f : view.familiesAtCleanUp)
        EXPECT_TRUE(f.endsWith("=9")) << f.toStdString();
    EXPECT_EQ(view.frames, (QList<bool>{true, false}));
    EXPECT_EQ(view.lines.front(), " Nominals airfoil calculaton...");
    EXPECT_EQ(view.lines.back(), " End!");
    EXPECT_TRUE(view.lines.contains(" Create dimension 3/4 start...") && view.lines.contains(" Create dimension 4 start..."));

    // Row 0 off, row 6 changed: the earlier diameter stays as it was, the chord is made anew.
    d.LoadPseqName("NOM Maximum Diameter");
    d.SetValueOfLine(1, "k", 123);   // the actual value
    airfoilParameterTable().Row(0).Enabled = false;
    airfoilParameterTable().Row(6).Nominal = 42;
    ASSERT_TRUE(airfoil::RunAirfoilStages(dlg.GatherRunSettings(), false, &view).completed);
    EXPECT_EQ(actualOf("NOM Maximum Diameter"), 123);
    EXPECT_EQ(d.PeekPseqName("NOM_Chord")->Item(1).y, 42);
    EXPECT_TRUE(view.lines.isEmpty()) << "no log";
    EXPECT_EQ(d.PeekPseqName("NOM Maximum Diameter")->C, 0);
}

TEST_F(AirfoilRunEngineTest, RecordedBlockReplaysIntoAFreshDocument)
{
    useLocale("de_DE");
    core::MacroRecordingFlag = true;
    {
        frmBladeEval dlg;
        prepare(dlg);
        airfoilParameterTable().Row(0).Nominal = 1.5;
        dlg.txtLELen->setText("2+3");
        ASSERT_TRUE(dlg.OKButton_Click()) << engine::LastFailure().toStdString();
        EXPECT_TRUE(core::MacroRecordingFlag) << "recording goes on after the run";
    }
    core::MacroRecordingFlag = false;
    const QStringList lines = main.recordedLines();
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0], "Airfoil|Start|NOM|MEA|0|2+3|5");
    EXPECT_TRUE(lines[2].startsWith("  Airfoil|Par0|-1|1.5|")) << lines[2].toStdString();
    EXPECT_TRUE(lines[20].startsWith("  Airfoil|Print|0|")) << lines[20].toStdString();
    EXPECT_EQ(lines[21], "Airfoil|End");
    const QStringList recorded = documentFingerprint();

    for (const QString& name : names())
        if (name != "NOM" && name != "MEA")
            d.DeletePseqName(name);
    airfoilParameterTable().Reset();
    core::MacroRunningFlag = true;
    std::vector<clsCommand> block;
    for (int k = 1; k <= 22; ++k)
        block.push_back(main.macro->Command(k));
    ASSERT_EQ(airfoil::ReplayAirfoilBlock(block), engine::ReplayOutcome::Done) << engine::LastFailure().toStdString();
    EXPECT_TRUE(core::MacroRunningFlag) << "a run under the player leaves it playing";
    QStringList replayed = documentFingerprint();
    QStringList expected = recorded;
    replayed.sort();
    expected.sort();
    EXPECT_EQ(replayed, expected);
}

TEST_F(AirfoilRunEngineTest, RecordOnlyRunsNothingAndChecksComeFirst)
{
    core::MacroRecordingFlag = true;
    frmBladeEval dlg;
    prepare(dlg);
    const QStringList before = documentFingerprint();
    dlg.chkRecordOnly->setChecked(true);
    boxes.clear();
    ASSERT_TRUE(dlg.OKButton_Click());
    EXPECT_EQ(main.recordedLines().size(), 22);
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(documentFingerprint(), before) << "nothing ran";
    core::MacroRecordingFlag = false;

    struct Case {
        const char* what;
        const char* le;
        const char* te;
        const char* message;
    } const cases[] = {
        {"LE 0", "0", "5", "Not valid value for LE percantage - between 0 and 100)!"},
        {"LE 100", "100", "5", "Not valid value for LE percantage - between 0 and 100)!"},
        {"LE no expression", "x+", "5", "Not valid value for LE percantage - between 0 and 100)!"},
        {"TE empty", "5", "", "Not valid value for TE percantage - between 0 and 100)!"},
    };
    dlg.chkRecordOnly->setChecked(false);
    for (const Case& c : cases) {
        dlg.txtLELen->setText(c.le);
        dlg.txtTELen->setText(c.te);
        EXPECT_FALSE(dlg.OKButton_Click()) << c.what;
        EXPECT_EQ(boxes.lastPrompt(), c.message) << c.what;
    }
    dlg.txtLELen->setText("5");
    dlg.txtTELen->setText("5");
    dlg.chkPrint->setChecked(true);
    dlg.File1->setCurrentRow(-1);
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(boxes.lastPrompt(), "Select report template!");
    EXPECT_EQ(documentFingerprint(), before);
}

TEST_F(AirfoilRunEngineTest, FailedMeanLineStopsWithItsReasonAndGivesEverythingBack)
{
    // Three points on one line: no mean line can be made of it.
    addCurve("BAD", 3, [](int k, double& x, double& y, double& z) { x = k, y = 0, z = 0; });
    core::MacroRecordingFlag = true;
    frmBladeEval dlg;
    dlg.lstNom->setCurrentItem(dlg.lstNom->findItems("BAD", Qt::MatchExactly).front());
    dlg.lstMea->setCurrentItem(dlg.lstMea->findItems("MEA", Qt::MatchExactly).front());
    dlg.chkPrint->setChecked(false);
    boxes.clear();
    EXPECT_FALSE(dlg.OKButton_Click());
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_FALSE(boxes.lastPrompt().isEmpty());
    EXPECT_TRUE(core::MacroRecordingFlag);
    EXPECT_FALSE(core::MacroRunningFlag);
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_TRUE(dlg.isEnabled());
    EXPECT_FALSE(d.HasPseqName("_MEA")) << "the run stopped before the measured section";
}

} // namespace
