// Curves from formulas: the library against closed forms of its curves, the range rules, the
// dialog's refusals, and a recorded block that comes back from a saved macro file.
#include "GenerateTest.h"

#include "generate/GenerateMacroReplay.h"
#include "generate/ParametricCurve.h"
#include "generate/frmGenPar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <functional>

namespace {

constexpr double kParamPi = 3.14159265358979323846;

// Rows as text, for comparing two curves.
QStringList parametricRowTexts(const std::vector<plotwerk::Point>& rows)
{
    QStringList out;
    for (const plotwerk::Point& p : rows)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(p.x, 0, 'g', 17).arg(p.y, 0, 'g', 17).arg(p.z, 0, 'g', 17)
                   .arg(p.U, 0, 'g', 17).arg(p.V, 0, 'g', 17).arg(p.w, 0, 'g', 17)
                   .arg(p.d, 0, 'g', 17).arg(p.UT, 0, 'g', 17).arg(p.LT, 0, 'g', 17);
    return out;
}

class ParametricCurveTest : public GenerateTest {
protected:
    // A library entry with its parameters substituted, run over [start, end] in `step`.
    std::vector<plotwerk::Point> libraryCurve(frmGenPar& dlg, int entry, QStringList values, const char* start,
                                              const char* end, const char* step, const QString& name)
    {
        dlg.ComboLib_Click(entry);
        QLineEdit* texts[] = {dlg.Text1, dlg.Text2, dlg.Text3};
        for (int s = 0; s < values.size(); ++s)
            texts[s]->setText(values[s]);
        dlg.Command1_Click();
        dlg.Combo2->setEditText(name);
        dlg.txtStartI->setText(QLatin1String(start));
        dlg.txtEndI->setText(QLatin1String(end));
        dlg.txtStepI->setText(QLatin1String(step));
        EXPECT_TRUE(dlg.OK_Bitton_click_macro()) << entry;
        return points(name);
    }
};

// Each entry against its curve written out here, at a few N (degrees).
TEST_F(ParametricCurveTest, LibraryEntriesFollowTheirCurves)
{
    using Curve = std::function<void(double t, double& x, double& y)>;  // t in radians
    struct Case {
        int entry;
        QStringList values;
        Curve curve;
    } cases[] = {
        {0, {"2", "0.5"}, [](double t, double& x, double& y) { x = t * 180 / kParamPi; y = 2 + 0.5 * x; }},
        {1, {"1", "2", "5"}, [](double t, double& x, double& y) { x = 1 + 5 * std::cos(t); y = 2 + 5 * std::sin(t); }},
        {2, {"3"}, [](double t, double& x, double& y) { x = t * 180 / kParamPi; y = 3 * std::sin(t); }},
        {3, {"2", "1.5"}, [](double t, double& x, double& y) { x = 2 * t - 1.5 * std::sin(t); y = 2 - 1.5 * std::cos(t); }},
        {4, {"5", "3", "2"}, [](double t, double& x, double& y) {
             x = 2 * std::cos(t) + 2 * std::cos(2.0 / 3 * t);
             y = 2 * std::sin(t) - 2 * std::sin(2.0 / 3 * t);
         }},
        {5, {"3", "1", "0.5"}, [](double t, double& x, double& y) {
             x = 4 * std::cos(t) - 0.5 * std::cos(4 * t);
             y = 4 * std::sin(t) - 0.5 * std::sin(4 * t);
         }},
        {6, {"10"}, [](double t, double& x, double& y) {
             x = 10 * (std::cos(t) + t * std::sin(t));
             y = 10 * (std::sin(t) - t * std::cos(t));
         }},
        {7, {"11", "0.7"}, [](double t, double& x, double& y) {
             // polar radius 11 - 0.7 (2 cos 3t - 1) ... written as the sum of its three circles
             x = 11 * std::cos(t) - 1.4 * std::cos(2 * t) + 0.7 * std::cos(4 * t);
             y = 11 * std::sin(t) + 1.4 * std::sin(2 * t) + 0.7 * std::sin(4 * t);
         }},
        {8, {"10"}, [](double t, double& x, double& y) {
             y = 10 * (std::cos(t) + t * std::sin(t));
             x = 10 * (std::sin(t) - t * std::cos(t));
         }},
        {9, {"10", "2"}, [](double t, double& x, double& y) {
             const double r = 10 - 1 * std::pow(std::sin(t), 2);
             x = r * std::cos(t);
             y = r * std::sin(t);
         }},
        {10, {"10", "2", "1"}, [](double t, double& x, double& y) {
             const double r = 10 - std::pow(std::sin(t), 2) - 0.5 * std::pow(std::sin(2 * t), 2);
             x = r * std::cos(t);
             y = r * std::sin(t);
         }},
        {11, {"10", "2", "1"}, [](double t, double& x, double& y) {
             const double r = 10 - 1.5 * std::pow(std::sin(t), 2) - 0.5 * std::pow(std::sin(3 * t), 2);
             x = r * std::cos(t);
             y = r * std::sin(t);
         }},
    };
    frmGenPar dlg;
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("LIB_%1").arg(++n);
        const std::vector<plotwerk::Point> rows = libraryCurve(dlg, c.entry, c.values, "0", "350", "35", name);
        ASSERT_EQ(rows.size(), 11u) << c.entry;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            double x = 0, y = 0;
            c.curve(35.0 * i * kParamPi / 180, x, y);
            EXPECT_NEAR(rows[i].x, x, 1e-9) << c.entry << " N " << 35 * i;
            EXPECT_NEAR(rows[i].y, y, 1e-9) << c.entry << " N " << 35 * i;
            EXPECT_EQ(rows[i].z, 0) << c.entry;
            EXPECT_EQ(rows[i].w, 1) << c.entry;
        }
    }
}

