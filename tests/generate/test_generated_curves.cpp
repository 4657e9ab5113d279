// The curve generation dialogs under a "," decimal locale: point positions and normals against
// the closed form of the circle and the segment, the chaining of segments and arcs into one
// curve, the source choices, the refusals and the recorded blocks.
#include "GenerateTest.h"

#include "generate/GeneratedCurve.h"
#include "generate/frmGenAxi.h"
#include "generate/frmGenCir.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <map>

namespace {

using plotwerk::Point;

constexpr double kDeg = M_PI / 180;

class GeneratedCurveTest : public GenerateTest {
protected:
    void SetUp() override
    {
        GenerateTest::SetUp();
        useLocale(QStringLiteral("de_DE"));
    }
    // Angles (degrees, in (-180, 180]) of the rows about the centre.
    static std::vector<double> anglesOf(const std::vector<Point>& rows, double xc = 0, double yc = 0)
    {
        std::vector<double> a;
        for (const Point& p : rows)
            a.push_back(std::atan2(p.y - yc, p.x - xc) / kDeg);
        return a;
    }
};

TEST_F(GeneratedCurveTest, CircleDefaultsGive65PointsOfFullTurnWithOutwardNormals)
{
    frmGenCir dlg;
    EXPECT_EQ(dlg.Combo2->currentText(), QStringLiteral("CRV_1"));
    dlg.OKButton->click();
    const std::vector<Point> rows = points(QStringLiteral("CRV_1"));
    // length 2 pi 10 = 62.83, 63 + 1 intervals: 65 points 360 / 64 = 5.625 degrees apart.
    ASSERT_EQ(rows.size(), 65u);
    EXPECT_NEAR(rows[1].x, 9.951847, 1e-6);
    EXPECT_NEAR(rows[1].y, 0.980171, 1e-6);
    for (size_t i = 0; i < rows.size(); ++i) {
        const double a = 5.625 * static_cast<double>(i) * kDeg;
        ASSERT_NEAR(rows[i].x, 10 * std::cos(a), 1e-6) << i;
        ASSERT_NEAR(rows[i].y, 10 * std::sin(a), 1e-6) << i;
        ASSERT_NEAR(rows[i].U, std::cos(a), 1e-9) << i;
        ASSERT_NEAR(rows[i].V, std::sin(a), 1e-9) << i;
        ASSERT_EQ(rows[i].z, 0);
    }
    d.LoadPseqName(QStringLiteral("CRV_1"));
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("Closed")));
    EXPECT_EQ(main.active, QStringLiteral("CRV_1"));
    EXPECT_EQ(main.listUpdates, 1);
}

// Number of points: p points span the arc from the start to the end angle.
TEST_F(GeneratedCurveTest, CircleByCountSpansTheArcInEitherSense)
{
    struct Case {
        const char *start, *end, *count;
        bool inward, skipFirst;
        std::vector<double> angles;
    } cases[] = {
        {"0", "360", "4", false, false, {0, 120, -120, 0}},
        {"0", "360", "4", false, true, {120, -120, 0}},
        {"90", "0", "3", false, false, {90, 45, 0}},
        {"0", "720", "9", true, false, {0, 90, 180, -90, 0, 90, 180, -90, 0}},
        {"30", "30", "5", false, false, {30, 30, 30, 30, 30}},
    };
    int n = 0;
    for (const Case& c : cases) {
        frmGenCir dlg;
        const QString name = QStringLiteral("ARC_%1").arg(++n);
        dlg.Combo2->setEditText(name);
        dlg.txtX->setText(QStringLiteral("1,5"));
        dlg.txtY->setText(QStringLiteral("-2"));
        dlg.txtR->setText(QStringLiteral("4"));
        dlg.txtSA->setText(QLatin1String(c.start));
        dlg.txtEA->setText(QLatin1String(c.end));
        dlg.Combo5->setCurrentIndex(1);
        dlg.txtPD->setText(QLatin1String(c.count));
        dlg.Combo3->setCurrentIndex(c.inward ? 1 : 0);
        dlg.chkNoFirstPoint->setChecked(c.skipFirst);
        ASSERT_TRUE(dlg.OKButton_Click_Macro()) << n;
        const std::vector<Point> rows = points(name);
        const std::vector<double> a = anglesOf(rows, 1.5, -2);
        ASSERT_EQ(a.size(), c.angles.size()) << n;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(std::remainder(a[i] - c.angles[i], 360.0), 0, 1e-7) << n << " row " << i;
            EXPECT_NEAR(std::hypot(rows[i].x - 1.5, rows[i].y + 2), 4, 1e-9);
            const double s = c.inward ? -1 : 1;
            EXPECT_NEAR(rows[i].U, s * std::cos(c.angles[i] * kDeg), 1e-9);
        }
    }
}

