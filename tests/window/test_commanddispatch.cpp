// The guards of the menu commands, by key, from the table and through real entries; the
// follow-ups; dialogs that exist once; File > Exit, Print and Insert Message in Macro.
#include "WindowTest.h"

#include "drawcontrol/VirtualPdfPrinter.h"
#include "engine/frmCalcVectors.h"
#include "measuring/frmExportMRD.h"
#include "measuring/frmLoadMRD.h"
#include "measuring/frmMRDUtils.h"
#include "printing/PrintDialog.h"
#include "window/CommandTable.h"
#include "window/MenuTable.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>

using mainwindow::Guard;

TEST(CommandTable, EveryRowNamesAMenuEntry)
{
    for (const mainwindow::CommandDef& c : mainwindow::CommandDefs()) {
        bool found = false;
        for (const mainwindow::MenuEntryDef& e : mainwindow::MenuEntries())
            found = found || QLatin1String(e.name) == QLatin1String(c.name);
        EXPECT_TRUE(found) << c.name;
    }
    EXPECT_EQ(mainwindow::FindCommandDef("mnuConstructPNTE")->guard, Guard::VisibleCurve);
    EXPECT_EQ(mainwindow::FindCommandDef("mnuUtilsPattern")->then, mainwindow::FollowUp::Tree);
    EXPECT_EQ(mainwindow::FindCommandDef("mnuEditCopy"), nullptr);
}

class GuardTest : public WindowTest {
protected:
    // "pass", "silent", or the key / text of the refusal.
    QString answer(Guard g, mainwindow::GuardFacts facts = {})
    {
        if (facts.plane.isEmpty())
            facts.plane = "XY";
        const mainwindow::GuardAnswer a = mainwindow::CheckGuard(g, d(), facts);
        if (a.pass)
            return "pass";
        if (a.key.isEmpty() && a.text.isEmpty())
            return "silent";
        return a.key.isEmpty() ? a.text : a.key;
    }
};

TEST_F(GuardTest, TableOfAnswers)
{
    // an empty document answers with an empty type
    EXPECT_EQ(answer(Guard::Curve), "MERRM01");
    EXPECT_EQ(answer(Guard::VisibleCurve), "MERRM01");
    EXPECT_EQ(answer(Guard::QuietCurve), "silent");
    EXPECT_EQ(answer(Guard::QuietStore), "silent");
    EXPECT_EQ(answer(Guard::None), "pass");

    addCurve("C1", {{0, 0, 0}, {1, 1, 0}});
    d().LoadPseqName("C1");
    d().SetBoolProp("Visible", false);
    EXPECT_EQ(answer(Guard::Curve), "pass");
    EXPECT_EQ(answer(Guard::VisibleCurve), "MERRM02");
    EXPECT_EQ(answer(Guard::QuietCurve), "pass");
    addElement("L1", "LIN", 0, 0);
    d().LoadPseqName("L1");
    EXPECT_EQ(answer(Guard::QuietCurve), "silent");
    EXPECT_EQ(answer(Guard::QuietStore), "pass");
    EXPECT_EQ(answer(Guard::VisibleCurve), "MERRM01");

    mainwindow::GuardFacts f;
    EXPECT_EQ(answer(Guard::MeasuringSoftware, f), "MERRM03");
    EXPECT_EQ(answer(Guard::PartProgram, f), "MERRM03");
    // There, but answering with an error or not in time: that is said instead of "not running".
    f.measuringSoftwareFault = "Meridel did not answer in time (2 s): Connection member 0: ...";
    EXPECT_EQ(answer(Guard::MeasuringSoftware, f), f.measuringSoftwareFault);
    EXPECT_EQ(answer(Guard::PartProgram, f), f.measuringSoftwareFault);
    f.measuringSoftwareFault.clear();
    f.measuringSoftware = true;
    EXPECT_EQ(answer(Guard::MeasuringSoftware, f), "pass");
    EXPECT_EQ(answer(Guard::PartProgram, f), "MERRM04");
    f.partPrograms = 2;
    EXPECT_EQ(answer(Guard::PartProgram, f), "pass");
    f.plane = "YZ";
    EXPECT_EQ(answer(Guard::PlaneXY, f), "Sorry, this function works only in XY plane (by now)!");
    EXPECT_EQ(answer(Guard::Recording, f), "MAC01");
    f.recording = true;
    EXPECT_EQ(answer(Guard::Recording, f), "pass");
}