TEST_F(ParametricCurveTest, LibraryFiguresAnInspectorChecks)
{
    frmGenPar dlg;
    // The circle of centre (1, 2) and radius 5: 360 points at distance 5.
    const auto circle = libraryCurve(dlg, 1, {"1", "2", "5"}, "0", "359", "1", QStringLiteral("CIRCLE"));
    ASSERT_EQ(circle.size(), 360u);
    for (const plotwerk::Point& p : circle)
        EXPECT_NEAR(std::hypot(p.x - 1, p.y - 2), 5, 1e-9);
    // The involute of radius 10 at N = 90: the unwound length pi/2 R along x.
    const auto involute = libraryCurve(dlg, 6, {"10"}, "90", "90", "1", QStringLiteral("INV"));
    ASSERT_EQ(involute.size(), 1u);
    EXPECT_NEAR(involute[0].x, 15.70796, 5e-6);
    EXPECT_NEAR(involute[0].y, 10, 1e-9);
    // The three-lobed polygon R 11, E 0.7: radius R - E at 0, 120, 240, R + E at 60, 180, 300.
    const auto lobes = libraryCurve(dlg, 7, {"11", "0.7"}, "0", "300", "60", QStringLiteral("LOBES"));
    ASSERT_EQ(lobes.size(), 6u);
    for (std::size_t i = 0; i < lobes.size(); ++i) {
        EXPECT_NEAR(std::hypot(lobes[i].x, lobes[i].y), i % 2 ? 11.7 : 10.3, 1e-9) << 60 * i;
        const double r = std::hypot(lobes[i].x, lobes[i].y), a = 60.0 * i * kParamPi / 180;
        EXPECT_NEAR(lobes[i].x / r, std::cos(a), 1e-9) << "on the ray of N";
        EXPECT_NEAR(lobes[i].y / r, std::sin(a), 1e-9) << "on the ray of N";
    }
}