// A radius of "nan" once made a curve of points at the centre: every field that does not
// evaluate is refused with the text and its reason, and nothing is stored; unattended no box.
TEST_F(GeneratedCurveTest, CircleFieldsThatDoNotEvaluateStoreNothing)
{
    addRows(QStringLiteral("OLD"), {{7, 7, 7, 0, 0, 1, 0, 0, 0}});
    const QStringList before = names();
    const struct {
        const char* field;
        const char* text;
        const char* reason;
    } cases[] = {
        {"R", "nan", "Unknown name: nan"}, {"R", "abc", "Unknown name: abc"}, {"R", "1e400", ""},
        {"X", "NOPE.X", "Unknown name: NOPE.X"}, {"Y", "sqrt(4)", "Function <sqrt> unknown"},
        {"SA", "1/0", "Evaluation error <1 / 0>"}, {"PD", "ln(0)", "Evaluation error <ln(0)>"},
    };
    frmGenCir dlg;
    const std::map<QString, QLineEdit*> fields{{"X", dlg.txtX}, {"Y", dlg.txtY}, {"R", dlg.txtR},
                                                {"SA", dlg.txtSA}, {"PD", dlg.txtPD}};
    for (const auto& c : cases)
        for (const char* name : {"NEW", "OLD"})
            for (const bool running : {false, true}) {
                core::MacroRunningFlag = running;
                core::MacroAbortFlag = false;
                boxes.clear();
                for (const auto& [field, text] : {std::pair{"X", "0"}, {"Y", "0"}, {"R", "10"}, {"SA", "0"}, {"PD", "1"}})
                    fields.at(QLatin1String(field))->setText(QLatin1String(text));
                dlg.Combo2->setEditText(QLatin1String(name));
                fields.at(QLatin1String(c.field))->setText(QLatin1String(c.text));
                EXPECT_FALSE(dlg.OKButton_Click_Macro()) << c.text;
                EXPECT_EQ(names(), before) << c.text;
                EXPECT_EQ(points(QStringLiteral("OLD")).size(), 1u) << c.text;
                EXPECT_EQ(core::MacroAbortFlag, running) << c.text;
                EXPECT_EQ(boxes.shown().size(), running ? 0 : 1) << c.text;
                const QString told = running ? engine::LastFailure() : boxes.lastPrompt();
                EXPECT_TRUE(told.contains(QLatin1String(c.text)) && told.contains(QLatin1String(c.reason)))
                    << c.text << ": " << told.toStdString();
            }
    core::MacroRunningFlag = false;
}

TEST_F(GeneratedCurveTest, TwoArcsWithNoFirstPointStoreTheJointOnceAndYzMapsTheRows)
{
    core::CurrentWorkPlane = QStringLiteral("YZ");
    frmGenCir dlg;
    dlg.Combo5->setCurrentIndex(1);
    dlg.txtPD->setText(QStringLiteral("5"));
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    dlg.txtSA->setText(QStringLiteral("360"));
    dlg.txtEA->setText(QStringLiteral("720"));
    dlg.chkNoFirstPoint->setChecked(true);
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    const std::vector<Point> rows = points(QStringLiteral("CRV_1"));
    ASSERT_EQ(rows.size(), 9u) << "5 points, then 4 without the joint";
    for (size_t i = 0; i < rows.size(); ++i) {
        const double a = 90.0 * static_cast<double>(i) * kDeg;
        EXPECT_EQ(rows[i].x, 0);
        EXPECT_EQ(rows[i].U, 0);
        EXPECT_NEAR(rows[i].y, 10 * std::cos(a), 1e-7);
        EXPECT_NEAR(rows[i].z, 10 * std::sin(a), 1e-7);
        EXPECT_NEAR(rows[i].w, std::sin(a), 1e-9);
    }
}