TEST_F(GuardTest, RefusalsThroughTheEntriesAndTheToolbar)
{
    // empty document: a G1 entry says MERRM01 in a warning box; G3 and T+ do nothing
    w->RunEntry("mnuCurveAutoSep");
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MERRM01"));
    EXPECT_EQ(recorder->shown().at(0).style & 0x70, platform::vbExclamation);
    recorder->clear();
    w->RunEntry("mnuCurveCalculateVectors");
    w->ToolbarButton(2, 21)->trigger();
    w->ToolbarButton(2, 13)->trigger();
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_TRUE(w->findChildren<frmCalcVectors*>().isEmpty());

    // a line current: G3 stays silent from the menu and the toolbar alike
    addElement("L1", "LIN", 0, 0);
    d().LoadPseqName("L1");
    w->RunEntry("mnuCurveOffset");
    w->ToolbarButton(2, 14)->trigger();
    EXPECT_TRUE(recorder->shown().isEmpty());

    // G6 in another plane: its fixed text, no dialog
    core::CurrentWorkPlane = "YZ";
    w->RunEntry("mnuCurveOffsetHelix");
    EXPECT_EQ(recorder->lastPrompt(), "Sorry, this function works only in XY plane (by now)!");
    core::CurrentWorkPlane = "XY";

    // G7 without a recording: MAC01 and no input box
    recorder->clear();
    w->RunEntry("mnuFileMacroMessage");
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_FALSE(recorder->shown().at(0).isInput);
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MAC01"));

    // the measuring software's entries without it running: MERRM03 and no dialog
    recorder->clear();
    w->RunEntry("mnuImportMRD");
    w->RunEntry("mnuMeridelUtils2");
    w->RunEntry("mnuFileExportMRD");
    ASSERT_EQ(recorder->shown().size(), 3);
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MERRM03"));
    EXPECT_TRUE(w->findChildren<frmLoadMRD*>().isEmpty());
    EXPECT_TRUE(w->findChildren<frmMRDUtils2*>().isEmpty());
    EXPECT_TRUE(w->findChildren<frmExportMRD*>().isEmpty());

    // an entry whose module has not registered its command cannot be clicked
    EXPECT_FALSE(w->ToolbarButton(2, 32)->isEnabled());
}

TEST_F(GuardTest, EntriesKeepTheirGuardsWhenAModuleSetsTheirCommand)
{
    QStringList ran;
    for (const char* entry : {"mnuConstructPNTE", "mnuConstructSegLin", "mnuConstructFGEX2D", "mnuCurveSelect",
                              "mnuFileMacroRec"})
        w->SetCommand(entry, [&ran, entry] { ran << entry; });

    // a hidden curve: the visible-curve entries say MERRM02, the curve entries open
    addCurve("C1", {{0, 0, 0}, {1, 1, 0}});
    d().LoadPseqName("C1");
    d().SetBoolProp("Visible", false);
    w->RunEntry("mnuConstructPNTE");
    EXPECT_EQ(recorder->lastPrompt(), w->GetText("MERRM02"));
    w->RunEntry("mnuConstructSegLin");
    w->RunEntry("mnuConstructFGEX2D");
    w->RunEntry("mnuCurveSelect");
    EXPECT_EQ(recorder->shown().size(), 2);
    EXPECT_EQ(ran, (QStringList{"mnuConstructFGEX2D", "mnuCurveSelect"}));

    // the Macro button does nothing during a replay; the menu entry opens at any time
    ran.clear();
    core::MacroRunningFlag = true;
    w->ToolbarButton(2, 32)->trigger();
    EXPECT_TRUE(ran.isEmpty());
    w->RunEntry("mnuFileMacroRec");
    core::MacroRunningFlag = false;
    w->ToolbarButton(2, 32)->trigger();
    EXPECT_EQ(ran, (QStringList{"mnuFileMacroRec", "mnuFileMacroRec"}));
}

TEST_F(GuardTest, AnEngineDialogOpensOnce)
{
    addCurve("C1", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    d().LoadPseqName("C1");
    w->RunEntry("mnuCurveCalculateVectors");
    w->RunEntry("mnuCurveCalculateVectors");
    const auto open = w->findChildren<frmCalcVectors*>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open.front()->isVisible());
    open.front()->close();
    QApplication::processEvents();
}