TEST_F(ParametricCurveTest, SubstitutionIsTextualAndCaseSensitive)
{
    frmGenPar dlg;
    dlg.ComboLib_Click(4);
    EXPECT_FALSE(dlg.Image1->pixmap().isNull()) << "the entry's sketch";
    EXPECT_EQ(dlg.L1->text(), "R");
    EXPECT_EQ(dlg.L2->text(), "r");
    EXPECT_EQ(dlg.L3->text(), "D");
    dlg.ComboU->setEditText(QStringLiteral("R"));
    dlg.Text1->setText(QStringLiteral("-5"));
    dlg.Text2->setText(QStringLiteral("r"));
    dlg.Text3->setText(QStringLiteral("D"));
    dlg.Command1_Click();
    EXPECT_EQ(dlg.ComboX->currentText(), "(-5 - r)*cos(deg(N))+D*cos(((-5-r)/r)*deg(N))");
    EXPECT_EQ(dlg.ComboU->currentText(), "R") << "the normal formulas are not touched";
    // An entry with one parameter hides the other two slots and leaves their fields alone.
    dlg.ComboLib_Click(6);
    EXPECT_TRUE(dlg.L2->isHidden());
    EXPECT_TRUE(dlg.Text3->isHidden());
    EXPECT_EQ(dlg.Text3->text(), "D");
    EXPECT_EQ(dlg.ComboZ->currentText(), "0");
}

TEST_F(ParametricCurveTest, RangesNamesAndVariables)
{
    addElement(QStringLiteral("P1"), QStringLiteral("PNT"), 1, 2, 3);
    addRows(QStringLiteral("OLD"), {{7, 7, 7, 0, 0, 1, 0, 0, 0}});
    main.vars[2] = 4;
    frmGenPar dlg;
    EXPECT_EQ(dlg.Combo2->currentText(), "CRV_1");
    EXPECT_EQ(dlg.Combo2->count(), 1) << "only the curves are listed";

    // The defaults: N = 0 .. 359, 360 points, hidden and connected.
    dlg.ComboX->setEditText(QStringLiteral("n"));
    dlg.ComboY->setEditText(QStringLiteral("MacroVar2 + MacroVar7"));
    ASSERT_TRUE(dlg.OK_Bitton_click_macro());
    std::vector<plotwerk::Point> rows = points(QStringLiteral("CRV_1"));
    ASSERT_EQ(rows.size(), 360u);
    EXPECT_EQ(rows.back().x, 359);
    EXPECT_EQ(rows.back().y, 4) << "MacroVar2 bound, MacroVar7 reads 0";
    d.LoadPseqName(QStringLiteral("CRV_1"));
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), "CRV");
    EXPECT_EQ(main.ActiveName(), "CRV_1");

    // A negative step counts down; an existing curve is extended and moves to the end.
    dlg.Combo2->setEditText(QStringLiteral("OLD"));
    dlg.txtStartI->setText(QStringLiteral("10"));
    dlg.txtEndI->setText(QStringLiteral("2 * 3"));
    dlg.txtStepI->setText(QStringLiteral("-2"));
    ASSERT_TRUE(dlg.OK_Bitton_click_macro());
    rows = points(QStringLiteral("OLD"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].x, 7);
    EXPECT_EQ(rows[1].x, 10);
    EXPECT_EQ(rows[3].x, 6);
    EXPECT_EQ(names().back(), "OLD");
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Start beyond the end on a new name: told, no element left.
    dlg.Combo2->setEditText(QStringLiteral("NONE"));
    dlg.txtStepI->setText(QStringLiteral("2"));
    EXPECT_TRUE(dlg.OK_Bitton_click_macro());
    EXPECT_FALSE(names().contains(QStringLiteral("NONE")));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().back().prompt.contains(QLatin1String("does not contain any point")));
}

TEST_F(ParametricCurveTest, FractionalStepsReachTheEndValue)
{
    // Added up, 0 + 0.1 + 0.1 + 0.1 passes 0.3 and the point at the end was lost; counting
    // down from 0.3 by -0.1 the same.
    struct Row {
        const char* start;
        const char* end;
        const char* step;
        std::vector<double> n;
    };
    const Row rows[] = {
        {"0", "0.3", "0.1", {0, 0.1, 0.2, 0.3}},
        {"0.3", "0", "-0.1", {0.3, 0.2, 0.1, 0}},
        {"0", "0.29999", "0.1", {0, 0.1, 0.2}},
    };
    frmGenPar dlg;
    dlg.ComboX->setEditText(QStringLiteral("N"));
    int k = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.start) + " to " + r.end + " by " + r.step);
        const QString name = QStringLiteral("STEP%1").arg(++k);
        dlg.Combo2->setEditText(name);
        dlg.txtStartI->setText(QLatin1String(r.start));
        dlg.txtEndI->setText(QLatin1String(r.end));
        dlg.txtStepI->setText(QLatin1String(r.step));
        ASSERT_TRUE(dlg.OK_Bitton_click_macro());
        const std::vector<plotwerk::Point> got = points(name);
        ASSERT_EQ(got.size(), r.n.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i].x, r.n[i], 1e-15) << i;
    }
}

