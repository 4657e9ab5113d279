// Shifting, rotating and mirroring: the workers against closed-form geometry, the dialogs'
// Apply with its checks and recorded blocks, the picked angle, and the refusals.
#include "GenerateTest.h"

#include "generate/GenerateMacroReplay.h"
#include "generate/TransformWorkers.h"
#include "generate/frmMirror.h"
#include "generate/frmRotate.h"
#include "generate/frmShift.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

namespace {

using plotwerk::Point;

class TransformTest : public GenerateTest {
protected:
    // Three rows with distinct normals, deviations and tolerances.
    static std::vector<Point> sampleRows()
    {
        return {{1, 2, 3, 0.6, 0.8, 0, 0.01, 0.05, -0.04},
                {-4, 5, 0.5, 0, 1, 0, -0.02, 0.1, -0.1},
                {7, -8, 2, 0.28, 0.96, 0, 0.3, 0.2, -0.3}};
    }
    static void selectEntries(QListWidget* list, const QStringList& names)
    {
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(names.contains(list->item(i)->text()));
    }
    static std::vector<clsCommand> block(const QString& name, const QStringList& start)
    {
        return {clsCommand::Line(name, QStringList{QStringLiteral("Start")} + start),
                clsCommand::Line(name, {QStringLiteral("End")})};
    }
};

TEST_F(TransformTest, ShiftApplyMovesEachSelectedCurveKeepsRowDataAndRecordsOneBlockEach)
{
    for (const char* n : {"A", "B", "C", "D"})
        addRows(QLatin1String(n), sampleRows());
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 1, 1, 1);
    record();
    frmShift dlg;
    EXPECT_EQ(dlg.ObjList->count(), 4) << "curves only";
    EXPECT_TRUE(core::PickDialogOpenFlag) << "clicks on the drawing select nothing while open";
    dlg.txtShiftX->setText(QStringLiteral("1"));
    dlg.txtShiftY->setText(QStringLiteral("2"));
    dlg.txtShiftZ->setText(QStringLiteral("0"));
    selectEntries(dlg.ObjList, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    main.drawCalls.clear();
    ASSERT_TRUE(dlg.cmdApply_Click());

    const std::vector<Point> before = sampleRows();
    for (const char* n : {"A", "B", "C"}) {
        const std::vector<Point> after = points(QLatin1String(n));
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_DOUBLE_EQ(after[i].x, before[i].x + 1);
            EXPECT_DOUBLE_EQ(after[i].y, before[i].y + 2);
            EXPECT_DOUBLE_EQ(after[i].z, before[i].z);
            EXPECT_EQ(after[i].U, before[i].U);
            EXPECT_EQ(after[i].V, before[i].V);
            EXPECT_EQ(after[i].d, before[i].d);
            EXPECT_EQ(after[i].UT, before[i].UT);
            EXPECT_EQ(after[i].LT, before[i].LT);
        }
    }
    EXPECT_DOUBLE_EQ(points(QStringLiteral("D"))[0].x, 1) << "not selected";
    EXPECT_EQ(main.drawCalls, QList<bool>{false}) << "one redraw for all";
    EXPECT_EQ(main.active, QStringLiteral("C"));
    EXPECT_EQ(recorded(), (QStringList{"ShiftCurves1|Start|1|2|0|A", "ShiftCurves1|End", "ShiftCurves1|Start|1|2|0|B",
                                       "ShiftCurves1|End", "ShiftCurves1|Start|1|2|0|C", "ShiftCurves1|End"}));
    dlg.reject();
    EXPECT_FALSE(core::PickDialogOpenFlag);
}

TEST_F(TransformTest, ShiftApplyRefusesAFieldThatDoesNotEvaluate)
{
    addRows(QStringLiteral("A"), sampleRows());
    frmShift dlg;
    selectEntries(dlg.ObjList, {QStringLiteral("A")});
    for (const char* text : {"", "  ", "1+*"}) {
        dlg.txtShiftY->setText(QLatin1String(text));
        boxes.clear();
        EXPECT_FALSE(dlg.cmdApply_Click()) << text;
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The value is not a valid number!"));
    }
    EXPECT_DOUBLE_EQ(points(QStringLiteral("A"))[0].y, 2);
}

