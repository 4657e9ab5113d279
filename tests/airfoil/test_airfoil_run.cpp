// The airfoil evaluation run on real engine runs: a NACA 6409 measured as a copy moved by a
// known rigid motion gives the nominal's own parameters (moved where they are positions), the
// run's families, replacements and clean-up, and its failure path.
#include "AirfoilRunTest.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "airfoil/AirfoilMeasure.h"
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/frmBladeEval.h"
#include "engine/EngineReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>

#include <array>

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
    static void moved(double x, double y, double& mx, double& my, double turn = kRunTurn)
    {
        const double c = std::cos(turn * M_PI / 180), s = std::sin(turn * M_PI / 180);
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

// The largest |deviation| of a comparison result; NaN when it is missing or empty.
double runLargestDeviation(const plotwerk::Draw2D& store, const QString& name)
{
    const auto e = store.PeekPseqName(name);
    if (!e || e->Count() == 0)
        return std::nan("");
    double worst = 0;
    for (int k = 1; k <= e->Count(); ++k)
        worst = std::max(worst, std::abs(e->Item(k).d));
    return worst;
}

// The fit carries the moved copy back: its movement is the inverse motion (the shift negated,
// the turn negated, read as it is also beyond 90 degrees), and the fitted copy lies on the
// nominal, whole and side by side.
TEST_F(AirfoilRunEngineTest, FitFindsTheInverseMotionAndTheProfileOnTheNominal)
{
    const curve::PointList pts = NacaSection::fromDigits(6409, 80).points(200);
    addCurve("MEA120", static_cast<int>(pts.size()), [&](int k, double& x, double& y, double& z) {
        moved(pts[k].x, pts[k].y, x, y, 120);
        z = 0;
    }, true);
    for (const auto& [measured, turn] : {std::pair{"MEA", kRunTurn}, {"MEA120", 120.0}}) {
        SCOPED_TRACE(measured);
        frmBladeEval dlg;
        prepare(dlg);
        dlg.lstMea->setCurrentItem(dlg.lstMea->findItems(measured, Qt::MatchExactly).front());
        dlg.comboWholeProfileBF->setCurrentIndex(1);
        dlg.comboWholeProfileBFType->setCurrentIndex(0);
        dlg.comboWholeProfileShow->setCurrentIndex(0);
        const airfoil::AirfoilRunResult run = airfoil::RunAirfoilStages(dlg.GatherRunSettings(), false, nullptr);
        ASSERT_TRUE(run.completed) << run.failure.toStdString();
        EXPECT_EQ(run.bestFitValues, QStringLiteral("Bestfit : X:-0.300, Y:0.200, Rot:%1").arg(-turn, 0, 'f', 3));
        EXPECT_TRUE(run.wholeProfileTitle.startsWith("Section NOM - Global Fit : "));
        EXPECT_NEAR(actualOf("NOM_Best-fit_Data", 1), -kRunShiftX, 1e-4);
        EXPECT_NEAR(actualOf("NOM_Best-fit_Data", 2), -kRunShiftY, 1e-4);
        EXPECT_NEAR(actualOf("NOM_Best-fit_Data", 3), -turn, 1e-4);
        EXPECT_EQ(d.PeekPseqName("NOM_Best-fit_Data")->Rif, QStringLiteral("_%1_forBF_BF").arg(measured));
        EXPECT_LT(runLargestDeviation(d, "GlobalFull_NOM"), 1e-4);
        EXPECT_LT(runLargestDeviation(d, "GlobalCV_NOM"), 1e-4);
        EXPECT_LT(runLargestDeviation(d, "GlobalCC_NOM"), 1e-4);
        EXPECT_LT(std::abs(actualOf("NOM_Convex_Form", 1)), 1e-4);
        EXPECT_LT(std::abs(actualOf("NOM_Concav_Form", 1)), 1e-4);
        // Mode 0: the full result is a copy of the whole one (the edge views then set its
        // amplification), the whole one amplified by the window's 5.
        EXPECT_EQ(d.PeekPseqName("GlobalFull_NOM")->Count(), d.PeekPseqName("Global_NOM")->Count());
        EXPECT_EQ(d.PeekPseqName("Global_NOM")->Amp, 5);
        // The three views, axes off (the window's axis mode 2), each with its result alone.
        EXPECT_EQ(savedViews.mid(0, 3), (QStringList{"Global_NOM|0|10|Global_NOM", "GlobalCV_NOM|0|10|GlobalCV_NOM",
                                           "GlobalCC_NOM|0|10|GlobalCC_NOM"}));
        EXPECT_TRUE(core::ShowAxis) << "the window's axes come back";
        EXPECT_EQ(main.recalledViews.back(), "Global_NOM");
        savedViews.clear();
    }
}

// No fit: a stretch of the convex side pushed out by 0.05 shows in the convex form only.
TEST_F(AirfoilRunEngineTest, PushedOutConvexStretchWithoutFit)
{
    const curve::PointList pts = NacaSection::fromDigits(6409, 80).points(200);
    constexpr double kPush = 0.05;
    addCurve("BUMP", static_cast<int>(pts.size()), [&](int k, double& x, double& y, double& z) {
        x = pts[k].x, y = pts[k].y, z = 0;
        if (k >= 60 && k <= 100) {   // the middle of the upper (convex) side, outward normal
            const double tx = pts[k + 1].x - pts[k - 1].x, ty = pts[k + 1].y - pts[k - 1].y;
            const double len = std::hypot(tx, ty);
            x += kPush * ty / len;
            y -= kPush * tx / len;
        }
    }, true);
    frmBladeEval dlg;
    prepare(dlg);
    dlg.lstMea->setCurrentItem(dlg.lstMea->findItems("BUMP", Qt::MatchExactly).front());
    dlg.comboWholeProfileBF->setCurrentIndex(0);
    dlg.txtAmpG->setText("2*3");
    const airfoil::AirfoilRunResult run = airfoil::RunAirfoilStages(dlg.GatherRunSettings(), false, nullptr);
    ASSERT_TRUE(run.completed) << run.failure.toStdString();
    EXPECT_EQ(run.wholeProfileTitle, "Section NOM - Global Fit : No Fit / Error Amp : 2*3x");
    EXPECT_EQ(run.bestFitValues, "");
    EXPECT_NEAR(runLargestDeviation(d, "GlobalCV_NOM"), kPush, 1e-4);
    EXPECT_NEAR(std::abs(actualOf("NOM_Convex_Form", 1)), kPush, 1e-4) << "form range";
    EXPECT_LT(runLargestDeviation(d, "GlobalCC_NOM"), 1e-6);
    for (int row : {1, 3, 4})
        EXPECT_LT(std::abs(actualOf("NOM_Concav_Form", row)), 1e-6) << row;
    for (int row : {1, 2, 3})
        EXPECT_EQ(actualOf("NOM_Best-fit_Data", row), 0) << "no fit moves nothing";
    EXPECT_EQ(d.PeekPseqName("Global_NOM")->Amp, 6) << "the amplification is an expression";

    // A negative amplification shows the results at its absolute value without deviations;
    // the title keeps the text as typed.
    dlg.txtAmpG->setText("-5");
    ASSERT_TRUE(dlg.OKButton_Click()) << engine::LastFailure().toStdString();
    for (const char* name : {"Global_NOM", "GlobalCV_NOM", "GlobalCC_NOM"}) {
        const auto e = d.PeekPseqName(name);
        EXPECT_EQ(e->Amp, 5) << name;
        EXPECT_FALSE(e->ShowDev) << name;
        EXPECT_FALSE(e->HighlightOut) << name;
    }
}

// The sides are open parts of the section: their comparisons take the material's side from
// the nominal section's inside, so excess material reads positive and missing material
// negative whichever way the nominal and the measured section are listed.
TEST_F(AirfoilRunEngineTest, SideComparisonsReadExcessMaterialPositiveWhicheverWayTheSectionsRun)
{
    const curve::PointList pts = NacaSection::fromDigits(6409, 80).points(200);
    const int n = static_cast<int>(pts.size());
    double area = 0;
    for (int k = 0; k < n; ++k)
        area += pts[k].x * pts[(k + 1) % n].y - pts[(k + 1) % n].x * pts[k].y;
    constexpr double kOut = 0.05, kIn = 0.03;
    // As listed both is the pushed-out stretch above; here each section reversed in turn.
    for (bool nominalReversed : {false, true}) {
        {
            const bool measuredReversed = !nominalReversed;
            SCOPED_TRACE(QStringLiteral("nominal %1, measured %2")
                             .arg(nominalReversed ? "reversed" : "as listed", measuredReversed ? "reversed" : "as listed")
                             .toStdString());
            addCurve("NOM", n, [&](int k, double& x, double& y, double& z) {
                const int i = nominalReversed ? n - 1 - k : k;
                x = pts[i].x, y = pts[i].y, z = 0;
            }, true);
            addCurve("SIDES", n, [&](int k, double& x, double& y, double& z) {
                const int i = measuredReversed ? n - 1 - k : k;
                x = pts[i].x, y = pts[i].y, z = 0;
                // The upper (convex) middle pushed out of the section, the lower (concave) middle in.
                const double push = i >= 60 && i <= 100 ? kOut : i >= 250 && i <= 290 ? -kIn : 0;
                if (push == 0)
                    return;
                const double tx = pts[i + 1].x - pts[i - 1].x, ty = pts[i + 1].y - pts[i - 1].y;
                const double len = std::hypot(tx, ty) * (area > 0 ? 1 : -1);
                x += push * ty / len;
                y -= push * tx / len;
            }, true);
            frmBladeEval dlg;
            prepare(dlg);
            dlg.lstMea->setCurrentItem(dlg.lstMea->findItems("SIDES", Qt::MatchExactly).front());
            dlg.comboWholeProfileBF->setCurrentIndex(0);
            const airfoil::AirfoilRunResult run = airfoil::RunAirfoilStages(dlg.GatherRunSettings(), false, nullptr);
            ASSERT_TRUE(run.completed) << run.failure.toStdString();
            const auto range = [&](const char* name) {
                const auto e = d.PeekPseqName(QLatin1String(name));
                std::pair<double, double> r{1e9, -1e9};
                for (int k = 1; e && k <= e->Count(); ++k)
                    r = {std::min(r.first, e->Item(k).d), std::max(r.second, e->Item(k).d)};
                return r;
            };
            for (const char* whole : {"GlobalCV_NOM", "Global_NOM"})
                EXPECT_NEAR(range(whole).second, kOut, 1e-4) << whole;
            EXPECT_GT(range("GlobalCV_NOM").first, -1e-4);
            for (const char* whole : {"GlobalCC_NOM", "Global_NOM"})
                EXPECT_NEAR(range(whole).first, -kIn, 1e-4) << whole;
            EXPECT_LT(range("GlobalCC_NOM").second, 1e-4);
        }
    }
}

// A 3 mm step on the concave side is beyond the comparison's nominal tolerance of 2: its points
// are left out of the side result and the progress says how many.
TEST_F(AirfoilRunEngineTest, StepBeyondTheToleranceIsLeftOutAndCounted)
{
    const curve::PointList pts = NacaSection::fromDigits(6409, 80).points(200);
    addCurve("STEP", static_cast<int>(pts.size()), [&](int k, double& x, double& y, double& z) {
        x = pts[k].x, y = pts[k].y, z = 0;
        if (k >= 250 && k <= 290)   // the middle of the lower (concave) side, pushed outward
            y -= 3;
    }, true);
    frmBladeEval dlg;
    prepare(dlg);
    dlg.lstMea->setCurrentItem(dlg.lstMea->findItems("STEP", Qt::MatchExactly).front());
    dlg.comboWholeProfileBF->setCurrentIndex(0);
    KeptView view(*this);
    const airfoil::AirfoilRunResult run = airfoil::RunAirfoilStages(dlg.GatherRunSettings(), true, &view);
    ASSERT_TRUE(run.completed);
    const QStringList counted = view.lines.filter(QRegularExpression("^ GlobalCC_NOM: \\d+ points left out$"));
    ASSERT_EQ(counted.size(), 1) << view.lines.join("\n").toStdString();
    const int left = counted.front().section(' ', 2, 2).toInt();
    EXPECT_GE(left, 30);
    EXPECT_LE(left, 41);
    EXPECT_LT(runLargestDeviation(d, "GlobalCC_NOM"), 2.0) << "what is left is within the tolerance";
    EXPECT_TRUE(view.lines.filter("GlobalCV_NOM:").isEmpty()) << "the convex side lost nothing";
    EXPECT_TRUE(run.leftOut.contains(counted.front().mid(1))) << "the run's result names it too";
}

// The nose zone of the measured section moved by 0.02 along the chord: without a local fit the
// LE comparison shows the move, with it the edge fits back and its form is near 0.
TEST_F(AirfoilRunEngineTest, LocalEdgeFitTakesOutAMovedNose)
{
    const curve::PointList pts = NacaSection::fromDigits(6409, 80).points(200);
    constexpr double kNoseMove = 0.02;
    addCurve("NOSE", static_cast<int>(pts.size()), [&](int k, double& x, double& y, double& z) {
        x = pts[k].x < 6 ? pts[k].x - kNoseMove : pts[k].x;
        y = pts[k].y, z = 0;
    }, true);
    frmBladeEval dlg;
    prepare(dlg);
    dlg.lstMea->setCurrentItem(dlg.lstMea->findItems("NOSE", Qt::MatchExactly).front());
    dlg.comboWholeProfileBF->setCurrentIndex(0);
    dlg.txtAmpLE->setText("2*5");
    dlg.txtAmpTE->setText("10");
    for (int fit : {0, 1}) {
        SCOPED_TRACE(fit);
        dlg.comboLeadingEdge->setCurrentIndex(fit);
        const airfoil::AirfoilRunResult run = airfoil::RunAirfoilStages(dlg.GatherRunSettings(), false, nullptr);
        ASSERT_TRUE(run.completed) << run.failure.toStdString();
        if (fit == 0) {
            EXPECT_NEAR(runLargestDeviation(d, "LE_NOM"), kNoseMove, 1e-3);
            EXPECT_EQ(run.leCaption, "LE Local Fit : No Fit / Error Amp : 2*5x");
            EXPECT_EQ(d.PeekPseqName("GlobalFull_NOM")->Amp, 10) << "the edge view shows the whole profile";
        } else {
            EXPECT_LT(runLargestDeviation(d, "LE_NOM"), 1e-3);
            EXPECT_LT(std::abs(actualOf("NOM_LE_Form", 1)), 1e-3);
            EXPECT_EQ(run.leCaption, "LE Local Fit : Yes / Error Amp : 2*5x");
            EXPECT_EQ(d.PeekPseqName("LE_NOM")->Amp, 10);
        }
        EXPECT_LT(runLargestDeviation(d, "TE_NOM"), 1e-6) << "the trailing edge did not move";
        EXPECT_EQ(savedViews.mid(3, 2), (QStringList{"LE_NOM|0|10|" + QString(fit ? "LE_NOM" : "GlobalFull_NOM"),
                                                  "TE_NOM|0|10|GlobalFull_NOM"}));
        savedViews.clear();
    }
}

// A square of side 50 drawn with 100 points from the origin, counter-clockwise: perimeter 200.
void runSquarePoint(int k, double& x, double& y)
{
    const int side = k / 25, at = k % 25;
    const double t = 2.0 * at;
    const double xs[] = {t, 50, 50 - t, 0}, ys[] = {0, t, 50, 50 - t};
    x = xs[side], y = ys[side];
}

// The developed graph worked out by hand: half the perimeter over the point count is the step,
// markers stand one step beyond the point of their index, labels 0.04 perimeters below. With
// points left out of the comparison the markers follow the nominal's edge points.
TEST_F(AirfoilRunEngineTest, LinearGraphDevelopsTheComparison)
{
    addCurve("SQ", 100, [](int k, double& x, double& y, double& z) { runSquarePoint(k, x, y), z = 0; }, true);
    struct Case {
        const char* what;
        int leftFrom, leftTo;   // 1-based nominal points the comparison lacks (none: 0, -1)
        double step;
        int le, te;             // the comparison's indexes of nominal points 37 and 84
    } const cases[] = {
        {"all points", 0, -1, 1.0, 37, 84},
        {"ten left out on the first side", 11, 20, 100.0 / 90, 27, 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> kept;
        for (int k = 1; k <= 100; ++k)
            if (k < c.leftFrom || k > c.leftTo)
                kept.push_back(k - 1);
        addCurve("GlobalFull_SQ", static_cast<int>(kept.size()), [&](int k, double& x, double& y, double& z) {
            runSquarePoint(kept[static_cast<size_t>(k)], x, y), z = 0;
        }, true);
        airfoil::AirfoilRunSettings s;
        s.N = "SQ";
        airfoil::AirfoilRunContext ctx{s};
        ctx.nominalLEIndex = 37, ctx.nominalTEIndex = 84;
        ctx.ampG = -5;
        airfoil::BuildLinearGraph(ctx);
        const auto graph = d.PeekPseqName("GlobalLinear_SQ");
        ASSERT_TRUE(graph);
        ASSERT_EQ(graph->Count(), static_cast<int>(kept.size()));
        for (int k : {1, 2, graph->Count()}) {
            EXPECT_NEAR(graph->Item(k).x, (k - 1) * c.step, 1e-9) << k;
            EXPECT_EQ(graph->Item(k).y, 0);
            EXPECT_EQ(graph->Item(k).V, 1);
        }
        EXPECT_EQ(graph->Amp, -15) << "three times the amplification, sign kept";
        EXPECT_FALSE(graph->ShowDev || graph->Closed);
        EXPECT_NEAR(d.PeekPseqName("LE_LIN")->x, c.step * c.le, 1e-9);
        EXPECT_NEAR(d.PeekPseqName("TE_LIN")->x, c.step * c.te, 1e-9);
        EXPECT_EQ(d.PeekPseqName("LE_LIN")->V, 1);
        EXPECT_NEAR(d.PeekPseqName("CC_TXT")->x, c.step * (c.le + c.te) * 0.5, 1e-9);
        EXPECT_EQ(d.PeekPseqName("CV_TXT")->x, 0);
        for (const char* label : {"CC_TXT", "CV_TXT", "LE_TXT", "TE_TXT"}) {
            EXPECT_NEAR(d.PeekPseqName(label)->y, -8, 1e-9) << label;
            EXPECT_EQ(d.PeekPseqName(label)->w, 1) << label;
        }
        EXPECT_EQ(d.PeekPseqName("LE_TXT")->Rif, "LE");
        ASSERT_FALSE(savedViews.isEmpty());
        EXPECT_TRUE(savedViews.back().startsWith("GlobalLinear_SQ|0|")) << savedViews.back().toStdString();
        EXPECT_TRUE(core::ShowAxis);
    }
}

// The in-plane coordinates (a, b) of a point in the work plane `wpl`: "XY" x, y; "YZ" y, z;
// "ZX" z, x.
void runPlacePoint(const QString& wpl, double a, double b, double& x, double& y, double& z)
{
    x = y = z = 0;
    double& first = wpl == "XY" ? x : wpl == "YZ" ? y : z;
    double& second = wpl == "XY" ? y : wpl == "YZ" ? z : x;
    first = a, second = b;
}

double runInPlane(const QString& wpl, const plotwerk::PSeq& e, int axis)
{
    const QChar c = wpl.at(axis);
    return c == 'X' ? e.x : c == 'Y' ? e.y : e.z;
}

// In each work plane the measured copy lies where the fit's movement (shift s, then turn t)
// carries it onto the nominal: the fit reads back s and t, names the plane's axes in its text,
// and the moved maximum circle sits on the nominal's.
TEST_F(AirfoilRunEngineTest, FitInEachWorkPlaneReadsTheKnownMovement)
{
    constexpr double kSa = 0.0123, kSb = -0.0071, kTurn = 0.25;
    const curve::PointList pts = NacaSection::fromDigits(6409, 80).points(200);
    const struct Case {
        const char* wpl;
        const char* text;
        double normal[3];
    } cases[] = {
        {"XY", "Bestfit : X:0.012, Y:-0.007, Rot:0.250", {0, 0, 1}},
        {"YZ", "Bestfit : Y:0.012, Z:-0.007, Rot:0.250", {1, 0, 0}},
        {"ZX", "Bestfit : Z:0.012, X:-0.007, Rot:0.250", {0, 1, 0}},
    };
    const double c = std::cos(kTurn * M_PI / 180), sn = std::sin(kTurn * M_PI / 180);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.wpl);
        core::CurrentWorkPlane = k.wpl;
        addCurve("PNOM", static_cast<int>(pts.size()), [&](int i, double& x, double& y, double& z) {
            runPlacePoint(k.wpl, pts[i].x, pts[i].y, x, y, z);
        }, true);
        // The measured point p with R(t)(p + s) = q: p = R(-t) q - s.
        addCurve("PMEA", static_cast<int>(pts.size()), [&](int i, double& x, double& y, double& z) {
            runPlacePoint(k.wpl, c * pts[i].x + sn * pts[i].y - kSa, -sn * pts[i].x + c * pts[i].y - kSb, x, y, z);
        }, true);
        frmBladeEval dlg;
        dlg.lstNom->setCurrentItem(dlg.lstNom->findItems("PNOM", Qt::MatchExactly).front());
        dlg.lstMea->setCurrentItem(dlg.lstMea->findItems("PMEA", Qt::MatchExactly).front());
        dlg.chkPrint->setChecked(false);
        dlg.comboWholeProfileBF->setCurrentIndex(1);
        dlg.comboWholeProfileBFType->setCurrentIndex(0);
        for (int row = 0; row < dlg.ListPar->count(); ++row)
            dlg.ListPar->item(row)->setCheckState(row >= 11 ? Qt::Checked : Qt::Unchecked);
        const airfoil::AirfoilRunResult run = airfoil::RunAirfoilStages(dlg.GatherRunSettings(), false, nullptr);
        ASSERT_TRUE(run.completed) << run.failure.toStdString();
        EXPECT_EQ(run.bestFitValues, k.text);
        EXPECT_NEAR(actualOf("PNOM_Best-fit_Data", 1), kSa, 1e-4);
        EXPECT_NEAR(actualOf("PNOM_Best-fit_Data", 2), kSb, 1e-4);
        EXPECT_NEAR(actualOf("PNOM_Best-fit_Data", 3), kTurn, 1e-4);
        const auto record = d.PeekPseqName("PNOM_Best-fit_Data");
        EXPECT_EQ((std::array<double, 3>{record->U, record->V, record->w}),
                  (std::array<double, 3>{k.normal[0], k.normal[1], k.normal[2]}));
        EXPECT_LT(runLargestDeviation(d, "GlobalFull_PNOM"), 1e-4);
        const auto nominalCircle = d.PeekPseqName("PNOM_MaxDia"), movedCircle = d.PeekPseqName("_PMEA_MaxDia");
        ASSERT_TRUE(nominalCircle && movedCircle);
        for (int axis : {0, 1})
            EXPECT_NEAR(runInPlane(k.wpl, *movedCircle, axis), runInPlane(k.wpl, *nominalCircle, axis), 1e-3) << axis;
    }
    core::CurrentWorkPlane = "XY";
}

