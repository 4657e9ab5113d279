// The segment dialogs offscreen: opening and closing, window picks, the selection buttons, the
// checks of OK, the preview, the macro block they record, and its replay into a fresh copy of
// the document.
#include "FitTest.h"

#include "core/PointNumberList.h"
#include "engine/EngineReport.h"
#include "fit/FitMacroReplay.h"
#include "fit/frmBLDCIR_L.h"
#include "fit/frmBLDLIN.h"
#include "platform/settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class SegmentDialogTest : public FitTest {
protected:
    void SetUp() override
    {
        FitTest::SetUp();
        main.texts.insert(QStringLiteral("G15"), QStringLiteral("first corner"));
        main.texts.insert(QStringLiteral("G16"), QStringLiteral("second corner"));
    }
    // The picked position of point k (1-based) of the curve, a little beside it.
    core::PickResult nearPoint(const QString& curve, int k)
    {
        const plotwerk::Point p = points(curve).at(static_cast<size_t>(k - 1));
        core::PickResult r;
        r.picked = true;
        r.x = r.planeX = p.x + 0.001;
        r.y = r.planeY = p.y - 0.001;
        return r;
    }
    void pickWindow(const QString& curve, int a, int b)
    {
        main.picker.positions << nearPoint(curve, a) << nearPoint(curve, b);
    }
    void record()
    {
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
    }
    static QString setting(const char* key)
    {
        return platform::GetSetting(QStringLiteral("Quenby"), QStringLiteral("Defaults"), QLatin1String(key));
    }
};

TEST_F(SegmentDialogTest, WindowPicksSelectRunsOfPointNumbers)
{
    addCircle(QStringLiteral("M"), 100, 10); // closed: the seam lies between points 100 and 1
    d.LoadPseqName(QStringLiteral("M"));
    frmBLDCIR_L dlg;
    EXPECT_EQ(dlg.List1->pointCount(), 100);
    EXPECT_EQ(dlg.labPTS->text(), QStringLiteral("Pts:"));

    pickWindow(QStringLiteral("M"), 95, 3);
    const qsizetype redraws = main.drawCalls.size();
    ASSERT_TRUE(dlg.butSel_Click());
    EXPECT_EQ(main.drawCalls.size(), redraws + 1) << "one redraw for the whole selection";
    ASSERT_EQ(main.picker.requests.size(), 2);
    EXPECT_EQ(main.picker.requests[0].prompt, QStringLiteral("first corner"));
    EXPECT_EQ(main.picker.requests[1].prompt, QStringLiteral("second corner"));
    EXPECT_EQ(main.picker.requests[0].cursor, core::PickCursor::Target);
    std::vector<int> run;
    for (int k = 3; k <= 95; ++k)
        run.push_back(k);
    EXPECT_EQ(dlg.List1->selectedPoints(), run) << "the run between the numbers, not across the seam";
    EXPECT_EQ(dlg.labPTS->text(), QStringLiteral("Pts: 93"));
    EXPECT_TRUE(dlg.OKButton->isEnabled());

    pickWindow(QStringLiteral("M"), 97, 98);
    ASSERT_TRUE(dlg.butSel_Click());
    EXPECT_EQ(dlg.labPTS->text(), QStringLiteral("Pts: 95")) << "a second pick adds its run";

    // Esc at the second corner: nothing selected, nothing changed.
    main.picker.positions << nearPoint(QStringLiteral("M"), 1);
    EXPECT_FALSE(dlg.butSel_Click());
    EXPECT_EQ(dlg.List1->selectedCount(), 95);
    EXPECT_TRUE(core::PickDialogOpenFlag) << "the element picking stays off while the dialog is open";

    dlg.Command2_Click();
    EXPECT_EQ(dlg.List1->selectedPoints(), (std::vector<int>{1, 2, 96, 99, 100}));
    EXPECT_EQ(dlg.labPTS->text(), QStringLiteral("Pts: 5"));
    dlg.Deselect_Click();
    EXPECT_EQ(dlg.List1->selectedCount(), 0);
    EXPECT_EQ(dlg.labPTS->text(), QStringLiteral("Pts: 0"));
    EXPECT_TRUE(dlg.OKButton->isEnabled()) << "the circle dialog leaves OK as it was";
}