TEST_F(TransformTest, ExpressionOffsetIsRecordedAsTextAndEvaluatedAgainOnReplay)
{
    addRows(QStringLiteral("A"), sampleRows());
    main.vars[1] = 1.5;
    record();
    {
        frmShift dlg;
        dlg.txtShiftX->setText(QStringLiteral("2*MacroVar1"));
        selectEntries(dlg.ObjList, {QStringLiteral("A")});
        ASSERT_TRUE(dlg.cmdApply_Click());
    }
    EXPECT_DOUBLE_EQ(points(QStringLiteral("A"))[0].x, 1 + 3);
    const std::vector<clsCommand> lines{main.macro->Command(1), main.macro->Command(2)};
    EXPECT_EQ(lines[0].Arg2, QStringLiteral("2*MacroVar1"));

    core::MacroRecordingFlag = false;
    core::MacroRunningFlag = true;
    main.vars[1] = -0.5;
    EXPECT_EQ(generate::ReplayGenerateBlock(lines), engine::ReplayOutcome::Done);
    EXPECT_DOUBLE_EQ(points(QStringLiteral("A"))[0].x, 4 - 1);
}

// Refusals of the shift worker, in and outside a run: nothing changes and the user is told.
TEST_F(TransformTest, ShiftRefusesMissingNamesDimensionsAndBadTexts)
{
    addRows(QStringLiteral("A"), sampleRows());
    d.InitPSeq();
    d.LoadLine(1, 5, 0, 0, 0, 1, 0, 0, 0); // a dimension row: show flag, nominal, actual
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
    d.SavePseq(QStringLiteral("POS_1"));
    struct Case {
        const char* what;
        QStringList args;
        bool running;
    } cases[] = {
        {"missing name", {"1", "1", "1", "NOPE"}, false},
        {"missing name in a run", {"1", "1", "1", "NOPE"}, true},
        {"dimension", {"1", "1", "1", "POS_1"}, false},
        {"dimension in a run", {"1", "1", "1", "POS_1"}, true},
        {"text that does not evaluate", {"1", "x+", "1", "A"}, true},
    };
    for (const Case& c : cases) {
        core::MacroRunningFlag = c.running;
        core::MacroAbortFlag = false;
        boxes.clear();
        engine::ClearLastFailure();
        EXPECT_EQ(generate::ReplayGenerateBlock(block(QStringLiteral("ShiftCurves1"), c.args)),
                  engine::ReplayOutcome::Failed)
            << c.what;
        if (c.running) {
            EXPECT_TRUE(core::MacroAbortFlag) << c.what;
            EXPECT_TRUE(boxes.shown().isEmpty()) << c.what << ": no box waits in a run";
            EXPECT_FALSE(engine::LastFailure().isEmpty()) << c.what;
        } else {
            EXPECT_EQ(boxes.shown().size(), 1) << c.what;
        }
    }
    EXPECT_DOUBLE_EQ(points(QStringLiteral("A"))[0].y, 2);
    EXPECT_DOUBLE_EQ(points(QStringLiteral("POS_1"))[0].x, 1);
    EXPECT_DOUBLE_EQ(points(QStringLiteral("POS_1"))[0].w, 1);
}

TEST_F(TransformTest, ShiftAndMirrorScopesTakeVisibleOrAllCurvesOnly)
{
    addRows(QStringLiteral("SHOWN"), sampleRows());
    addRows(QStringLiteral("HIDDEN"), sampleRows(), false);
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 1, 2, 3);
    struct Case {
        int scope;
        double shown, hidden;
    } cases[] = {{1, 11, 1}, {2, 11, 11}, {5, 1, 1}};
    for (const Case& c : cases) {
        addRows(QStringLiteral("SHOWN"), sampleRows());
        addRows(QStringLiteral("HIDDEN"), sampleRows(), false);
        d.LoadPseqName(QStringLiteral("P"));
        ASSERT_TRUE(generate::ShiftCurves(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), c.scope));
        EXPECT_DOUBLE_EQ(points(QStringLiteral("SHOWN"))[0].x, c.shown) << c.scope;
        EXPECT_DOUBLE_EQ(points(QStringLiteral("HIDDEN"))[0].x, c.hidden) << c.scope;
        EXPECT_DOUBLE_EQ(prop(QStringLiteral("P"), "X"), 1) << "points are never shifted by scope";
    }
    // Scope 0 with a point current changes nothing; the drawing is still redrawn.
    d.LoadPseqName(QStringLiteral("P"));
    main.drawCalls.clear();
    generate::MirrorObj(0, QStringLiteral("X"));
    EXPECT_EQ(main.drawCalls, QList<bool>{true});
    generate::MirrorObj(1, QStringLiteral("Y"));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("P")) << "the current element is current again";
    EXPECT_DOUBLE_EQ(points(QStringLiteral("SHOWN"))[0].y, -2);
    EXPECT_DOUBLE_EQ(points(QStringLiteral("HIDDEN"))[0].y, 2);
}