// The profile modes: 1 compares the sides apart (amplified, open in the view) and the whole
// closed without a "Global_" element; 2 compares the section without its trailing edge open and
// the whole closed. The moved copy lies on the nominal in every result.
TEST_F(AirfoilRunEngineTest, ProfileModesOneAndTwo)
{
    frmBladeEval dlg;
    prepare(dlg);
    dlg.comboWholeProfileBF->setCurrentIndex(1);
    dlg.txtAmpG->setText("4");
    dlg.chkLeadingEdge->setChecked(false);   // an edge view would set its own amplification
    dlg.chkTrailingEdge->setChecked(false);
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        d.DeletePseqName("Global_NOM");
        addCurve("Global_NOM", 2, [](int k, double& x, double& y, double& z) { x = k, y = 0, z = 0; });   // an earlier one
        dlg.comboWholeProfileShow->setCurrentIndex(mode);
        savedViews.clear();
        const airfoil::AirfoilRunResult run = airfoil::RunAirfoilStages(dlg.GatherRunSettings(), false, nullptr);
        ASSERT_TRUE(run.completed) << run.failure.toStdString();
        const auto whole = d.PeekPseqName("Global_NOM"), full = d.PeekPseqName("GlobalFull_NOM");
        ASSERT_TRUE(whole && full);
        const int nominalPoints = d.PeekPseqName("NOM")->Count();
        EXPECT_EQ(full->Count(), nominalPoints);
        EXPECT_EQ(full->Amp, 4);
        EXPECT_FALSE(full->UseGenTols);
        EXPECT_LT(runLargestDeviation(d, "GlobalFull_NOM"), 1e-4);
        if (mode == 1) {
            EXPECT_EQ(whole->Count(), 2) << "no whole-profile result of its own";
            for (const char* side : {"GlobalCV_NOM", "GlobalCC_NOM"}) {
                EXPECT_EQ(d.PeekPseqName(side)->Amp, 4) << side;
                EXPECT_FALSE(d.PeekPseqName(side)->UseGenTols) << side;
            }
            EXPECT_EQ(savedViews.front(), "Global_NOM|0|10|GlobalCV_NOM,GlobalCC_NOM");
        } else {
            // The three nominal segments without the trailing edge, open.
            EXPECT_GT(whole->Count(), nominalPoints / 2);
            EXPECT_LT(whole->Count(), nominalPoints);
            EXPECT_FALSE(whole->Closed);
            EXPECT_EQ(whole->Amp, 4);
            EXPECT_LT(runLargestDeviation(d, "Global_NOM"), 1e-4);
            EXPECT_EQ(savedViews.front(), "Global_NOM|0|10|Global_NOM");
        }
    }
}