TEST_F(SegmentDialogTest, OKNeedsThreeOrTwoPoints)
{
    addCircle(QStringLiteral("M"), 20, 10);
    for (int kind = 0; kind < 2; ++kind) {
        d.LoadPseqName(QStringLiteral("M"));
        std::unique_ptr<fit::SegmentDialog> dlg;
        if (kind == 0)
            dlg = std::make_unique<frmBLDCIR_L>();
        else
            dlg = std::make_unique<frmBLDLIN>();
        EXPECT_FALSE(dlg->OKButton->isEnabled()) << kind;
        dlg->butSel_ClickMacro(0, 0, 0, 0, 0, 0); // both corners nearest one point
        EXPECT_EQ(dlg->List1->selectedCount(), 1);
        dlg->List1->selectPoints(1, 2);
        dlg->butSel_ClickMacro(10, 0, 0, 10, 0, 0);
        EXPECT_EQ(dlg->OKButton->isEnabled(), kind == 1) << "two points: only the line";
        dlg->List1->selectPoints(3, 3);
        dlg->butSel_ClickMacro(10, 0, 0, 10, 0, 0);
        EXPECT_TRUE(dlg->OKButton->isEnabled()) << kind;
        dlg->Deselect_Click();
        EXPECT_EQ(dlg->OKButton->isEnabled(), kind == 0) << "Deselect All disables the line's OK only";
    }
}

TEST_F(SegmentDialogTest, CircleOKChecksItsFieldsInOrder)
{
    addCircle(QStringLiteral("M"), 36, 5);
    addPoint(QStringLiteral("TAKEN"));
    d.LoadPseqName(QStringLiteral("M"));
    frmBLDCIR_L dlg;
    EXPECT_EQ(dlg.txtResName->text(), QStringLiteral("CIR_1"));
    EXPECT_EQ(dlg.txtResName1->text(), QStringLiteral("CIR_1_CRV"));
    const QStringList before = storeSummary();

    dlg.List1->selectPoints(1, 2);
    dlg.OKButton_Click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Less than 3 points selected!"));
    EXPECT_TRUE(core::MacroAbortFlag);

    dlg.List1->selectPoints(1, 36);
    dlg.chkFixX->setChecked(true);
    dlg.chkFixY->setChecked(true);
    dlg.chkFixD->setChecked(true);
    dlg.txtX->setText(QStringLiteral("a+"));
    dlg.txtY->setText(QStringLiteral(" "));
    dlg.txtD->setText(QStringLiteral("?"));
    boxes.clear();
    dlg.OKButton_Click();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Diameter ?")) << "the diameter first";
    EXPECT_EQ(dlg.List1->selectedCount(), 0) << "OK clears the selection whatever the fit did";

    dlg.List1->selectPoints(1, 36);
    dlg.txtD->setText(QStringLiteral("10"));
    boxes.clear();
    dlg.OKButton_Click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("X ?"));
    EXPECT_EQ(storeSummary(), before);

    // An existing name is replaced only when the user agrees.
    dlg.List1->selectPoints(1, 36);
    dlg.chkFixX->setChecked(false);
    dlg.chkFixY->setChecked(false);
    dlg.txtResName->setText(QStringLiteral("TAKEN"));
    dlg.OKButton_Click();
    EXPECT_EQ(main.replaceQuestions, QStringList{QStringLiteral("TAKEN")});
    EXPECT_EQ(storeSummary(), before);
    // The listed curve is never replaced: no question, a message.
    dlg.List1->selectPoints(1, 36);
    dlg.txtResName->setText(QStringLiteral("M"));
    dlg.OKButton_Click();
    EXPECT_EQ(main.replaceQuestions.size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("would replace the curve \"M\"")));
    EXPECT_EQ(storeSummary(), before);

    // The diameter is held as a radius; "Internal" asks for inward normals; the dimension on request.
    dlg.List1->selectPoints(1, 36);
    dlg.txtResName->setText(QStringLiteral("CIR_1"));
    dlg.Check1->setChecked(true);
    EXPECT_TRUE(dlg.OKButton_Click()) << boxes.lastPrompt().toStdString();
    const QByteArray parameters = readFile(paths().parameterFile());
    EXPECT_TRUE(parameters.contains("radius=5\r\n")) << parameters.constData();
    EXPECT_TRUE(parameters.contains("external=N"));
    EXPECT_FALSE(parameters.contains("center"));
    EXPECT_EQ(main.insertedDims, QStringList{QStringLiteral("CIR_1|R|0|0|0")});
    EXPECT_EQ(main.active, QStringLiteral("M")) << "the listed curve is active again";
    EXPECT_EQ(dlg.txtResName->text(), QStringLiteral("CIR_2"));
}

