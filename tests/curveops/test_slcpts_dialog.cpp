// The point selection dialog: its defaults, window picks and list actions, the worker of each
// mode, the block it hands to the recorder after OK (and nothing after Cancel or a failed
// worker), and the replay of that block to the same document.
#include "CurveOpsTest.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/PointNumberList.h"
#include "core/clsMacro.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/frmSLCPTS.h"
#include "engine/DialogSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SlcptsDialogTest : public CurveOpsTest {
protected:
    // Ten points on a line y = 2x in the XY plane, z = k.
    void buildSlcptsDocument()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        std::vector<std::array<double, 3>> xyz;
        for (int k = 1; k <= 10; ++k)
            xyz.push_back({double(k), 2.0 * k, double(k)});
        addCurveOps(QStringLiteral("SCAN"), xyz);
    }
    static core::PickResult slcptsPick(double x, double y)
    {
        core::PickResult r;
        r.picked = true;
        r.x = r.planeX = x;
        r.y = r.planeY = y;
        return r;
    }
    void recordSlcpts()
    {
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
    }
};

} // namespace

TEST_F(SlcptsDialogTest, LoadListsThePointsProposesANameAndLocksPicking)
{
    struct Row {
        const char* what;
        QStringList others;
        const char* proposed;
    };
    const Row rows[] = {
        {"no result yet", {}, "CRV_1"},
        {"CRV_1 and CRV_2 present", {"CRV_1", "CRV_2"}, "CRV_3"},
        {"only CRV_2 present", {"CRV_2"}, "CRV_1"},
    };
    for (const Row& row : rows) {
        buildSlcptsDocument();
        for (const QString& n : row.others)
            addCurveOps(n, {{0, 0, 0}});
        d.LoadPseqName(QStringLiteral("SCAN"));
        {
            curveops::frmSLCPTS dlg;
            EXPECT_EQ(dlg.txtResName->text(), QLatin1String(row.proposed)) << row.what;
            EXPECT_EQ(d.GetPSeqName(), QStringLiteral("SCAN")) << row.what;
            EXPECT_EQ(dlg.List1->pointCount(), 10);
            EXPECT_TRUE(core::PickDialogOpenFlag);
            EXPECT_TRUE(dlg.OKButton->isEnabled());
            EXPECT_EQ(dlg.comboFld->currentIndex(), 6);
            EXPECT_EQ((QStringList{dlg.txtRadMin->text(), dlg.txtRadMax->text(), dlg.txtAngMin->text(),
                                   dlg.txtAngMax->text(), dlg.txtTotalNew->text()}),
                      (QStringList{"0", "1000", "45", "135", "1"}));
        }
        EXPECT_FALSE(core::PickDialogOpenFlag) << "closing releases the lock";
    }
}

TEST_F(SlcptsDialogTest, ModesShowTheirFrameAndOnlyTheWindowModesDraw)
{
    buildSlcptsDocument();
    curveops::frmSLCPTS dlg;
    dlg.show();
    for (int mode : {1, 2, 3, 4, 0}) {
        const qsizetype before = main.drawCalls.size();
        dlg.comboSelMode->setCurrentIndex(mode);
        dlg.comboSelMode->activated(mode);
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(dlg.Frame1[f]->isVisible(), f == mode) << mode << " frame " << f;
        EXPECT_EQ(main.drawCalls.size() > before, mode == 1 || mode == 2) << mode;
    }
    // A box that does not evaluate reads "0" once its window is drawn.
    dlg.txtYMax->setText(QStringLiteral("1+"));
    dlg.DrawCartesianWindow();
    EXPECT_EQ(dlg.txtYMax->text(), QStringLiteral("0"));
}