TEST_F(ParametricCurveTest, RefusalsLeaveTheDocumentAsItWas)
{
    addElement(QStringLiteral("P1"), QStringLiteral("PNT"), 1, 2, 3);
    struct Case {
        const char* what;
        const char* name;
        const char* start;
        const char* end;
        const char* step;
    } cases[] = {
        {"a step of 0", "C", "0", "359", "0"},
        {"a step that does not move N", "C", "1e20", "2e20", "1"},
        {"more points than one element holds", "C", "0", "1e12", "1"},
        {"a start that does not evaluate", "C", "1 +", "359", "1"},
        {"a point's name", "P1", "0", "359", "1"},
        {"no name", "", "0", "359", "1"},
    };
    frmGenPar dlg;
    const QStringList before = names();
    for (const Case& c : cases) {
        for (const bool running : {false, true}) {
            core::MacroRunningFlag = running;
            core::MacroAbortFlag = false;
            boxes.clear();
            dlg.Combo2->setEditText(QLatin1String(c.name));
            dlg.txtStartI->setText(QLatin1String(c.start));
            dlg.txtEndI->setText(QLatin1String(c.end));
            dlg.txtStepI->setText(QLatin1String(c.step));
            EXPECT_FALSE(dlg.OK_Bitton_click_macro()) << c.what;
            EXPECT_EQ(names(), before) << c.what;
            EXPECT_EQ(boxes.shown().size(), running ? 0 : 1) << c.what;
            EXPECT_EQ(core::MacroAbortFlag, running) << c.what;
        }
    }
    EXPECT_EQ(points(QStringLiteral("P1")).size(), 0u);
}