TEST_F(SegmentDialogTest, PreviewMakesAndDeletesOnlyItsOwnElements)
{
    addCircle(QStringLiteral("M"), 36, 5);
    addPoint(QStringLiteral("MyDummy$"));
    addPoint(QStringLiteral("Dummy$"));
    d.LoadPseqName(QStringLiteral("M"));
    frmBLDCIR_L dlg;
    dlg.txtAmp->setText(QStringLiteral("35"));
    dlg.chkPreview->click();
    EXPECT_TRUE(dlg.previewName().isEmpty()) << "no points, no preview";
    EXPECT_TRUE(boxes.shown().isEmpty()) << "and no message";

    dlg.butSel_ClickMacro(5, 0, 0, 0, 5, 0);
    const QString preview = dlg.previewName();
    ASSERT_FALSE(preview.isEmpty());
    EXPECT_NE(preview, QStringLiteral("Dummy$")) << "the user's element keeps its name";
    ASSERT_TRUE(d.LoadPseqName(preview + QStringLiteral("_CRV")));
    EXPECT_TRUE(d.GetBoolProp("Visible"));
    EXPECT_EQ(d.GetDoubleProp("Amp"), 35);
    EXPECT_EQ(d.GetDoubleProp("A"), 1);
    EXPECT_EQ(dlg.txtResName->text(), QStringLiteral("CIR_1"));

    dlg.chkPreview->click();
    EXPECT_TRUE(dlg.previewName().isEmpty());
    EXPECT_EQ(names(), (QStringList{"M", "MyDummy$", "Dummy$"}));
    dlg.chkPreview->click();
    EXPECT_FALSE(dlg.previewName().isEmpty());
    dlg.close();
    EXPECT_EQ(names(), (QStringList{"M", "MyDummy$", "Dummy$"})) << "closing deletes the preview only";
    EXPECT_EQ(setting("TestAmp"), QStringLiteral("35"));
}

TEST_F(SegmentDialogTest, OpeningAndClosingRestoreTheMainWindow)
{
    addCircle(QStringLiteral("M"), 10, 5);
    platform::SaveSetting(QStringLiteral("Quenby"), QStringLiteral("Defaults"), QStringLiteral("TestAmp"), "abc");
    record();
    d.LoadPseqName(QStringLiteral("M"));
    {
        frmBLDLIN dlg;
        EXPECT_TRUE(core::PickDialogOpenFlag);
        EXPECT_FALSE(main.treeEnabled);
        EXPECT_EQ(dlg.txtAmp->text(), QStringLiteral("20")) << "a setting that is no number is not taken";
        EXPECT_FALSE(dlg.List1->isEnabled()) << "while recording only recorded commands select";
        EXPECT_TRUE(dlg.chkPreview->isHidden());
        dlg.Command1->click();
        EXPECT_FALSE(core::PickDialogOpenFlag);
        EXPECT_TRUE(main.treeEnabled);
    }
    EXPECT_EQ(main.recordedLines(), (QStringList{"CreateSegmLine|Start|M", "CreateSegmLine|End"}))
        << "closed once, recorded once";
}

