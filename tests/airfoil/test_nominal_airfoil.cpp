// "Calcola nominali" on real engine runs: the nominals of a NACA 0012 turned by a known angle
// against its closed form, the Yes / No answers, the rounding and the "," locale.
#include "AirfoilTest.h"

#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/NominalAirfoil.h"
#include "airfoil/frmBladeEval.h"

#include <QLineEdit>
#include <algorithm>
#include <QListWidget>

namespace {

using airfoil::airfoilParameterTable;

class NominalAirfoilTest : public AirfoilTest {
protected:
    // Opens the window on the nominal `name`, the distances "At" of rows 7 and 8 set.
    void openOn(frmBladeEval& dlg, const QString& name, double At)
    {
        const auto found = dlg.lstNom->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dlg.lstNom->setCurrentItem(found.front());
        airfoilParameterTable().Row(7).PositionValue = At;
        airfoilParameterTable().Row(8).PositionValue = At;
    }
};

TEST_F(NominalAirfoilTest, TurnedNacaGivesItsClosedFormValues)
{
    addTurnedNaca("N12", 12, 100, 30, 200);
    frmBladeEval dlg;
    openOn(dlg, "N12", 5);
    const NacaSection s = NacaSection::fromDigits(12, 100);
    // The closed-form thickness 5 from where the engine put each end of the mean line (its
    // chord position: the end turned back by -30 degrees).
    boxes.queueButton(platform::vbYes);
    dlg.commandCalcNom_Click();
    auto chordPosition = [this](const char* name) {
        const auto e = d.PeekPseqName(name);
        return e ? std::cos(M_PI / 6) * e->x + std::sin(M_PI / 6) * e->y : std::nan("");
    };
    const double teAt = chordPosition("N12_TE") - 5, leAt = chordPosition("N12_LE") + 5;
    struct Case {
        const char* what;
        int row, algorithm;
        double expected, tolerance;
    };
    const Case cases[] = {
        {"rotation LE-TE", 5, 1, 30.0, 0.05},
        {"direct chord", 6, 1, 100, 0.2},
        {"chord along LE-TE", 6, 2, 100, 0.2},
        {"LE thickness at 5", 7, 0, 2 * s.halfThickness(leAt), 0.01},
        {"TE thickness at 5", 8, 0, 2 * s.halfThickness(teAt), 0.01},
        {"largest circle", 0, 0, 12.003, 12.003 * 0.002},
    };
    // One run per chord algorithm; every other row is written by each.
    airfoilParameterTable().Row(5).AlgorithmIndex = 1;
    for (int chordAlgorithm : {1, 2}) {
        airfoilParameterTable().Row(6).AlgorithmIndex = chordAlgorithm;
        boxes.queueButton(platform::vbYes);
        dlg.commandCalcNom_Click();
        EXPECT_EQ(boxes.shown().back().prompt, "Calculate all parameters (if NO, only the current)");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.row != 6 || c.algorithm == chordAlgorithm) {
                EXPECT_NEAR(airfoilParameterTable().Row(c.row).Nominal, c.expected, c.tolerance);
            }
        }
    }
    // The gravity point of the mean line lies on the turned chord line; the circle's centre too.
    auto onChordLine = [](double a, double b) { return std::abs(a * std::sin(M_PI / 6) - b * std::cos(M_PI / 6)); };
    EXPECT_LT(onChordLine(airfoilParameterTable().Row(3).Nominal, airfoilParameterTable().Row(4).Nominal), 0.01);
    EXPECT_LT(onChordLine(airfoilParameterTable().Row(1).Nominal, airfoilParameterTable().Row(2).Nominal), 0.01);
    // The section is left where it was; the mean line results are there, no temporary is.
    const auto pts = points("N12");
    const curve::PointList expected = s.points(200);
    ASSERT_EQ(pts.size(), expected.size());
    EXPECT_NEAR(pts[100].x, std::cos(M_PI / 6) * expected[100].x - std::sin(M_PI / 6) * expected[100].y, 1e-9);
    EXPECT_TRUE(d.HasPseqName("N12_MCL"));
    for (const QString& name : names())
        EXPECT_FALSE(name.startsWith("_Dummy")) << name.toStdString();
    EXPECT_TRUE(dlg.Frame1->isHidden());
    EXPECT_TRUE(dlg.List1->item(0)->text().endsWith(" Airfoil basic calculations start..."));
}

