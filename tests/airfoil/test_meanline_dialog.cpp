// The mean line dialog offscreen: its checks, its macro block, the replay of that block and its
// preview.
#include "AirfoilTest.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "airfoil/MeanLine.h"
#include "airfoil/frmMeanLine.h"
#include "core/clsMacro.h"
#include "engine/EngineReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

class MeanLineDialogTest : public AirfoilTest {
protected:
    void SetUp() override
    {
        AirfoilTest::SetUp();
        addTurnedNaca("S1", 12, 100, 0, 100);
        addTurnedNaca("S2", 12, 80, 10, 100);
        addTurnedNaca("S3", 2412, 60, -5, 100);
        addCircle("CIRCLE", 40, 5);
        addPoint("P1");
        d.LoadPseqName("S2");
    }
    void selectOnly(frmMeanLine& dlg, const QStringList& names)
    {
        for (int k = 0; k < dlg.objList->count(); ++k)
            dlg.objList->item(k)->setSelected(names.contains(dlg.objList->item(k)->text()));
    }
};

TEST_F(MeanLineDialogTest, LoadListsCurvesAndPreselectsTheCurrentOne)
{
    core::CurrentWorkPlane = "YZ";
    frmMeanLine dlg;
    QStringList listed, selected;
    for (int k = 0; k < dlg.objList->count(); ++k) {
        listed << dlg.objList->item(k)->text();
        if (dlg.objList->item(k)->isSelected())
            selected << listed.back();
    }
    EXPECT_EQ(listed, QStringList({"S1", "S2", "S3", "CIRCLE"}));
    EXPECT_EQ(selected, QStringList({"S2"}));
    for (QCheckBox* box : dlg.chkCalcs)
        EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(dlg.Combo1->count(), 5);
    EXPECT_EQ(dlg.Combo1->itemText(2), "+Z");
    EXPECT_EQ(dlg.Combo1->currentIndex(), 0);
    EXPECT_TRUE(dlg.Draw2D1->HasPseqName("S2")) << "the preview holds a copy of the chosen section";

    struct Case {
        const char* plane;
        QStringList entries;
    };
    for (const Case& c : {Case{"XY", {"Auto", "+X", "+Y", "-X", "-Y"}}, Case{"ZX", {"Auto", "+Z", "+X", "-Z", "-X"}}})
        EXPECT_EQ(airfoil::LeadingEdgeDirections(QString::fromLatin1(c.plane)), c.entries) << c.plane;
}

TEST_F(MeanLineDialogTest, PercentagesOutsideTheOpenRangeAreRefused)
{
    frmMeanLine dlg;
    for (QCheckBox* box : dlg.chkCalcs)
        box->setChecked(false); // an accepted pair then ends silently, before the engine
    struct Case {
        const char* le;
        const char* te;
        const char* message; // empty: accepted
    };
    const Case cases[] = {
        {"0", "5", "Not valid value for LE percantage - between 0 and 100)!"},
        {"100", "5", "Not valid value for LE percantage - between 0 and 100)!"},
        {"abc", "5", "Not valid value for LE percantage - between 0 and 100)!"},
        {"5", "100", "Not valid value for TE percantage - between 0 and 100)!"},
        {"5", "-1", "Not valid value for TE percantage - between 0 and 100)!"},
        {"0.5", "99.9", ""},
        {"MacroVar1*2", "5", ""},
    };
    main.vars[1] = 3;
    for (const Case& c : cases) {
        boxes.clear();
        dlg.txtLEperc->setText(QString::fromLatin1(c.le));
        dlg.txtTEPerc->setText(QString::fromLatin1(c.te));
        EXPECT_FALSE(dlg.OKButton_Click());
        if (*c.message) {
            ASSERT_EQ(boxes.shown().size(), 1) << c.le << " " << c.te;
            EXPECT_EQ(boxes.shown().front().prompt, QString::fromLatin1(c.message));
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty()) << c.le << " " << c.te;
        }
    }
    EXPECT_EQ(d.CountPSeq(), 5) << "nothing built";
}

TEST_F(MeanLineDialogTest, ThreeSectionsRecordedReplayIntoTheSameDocument)
{
    core::MacroRecordingFlag = true;
    main.vars[2] = 2.5;
    QStringList built;
    {
        frmMeanLine dlg;
        selectOnly(dlg, {"S1", "S2", "S3"});
        dlg.chkCalcs[5]->setChecked(false);
        dlg.txtLEperc->setText("MacroVar2*2");
        ASSERT_TRUE(dlg.OKButton_Click()) << engine::LastFailure().toStdString();
    }
    core::MacroRecordingFlag = false;
    const QStringList lines = main.recordedLines();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "CalcAirfoil|Start|S1|XY|S1");
    EXPECT_EQ(lines[1], "  CalcAirfoil|Params|0|1|1|1|1|1|0|MacroVar2*2|5") << "the expression, not its value";
    EXPECT_EQ(lines[2], "CalcAirfoil|End");
    EXPECT_EQ(lines[6], "CalcAirfoil|Start|S3|XY|S3");
    const QStringList recorded = documentFingerprint();
    EXPECT_TRUE(d.HasPseqName("S3_L2"));
    EXPECT_FALSE(d.HasPseqName("S1_Segm_TE"));

    // A fresh document with the same sections, the work plane changed: the recorded one holds.
    for (const QString& name : names())
        if (name.contains('_'))
            d.DeletePseqName(name);
    core::CurrentWorkPlane = "ZX";
    core::MacroRunningFlag = true;
    for (int b = 0; b < 3; ++b) {
        std::vector<clsCommand> block;
        for (int k = 1; k <= 3; ++k)
            block.push_back(main.macro->Command(3 * b + k));
        ASSERT_EQ(airfoil::ReplayAirfoilBlock(block), engine::ReplayOutcome::Done) << b;
    }
    EXPECT_EQ(documentFingerprint(), recorded);
}

TEST_F(MeanLineDialogTest, ReplayRefusesWhatTheDialogRefuses)
{
    core::MacroRunningFlag = true;
    const auto block = [](const QString& le, const QString& te) {
        return std::vector<clsCommand>{
            clsCommand::Line("CalcAirfoil", {"Start", "S1", "XY", "S1"}),
            clsCommand::Line("  CalcAirfoil", {"Params", "0", "1", "1", "1", "1", "1", "1", le, te}),
            clsCommand::Line("CalcAirfoil", {"End"})};
    };
    struct Case {
        const char* what;
        std::vector<clsCommand> lines;
        engine::ReplayOutcome outcome;
    };
    const Case cases[] = {
        {"LE 0", block("0", "5"), engine::ReplayOutcome::Failed},
        {"TE 100", block("5", "100"), engine::ReplayOutcome::Failed},
        {"no parameter line", {clsCommand::Line("CalcAirfoil", {"Start", "S1", "XY", "S1"})},
         engine::ReplayOutcome::Failed},
        {"another command", {clsCommand::Line("Calc2D", {"Start"})}, engine::ReplayOutcome::NotEngineBlock},
    };
    for (const Case& c : cases) {
        core::MacroAbortFlag = false;
        EXPECT_EQ(airfoil::ReplayAirfoilBlock(c.lines), c.outcome) << c.what;
        EXPECT_EQ(core::MacroAbortFlag, c.outcome == engine::ReplayOutcome::Failed) << c.what;
        EXPECT_EQ(d.CountPSeq(), 5) << c.what;
    }
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box while a macro runs";
}

} // namespace