// Axis mode 1 on a drawing window 45 wide: the whole-profile views divide the tenth rounded
// (4), the edge views the rounded width (4.5) and put the origin at the window's centre.
TEST_F(AirfoilRunEngineTest, AxisModeOneDividesTheFramedWidth)
{
    frmBladeEval dlg;
    prepare(dlg);
    dlg.comboWholeProfileA->setCurrentIndex(1);
    dlg.comboLeadingEdgeA->setCurrentIndex(1);
    dlg.comboTrailingEdgeA->setCurrentIndex(1);
    d.frame().xmin = -10, d.frame().xmax = 35, d.frame().ymin = 2, d.frame().ymax = 8;
    QStringList origins;
    const auto keep = main.createViewHook;
    main.createViewHook = [&](const QString& name) {
        keep(name);
        origins << QStringLiteral("%1 %2,%3 %4").arg(name).arg(core::AxisXOri).arg(core::AxisYOri).arg(core::AutoAxis);
    };
    ASSERT_TRUE(airfoil::RunAirfoilStages(dlg.GatherRunSettings(), false, nullptr).completed);
    QStringList divisions;
    for (const QString& v : savedViews)
        divisions << v.section('|', 0, 2);
    EXPECT_EQ(divisions, (QStringList{"Global_NOM|1|4", "GlobalCV_NOM|1|4", "GlobalCC_NOM|1|4", "LE_NOM|1|4.5",
                                      "TE_NOM|1|4.5", "GlobalLinear_NOM|0|10"}));
    EXPECT_EQ(origins.mid(3, 2), (QStringList{"LE_NOM 12.5,5 0", "TE_NOM 12.5,5 0"}));
    EXPECT_EQ(origins.front(), "Global_NOM 0,0 0");
    EXPECT_EQ(core::AxisXDiv, 10) << "the window's divisions come back";
}