TEST_F(GeneratedCurveTest, LineDefaultsGive16PointsWithRightHandNormals)
{
    frmGenAxi dlg;
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    const std::vector<Point> rows = points(QStringLiteral("CRV_1"));
    // length 14.142, 14 + 1 intervals: 16 points 14.142 / 15 = 0.942809 apart.
    ASSERT_EQ(rows.size(), 16u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].x, 0.942809 * std::sqrt(0.5) * static_cast<double>(i), 1e-5);
        EXPECT_NEAR(rows[i].y, rows[i].x, 1e-9);
        EXPECT_NEAR(rows[i].U, 0.707107, 1e-6);
        EXPECT_NEAR(rows[i].V, -0.707107, 1e-6);
    }
    EXPECT_EQ(dlg.txtX1->text(), QStringLiteral("10")) << "the next segment starts at the end";

    // The other side, and the number of points.
    dlg.Combo2->setEditText(QStringLiteral("LEFT"));
    dlg.txtX1->setText(QStringLiteral("0"));
    dlg.txtY1->setText(QStringLiteral("0"));
    dlg.txtX2->setText(QStringLiteral("9"));
    dlg.txtY2->setText(QStringLiteral("0"));
    dlg.Combo6->setCurrentIndex(1);
    dlg.txtPD->setText(QStringLiteral("10"));
    dlg.Combo3->setCurrentIndex(1);
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    const std::vector<Point> left = points(QStringLiteral("LEFT"));
    ASSERT_EQ(left.size(), 10u);
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_NEAR(left[i].x, static_cast<double>(i), 1e-9);
        EXPECT_NEAR(left[i].V, 1, 1e-9);
    }
}

TEST_F(GeneratedCurveTest, LineSideListNamesTheMaterialSideItsNormalsLeave)
{
    // Normals point away from the material: with the material on the left of the segment they
    // turn to its right (direction x normal < 0), and the other way round.
    const struct {
        int entry;
        const char* caption;
        double turn;  // sign of direction x normal
    } rows[] = {{0, "Material on left", -1}, {1, "Material on right", 1}};
    frmGenAxi dlg;
    ASSERT_EQ(dlg.Combo3->count(), 2);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(dlg.Combo3->itemText(row.entry), QLatin1String(row.caption));
        const QString name = QStringLiteral("SIDE_%1").arg(row.entry);
        dlg.Combo2->setEditText(name);
        dlg.txtX1->setText(QStringLiteral("1"));
        dlg.txtY1->setText(QStringLiteral("2"));
        dlg.txtX2->setText(QStringLiteral("-3"));
        dlg.txtY2->setText(QStringLiteral("5"));
        dlg.Combo3->setCurrentIndex(row.entry);
        ASSERT_TRUE(dlg.OKButton_Click_Macro());
        const std::vector<Point> generated = points(name);
        ASSERT_FALSE(generated.empty());
        for (const Point& p : generated)
            EXPECT_NEAR(-4 * p.V - 3 * p.U, row.turn * 5, 1e-9);
    }
}

TEST_F(GeneratedCurveTest, LineInZxPlaneMapsRowsOnZAndX)
{
    core::CurrentWorkPlane = QStringLiteral("ZX");
    frmGenAxi dlg;
    dlg.txtX1->setText(QStringLiteral("1"));
    dlg.txtY1->setText(QStringLiteral("2"));
    dlg.txtX2->setText(QStringLiteral("5"));
    dlg.txtY2->setText(QStringLiteral("2"));
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    const std::vector<Point> rows = points(QStringLiteral("CRV_1"));
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].z, 1 + 0.8 * static_cast<double>(i), 1e-9);
        EXPECT_EQ(rows[i].x, 2);
        EXPECT_EQ(rows[i].y, 0);
        EXPECT_NEAR(rows[i].U, -1, 1e-9);
        EXPECT_EQ(rows[i].V, 0);
        EXPECT_NEAR(rows[i].w, 0, 1e-9);
    }
}