TEST_F(NominalAirfoilTest, RadiiOfACircularArcSectionAndTheRowOfEachEdge)
{
    // Constant thickness 2 about an arc of radius 50: both edges are half circles of radius 2.
    // The outline starts in the middle of a side: the arc of an edge is measured from its first
    // to its last point in outline order, so no edge may straddle the start.
    addArcSection("ARC0", 50, 2, 60, 120);
    std::vector<plotwerk::Point> outline = points("ARC0");
    std::rotate(outline.begin(), outline.begin() + 300, outline.end());
    addCurve("ARC", static_cast<int>(outline.size()), [&outline](int k, double& x, double& y, double& z) {
        x = outline[k].x, y = outline[k].y, z = 0;
    }, true);
    frmBladeEval dlg;
    openOn(dlg, "ARC", 0);
    boxes.queueButton(platform::vbYes);
    dlg.commandCalcNom_Click();
    EXPECT_NEAR(airfoilParameterTable().Row(0).Nominal, 4, 0.02);
    EXPECT_NEAR(airfoilParameterTable().Row(9).Nominal, 2, 0.02);
    EXPECT_NEAR(airfoilParameterTable().Row(10).Nominal, 2, 0.02);
    EXPECT_EQ(airfoilParameterTable().Row(7).Nominal, 0) << "At 0: not worked out, 0";
    EXPECT_EQ(airfoilParameterTable().Row(8).Nominal, 0);
    // An arc angle out of reach on the trailing edge leaves that row alone, logged; the other stays.
    airfoilParameterTable().Row(10).Nominal = 7;
    airfoilParameterTable().Row(9).Nominal = 7;
    airfoilParameterTable().Row(10).PositionValue = 400;
    boxes.queueButton(platform::vbYes);
    dlg.commandCalcNom_Click();
    EXPECT_EQ(airfoilParameterTable().Row(10).Nominal, 7);
    EXPECT_NEAR(airfoilParameterTable().Row(9).Nominal, 2, 0.02);
    EXPECT_TRUE(dlg.List1->findItems("not measured", Qt::MatchContains).size() == 1);
}

// A trailing edge closed to a point, or cut and closed by a flat face: no radius is made up, the
// row keeps its nominal and the progress says why.
TEST_F(NominalAirfoilTest, AnEdgeWithoutARadiusIsNamedSoAndKeepsItsRow)
{
    const struct {
        const char* name;
        curve::PointList points;
        const char* why;
    } cases[] = {
        {"N4412", NacaSection::fromDigits(4412, 80).closedPoints(400), "the edge is sharp, no circle fits it"},
        {"N2412", NacaSection::fromDigits(2412, 80).withEdgeThickness(0.5).facedPoints(400, 4, false),
         "the edge is a flat face, no circle fits it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const curve::PointList& pts = c.points;
        addCurve(c.name, static_cast<int>(pts.size()), [&pts](int k, double& x, double& y, double& z) {
            x = pts[k].x, y = pts[k].y, z = 0;
        }, true);
        frmBladeEval dlg;
        openOn(dlg, c.name, 0);
        airfoilParameterTable().Row(10).Nominal = 7;
        boxes.queueButton(platform::vbYes);
        dlg.commandCalcNom_Click();
        EXPECT_EQ(airfoilParameterTable().Row(10).Nominal, 7) << "no radius is made up for a point or a face";
        EXPECT_EQ(dlg.List1->findItems(c.why, Qt::MatchContains).size(), 1);
        const QString caption = airfoilParameterTable().Row(10).Caption;
        EXPECT_TRUE(dlg.List1->findItems(caption + ": not measured", Qt::MatchContains).isEmpty());
        EXPECT_GT(airfoilParameterTable().Row(9).Nominal, 0) << "the round leading edge is measured";
    }
}

TEST_F(NominalAirfoilTest, NoWritesOnlyTheEditedRowWithAPoint)
{
    useLocale("de_DE");
    addTurnedNaca("N12", 12, 100, 30, 200);
    frmBladeEval dlg;
    openOn(dlg, "N12", 5);
    dlg.ListPar->setCurrentRow(0);
    dlg.ListPar->item(0)->setCheckState(Qt::Checked);
    airfoilParameterTable().Row(6).Nominal = 3;
    boxes.queueButton(platform::vbNo);
    dlg.commandCalcNom_Click();
    const QString text = dlg.txtParNom->text();
    EXPECT_TRUE(text.contains('.')) << text.toStdString();
    EXPECT_EQ(text.section('.', 1).size(), 4) << "Decimals + 1 places";
    EXPECT_NEAR(airfoilParameterTable().Row(0).Nominal, 12.003, 0.03);
    EXPECT_EQ(airfoilParameterTable().Row(6).Nominal, 3) << "only the edited row";
    // Row 11 being edited: the construction runs, nothing is written.
    dlg.ListPar->setCurrentRow(11);
    airfoilParameterTable().Row(0).Nominal = 1;
    boxes.queueButton(platform::vbNo);
    dlg.commandCalcNom_Click();
    EXPECT_EQ(airfoilParameterTable().Row(0).Nominal, 1);
}

TEST_F(NominalAirfoilTest, NoSectionChosenAsksNothing)
{
    addTurnedNaca("N12", 12, 100, 0, 40);
    frmBladeEval dlg;
    const QStringList before = documentFingerprint();
    dlg.commandCalcNom_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), "Select Nominal curve!");
    EXPECT_EQ(documentFingerprint(), before);
}

TEST(NominalRoundingTest, OneDecimalMoreThanTheSetting)
{
    EXPECT_DOUBLE_EQ(airfoil::NominalRounded(12.345678, 3), 12.3457);
    EXPECT_EQ(airfoil::NominalText(12.345678, 3), "12.3457");
    EXPECT_EQ(airfoil::NominalText(-0.00004, 3), "0.0000");
}

} // namespace