TEST_F(TransformTest, MirrorTwiceIsTheIdentityAndOnlyExactAxisWordsMirror)
{
    const std::vector<Point> rows = sampleRows();
    addRows(QStringLiteral("A"), rows);
    for (const char* axis : {"X", "Y", "Z"}) {
        d.LoadPseqName(QStringLiteral("A"));
        generate::MirrorObj(0, QLatin1String(axis));
        d.LoadPseqName(QStringLiteral("A"));
        generate::MirrorObj(0, QLatin1String(axis));
        const std::vector<Point> after = points(QStringLiteral("A"));
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(after[i].x, rows[i].x) << axis;
            EXPECT_EQ(after[i].y, rows[i].y) << axis;
            EXPECT_EQ(after[i].z, rows[i].z) << axis;
            EXPECT_EQ(after[i].U, rows[i].U) << axis;
            EXPECT_EQ(after[i].V, rows[i].V) << axis;
        }
    }
    d.LoadPseqName(QStringLiteral("A"));
    generate::MirrorObj(0, QStringLiteral("Y"));
    EXPECT_EQ(points(QStringLiteral("A"))[0].y, -2);
    EXPECT_EQ(points(QStringLiteral("A"))[0].V, -0.8);
    EXPECT_EQ(points(QStringLiteral("A"))[0].x, 1);
    for (const char* word : {"x", "y", "XY", ""}) {
        d.LoadPseqName(QStringLiteral("A"));
        generate::MirrorObj(0, QLatin1String(word));
        EXPECT_EQ(points(QStringLiteral("A"))[0].x, 1) << word << " mirrors nothing";
        EXPECT_EQ(points(QStringLiteral("A"))[0].y, -2) << word << " mirrors nothing";
    }
}

TEST_F(TransformTest, MirrorDialogOffersThePlaneCoordinatesAndRecords)
{
    addRows(QStringLiteral("A"), sampleRows());
    d.LoadPseqName(QStringLiteral("A"));
    core::CurrentWorkPlane = QStringLiteral("ZX");
    record();
    frmMirror dlg;
    ASSERT_EQ(dlg.Combo1->count(), 2);
    EXPECT_EQ(dlg.Combo1->itemText(0), QStringLiteral("Z"));
    EXPECT_EQ(dlg.Combo1->itemText(1), QStringLiteral("X"));
    EXPECT_EQ(dlg.Combo2->itemText(0), QStringLiteral("Current curve (A)"));
    d.LoadPseqName(QStringLiteral("A"));
    dlg.cmdApply_Click();
    EXPECT_EQ(points(QStringLiteral("A"))[0].z, -3);
    EXPECT_EQ(recorded(), (QStringList{"MirrorObj|Start|0|Z", "MirrorObj|End"}));
}

// Rotation of the parameters of points, lines and circles against the closed form.
TEST_F(TransformTest, RotatePointLineAndCircleParameters)
{
    addElement(QStringLiteral("CIR_1"), QStringLiteral("CIR"), 10, 0, 5, 0, 0, 1, 4);
    ASSERT_TRUE(generate::RotateCurves1(QStringLiteral("XY"), 90, 0, 0, 0, QStringLiteral("CIR_1")));
    EXPECT_NEAR(prop(QStringLiteral("CIR_1"), "X"), 0, 1e-9);
    EXPECT_NEAR(prop(QStringLiteral("CIR_1"), "Y"), 10, 1e-9);
    EXPECT_EQ(prop(QStringLiteral("CIR_1"), "Z"), 5);
    EXPECT_EQ(prop(QStringLiteral("CIR_1"), "W"), 1);
    EXPECT_EQ(prop(QStringLiteral("CIR_1"), "A"), 4);

    // A line in "YZ" about (9, 1, 2) by 30 degrees: only Y, Z, V, W change.
    addElement(QStringLiteral("LIN_1"), QStringLiteral("LIN"), 3, 4, 5, 0.6, 0, 0.8);
    ASSERT_TRUE(generate::RotateCurves1(QStringLiteral("YZ"), 30, 9, 1, 2, QStringLiteral("LIN_1")));
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    EXPECT_EQ(prop(QStringLiteral("LIN_1"), "X"), 3);
    EXPECT_EQ(prop(QStringLiteral("LIN_1"), "U"), 0.6);
    EXPECT_NEAR(prop(QStringLiteral("LIN_1"), "Y"), 1 + 3 * c - 3 * s, 1e-9);
    EXPECT_NEAR(prop(QStringLiteral("LIN_1"), "Z"), 2 + 3 * s + 3 * c, 1e-9);
    EXPECT_NEAR(prop(QStringLiteral("LIN_1"), "V"), -0.8 * s, 1e-9);
    EXPECT_NEAR(prop(QStringLiteral("LIN_1"), "W"), 0.8 * c, 1e-9);
    EXPECT_EQ(main.active, QStringLiteral("LIN_1"));
}

