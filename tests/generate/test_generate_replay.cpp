// Record-then-replay: a session that uses every dialog of the subsystem is recorded, the
// document is put back, and replaying the recorded blocks gives the same document.
#include "GenerateTest.h"

#include "generate/GenerateMacroReplay.h"
#include "generate/frmGenAxi.h"
#include "generate/frmGenCir.h"
#include "generate/frmGenPNT.h"
#include "generate/frmGenLIN.h"
#include "generate/frmGenTeoCir.h"
#include "generate/frmINTPNT.h"
#include "generate/frmMirror.h"
#include "generate/frmMirror1.h"
#include "generate/frmRotate.h"
#include "generate/frmShift.h"
#include "generate/frmShiftAndRotate.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

class GenerateReplayTest : public GenerateTest {
protected:
    void startDocument()
    {
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addRows(QStringLiteral("BASE"), {{1, 2, 0, 0, 1, 0, 0.01, 0.1, -0.1}, {4, 6, 0, 1, 0, 0, -0.02, 0.1, -0.1}});
        addElement(QStringLiteral("ORIGIN"), QStringLiteral("PNT"), 0.5, 0.25, 0);
    }
    // Every element: name, type, parameters and rows, as text.
    QStringList snapshot()
    {
        QStringList out;
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            d.LoadPseq(i);
            QString s = d.GetPSeqName() + QLatin1Char(' ') + d.GetStringProp(QStringLiteral("EleType"));
            for (const char* p : {"X", "Y", "Z", "U", "V", "W", "A"})
                s += QLatin1Char(' ') + QString::number(d.GetDoubleProp(QLatin1String(p)), 'g', 17);
            for (const plotwerk::Point& r : d.GetPSeq()->points())
                for (double v : {r.x, r.y, r.z, r.U, r.V, r.w, r.d, r.UT, r.LT})
                    s += QLatin1Char(' ') + QString::number(v, 'g', 17);
            out << s;
        }
        return out;
    }
    // The focus leaves the control, as when the user moves on (fields record their text then).
    static void leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
    }
    static void selectOnly(QListWidget* list, const QString& name)
    {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(list->item(i)->text() == name);
    }
    // The lines of a macro cut into blocks at each "End".
    static std::vector<std::vector<clsCommand>> blocksOf(const clsMacro& m)
    {
        std::vector<std::vector<clsCommand>> blocks(1);
        for (int i = 1; i <= m.CountCommands(); ++i) {
            blocks.back().push_back(m.Command(i));
            if (m.Command(i).Arg1 == QLatin1String("End"))
                blocks.emplace_back();
        }
        blocks.pop_back();
        return blocks;
    }
    std::vector<std::vector<clsCommand>> recordedBlocks() const { return blocksOf(*main.macro); }
};

