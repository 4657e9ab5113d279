// Replay of the element display, state and view commands through the main window's replay
// function: a recorded panel edit plays back to the same element, the cases of the commands
// that are easy to get wrong, and blocks naming a missing element that change nothing.
#include "WindowTest.h"

#include "core/ExpressionEval.h"
#include "window/WindowMacroReplay.h"
#include "window/frmView.h"

#include <QCheckBox>
#include <QLineEdit>

#include <vector>

namespace {

using Lines = std::vector<clsCommand>;

// A block of one command: its lines as (Arg1, Arg2, ...) and the "End" line added.
Lines displayViewBlock(const char* name, std::initializer_list<QStringList> lines)
{
    Lines out;
    for (const QStringList& l : lines)
        out.push_back(clsCommand::Line(name, l));
    out.push_back(clsCommand::Line(name, {"End"}));
    return out;
}

class DisplayViewReplayTest : public RecordedWindowTest {
protected:
    void SetUp() override
    {
        RecordedWindowTest::SetUp();
        addCurve("C1", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
        addCurve("CR2", {{0, 0, 0}, {1, 1, 0}});
        addElement("c3", "PNT", 1, 2);
        addElement("D1", "DIM", 5, 5);
        addElement("D2", "DIM", 6, 6);
        addElement("X", "CIR", 3, 4, 0, 10);
        w->ActiveName() = "C1";
        w->List_UpDate();
    }
    engine::ReplayOutcome play(const Lines& block) { return mainwindow::ReplayWindowBlock(*w, block); }
    // Everything a display command can change, element by element.
    QStringList state()
    {
        QStringList out;
        for (int i = 1; i <= d().CountPSeq(); ++i) {
            const plotwerk::PSeq& e = *d().PeekPseq(i);
            out << QStringLiteral("%1 %2 v%3 p%4 c%5 n%6/%7 amp%8 ut%9 lt%10 col%11 a%12 x%13 %14")
                       .arg(e.PSeqName, e.EleType)
                       .arg(e.Visible)
                       .arg(e.ShowPoints)
                       .arg(e.ConnectPoints)
                       .arg(e.Numbering)
                       .arg(e.NumberingShowEach)
                       .arg(e.Amp)
                       .arg(e.UT)
                       .arg(e.LT)
                       .arg(e.Color)
                       .arg(e.a)
                       .arg(e.x)
                       .arg(e.Rif);
        }
        return out;
    }
    int redraws() const
    {
        int n = 0;
        for (const plotwerk::DeviceRecord& r : screen.records())
            n += r.kind == Kind::Clear;
        return n;
    }
};

} // namespace

TEST_F(DisplayViewReplayTest, RecordedPanelEditsReplayToTheSameElements)
{
    record();
    d().LoadPseqName("C1");
    w->SetCurveFlags("C1");
    w->chkShowPoints->click();
    w->txtAmp->setText("55");
    emit w->txtAmp->editingFinished();
    w->SetCurveFlags("X");
    w->chkVisible->click();
    core::MacroRecordingFlag = false;
    const QStringList after = state();
    const QStringList lines = recorded();
    ASSERT_FALSE(lines.filter("ShowOptions,Start,C1").isEmpty());
    ASSERT_FALSE(lines.filter("Visible,Start,X,0").isEmpty());

    // back to the document as it was, and the panel showing another element
    d().LoadPseqName("C1");
    d().SetBoolProp("ShowPoints", false);
    d().SetDoubleProp("Amp", 20);
    d().LoadPseqName("X");
    d().SetBoolProp("Visible", true);
    w->SetCurveFlags("CR2");
    ASSERT_NE(state(), after);

    Lines block;
    for (int i = 1; i <= w->MyMacro()->CountCommands(); ++i) {
        block.push_back(w->MyMacro()->Command(i));
        if (block.back().Arg1 != "End")
            continue;
        EXPECT_EQ(play(block), engine::ReplayOutcome::Done) << block.front().CommandName.toStdString();
        block.clear();
    }
    EXPECT_EQ(state(), after);
}

TEST_F(DisplayViewReplayTest, CasesOfTheDisplayAndViewCommands)
{
    // Delete_ takes exactly one leading character, letter case counting
    EXPECT_EQ(play(displayViewBlock("Delete_", {{"Start", "CR"}})), engine::ReplayOutcome::Done);
    EXPECT_EQ(names(), (QStringList{"C1", "CR2", "c3", "D1", "D2", "X"}));
    EXPECT_EQ(play(displayViewBlock("Delete_", {{"Start", "C"}})), engine::ReplayOutcome::Done);
    EXPECT_EQ(names(), (QStringList{"c3", "D1", "D2", "X"}));

    // HideAll hides one type without redrawing; ShowAll "ANY" shows all with one redraw
    core::MacroRunningFlag = true;
    d().LoadPseqName("X");
    screen.clear();
    EXPECT_EQ(play(displayViewBlock("HideAll", {{"Start", "DIM"}})), engine::ReplayOutcome::Done);
    EXPECT_FALSE(element("D1").Visible);
    EXPECT_FALSE(element("D2").Visible);
    EXPECT_TRUE(element("X").Visible);
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(d().GetPSeqName(), "X"); // the current element stays
    EXPECT_EQ(play(displayViewBlock("ShowAll", {{"Start", "ANY"}})), engine::ReplayOutcome::Done);
    EXPECT_TRUE(element("D1").Visible);
    EXPECT_EQ(redraws(), 1);
    core::AppSettings.MacroRunIsVisible = 0;
    EXPECT_EQ(play(displayViewBlock("ShowAll", {{"Start", "ANY"}})), engine::ReplayOutcome::Done);
    EXPECT_EQ(redraws(), 1);
    core::AppSettings.MacroRunIsVisible = 1;
    core::MacroRunningFlag = false;

    // ZoomInOut 1.1 then 0.9: 0.99 of the zoom
    const double zoom = w->ScaleFac();
    EXPECT_EQ(play(displayViewBlock("ZoomInOut", {{"Start", "1.1"}})), engine::ReplayOutcome::Done);
    EXPECT_EQ(play(displayViewBlock("ZoomInOut", {{"Start", "0.9"}})), engine::ReplayOutcome::Done);
    EXPECT_NEAR(w->ScaleFac(), zoom * 0.99, 1e-12 * zoom);

    // two "AxisXDiv" lines: the last wins; "ShowAxis" 2 is on
    EXPECT_EQ(play(displayViewBlock("AxisSetup", {{"Start"}, {"AxisXDiv", "5"}, {"ShowAxis", "2"}, {"AxisXDiv", "2.5"}})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(core::AxisXDiv, 2.5);
    EXPECT_TRUE(core::ShowAxis);

    // WorkPlane in lower case changes nothing; "YZ" is taken and marked
    EXPECT_EQ(play(displayViewBlock("WorkPlane", {{"Start", "xy"}})), engine::ReplayOutcome::Done);
    EXPECT_EQ(core::CurrentWorkPlane, "XY");
    EXPECT_EQ(play(displayViewBlock("WorkPlane", {{"Start", "YZ"}})), engine::ReplayOutcome::Done);
    EXPECT_EQ(core::CurrentWorkPlane, "YZ");
    EXPECT_TRUE(w->MenuEntry("mnuScreenWPlaneYZ")->isChecked());
    EXPECT_FALSE(w->MenuEntry("mnuScreenWPlaneXY")->isChecked());

    // View numbers written with "." read alike under a "," locale
    useLocale("de_DE");
    EXPECT_EQ(play(displayViewBlock("View", {{"Start", "12.5", "-3.25", "0.75"}})), engine::ReplayOutcome::Done);
    EXPECT_EQ(w->DMovX(), 12.5);
    EXPECT_EQ(w->DMovY(), -3.25);
    EXPECT_EQ(w->ScaleFac(), 0.75);

    // ShowOptions: an expression for the numbering step, a rename refused onto another's name
    w->MacroVar(1) = 7.8;
    EXPECT_EQ(play(displayViewBlock("ShowOptions", {{"Start", "X"}, {"Appearance", "1", "0", "0", "1", "MacroVar1", "0"},
                                                    {"ABCDEF", "2.5", "0", "0", "0", "0", "0"}})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(element("X").NumberingShowEach, 7);
    EXPECT_EQ(w->txtNumbering->text(), "MacroVar1");
    EXPECT_EQ(element("X").a, 2.5);
    core::MacroRunningFlag = true;
    EXPECT_EQ(play(displayViewBlock("ShowOptions", {{"Start", "X"}, {"Others", "255", "", "", "CIR", "D1"}})),
              engine::ReplayOutcome::Failed);
    EXPECT_EQ(names(), (QStringList{"c3", "D1", "D2", "X"}));
    EXPECT_EQ(play(displayViewBlock("ShowOptions", {{"Start", "X"}, {"Others", "255", "r", "", "CIR", "Y"}})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(names(), (QStringList{"c3", "D1", "D2", "Y"}));
    EXPECT_EQ(element("Y").Color, 255);
    core::MacroRunningFlag = false;
}

TEST_F(DisplayViewReplayTest, BadValuesAndMissingElementsFailAndChangeNothing)
{
    frmView::CreateView(*w, "V1");
    core::MacroRunningFlag = true;
    const QStringList before = state();
    const double zoom = w->ScaleFac();
    const std::vector<std::pair<const char*, Lines>> cases{
        {"Visible of a missing element", displayViewBlock("Visible", {{"Start", "nothing", "0"}})},
        {"ShowOptions of a missing element", displayViewBlock("ShowOptions", {{"Start", "nothing"}, {"Appearance", "1", "1", "1", "1", "2", "1"}})},
        {"Rename of a missing element", displayViewBlock("Rename", {{"Start", "nothing", "NEW"}})},
        {"ZoomToCurrent of a missing element", displayViewBlock("ZoomToCurrent", {{"Start", "nothing"}})},
        {"a flag that is no number", displayViewBlock("Visible", {{"Start", "C1", "yes"}})},
        {"a colour that is no number", displayViewBlock("ShowOptions", {{"Start", "C1"}, {"Color", "red"}})},
        {"a view position outside the views", displayViewBlock("RemoveView", {{"Start", "2"}})},
        {"a YAmp that does not evaluate", displayViewBlock("AxisSetup", {{"Start"}, {"YAmp", "1/"}})},
        {"a zoom factor of 0", displayViewBlock("ZoomInOut", {{"Start", "0"}})},
        {"a view offset that is no number", displayViewBlock("View", {{"Start", "1,5", "0", "1"}})},
        // Values that read but leave no drawing, or overflow it and the saved document.
        {"a view zoom of 1e308", displayViewBlock("View", {{"Start", "0", "0", "1e308"}})},
        {"a view zoom of 0", displayViewBlock("View", {{"Start", "0", "0", "0"}})},
        {"a view offset of 1e308", displayViewBlock("View", {{"Start", "1e308", "0", "1"}})},
        {"a view offset of -1e200", displayViewBlock("View", {{"Start", "0", "-1e200", "1"}})},
        {"a zoom by 1e308", displayViewBlock("ZoomInOut", {{"Start", "1e308"}})},
        {"the same zoom again", displayViewBlock("ZoomInOut", {{"Start", "1e308"}})},
        {"a zoom by 1e-300", displayViewBlock("ZoomInOut", {{"Start", "1e-300"}})},
        {"an axis division of 0", displayViewBlock("AxisSetup", {{"Start"}, {"AxisXDiv", "0"}})},
        {"an axis division of -5", displayViewBlock("AxisSetup", {{"Start"}, {"AxisYDiv", "-5"}})},
        {"a YAmp naming no element", displayViewBlock("AxisSetup", {{"Start"}, {"YAmp", "NOPE.X"}})},
    };
    const double xDiv = core::AxisXDiv, yDiv = core::AxisYDiv, yAmp = core::YAmp;
    const double dx = w->DMovX(), dy = w->DMovY();
    for (const auto& [what, block] : cases) {
        core::MacroAbortFlag = false;
        EXPECT_EQ(play(block), engine::ReplayOutcome::Failed) << what;
        EXPECT_TRUE(core::MacroAbortFlag) << what;
    }
    core::MacroRunningFlag = false;
    EXPECT_EQ(state(), before);
    EXPECT_EQ(w->ScaleFac(), zoom);
    EXPECT_EQ(w->DMovX(), dx);
    EXPECT_EQ(w->DMovY(), dy);
    EXPECT_EQ(core::AxisXDiv, xDiv);
    EXPECT_EQ(core::AxisYDiv, yDiv);
    EXPECT_EQ(core::YAmp, yAmp);
    EXPECT_EQ(w->Views().Count(), 1);
    EXPECT_TRUE(recorder->shown().isEmpty()); // no box waits in an unattended run
}