TEST_F(AirfoilRunEngineTest, FamiliesDuringTheRunAndWhatASecondRunReplaces)
{
    frmBladeEval dlg;
    prepare(dlg);
    KeptView view(*this);
    view.nominal = "NOM";
    ASSERT_TRUE(airfoil::RunAirfoilStages(dlg.GatherRunSettings(), true, &view).completed);
    // Eleven parameter dimensions and the best-fit record carry 9, the side forms 8 and 7.
    // Eleven parameter dimensions and the best-fit record carry 9, the side forms 8 and 7, the
    // edge forms 6 (LE) and 5 (TE).
    EXPECT_EQ(view.familiesAtCleanUp.size(), 16) << view.lines.join("\n").toStdString();
    const QStringList forms{"NOM_Concav_Form=7", "NOM_Convex_Form=8", "NOM_LE_Form=6", "NOM_TE_Form=5"};
    for (const QString& f : view.familiesAtCleanUp)
        EXPECT_TRUE(f.endsWith("=9") || forms.contains(f)) << f.toStdString();
    EXPECT_EQ(view.frames, (QList<bool>{true, false}));
    EXPECT_EQ(view.lines.front(), " Nominals airfoil calculation...");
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
    EXPECT_TRUE(view.lines.isEmpty()) << "no log: " << view.lines.join("\n").toStdString();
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
    const QStringList recordedViews = savedViews;
    ASSERT_EQ(recordedViews.size(), 6);
    savedViews.clear();
    main.views.clear();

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
    EXPECT_EQ(savedViews, recordedViews);

    // A hand-edited amplification that does not evaluate is refused before anything runs.
    for (clsCommand& line : block)
        if (line.Arg1.trimmed() == "FormGlobal")
            line.Arg4 = "5+";
    const QStringList before = documentFingerprint();
    EXPECT_EQ(airfoil::ReplayAirfoilBlock(block), engine::ReplayOutcome::Failed);
    EXPECT_EQ(documentFingerprint(), before);
    EXPECT_EQ(engine::LastFailure(), "Not valid value for the amplification!");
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
    const struct AmpCase {
        QLineEdit* field;
        const char* text;
    } ampCases[] = {{dlg.txtAmpG, "5+"}, {dlg.txtAmpLE, ""}, {dlg.txtAmpTE, "x*"}};
    for (const AmpCase& c : ampCases) {
        const QString was = c.field->text();
        c.field->setText(c.text);
        EXPECT_FALSE(dlg.OKButton_Click()) << c.text;
        EXPECT_EQ(boxes.lastPrompt(), "Not valid value for the amplification!") << c.text;
        c.field->setText(was);
    }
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