TEST_F(GenerateReplayTest, RecordedSessionReplaysToTheSameDocument)
{
    startDocument();
    main.vars[2] = 3;
    record();
    {
        frmGenPNT dlg;
        dlg.txtX->setText(QStringLiteral("BASE.X + MacroVar2"));
        dlg.txtY->setText(QStringLiteral("7"));
        leave(dlg.txtX);
        leave(dlg.txtY);
        ASSERT_TRUE(dlg.OKButton_ClickMacro());
        dlg.reject();
    }
    {
        frmGenTeoCir dlg;
        dlg.Combo1->setCurrentIndex(dlg.Combo1->findText(QStringLiteral("ORIGIN")));
        dlg.Combo1_Click();
        dlg.txtD->setText(QStringLiteral("MacroVar2 * 2"));
        ASSERT_TRUE(dlg.OKButton_ClickMacro());
        dlg.reject();
    }
    {
        frmGenAxi dlg;
        dlg.Combo4->setCurrentIndex(dlg.Combo4->findText(QStringLiteral("BASE")));
        dlg.Combo4_Click();
        leave(dlg.Combo4);
        dlg.Combo5->setCurrentIndex(dlg.Combo5->findText(QStringLiteral("PNT_1")));
        dlg.Combo5_Click();
        dlg.Combo3->setCurrentIndex(1);
        dlg.txtPD->setText(QStringLiteral("2.5"));
        ASSERT_TRUE(dlg.OKButton_Click_Macro());
        dlg.reject();
    }
    {
        frmGenCir dlg;
        dlg.Combo4->setCurrentIndex(dlg.Combo4->findText(QStringLiteral("CIR_1")));
        dlg.Combo4_Click();
        leave(dlg.Combo4);
        dlg.txtR->setText(QStringLiteral("MacroVar2"));
        leave(dlg.txtR);
        dlg.txtSA->setText(QStringLiteral("-45"));
        dlg.txtEA->setText(QStringLiteral("200"));
        dlg.Combo5->setCurrentIndex(1);
        dlg.txtPD->setText(QStringLiteral("11"));
        dlg.chkNoFirstPoint->setChecked(true);
        ASSERT_TRUE(dlg.OKButton_Click_Macro());
        dlg.reject();
    }
    {
        frmShift dlg;
        selectOnly(dlg.ObjList, QStringLiteral("CRV_1"));
        dlg.txtShiftX->setText(QStringLiteral("MacroVar2 / 4"));
        dlg.txtShiftZ->setText(QStringLiteral("-1"));
        ASSERT_TRUE(dlg.cmdApply_Click());
    }
    {
        frmRotate dlg;
        selectOnly(dlg.ObjList, QStringLiteral("CRV_2"));
        dlg.txtX->setText(QStringLiteral("1"));
        dlg.txtRotAng->setText(QStringLiteral("33"));
        ASSERT_TRUE(dlg.cmdApply_Click());
        selectOnly(dlg.ObjList, QStringLiteral("CIR_1"));
        dlg.butM90_Click();
    }
    {
        d.LoadPseqName(QStringLiteral("BASE"));
        frmMirror dlg;
        dlg.Combo2->setCurrentIndex(2);
        dlg.Combo1->setCurrentIndex(1);
        dlg.cmdApply_Click();
    }
    const QStringList expected = snapshot();
    ASSERT_EQ(expected.size(), 6) << expected.join(QLatin1Char('\n')).toStdString();

    const std::vector<std::vector<clsCommand>> blocks = recordedBlocks();
    startPlaying();
    startDocument();
    int n = 0;
    for (const std::vector<clsCommand>& b : blocks) {
        ++n;
        ASSERT_EQ(generate::ReplayGenerateBlock(b), engine::ReplayOutcome::Done)
            << n << " " << b.front().CommandName.toStdString() << " " << engine::LastFailure().toStdString();
    }
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(snapshot(), expected);
}

TEST_F(GenerateReplayTest, CrossingsLinesMovesAndMirrorsReplayFromTheSavedMacro)
{
    const auto startCrossingDocument = [this] {
        startDocument();
        addElement(QStringLiteral("L_A"), QStringLiteral("LIN"), 0, 2, 0, 1, 0, 0);
        addElement(QStringLiteral("C_A"), QStringLiteral("CIR"), 0, 0, 1, 0, 0, 1, 10);
        // A best-fit element: hidden line, Rif set, shift (0.5, -1), direction at 120 degrees.
        addElement(QStringLiteral("BASE_BF"), QStringLiteral("LIN"), 0.5, -1, 0, -0.5, 0.8660254037844386, 0);
        d.LoadPseqName(QStringLiteral("BASE_BF"));
        d.SetBoolProp(QStringLiteral("Visible"), false);
        d.SetStringProp(QStringLiteral("Rif"), QStringLiteral("BASE"));
    };
    startCrossingDocument();
    main.vars[2] = 3;
    record();
    {
        frmINTPNT dlg;
        dlg.List1->setCurrentRow(dlg.List1->row(dlg.List1->findItems(QStringLiteral("L_A"), Qt::MatchExactly).front()));
        dlg.List2->setCurrentRow(dlg.List2->row(dlg.List2->findItems(QStringLiteral("C_A"), Qt::MatchExactly).front()));
        ASSERT_TRUE(dlg.OKButton_Click());
        dlg.reject();
    }
    {
        frmGenLIN dlg;
        dlg.txtX->setText(QStringLiteral("INT_11.X + MacroVar2"));
        leave(dlg.txtX);
        dlg.txtAngle->setText(QStringLiteral("-30"));
        {
            // Another command, recorded while the line window is open.
            d.LoadPseqName(QStringLiteral("BASE"));
            frmMirror1 mirror;
            selectOnly(mirror.ObjList, QStringLiteral("BASE"));
            mirror.Combo1->setCurrentIndex(1);
            mirror.chkKeep->setChecked(true);
            ASSERT_TRUE(mirror.cmdApply_Click());
        }
        ASSERT_TRUE(dlg.OKButton_ClickMacro());
        dlg.reject();
    }
    {
        frmShiftAndRotate dlg;
        selectOnly(dlg.ObjList, QStringLiteral("BASE_Y_Mirrored"));
        dlg.txtShiftX->setText(QStringLiteral("MacroVar2"));
        dlg.txtRotAng->setText(QStringLiteral("30"));
        dlg.txtY->setText(QStringLiteral("1"));
        ASSERT_TRUE(dlg.cmdApply_Click());
        dlg.Option1[1]->setChecked(true);
        dlg.ObjListBF->setCurrentRow(0);
        selectOnly(dlg.ObjList, QStringLiteral("BASE"));
        ASSERT_TRUE(dlg.cmdApply_Click());
        dlg.reject();
    }
    const QStringList expected = snapshot();
    ASSERT_EQ(expected.size(), 9) << expected.join(QLatin1Char('\n')).toStdString();

    clsMacro loaded;
    ASSERT_TRUE(savedAndLoaded(QStringLiteral("session.crm"), loaded));
    const std::vector<std::vector<clsCommand>> blocks = blocksOf(loaded);
    QStringList commands;
    for (const auto& b : blocks)
        commands << b.front().CommandName.trimmed();
    EXPECT_EQ(commands, (QStringList{"IntPoint", "MirrorObj1", "CreateTheoLine", "ShiftCurves1", "RotateCurves1",
                                     "ShiftCurves2", "RotateCurves2"}));

    startPlaying();
    startCrossingDocument();
    for (const std::vector<clsCommand>& b : blocks)
        ASSERT_EQ(generate::ReplayGenerateBlock(b), engine::ReplayOutcome::Done)
            << b.front().CommandName.toStdString() << " " << engine::LastFailure().toStdString();
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(snapshot(), expected);
}