TEST_F(TransformTest, CurveAndAPointOnItTurnTogether)
{
    addRows(QStringLiteral("CRV"), {{7, 3, 1, 1, 0, 0, 0, 0, 0}, {2, -5, 1, 0, 1, 0, 0, 0, 0}});
    addElement(QStringLiteral("PNT"), QStringLiteral("PNT"), 7, 3, 1, 1, 0, 0);
    for (double angle : {37.5, -200.0}) {
        ASSERT_TRUE(generate::RotateCurves1(QStringLiteral("XY"), angle, 1, 2, 0, QStringLiteral("CRV")));
        ASSERT_TRUE(generate::RotateCurves1(QStringLiteral("XY"), angle, 1, 2, 0, QStringLiteral("PNT")));
        const Point p = points(QStringLiteral("CRV"))[0];
        // The two kinds keep the two values of pi they were always made with: they agree within
        // 1e-8 of the distance from the centre.
        const double r = std::hypot(6, 1);
        EXPECT_NEAR(p.x, prop(QStringLiteral("PNT"), "X"), 1e-8 * r);
        EXPECT_NEAR(p.y, prop(QStringLiteral("PNT"), "Y"), 1e-8 * r);
        EXPECT_NEAR(p.U, prop(QStringLiteral("PNT"), "U"), 1e-8);
    }
    // Counter-clockwise: 37.5 - 200 = -162.5 degrees about (1, 2) from (7, 3).
    const double t = -162.5 * M_PI / 180;
    EXPECT_NEAR(prop(QStringLiteral("PNT"), "X"), 1 + 6 * std::cos(t) - 1 * std::sin(t), 1e-6);
    EXPECT_NEAR(prop(QStringLiteral("PNT"), "Y"), 2 + 6 * std::sin(t) + 1 * std::cos(t), 1e-6);
}

TEST_F(TransformTest, RotateApplyZoomsOnceRecordsEachAndReplayUsesTheRecordedPlane)
{
    addRows(QStringLiteral("A"), {{0, 10, 0, 0, 1, 0, 0, 0, 0}});
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 0, 0, 10);
    addElement(QStringLiteral("T"), QStringLiteral("TXT"), 0, 0, 0);
    core::CurrentWorkPlane = QStringLiteral("YZ");
    record();
    frmRotate dlg;
    EXPECT_EQ(dlg.ObjList->count(), 2) << "texts and dimensions are not offered";
    dlg.txtX->setText(QString());
    selectEntries(dlg.ObjList, {QStringLiteral("A"), QStringLiteral("P")});
    EXPECT_FALSE(dlg.cmdApply_Click()) << "empty centre";
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The value is not a valid number!"));
    dlg.txtX->setText(QStringLiteral("0"));
    main.drawCalls.clear();
    dlg.butP90_Click();
    EXPECT_EQ(dlg.txtRotAng->text(), QStringLiteral("90"));
    EXPECT_EQ(main.drawCalls, QList<bool>{true});
    // In "YZ" (Y, Z) = (10, 0) turns to (0, 10) and (0, 10) to (-10, 0).
    EXPECT_NEAR(points(QStringLiteral("A"))[0].z, 10, 1e-6);
    EXPECT_NEAR(prop(QStringLiteral("P"), "Y"), -10, 1e-9);
    EXPECT_EQ(recorded(), (QStringList{"RotateCurves1|Start|YZ|90|0|0|0|A", "RotateCurves1|End",
                                       "RotateCurves1|Start|YZ|90|0|0|0|P", "RotateCurves1|End"}));

    // Replayed while the work plane is "XY": still in "YZ".
    core::MacroRecordingFlag = false;
    core::MacroRunningFlag = true;
    core::CurrentWorkPlane = QStringLiteral("XY");
    EXPECT_EQ(generate::ReplayGenerateBlock(block(QStringLiteral("RotateCurves1"), {"YZ", "90", "0", "0", "0", "P"})),
              engine::ReplayOutcome::Done);
    EXPECT_NEAR(prop(QStringLiteral("P"), "Z"), -10, 1e-9);
    EXPECT_NEAR(prop(QStringLiteral("P"), "X"), 0, 1e-12);
}