TEST_F(GeneratedCurveTest, AngleAndLengthChainsSegmentsIntoOnePolyline)
{
    frmGenAxi dlg;
    dlg.Combo1->setCurrentIndex(1);
    EXPECT_TRUE(dlg.Combo5->isHidden());
    dlg.txtX2->setText(QStringLiteral("0"));
    dlg.txtY2->setText(QStringLiteral("5"));
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    EXPECT_EQ(dlg.txtX1->text(), QStringLiteral("5"));
    EXPECT_EQ(dlg.txtY1->text(), QStringLiteral("0"));
    // Then 90 degrees up by 2,5 without repeating the corner.
    dlg.txtX2->setText(QStringLiteral("90"));
    dlg.txtY2->setText(QStringLiteral("2,5"));
    dlg.chkNoFirstPoint->setChecked(true);
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    const std::vector<Point> rows = points(QStringLiteral("CRV_1"));
    // 5 long, density 1: 6 intervals, 7 points 0.8333 apart; 2.5 long: 2.5 rounds to the even
    // 2, so 3 intervals and 3 new points.
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(rows[i].x, 5.0 * i / 6, 1e-9);
    for (int i = 7; i < 10; ++i) {
        EXPECT_NEAR(rows[i].x, 5, 1e-9);
        EXPECT_NEAR(rows[i].y, 2.5 * (i - 6) / 3, 1e-9);
    }
    EXPECT_NEAR(numtext::ParseUserNumber(dlg.txtY1->text()), 2.5, 1e-12);
}

TEST_F(GeneratedCurveTest, SourcesFillTheFieldsInTheUserFormat)
{
    addRows(QStringLiteral("C"), {{1, 2, 0, 0, 0, 0, 0, 0, 0}, {12.5, 0.25, 0, 0, 0, 0, 0, 0, 0}});
    addElement(QStringLiteral("K"), QStringLiteral("CIR"), -3, 4.125, 0, 0, 0, 1, 8);
    addElement(QStringLiteral("T"), QStringLiteral("TXT"), 0, 0, 0);
    frmGenAxi line;
    EXPECT_EQ(line.Combo4->count(), 2) << "texts and dimensions are not offered";
    line.Combo4->setCurrentIndex(0);
    line.Combo4_Click();
    line.Combo5->setCurrentIndex(0);
    line.Combo5_Click();
    EXPECT_EQ(line.txtX1->text(), QStringLiteral("12,5000")) << "a curve's last row";
    EXPECT_EQ(line.txtY1->text(), QStringLiteral("0,2500"));
    EXPECT_EQ(line.txtX2->text(), QStringLiteral("1,0000")) << "a curve's first row";
    frmGenCir circle;
    circle.Combo4->setCurrentIndex(1);
    circle.Combo4_Click();
    EXPECT_EQ(circle.txtX->text(), QStringLiteral("-3,0000"));
    EXPECT_EQ(circle.txtY->text(), QStringLiteral("4,1250"));
    EXPECT_EQ(circle.txtR->text(), QStringLiteral("10")) << "a circle does not give its diameter";
    ASSERT_TRUE(circle.OKButton_Click_Macro()) << "fields in the user's format evaluate";
    EXPECT_NEAR(points(QStringLiteral("CRV_1"))[0].x, 7, 1e-9);
    circle.txtR->setText(QStringLiteral("25"));
    circle.Command1_Click();
    EXPECT_EQ(circle.txtR->text(), QStringLiteral("12,5"));
    circle.txtR->setText(QStringLiteral("2*12,5"));
    circle.Command1_Click();
    EXPECT_EQ(circle.txtR->text(), QStringLiteral("2*12,5"));
}