// Macro fields were cut at 32,767 characters without a word: «1», 40,000 blanks and «+5» made
// a point at X = 1, 10^5 brackets were refused as not closed. Typed or set, each field is
// taken whole, recorded whole, and its replay from the saved macro gives the same point.
TEST_F(GenerateReplayTest, FieldsOfAnyLengthAreTakenRecordedAndReplayedWhole)
{
    const QString blanks = QStringLiteral("1") + QString(40000, QLatin1Char(' ')) + QStringLiteral("+5");
    const QString brackets = QString(100000, QLatin1Char('(')) + QStringLiteral("ORIGIN.X*4") + QString(100000, QLatin1Char(')'));
    const QString percent = QStringLiteral("200-10%-10%") + QString(40000, QLatin1Char(' '));
    startDocument();
    record();
    {
        frmGenPNT dlg;
        dlg.txtName->setText(QStringLiteral("LONG"));
        dlg.txtX->clear();
        dlg.txtX->insert(blanks); // as typed or pasted
        leave(dlg.txtX);
        dlg.txtY->setText(brackets);
        leave(dlg.txtY);
        dlg.txtZ->setText(percent);
        leave(dlg.txtZ);
        EXPECT_EQ(dlg.txtX->text().size(), blanks.size());
        EXPECT_EQ(dlg.txtY->text().size(), brackets.size());
        ASSERT_TRUE(dlg.OKButton_ClickMacro()) << engine::LastFailure().toStdString();
        dlg.reject();
    }
    EXPECT_EQ(prop(QStringLiteral("LONG"), "X"), 6);
    EXPECT_EQ(prop(QStringLiteral("LONG"), "Y"), 2);
    EXPECT_EQ(prop(QStringLiteral("LONG"), "Z"), 162);
    const QStringList lines = recorded();
    EXPECT_TRUE(lines.filter(blanks).size() > 0) << "the whole text is recorded";
    const QStringList expected = snapshot();

    clsMacro loaded;
    ASSERT_TRUE(savedAndLoaded(QStringLiteral("long.crm"), loaded));
    startPlaying();
    startDocument();
    const std::vector<std::vector<clsCommand>> blocks = blocksOf(loaded);
    for (const std::vector<clsCommand>& b : blocks)
        ASSERT_EQ(generate::ReplayGenerateBlock(b), engine::ReplayOutcome::Done) << engine::LastFailure().toStdString();
    EXPECT_FALSE(core::MacroAbortFlag);
    EXPECT_EQ(snapshot(), expected);
}