// The scope commands only a replay reaches: the element named first becomes current, then the
// curves of the scope turn or move in the program's work plane; points never do.
TEST_F(TransformTest, ReplayedScopeCommandsTakeCurvesOnly)
{
    addRows(QStringLiteral("SHOWN"), {{10, 0, 0, 1, 0, 0, 0, 0, 0}});
    addRows(QStringLiteral("HIDDEN"), {{10, 0, 0, 1, 0, 0, 0, 0, 0}}, false);
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 10, 0, 0);
    core::MacroRunningFlag = true;
    EXPECT_EQ(generate::ReplayGenerateBlock(block(QStringLiteral("RotateCurves"), {"P", "90", "2", "0", "0", "0"})),
              engine::ReplayOutcome::Done);
    for (const char* n : {"SHOWN", "HIDDEN"}) {
        EXPECT_NEAR(points(QLatin1String(n))[0].x, 0, 1e-6) << n;
        EXPECT_NEAR(points(QLatin1String(n))[0].y, 10, 1e-6) << n;
        EXPECT_NEAR(points(QLatin1String(n))[0].V, 1, 1e-9) << n;
    }
    EXPECT_EQ(prop(QStringLiteral("P"), "X"), 10);
    EXPECT_EQ(generate::ReplayGenerateBlock(block(QStringLiteral("ShiftCurves"), {"SHOWN", "0", "0", "4", "0"})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(points(QStringLiteral("SHOWN"))[0].z, 4) << "scope 0: the element named first";
    EXPECT_EQ(points(QStringLiteral("HIDDEN"))[0].z, 0);
    EXPECT_EQ(generate::ReplayGenerateBlock(block(QStringLiteral("RotateCurves"), {"P", "90", "0", "0", "0", "0"})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(prop(QStringLiteral("P"), "Y"), 0) << "scope 0 with a point current";
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(generate::ReplayGenerateBlock(block(QStringLiteral("RotateCurves"), {"P", "9 +", "2", "0", "0", "0"})),
              engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_NEAR(points(QStringLiteral("SHOWN"))[0].y, 10, 1e-6);
}

TEST_F(TransformTest, PickedDirectionsGiveTheSignedDifference)
{
    addRows(QStringLiteral("A"), {{0, 10, 0, 0, 1, 0, 0, 0, 0}});
    struct Case {
        double from, to;
        const char* text;
    } cases[] = {{350, 10, "-340.000"}, {10, 350, "340.000"}, {90, 135, "45.000"}};
    for (const Case& c : cases) {
        frmRotate dlg;
        const auto at = [](double x, double y) {
            core::PickResult r;
            r.picked = true;
            r.x = r.planeX = x;
            r.y = r.planeY = y;
            return r;
        };
        const double from = c.from * M_PI / 180, to = c.to * M_PI / 180;
        main.picker.positions = {at(2, 3), at(2 + 5 * std::cos(from), 3 + 5 * std::sin(from)),
                                 at(2 + 4 * std::cos(to), 3 + 4 * std::sin(to))};
        ASSERT_TRUE(dlg.Command1_Click());
        EXPECT_EQ(dlg.txtRotAng->text(), QLatin1String(c.text));
        EXPECT_EQ(dlg.txtX->text(), QStringLiteral("2.000"));
        EXPECT_EQ(dlg.txtY->text(), QStringLiteral("3.000"));
        EXPECT_EQ(dlg.txtZ->text(), QStringLiteral("0.000"));
    }
    EXPECT_EQ(main.picker.requests[2].feedback, core::PickFeedback::RubberLine);
    EXPECT_EQ(main.picker.requests[2].anchorX, 2);
    EXPECT_DOUBLE_EQ(points(QStringLiteral("A"))[0].y, 10) << "nothing is rotated until Apply";
}

TEST_F(TransformTest, PickedShiftIsTheSecondPointMinusTheFirst)
{
    core::CurrentWorkPlane = QStringLiteral("YZ");
    frmShift dlg;
    core::PickResult a, b;
    a.picked = b.picked = true;
    a.y = 1.25;
    a.z = -2;
    b.y = 4;
    b.z = 0.5;
    main.picker.positions = {a, b};
    ASSERT_TRUE(dlg.Command1_Click());
    EXPECT_EQ(dlg.txtShiftX->text(), QStringLiteral("0.000"));
    EXPECT_EQ(dlg.txtShiftY->text(), QStringLiteral("2.750"));
    EXPECT_EQ(dlg.txtShiftZ->text(), QStringLiteral("2.500"));
}

} // namespace