// A formula that fails at some N once gave 0 there and the curve was stored: now the first N at
// which a coordinate fails is named, and neither a new curve nor an extended one is stored.
TEST_F(ParametricCurveTest, AFormulaThatFailsAtSomeNStoresNothing)
{
    addRows(QStringLiteral("OLD"), {{7, 7, 7, 0, 0, 1, 0, 0, 0}});
    const struct {
        const char* what;
        const char* start;
        const char* end;
        const char* step;
        generate::ParametricFormulas formulas;
        const char* told; // part of the message
    } cases[] = {
        {"a root below 2, counting down", "5", "0", "-1", {"Sqr(N-2)", "0", "0", "0", "0", "1"}, "for X \"Sqr(N-2)\" does not evaluate at N = 1"},
        {"a division by zero at N = 1", "0", "3", "0.5", {"N", "1/(N-1)", "0", "0", "0", "1"}, "for Y \"1/(N-1)\" does not evaluate at N = 1"},
        {"a logarithm of the normal at 0", "0", "3", "1", {"N", "N", "0", "0", "0", "ln(N)"}, "for K \"ln(N)\" does not evaluate at N = 0"},
        {"a function the parser does not know", "0", "3", "1", {"N", "0", "sqrt(N)", "0", "0", "1"}, "for Z \"sqrt(N)\" cannot be read"},
        {"a value beyond the doubles", "0", "400", "100", {"N", "10^N", "0", "0", "0", "1"}, "at N = 400"},
        {"a name nothing binds", "0", "3", "1", {"N", "R*N", "0", "0", "0", "1"},
         "for Y \"R*N\" cannot be read: Unknown name: R"},
        {"a library letter left unsubstituted", "0", "3", "1", {"X + R * cos ( deg ( N ) )", "0", "0", "0", "0", "1"},
         "for X \"X + R * cos ( deg ( N ) )\" cannot be read: Unknown name: X"},
        {"a macro variable in other capitals", "0", "3", "1", {"N", "0", "macrovar1*N", "0", "0", "1"},
         "Unknown name: macrovar1"},
        {"an operator the language lacks", "0", "3", "1", {"N", "0.01+0.03*(N==90)", "0", "0", "0", "1"},
         "for Y \"0.01+0.03*(N==90)\" does not evaluate at N = 0: Evaluation error <0 == 90>"},
    };
    frmGenPar dlg;
    const QStringList before = names();
    const std::vector<plotwerk::Point> old = points(QStringLiteral("OLD"));
    for (const auto& c : cases) {
        for (const char* name : {"NEW", "OLD"}) {
            for (const bool running : {false, true}) {
                core::MacroRunningFlag = running;
                core::MacroAbortFlag = false;
                boxes.clear();
                dlg.Combo2->setEditText(QLatin1String(name));
                dlg.txtStartI->setText(QLatin1String(c.start));
                dlg.txtEndI->setText(QLatin1String(c.end));
                dlg.txtStepI->setText(QLatin1String(c.step));
                QComboBox* fields[] = {dlg.ComboX, dlg.ComboY, dlg.ComboZ, dlg.ComboU, dlg.ComboV, dlg.ComboW};
                const QString* texts[] = {&c.formulas.x, &c.formulas.y, &c.formulas.z,
                                          &c.formulas.i, &c.formulas.j, &c.formulas.k};
                for (int k = 0; k < 6; ++k)
                    fields[k]->setEditText(*texts[k]);
                EXPECT_FALSE(dlg.OK_Bitton_click_macro()) << c.what << name;
                EXPECT_EQ(names(), before) << c.what << name;
                EXPECT_EQ(parametricRowTexts(points(QStringLiteral("OLD"))), parametricRowTexts(old)) << c.what;
                EXPECT_EQ(core::MacroAbortFlag, running) << c.what;
                const QString told = running ? engine::LastFailure() : boxes.lastPrompt();
                EXPECT_TRUE(told.contains(QLatin1String(c.told))) << c.what << ": " << told.toStdString();
                EXPECT_EQ(boxes.shown().size(), running ? 0 : 1) << c.what;
            }
        }
    }
    core::MacroRunningFlag = false;

    // The same formulas on a range that avoids the failure are taken.
    std::vector<generate::ParametricRow> rows;
    QString why;
    ASSERT_TRUE(generate::EvaluateParametricRows({"Sqr(N-2)", "1/(N-1)", "0", "0", "0", "ln(N)"}, 6, 2.5, -0.5, {}, rows,
                                                 why)) << why.toStdString();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_NEAR(rows[7][0], std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(rows[7][1], 1 / 1.5, 1e-15);
    EXPECT_NEAR(rows[7][5], std::log(2.5), 1e-15);
}

// A percent after a bracket takes the left operand of the operator before the bracket: X =
// "100+(N+5)%" is 100 + (N+5)% of 100, every time and at every N.
TEST_F(ParametricCurveTest, APercentAfterABracketScalesByTheOperandBeforeIt)
{
    frmGenPar dlg;
    dlg.Combo2->setEditText(QStringLiteral("PCT"));
    dlg.txtStartI->setText(QStringLiteral("0"));
    dlg.txtEndI->setText(QStringLiteral("3"));
    dlg.txtStepI->setText(QStringLiteral("1"));
    dlg.ComboX->setEditText(QStringLiteral("100+(N+5)%"));
    dlg.ComboY->setEditText(QStringLiteral("200*(N+1)%"));  // 200 * (N+1)% of 200
    dlg.ComboZ->setEditText(QStringLiteral("50-|N-2|%"));    // 50 - |N-2|% of 50
    for (int run = 0; run < 2; ++run) {
        d.DeletePseqName(QStringLiteral("PCT"));
        ASSERT_TRUE(dlg.OK_Bitton_click_macro());
        const std::vector<plotwerk::Point> rows = points(QStringLiteral("PCT"));
        ASSERT_EQ(rows.size(), 4u);
        for (int n = 0; n < 4; ++n) {
            EXPECT_NEAR(rows[n].x, 105 + n, 1e-12) << n;
            EXPECT_NEAR(rows[n].y, 200 * 2 * (n + 1), 1e-12) << n;
            EXPECT_NEAR(rows[n].z, 50 - 0.5 * std::abs(n - 2), 1e-12) << n;
        }
    }
}

TEST_F(ParametricCurveTest, RecordedBlockReplaysFromTheSavedMacro)
{
    addRows(QStringLiteral("BASE"), {{0, 0, 0, 0, 0, 1, 0, 0, 0}});
    main.vars[1] = 2.5;
    record();
    {
        frmGenPar dlg;
        dlg.ComboLib_Click(1);
        dlg.Text1->setText(QStringLiteral("MacroVar1"));
        dlg.Text2->setText(QStringLiteral("-1"));
        dlg.Text3->setText(QStringLiteral("3"));
        dlg.Command1_Click();
        dlg.ComboW->setEditText(QStringLiteral("N / 100"));
        dlg.txtStepI->setText(QStringLiteral("7.5"));
        ASSERT_TRUE(dlg.OK_Bitton_click_macro());
        dlg.Combo2->setEditText(QStringLiteral("BASE"));
        dlg.txtStartI->setText(QStringLiteral("400"));
        dlg.txtEndI->setText(QStringLiteral("380"));
        dlg.txtStepI->setText(QStringLiteral("-10"));
        ASSERT_TRUE(dlg.OK_Bitton_click_macro());
    }
    const std::vector<plotwerk::Point> made = points(QStringLiteral("CRV_1"));
    const std::vector<plotwerk::Point> extended = points(QStringLiteral("BASE"));
    ASSERT_EQ(made.size(), 48u);
    ASSERT_EQ(extended.size(), 4u);
    EXPECT_NEAR(made[4].x, 2.5 + 3 * std::cos(30 * kParamPi / 180), 1e-12);
    EXPECT_EQ(recorded().size(), 6);

    clsMacro loaded;
    ASSERT_TRUE(savedAndLoaded(QStringLiteral("parametric.crm"), loaded));
    startPlaying();
    d.DeletePseqName(QStringLiteral("CRV_1"));
    d.DeletePseqName(QStringLiteral("BASE"));
    addRows(QStringLiteral("BASE"), {{0, 0, 0, 0, 0, 1, 0, 0, 0}});
    std::vector<clsCommand> block;
    for (int i = 1; i <= loaded.CountCommands(); ++i) {
        block.push_back(loaded.Command(i));
        if (loaded.Command(i).Arg1 == QLatin1String("End")) {
            ASSERT_EQ(generate::ReplayGenerateBlock(block), engine::ReplayOutcome::Done)
                << engine::LastFailure().toStdString();
            block.clear();
        }
    }
    EXPECT_EQ(parametricRowTexts(points(QStringLiteral("CRV_1"))), parametricRowTexts(made));
    EXPECT_EQ(parametricRowTexts(points(QStringLiteral("BASE"))), parametricRowTexts(extended));
    EXPECT_FALSE(core::MacroAbortFlag);

    // A replayed step of 0 stops the run, and makes nothing.
    const std::vector<clsCommand> zeroStep = {
        clsCommand::Line(QStringLiteral("GenerateParametric"), {"Start", "Z", "0", "10", "0"}),
        clsCommand::Line(QStringLiteral("  GenerateParametric"), {"Formula", "N", "0", "0", "0", "0", "1"}),
        clsCommand::Line(QStringLiteral("GenerateParametric"), {"End"})};
    EXPECT_EQ(generate::ReplayGenerateBlock(zeroStep), engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_FALSE(names().contains(QStringLiteral("Z")));
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A replayed formula that fails at some N stops the run at its line, and makes nothing.
    core::MacroAbortFlag = false;
    const std::vector<clsCommand> failing = {
        clsCommand::Line(QStringLiteral("GenerateParametric"), {"Start", "Z", "0", "10", "1"}),
        clsCommand::Line(QStringLiteral("  GenerateParametric"), {"Formula", "N", "1/(N-3)", "0", "0", "0", "1"}),
        clsCommand::Line(QStringLiteral("GenerateParametric"), {"End"})};
    EXPECT_EQ(generate::ReplayGenerateBlock(failing), engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(engine::LastFailure().contains(QLatin1String("at N = 3"))) << engine::LastFailure().toStdString();
    EXPECT_FALSE(names().contains(QStringLiteral("Z")));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