// What a generation refuses: the document stays as it was and the user is told.
TEST_F(GeneratedCurveTest, RefusalsLeaveTheDocumentAsItWas)
{
    addElement(QStringLiteral("PNT_1"), QStringLiteral("PNT"), 1, 2, 3);
    addRows(QStringLiteral("OLD"), {{1, 1, 0, 0, 0, 0, 0, 0, 0}});
    struct Case {
        const char* what;
        const char* name;
        const char* density;
        int boxes;
    } cases[] = {
        {"a point's name", "PNT_1", "1", 1},
        {"a count past 32 bits", "NEW", "1e9", 1},
        {"a count past 32 bits into a curve", "OLD", "1e12", 1},
        {"an empty name", "", "1", 1},
        {"a density that does not evaluate", "NEW", "1+", 1},
    };
    for (const Case& c : cases) {
        frmGenCir dlg;
        dlg.Combo2->setEditText(QLatin1String(c.name));
        dlg.txtPD->setText(QLatin1String(c.density));
        boxes.clear();
        main.listUpdates = 0;
        EXPECT_FALSE(dlg.OKButton_Click_Macro()) << c.what;
        EXPECT_EQ(boxes.shown().size(), c.boxes) << c.what;
        EXPECT_EQ(main.listUpdates, 0) << c.what;
        EXPECT_EQ(names(), (QStringList{"PNT_1", "OLD"})) << c.what;
        EXPECT_EQ(points(QStringLiteral("OLD")).size(), 1u) << c.what;
        d.LoadPseqName(QStringLiteral("PNT_1"));
        EXPECT_EQ(d.CountLines(), 0) << c.what;
        EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("PNT")) << c.what;
    }
}

TEST_F(GeneratedCurveTest, AnEmptyGenerationDeletesTheNewCurveWithANote)
{
    frmGenAxi dlg;
    dlg.txtX2->setText(QStringLiteral("0"));
    dlg.txtY2->setText(QStringLiteral("0"));
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(boxes.lastPrompt(), generate::kEmptyCurveNote);
    // In a run the note neither waits nor stops the run.
    core::MacroRunningFlag = true;
    boxes.clear();
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(core::MacroAbortFlag);
}

TEST_F(GeneratedCurveTest, AppendingToACurveKeepsItsLookAndMovesItToTheEnd)
{
    addRows(QStringLiteral("OLD"), {{-1, 0, 0, 0, 0, 0, 0, 0, 0}});
    d.LoadPseqName(QStringLiteral("OLD"));
    d.SetBoolProp(QStringLiteral("ShowPoints"), true);
    d.SetDoubleProp(QStringLiteral("Amp"), 7);
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 0, 0, 0);
    frmGenAxi dlg;
    dlg.Combo2->setEditText(QStringLiteral("OLD"));
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    EXPECT_EQ(names(), (QStringList{"P", "OLD"}));
    EXPECT_EQ(points(QStringLiteral("OLD")).size(), 17u);
    d.LoadPseqName(QStringLiteral("OLD"));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 7);
}

TEST_F(GeneratedCurveTest, RecordedGenerationClosesItsBlockAndRefillsTheListsOnce)
{
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 0, 0, 0);
    record();
    frmGenCir dlg;
    dlg.txtR->setText(QStringLiteral("2,5"));
    dlg.Combo5->setCurrentIndex(1);
    dlg.txtPD->setText(QStringLiteral("8"));
    dlg.Command1_Click();
    ASSERT_TRUE(dlg.OKButton_Click_Macro());
    EXPECT_EQ(dlg.Combo4->count(), 2) << "P and CRV_1, each once";
    EXPECT_EQ(dlg.Combo2->currentText(), QStringLiteral("CRV_2"));
    EXPECT_EQ(dlg.txtR->text(), QStringLiteral("10"));
    dlg.reject();
    // Lines kept in memory hold the user's decimal sign; the macro file gets ".".
    EXPECT_TRUE(main.macro->CmdBufr.contains(QStringLiteral("GenerateCircle,R,1.25")));
    EXPECT_EQ(recorded(), (QStringList{"GenerateCircle|Start", "  GenerateCircle|R|1,25",
                                       "  GenerateCircle|Created|CRV_1|0|1|0|360|8|0|0", "GenerateCircle|End"}));
}

} // namespace