TEST_F(SlcptsDialogTest, LimitPicksFillTheBoxThatLastLostTheFocus)
{
    buildSlcptsDocument();
    curveops::frmSLCPTS dlg;
    dlg.show();
    main.picker.positions << slcptsPick(3, 4) << slcptsPick(3, 4) << slcptsPick(-2, 0);
    dlg.Click->click();
    EXPECT_TRUE(main.picker.requests.isEmpty()) << "no box has lost the focus: no pick";

    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(dlg.txtYMax, &out);
    EXPECT_EQ(dlg.LastLimitBox, QStringLiteral("YMax"));
    dlg.Click->click();
    EXPECT_EQ(dlg.txtYMax->text().toDouble(), 4.0);

    QApplication::sendEvent(dlg.txtAngMin, &out);
    const QString xMax = dlg.txtXMax->text();
    dlg.Click->click();  // a polar key: picks, fills no cartesian box
    EXPECT_EQ(dlg.txtXMax->text(), xMax);
    dlg.Click1->click();  // the angle of (-2, 0) about the origin
    EXPECT_EQ(dlg.txtAngMin->text().toDouble(), 180.0);
    EXPECT_EQ(main.picker.requests.size(), 3);
}

TEST_F(SlcptsDialogTest, CtrlEInALimitBoxOpensTheExpressionBuilder)
{
    buildSlcptsDocument();
    curveops::frmSLCPTS dlg;
    core::ExpressionBuilderEntry() = [](QWidget*, QString& text) {
        text = QStringLiteral("P1.X+") + text;
        return true;
    };
    QKeyEvent ctrlE(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier);
    for (QLineEdit* box : {dlg.txtXMin, dlg.txtRadMax, dlg.txtMaxValue}) {
        box->setText(QStringLiteral("2"));
        QApplication::sendEvent(box, &ctrlE);
        EXPECT_EQ(box->text(), QStringLiteral("P1.X+2"));
    }
    core::ExpressionBuilderEntry() = nullptr;
}