TEST_F(GenerateReplayTest, BlockErrorsAndForeignBlocks)
{
    startDocument();
    core::MacroRunningFlag = true;
    core::AppSettings.MacroRunIsVisible = 0;
    const auto line = [](const char* name, QStringList args) {
        return clsCommand::Line(QLatin1String(name), args);
    };
    struct Case {
        const char* what;
        std::vector<clsCommand> block;
        engine::ReplayOutcome outcome;
    } cases[] = {
        {"source not in the list",
         {line("GenerateLine", {"Start"}), line("  GenerateLine", {"Source1", "NOPE"}),
          line("  GenerateLine", {"Created", "CRV_7", "0", "0", "1", "0", "0"}), line("GenerateLine", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a point's name as the curve",
         {line("GenerateCircle", {"Start"}),
          line("  GenerateCircle", {"Created", "ORIGIN", "0", "0", "0", "90", "1", "0", "0"}),
          line("GenerateCircle", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a field that does not evaluate",
         {line("CreateTheoPoint", {"Start"}), line("  CreateTheoPoint", {"X", "ORIGIN.X +"}),
          line("  CreateTheoPoint", {"Created", "PNT_5"}), line("CreateTheoPoint", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a crossing of a missing element",
         {line("IntPoint", {"Start"}), line("  IntPoint", {"Created", "INT_1", "ORIGIN", "NOPE"}),
          line("IntPoint", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a mirror of a missing element", {line("MirrorObj1", {"Start", "NOPE", "XY", "X", "1"}), line("MirrorObj1", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a best-fit move with a missing best-fit element",
         {line("ShiftCurves2", {"Start", "XY", "NOPE_BF", "BASE"}), line("ShiftCurves2", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a block of another folder", {line("Calc2D", {"Start"}), line("Calc2D", {"End"})},
         engine::ReplayOutcome::NotEngineBlock},
        // The element a scope-wide move makes current must exist: never the last stored one.
        {"a scope move of a missing element", {line("ShiftCurves", {"Start", "NOPE", "1", "1", "0", "0"}),
                                               line("ShiftCurves", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a scope rotation of a missing element",
         {line("RotateCurves", {"Start", "NOPE", "90", "0", "0", "0", "0"}), line("RotateCurves", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a scope that is no number", {line("ShiftCurves", {"Start", "BASE", "1", "1", "0", "all"}),
                                       line("ShiftCurves", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a mirror scope that is no number", {line("MirrorObj", {"Start", "x", "Y"}), line("MirrorObj", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a mirror keep flag that is no number", {line("MirrorObj1", {"Start", "BASE", "XY", "X", "yes"}),
                                                  line("MirrorObj1", {"End"})},
         engine::ReplayOutcome::Failed},
        {"a definition index that is no number",
         {line("GenerateCircle", {"Start"}),
          line("  GenerateCircle", {"Created", "CRV_8", "abc", "0", "0", "90", "1", "0", "0"}),
          line("GenerateCircle", {"End"})},
         engine::ReplayOutcome::Failed},
    };
    const QStringList before = snapshot();
    for (const Case& c : cases) {
        core::MacroAbortFlag = false;
        EXPECT_EQ(generate::ReplayGenerateBlock(c.block), c.outcome) << c.what;
        EXPECT_EQ(core::MacroAbortFlag, c.outcome == engine::ReplayOutcome::Failed) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
    }
    EXPECT_TRUE(boxes.shown().isEmpty()) << "a replay never waits on a box";
}

// An element variable keeps its "." under a "," locale: only plain numbers take the user's sign.
TEST_F(GenerateReplayTest, ElementVariablesReachTheCircleUnchangedUnderACommaLocale)
{
    useLocale(QStringLiteral("de_DE"));
    startDocument();
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 3.5, -2, 0);
    core::MacroRunningFlag = true;
    for (int visible : {0, 1}) {
        core::AppSettings.MacroRunIsVisible = visible;
        const QString name = QStringLiteral("CIR_%1").arg(visible);
        const auto line = [](const char* arg1, QStringList args) {
            return clsCommand::Line(QStringLiteral("  GenerateCircle"), QStringList{QLatin1String(arg1)} + args);
        };
        const std::vector<clsCommand> block{
            clsCommand::Line(QStringLiteral("GenerateCircle"), {"Start"}), line("X", {"P.X"}), line("Y", {"P.Y"}),
            line("R", {"1.5"}), line("Created", {name, "0", "1", "0", "90", "3", "0", "0"}),
            clsCommand::Line(QStringLiteral("GenerateCircle"), {"End"})};
        ASSERT_EQ(generate::ReplayGenerateBlock(block), engine::ReplayOutcome::Done) << visible;
        const std::vector<plotwerk::Point> p = points(name);
        ASSERT_EQ(p.size(), 3u);
        // Three points from 0 to 90 degrees on the circle of radius 1.5 about (3.5, -2).
        EXPECT_NEAR(p.front().x, 5.0, 1e-9);
        EXPECT_NEAR(p.front().y, -2.0, 1e-9);
        EXPECT_NEAR(p.back().x, 3.5, 1e-9);
        EXPECT_NEAR(p.back().y, -0.5, 1e-9);
    }
}

} // namespace