TEST_F(GuardTest, InsertMessageInMacro)
{
    record();
    recorder->queueInput("   ");
    w->RunEntry("mnuFileMacroMessage");
    EXPECT_EQ(recorder->shown().at(0).prompt, w->GetText("MAC02"));
    EXPECT_EQ(recorder->shown().at(0).title, w->GetText("MAC03"));
    EXPECT_TRUE(recorded().isEmpty());
    recorder->queueInput("Turn the part, then OK");
    w->RunEntry("mnuFileMacroMessage");
    EXPECT_EQ(recorded(), (QStringList{"ShowMessage,Start,Turn the part  then OK", "ShowMessage,End"}));
}

TEST_F(GuardTest, ExitWhileRecordingEndsTheMacroNotTheProgram)
{
    bool closeMe = false;
    w->Services.SaveMacro = [&closeMe](bool c) { return closeMe = c; };
    record();
    w->RunEntry("mnuFileExit");
    EXPECT_EQ(recorded(), (QStringList{"Exit,Start", "Exit,End"}));
    EXPECT_TRUE(closeMe);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(recorder->shown().isEmpty()); // no closing question
}

TEST_F(GuardTest, PrintEntriesRunThePaintersAndRecord)
{
    EXPECT_FALSE(w->MenuEntry("mnuFilePrintA4Q_S")->isEnabled());
    QStringList painted;
    w->Services.PrintPage = [&painted](const QString& layout) { painted << layout; };
    int designer = 0;
    QStringList templates;
    w->Services.DefineReportTemplate = [&] {
        ++designer;
        w->TemplatePrint() = designer == 2; // the second time the user prints from it
    };
    w->Services.PrintWithTemplate = [&templates](const QString& t) { templates << t; };
    w->EnableServiceEntries();
    // The template print asks where to print: the system's print dialog, answered here.
    const printing::PrintDialogHook previous = printing::SetPrintDialogHook([this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(workDir() + QStringLiteral("/template.pdf"));
        return true;
    });
    record();
    w->RunEntry("mnuFilePrintA4Q_1");
    w->ToolbarButton(1, 4)->trigger();
    w->RunEntry("mnuFilePrintA4Q_S");
    EXPECT_EQ(painted, (QStringList{"A4Q_1", "A4Q_1", "A4Q_S"}));
    EXPECT_EQ(recorded().at(4), "Print,Start,A4Q_S");
    w->TemplatePrint() = true; // left from before: never prints by itself
    w->RunEntry("mnuFilePrintTemplate");
    EXPECT_TRUE(templates.isEmpty());
    w->RunEntry("mnuFilePrintTemplate");
    EXPECT_EQ(templates, QStringList{QString()});
    printing::SetPrintDialogHook(previous);
}

TEST_F(GuardTest, DrawingPagesOfAnEmptyDocumentWarnRedrawAndStillRecord)
{
    w->EnableServiceEntries(); // the fixed pages need no service
    struct Row {
        const char* entry;
        const char* message;
    } rows[] = {{"mnuFilePrintA4Q_1", "MERRM08"}, {"mnuFilePrintA4L_1", "MERRM08"}, {"mnuFilePrintA4L_INSP", "MERRM08"},
                {"mnuFilePrintA4Q", "MERRM08"},   {"mnuFilePrintA4Q_S", "MERRM09"}};
    for (const Row& row : rows) {
        const char* entry = row.entry;
        ASSERT_TRUE(w->MenuEntry(entry)->isEnabled()) << entry;
        record();
        recorder->clear();
        w->RunEntry(entry);
        ASSERT_EQ(recorder->shown().size(), 1) << entry;
        EXPECT_EQ(recorder->lastPrompt(), w->GetText(QLatin1String(row.message))) << entry;
        EXPECT_TRUE(recorded().contains(QStringLiteral("Print,Start,") + (entry + 12))) << entry;
        EXPECT_TRUE(w->Draw2D1().onScreen()) << entry;
    }
}

TEST_F(GuardTest, CurrentCurvePageRedrawsTheScreenAfterPrinting)
{
    const QString pdf = workDir() + QStringLiteral("/current.pdf");
    // The print dialog names the PDF file.
    const printing::PrintDialogHook previous = printing::SetPrintDialogHook([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    w->EnableServiceEntries();
    addCurve("C1", {{0, 0, 0}, {4, 2, 0}});
    w->ActiveName() = QStringLiteral("C1");
    w->RunEntry("mnuFilePrintA4Q_S");
    EXPECT_TRUE(QFile::exists(pdf)) << "the page was printed";
    EXPECT_TRUE(w->Draw2D1().onScreen()) << "the redraw gave the control back to the screen";
    printing::SetPrintDialogHook(previous);
}