// Picks, invert and deselect while recording, then OK: the block goes to the recorder whole,
// after a command recorded while the dialog was open, and replays to the same document.
TEST_F(SlcptsDialogTest, RecordedWindowSelectionReplaysToTheSameDocument)
{
    buildSlcptsDocument();
    recordSlcpts();
    main.picker.positions << slcptsPick(7.1, 14) << slcptsPick(9, 18.2)   // points 7..9
                          << slcptsPick(1000, 0) << slcptsPick(2, 4.1);    // far off counts as 10: 2..10
    {
        curveops::frmSLCPTS dlg;
        dlg.show();
        EXPECT_FALSE(dlg.List1->isEnabled()) << "while recording only recorded actions select";
        ASSERT_TRUE(dlg.SLCPTS_Click());
        EXPECT_EQ(dlg.List1->selectedPoints(), (std::vector<int>{7, 8, 9}));
        dlg.Command2->click();  // invert: 1..6, 10
        engine::RecordMacro(QStringLiteral("WorkPlane"), QStringLiteral("Start"), QStringLiteral("XY"));
        engine::RecordMacro(QStringLiteral("WorkPlane"), QStringLiteral("End"));
        dlg.Command4->click();
        EXPECT_FALSE(dlg.OKButton->isEnabled());
        ASSERT_TRUE(dlg.SLCPTS_Click());
        EXPECT_EQ(dlg.List1->selectedPoints(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
        dlg.Command2->click();  // 1
        dlg.txtResName->setText(QStringLiteral("PICK"));
        ASSERT_TRUE(dlg.OKButton_Click());
    }
    EXPECT_EQ(pointNumbersOf(QStringLiteral("PICK")), (std::vector<int>{1}));
    EXPECT_EQ(main.recordedLines(),
              (QStringList{"WorkPlane|Start|XY", "WorkPlane|End", "SelectPoints|Start|SCAN",
                           "  SelectPoints|Click|7.1|14|0|9|18.2|0", "  SelectPoints|Invert",
                           "  SelectPoints|Deselect", "  SelectPoints|Click|1000|0|0|2|4.1|0",
                           "  SelectPoints|Invert", "  SelectPoints|Created|0|PICK", "SelectPoints|End"}));

    const clsMacro recorded = *main.macro;
    core::MacroRecordingFlag = false;
    buildSlcptsDocument();
    std::vector<clsCommand> block;
    for (int i = 3; i <= recorded.CountCommands(); ++i)
        block.push_back(recorded.Command(i));
    core::MacroRunningFlag = true;
    ASSERT_EQ(curveops::ReplayCurveOpsBlock(block), curveops::ReplayOutcome::Done);
    EXPECT_EQ(pointNumbersOf(QStringLiteral("PICK")), (std::vector<int>{1}));
    EXPECT_EQ(d.CountPSeq(), 2);
}

TEST_F(SlcptsDialogTest, EachModeCallsItsWorkerAndRecordsItsBoxes)
{
    struct Row {
        const char* what;
        int mode;
        std::function<void(curveops::frmSLCPTS&)> fill;
        std::vector<int> points;  // of the result (mode 3: of RES_2)
        const char* created;
    };
    const Row rows[] = {
        {"cartesian, edges excluded", 1,
         [](curveops::frmSLCPTS& g) {
             g.txtXMin->setText("2"), g.txtXMax->setText("5"), g.txtYMin->setText("0"), g.txtYMax->setText("2*5");
         },
         {3, 4}, "  SelectPoints|Created|1|RES|2|5|0|2*5"},
        {"polar", 2,
         [](curveops::frmSLCPTS& g) {
             g.txtRadMin->setText("0"), g.txtRadMax->setText("9"), g.txtAngMin->setText("0"), g.txtAngMax->setText("90");
         },
         {1, 2, 3, 4}, "  SelectPoints|Created|2|RES|0|9|0|90"},
        {"periodic by 3", 3, [](curveops::frmSLCPTS& g) { g.txtTotalNew->setText("3"); }, {2, 5, 8},
         "  SelectPoints|Created|3|RES|3"},
        {"field Z inclusive", 4,
         [](curveops::frmSLCPTS& g) {
             g.comboFld->setCurrentIndex(2), g.txtMinValue->setText("8"), g.txtMaxValue->setText("10");
         },
         {8, 9, 10}, "  SelectPoints|Created|4|RES|2|8|10"},
    };
    for (const Row& row : rows) {
        buildSlcptsDocument();
        recordSlcpts();
        main.listUpdates = 0;
        {
            curveops::frmSLCPTS dlg;
            dlg.comboSelMode->setCurrentIndex(row.mode);
            row.fill(dlg);
            dlg.txtResName->setText(QStringLiteral("RES"));
            ASSERT_TRUE(dlg.OKButton_Click()) << row.what;
        }
        EXPECT_EQ(pointNumbersOf(row.mode == 3 ? QStringLiteral("RES_2") : QStringLiteral("RES")), row.points)
            << row.what;
        EXPECT_EQ(main.recordedLines(),
                  (QStringList{"SelectPoints|Start|SCAN", QLatin1String(row.created), "SelectPoints|End"}))
            << row.what;
        EXPECT_GT(main.listUpdates, 0) << row.what;
    }
}

TEST_F(SlcptsDialogTest, CancelAndFailedWorkersRecordNothingAndChangeNothing)
{
    buildSlcptsDocument();
    recordSlcpts();
    main.picker.positions << slcptsPick(1, 2) << slcptsPick(3, 6);
    {
        curveops::frmSLCPTS dlg;
        dlg.show();
        ASSERT_TRUE(dlg.SLCPTS_Click());
        dlg.CancelButton->click();
    }
    EXPECT_TRUE(main.recordedLines().isEmpty()) << "a cancelled dialog made nothing";
    EXPECT_EQ(d.CountPSeq(), 1);

    // A window holding no point: the worker says so, the dialog stays with its fields.
    curveops::frmSLCPTS dlg;
    dlg.show();
    dlg.comboSelMode->setCurrentIndex(1);
    dlg.txtXMin->setText(QStringLiteral("50"));
    dlg.txtXMax->setText(QStringLiteral("60"));
    const int boxesBefore = static_cast<int>(boxes.shown().size());
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_GT(static_cast<int>(boxes.shown().size()), boxesBefore);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.txtXMin->text(), QStringLiteral("50"));
    EXPECT_EQ(d.CountPSeq(), 1);
    EXPECT_TRUE(main.recordedLines().isEmpty());
}