TEST_F(SegmentDialogTest, RecordedBlocksReplayToTheSameDocument)
{
    const auto document = [this] {
        addPlaneCircle(QStringLiteral("M"), QStringLiteral("XY"), 3, -2, 5, 36);
        // A wobble, so that each fit depends on the points and options it used.
        d.LoadPseqName(QStringLiteral("M"));
        for (int k = 1; k <= 36; k += 2)
            d.SetValueOfLine(k, QStringLiteral("x"), d.GetValueFromLine(k, QStringLiteral("x")) + 0.05);
    };
    document();
    record();
    d.LoadPseqName(QStringLiteral("M"));
    {
        frmBLDCIR_L circles;
        pickWindow(QStringLiteral("M"), 30, 5);
        ASSERT_TRUE(circles.butSel_Click());
        circles.Command2_Click();
        ASSERT_TRUE(circles.OKButton_Click()) << boxes.lastPrompt().toStdString();
        pickWindow(QStringLiteral("M"), 2, 20);
        ASSERT_TRUE(circles.butSel_Click());
        circles.OptInOut[1]->setChecked(true);
        circles.chkFixD->setChecked(true);
        circles.txtD->setText(QStringLiteral("2*5.1"));
        ASSERT_TRUE(circles.OKButton_Click()) << boxes.lastPrompt().toStdString();
        circles.close();
    }
    d.LoadPseqName(QStringLiteral("M"));
    main.active = QStringLiteral("M");
    {
        frmBLDLIN lines;
        pickWindow(QStringLiteral("M"), 1, 8);
        ASSERT_TRUE(lines.butSel_Click());
        lines.optLR[1]->setChecked(true);
        ASSERT_TRUE(lines.OKButton_Click()) << boxes.lastPrompt().toStdString();
        lines.close();
    }
    const QStringList made{"M", "CIR_1_CRV", "CIR_1", "CIR_2_CRV", "CIR_2", "LIN_1_CRV", "LIN_1"};
    ASSERT_EQ(names(), made);
    const QStringList lines = main.recordedLines();
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("CreateSegmCircle|Start|M"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("  CreateSegmCircle|Click|"))) << lines[1].toStdString();
    EXPECT_EQ(lines.mid(2, 5), (QStringList{"  CreateSegmCircle|Invert", "  CreateSegmCircle|Advanced|0|0|0||0||0",
                                            "  CreateSegmCircle|Created|CIR_1", "CreateSegmCircle|End",
                                            "CreateSegmCircle|Start|M"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("  CreateSegmCircle|Advanced|1|0|0||0||1|2*5.1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  CreateSegmLine|Advanced|1")));

    const std::vector<double> recorded = elementValues(made);

    core::MacroRecordingFlag = false;
    const std::unique_ptr<clsMacro> macro = std::move(main.macro);
    clearStore();
    document();
    core::MacroRunningFlag = true;
    for (const std::vector<clsCommand>& block : recordedBlocks(*macro))
        EXPECT_EQ(fit::ReplayFitBlock(block), engine::ReplayOutcome::Done) << block.front().CommandName.toStdString();
    EXPECT_FALSE(core::MacroAbortFlag) << engine::LastFailure().toStdString();
    ASSERT_EQ(names(), made);
    EXPECT_EQ(elementValues(made), recorded);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A block of a curve the document lacks fails and says so.
    std::vector<clsCommand> missing = recordedBlocks(*macro).front();
    missing.front().Arg2 = QStringLiteral("NOPE");
    EXPECT_EQ(fit::ReplayFitBlock(missing), engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(fit::ReplayFitBlock({clsCommand()}), engine::ReplayOutcome::NotEngineBlock);

    // An option value other than 0 and 1 leaves both options; a text that is no number fails
    // the line and changes nothing.
    d.LoadPseqName(QStringLiteral("M"));
    frmBLDCIR_L circles;
    circles.OptInOut[1]->setChecked(true);
    EXPECT_TRUE(circles.applyAdvanced({"2", "1", "0", "", "0", "", "1", "10"}));
    EXPECT_TRUE(circles.OptInOut[1]->isChecked());
    EXPECT_EQ(circles.ComboCalcType->currentIndex(), 1);
    EXPECT_TRUE(circles.chkFixD->isChecked());
    EXPECT_FALSE(circles.applyAdvanced({"0", "two", "0", "", "0", "", "0", ""}));
    EXPECT_TRUE(circles.OptInOut[1]->isChecked());
    EXPECT_EQ(circles.ComboCalcType->currentIndex(), 1);
    circles.close();
}

// Fixed values that do not evaluate were once taken as 0: a centre X of "abc" was held at 0 and
// the circle reported as made, a diameter of "abc", 0 or -1 ended in "the fit gives no circle".
// Each is refused with the field's own message, by hand and in a replayed block.
TEST_F(SegmentDialogTest, FixedValuesThatDoNotEvaluateAreRefusedByHandAndInAReplay)
{
    addCircle(QStringLiteral("M"), 36, 5);
    addPoint(QStringLiteral("PNT_1"));
    const struct {
        const char* x; // nullptr: not fixed
        const char* diameter;
        const char* told;
    } cases[] = {
        {"abc", nullptr, "X ?"},     {"nan", nullptr, "X ?"},       {"NOPE.X", nullptr, "X ?"},
        {"PNT_l.X", nullptr, "X ?"}, {"sqrt(4)", nullptr, "X ?"},   {"1e400", nullptr, "X ?"},
        {nullptr, "abc", "Diameter ?"}, {nullptr, "0", "Diameter ?"}, {nullptr, "-1", "Diameter ?"},
        {nullptr, "1/0", "Diameter ?"}, {nullptr, "PNT_1.X", "Diameter ?"}, // PNT_1 lies at X = 0
    };
    // A recorded block that fits and makes CIR_1, whose "Advanced" line each case rewrites.
    record();
    d.LoadPseqName(QStringLiteral("M"));
    {
        frmBLDCIR_L circles;
        pickWindow(QStringLiteral("M"), 1, 30);
        ASSERT_TRUE(circles.butSel_Click());
        ASSERT_TRUE(circles.OKButton_Click()) << boxes.lastPrompt().toStdString();
        circles.close();
    }
    core::MacroRecordingFlag = false;
    const std::vector<clsCommand> block = recordedBlocks(*main.macro).front();
    ASSERT_TRUE(d.DeletePseqName(QStringLiteral("CIR_1")));
    d.DeletePseqName(QStringLiteral("CIR_1_CRV"));
    const QStringList before = storeSummary();

    for (const auto& c : cases) {
        const QString what = QString::fromLatin1(c.x ? c.x : c.diameter);
        // By hand: the message box of the field, nothing made.
        d.LoadPseqName(QStringLiteral("M"));
        {
            frmBLDCIR_L dlg;
            dlg.List1->selectPoints(1, 30);
            dlg.chkFixX->setChecked(c.x != nullptr);
            dlg.txtX->setText(QLatin1String(c.x ? c.x : "0"));
            dlg.chkFixD->setChecked(c.diameter != nullptr);
            dlg.txtD->setText(QLatin1String(c.diameter ? c.diameter : "10"));
            boxes.clear();
            EXPECT_FALSE(dlg.OKButton_Click()) << what.toStdString();
            EXPECT_EQ(boxes.lastPrompt(), QLatin1String(c.told)) << what.toStdString();
            dlg.close();
        }
        EXPECT_EQ(storeSummary(), before) << what.toStdString();

        // Replayed: the run stops, no box, nothing made.
        std::vector<clsCommand> bad = block;
        for (clsCommand& line : bad)
            if (line.Arg1 == QLatin1String("Advanced")) {
                line.Arg4 = c.x ? QStringLiteral("1") : QStringLiteral("0");
                line.Arg5 = QLatin1String(c.x ? c.x : "");
                line.Arg8 = c.diameter ? QStringLiteral("1") : QStringLiteral("0");
                line.Arg9 = QLatin1String(c.diameter ? c.diameter : "");
            }
        core::MacroRunningFlag = true;
        core::MacroAbortFlag = false;
        boxes.clear();
        EXPECT_EQ(fit::ReplayFitBlock(bad), engine::ReplayOutcome::Failed) << what.toStdString();
        EXPECT_TRUE(core::MacroAbortFlag) << what.toStdString();
        EXPECT_EQ(engine::LastFailure(), QLatin1String(c.told)) << what.toStdString();
        EXPECT_TRUE(boxes.shown().isEmpty()) << what.toStdString();
        core::MacroRunningFlag = false;
        EXPECT_EQ(storeSummary(), before) << what.toStdString();
    }
}

} // namespace
