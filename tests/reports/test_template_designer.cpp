// The report template designer offscreen: fields drawn with the mouse, the property grid, the
// popups, renaming, layouts, files, Print and its macro block and the replay of that block.
#include "PdfPageTest.h"
#include "PdfTools.h"
#include "ReportMacroLine.h"

#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "document/CommonDialog.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/DesignerFields.h"
#include "reports/ReportMacroReplay.h"
#include "reports/ReportTemplate.h"
#include "reports/frmDefineReportTemplate.h"
#include "reports/frmOpenTemplate.h"
#include "tests/document/DocumentHostStub.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>

#include <cmath>

namespace {

class DesignerTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        core::ResetProgramValues();
        core::ProgramFolder = workDir() + "/prog/";
        frmDefineReportTemplate::TemplatePath().clear();
        main.macro = std::make_unique<clsMacro>();
    }
    void TearDown() override
    {
        core::MacroRecordingFlag = false;
        PdfPageTest::TearDown();
    }
    // Draws a field of the toolbar button's kind from (x0, y0) to (x1, y1), percent of the canvas.
    static void drawDesignerField(frmDefineReportTemplate& d, int button, double x0, double y0, double x1, double y1)
    {
        d.ToolbarClick(button);
        d.CanvasMouseDown(x0, y0);
        d.CanvasMouseMove((x0 + x1) / 2, (y0 + y1) / 2);
        d.CanvasMouseMove(x1, y1);
        d.CanvasMouseUp(x1, y1);
    }
    static QString gridValue(frmDefineReportTemplate& d, int row) { return d.MSFlexGrid1->item(row, 1)->text(); }
    static QStringList designerEntries(frmDefineReportTemplate& d)
    {
        QStringList l;
        for (int i = 0; i < d.List1->count(); ++i)
            l << d.List1->item(i)->text();
        return l;
    }
    static void selectGridRows(frmDefineReportTemplate& d, int top, int bottom)
    {
        d.MSFlexGrid1->clearSelection();
        d.MSFlexGrid1->setCurrentCell(top, 1);
        d.MSFlexGrid1->setRangeSelected(QTableWidgetSelectionRange(top, 1, bottom, 1), true);
    }
    QString writeDesignerTemplate(const QStringList& names, const QString& at = QString())
    {
        reports::ReportTemplate t;
        t.layout = QStringLiteral("Portrait");
        t.stdFormat = false;
        double y = 10;
        for (const QString& n : names) {
            reports::TemplateField f;
            f.name = n;
            f.xOffset = 10;
            f.yOffset = y;
            f.xSize = 50;
            f.ySize = 20;
            y += 30;
            t.fields.push_back(f);
        }
        const QString path = at.isEmpty() ? workDir() + "/t.xml" : at;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        EXPECT_TRUE(reports::WriteTemplateFile(path, t, &error)) << error.toStdString();
        return path;
    }
};

} // namespace

TEST_F(DesignerTest, PressMoveReleasePlacesATextFieldWithItsDefaults)
{
    frmDefineReportTemplate d;
    EXPECT_TRUE(d.Button[5]->isChecked());
    d.ToolbarClick(12);
    EXPECT_TRUE(d.Button[12]->isChecked());
    EXPECT_EQ(d.NewFieldName, "Text_1");
    d.CanvasMouseDown(10, 20);
    d.CanvasMouseMove(40, 30);
    d.CanvasMouseUp(40, 30);
    EXPECT_FALSE(d.Button[12]->isChecked());
    EXPECT_FALSE(d.PlacingField);
    ASSERT_EQ(designerEntries(d), QStringList{"Text_1"});
    EXPECT_EQ(d.List1->currentRow(), 0);
    // Millimetres of A4 portrait: 10 % and 30 % of 210, 20 % and 10 % of 297.
    EXPECT_EQ(gridValue(d, 0), "21");
    EXPECT_EQ(gridValue(d, 1), "59");
    EXPECT_EQ(gridValue(d, 2), "63");
    EXPECT_EQ(gridValue(d, 3), "30");
    EXPECT_EQ(gridValue(d, 4), "center");
    EXPECT_EQ(gridValue(d, 5), "");
    EXPECT_EQ(gridValue(d, 6), "0");
    d.Draw2D1->USEPDF("Text_1");
    QString s1, s2;
    double d1 = 1, d2 = 1;
    bool b1 = true, b2 = true;
    d.Draw2D1->GetAttributesProp(s1, s2, d1, d2, b1, b2);
    EXPECT_EQ(s1, "center");
    EXPECT_TRUE(s2.isEmpty());
    EXPECT_EQ(d1, 0);
    // The next field counts on.
    drawDesignerField(d, 8, 50, 50, 90, 90);
    EXPECT_EQ(designerEntries(d), (QStringList{"Text_1", "Graph_2"}));
    EXPECT_EQ(gridValue(d, 8), "False");
}

TEST_F(DesignerTest, GridEditsAreCheckedBeforeTheFieldIsMadeAgain)
{
    platform::MsgBoxRecorder boxes;
    frmDefineReportTemplate d;
    drawDesignerField(d, 12, 10, 20, 40, 30);
    const struct {
        const char* what;
        int top, bottom;
        const char* answer;
        bool refused;
        QStringList expectedRows; // rows top..bottom afterwards
    } rows[] = {
        {"a number into sizes and texts", 2, 5, "20", false, {"20", "20", "20", "20"}},
        {"a word into a geometry row", 2, 5, "left", true, {"20", "20", "20", "20"}},
        {"a geometry value rounds", 0, 0, "12.6", false, {"13"}},
        {"a font size that is no number", 6, 6, "big", true, {"0"}},
        {"alignment", 4, 4, "left", false, {"left"}},
    };
    for (const auto& r : rows) {
        boxes.clear();
        selectGridRows(d, r.top, r.bottom);
        boxes.queueInput(QString::fromLatin1(r.answer));
        d.GridEdit();
        QStringList now;
        for (int row = r.top; row <= r.bottom; ++row)
            now << gridValue(d, row);
        EXPECT_EQ(now, r.expectedRows) << r.what;
        const bool refused = boxes.shown().size() > 1;
        EXPECT_EQ(refused, r.refused) << r.what;
    }
    // The frame follows the grid in whole millimetres.
    d.Draw2D1->USEPDF("Text_1");
    double x = 0, y = 0, w = 0, h = 0;
    d.Draw2D1->GETPDFPos(x, y, w, h);
    EXPECT_NEAR(x * d.MmPerUnitX, 13, 1e-9);
    EXPECT_NEAR(w * d.MmPerUnitX, 20, 1e-9);
    QString s1, s2;
    double d1 = 0, d2 = 0;
    bool b1 = false, b2 = false;
    d.Draw2D1->GetAttributesProp(s1, s2, d1, d2, b1, b2);
    EXPECT_EQ(s1, "left");
    EXPECT_EQ(s2, "20");
}

TEST_F(DesignerTest, PopupsOfferTheKindsArguments)
{
    EXPECT_EQ(reports::DesignerPopupItems("Gra", {"Top", "Side"}, {"C1"}), (QStringList{"Top", "Side"}));
    EXPECT_EQ(reports::DesignerPopupItems("Tab", {}, {}).size(), 10);
    EXPECT_EQ(reports::DesignerPopupItems("Tab", {}, {}).back(), "Family 9");
    EXPECT_TRUE(reports::DesignerPopupItems("Box", {"Top"}, {"C1"}).isEmpty());
    const struct {
        const char* entry;
        int index;
        const char* item;
        const char* answer;
        const char* expected;
    } choices[] = {
        {"Graph_1 & Old", 1, "Top", "", "Graph_1 & Top"},
        {"Graph_1 & Old", 0, "Input...", "", "Graph_1"},
        {"Table_2", 3, "Family 2", "", "Table_2 & Family 2"},
        {"Text_3", 0, "Input...", "", "Text_3 & "},
        {"Text_3 & x", 1, "Date / Time", "", "Text_3 & _Date_"},
        {"Text_3", 4, "Resource string", "DRLAB01", "Text_3 & _LangRes_DRLAB01"},
        {"Box_4", 0, "Input...", "x", "Box_4"},
    };
    for (const auto& c : choices)
        EXPECT_EQ(reports::DesignerChosenEntry(c.entry, QString::fromLatin1(c.entry).left(3), c.index, c.item, c.answer),
                  QString::fromLatin1(c.expected))
            << c.entry << " " << c.index;
    EXPECT_EQ(reports::DesignerImagePath("/opt/z/Reports/logo.bmp", "/opt/z/"), "/Reports/logo.bmp");

    // Point tables list the curves of the main window's store only, in element order.
    plotwerk::Draw2D& store = main.draw;
    const struct {
        const char* name;
        const char* type;
    } elements[] = {{"P1", "PNT"}, {"C1", "CRV"}, {"L1", "LIN"}, {"C2", "CRV"}};
    for (const auto& e : elements) {
        store.InitPSeq();
        store.LoadLine(1, 2, 0, 0, 1, 0, 0, 0.05, -0.05);
        store.SetStringProp("EleType", e.type);
        store.SavePseq(e.name);
    }
    frmDefineReportTemplate d;
    drawDesignerField(d, 14, 10, 10, 30, 30);
    d.BuildFieldPopup();
    QStringList captions;
    for (QAction* a : d.mnuPop->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Input...", "C1", "C2"}));
    d.PopupChoose(2);
    EXPECT_EQ(designerEntries(d), QStringList{"XYTable_1 & C2"});
}

TEST_F(DesignerTest, RenamingMovesTheFrameAndRefusesANameInUse)
{
    platform::MsgBoxRecorder boxes;
    frmDefineReportTemplate d;
    ASSERT_TRUE(d.LoadTemplate(writeDesignerTemplate({"Graph_3 & Top", "Graph_4"})));
    EXPECT_EQ(d.FieldCounter, 4);
    d.List1->setCurrentRow(0);
    boxes.queueInput("ph_Main & Top");
    d.RenameSelected();
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().front().defaultText, "ph_3 & Top");
    EXPECT_EQ(designerEntries(d), (QStringList{"Graph_Main & Top", "Graph_4"}));
    d.Draw2D1->USEPDF("Graph_Main");
    EXPECT_TRUE(d.Draw2D1->hasCurrentFrame());
    d.Draw2D1->USEPDF("Graph_3");
    EXPECT_FALSE(d.Draw2D1->hasCurrentFrame());

    boxes.clear();
    d.List1->setCurrentRow(1);
    boxes.queueInput("ph_Main");
    d.RenameSelected();
    EXPECT_EQ(designerEntries(d), (QStringList{"Graph_Main & Top", "Graph_4"}));
    EXPECT_EQ(boxes.shown().size(), 2); // the question and the refusal
    d.Draw2D1->USEPDF("Graph_4");
    EXPECT_TRUE(d.Draw2D1->hasCurrentFrame());
}

TEST_F(DesignerTest, LandscapeKeepsCanvasUnitsAndSaveOpenKeepsTheFields)
{
    frmDefineReportTemplate d;
    drawDesignerField(d, 12, 10, 20, 40, 30);
    drawDesignerField(d, 9, 50, 50, 90, 80);
    d.Draw2D1->USEPDF("Text_1");
    double x0 = 0, y0 = 0, w0 = 0, h0 = 0;
    d.Draw2D1->GETPDFPos(x0, y0, w0, h0);
    const double portraitX = d.MmPerUnitX;
    d.LayoutLandscape();
    EXPECT_TRUE(d.Button[6]->isChecked());
    EXPECT_FALSE(d.Button[5]->isChecked());
    double x = 0, y = 0, w = 0, h = 0;
    d.Draw2D1->USEPDF("Text_1");
    d.Draw2D1->GETPDFPos(x, y, w, h);
    EXPECT_DOUBLE_EQ(x, x0);
    EXPECT_DOUBLE_EQ(w, w0);
    EXPECT_NE(d.MmPerUnitX, portraitX);

    const QString path = workDir() + "/saved.xml";
    ASSERT_TRUE(d.SaveTemplate(path));
    const QByteArray first = readFile(path);
    frmDefineReportTemplate again;
    // The table drawn reaches 213 mm up, past the landscape sheet: named when it opens.
    platform::MsgBoxRecorder boxes;
    ASSERT_TRUE(again.LoadTemplate(path));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains("Table_2 (75 x 80 mm): runs off the 297 x 210 mm sheet")) << boxes.lastPrompt().toStdString();
    EXPECT_FALSE(again.IsPortrait);
    EXPECT_EQ(designerEntries(again), designerEntries(d));
    EXPECT_EQ(frmDefineReportTemplate::TemplatePath(), path);
    EXPECT_TRUE(again.windowTitle().endsWith(path));
    ASSERT_TRUE(again.SaveTemplate(path));
    EXPECT_EQ(readFile(path), first);
}

TEST_F(DesignerTest, PrintWhileRecordingNeedsTheSavedLayoutAndRecordsItsBlock)
{
    platform::MsgBoxRecorder boxes;
    core::MacroRecordingFlag = true;
    frmDefineReportTemplate d;
    drawDesignerField(d, 12, 10, 20, 40, 30);
    drawDesignerField(d, 13, 50, 50, 90, 80);
    d.PrintNow(); // never saved
    EXPECT_FALSE(d.PrintRequested());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(main.macro->CountCommands(), 0);

    const QString path = workDir() + "/rec.xml";
    {
        document::FileDialogRecorder dialogs;
        dialogs.queuePath(path);
        d.TemplateSave();
    }
    EXPECT_EQ(frmDefineReportTemplate::TemplatePath(), path);
    d.LayoutLandscape(); // changed since the save
    d.PrintNow();
    EXPECT_FALSE(d.PrintRequested());
    EXPECT_EQ(boxes.shown().size(), 2);
    d.LayoutPortrait();
    ASSERT_TRUE(d.SaveTemplate(path)); // the file holds the layout again
    {
        document::FileDialogRecorder dialogs;
        dialogs.queuePath(path);
        d.TemplateSave();
    }
    d.PrintNow();
    EXPECT_TRUE(d.PrintRequested());
    EXPECT_EQ(frmDefineReportTemplate::TemplatePath(), path); // the hand-over file does not rename it
    ASSERT_EQ(main.macro->CountCommands(), 4);
    const clsCommand& start = main.macro->Command(1);
    EXPECT_EQ(start.CommandName, "PrintWithTemplate");
    EXPECT_EQ(start.Arg2, path);
    EXPECT_EQ(main.macro->Command(2).CommandName.trimmed(), "PrintWithTemplate");
    EXPECT_EQ(main.macro->Command(2).Arg1, "Item");
    EXPECT_EQ(main.macro->Command(2).Arg2, "Text_1");
    EXPECT_EQ(main.macro->Command(3).Arg2, "Box_2");
    EXPECT_EQ(main.macro->Command(4).Arg1, "End");
    EXPECT_EQ(reports::ReadTemplateFile(reports::LastUsedTemplatePath()).fields.size(), 2u);
}

TEST_F(DesignerTest, ReplayRenamesTheFieldsByPositionAndPrints)
{
    platform::MsgBoxRecorder boxes;
    const QString path = writeDesignerTemplate({"Text_1 & First", "Text_2 & Second", "Box_3"});
    clsMacro m;
    const QString name = QStringLiteral("PrintWithTemplate");
    std::vector<clsCommand> block = {ReportMacroLine(name, {"Start", path}), ReportMacroLine("  " + name, {"Item", "Text_1 & Renamed"}),
                                     ReportMacroLine(name, {"End"})};
    ASSERT_EQ(reports::ReplayReportBlock(main, block, &m), engine::ReplayOutcome::Done);
    EXPECT_EQ(m.PrintJobCount, 0);   // no PDF file of the macro: the page is counted for none
    const reports::ReportTemplate t = reports::ReadTemplateFile(reports::LastUsedTemplatePath());
    ASSERT_EQ(t.fields.size(), 3u);
    EXPECT_EQ(t.fields[0].name, "Text_1 & Renamed");
    EXPECT_EQ(t.fields[1].name, "Text_2 & Second");
    EXPECT_TRUE(RunPdfTool("pdftotext", {pdf, "-"}).contains("Renamed"));

    // While the macro collects a PDF file its page counts for it; a block that fails or a
    // missing template counts nothing.
    const QString run = workDir() + "/run.pdf";
    plotwerk::VirtualPdfPrinter::beginCollection(run);
    m.PDFFileName = run;
    ASSERT_EQ(reports::ReplayReportBlock(main, block, &m), engine::ReplayOutcome::Done);
    EXPECT_EQ(m.PrintJobCount, 1);
    EXPECT_EQ(plotwerk::VirtualPdfPrinter::collectedPages(), 1);
    block.insert(block.begin() + 2, 3, ReportMacroLine("  " + name, {"Item", "Box_9"}));
    EXPECT_EQ(reports::ReplayReportBlock(main, block, &m), engine::ReplayOutcome::Failed); // four names, three fields
    EXPECT_EQ(m.PrintJobCount, 1);
    // A missing template is noted and the run goes on, with nothing printed or counted.
    block[0].Arg2 = workDir() + "/missing.xml";
    EXPECT_EQ(reports::ReplayReportBlock(main, block, &m), engine::ReplayOutcome::Done);
    EXPECT_EQ(boxes.lastPrompt(), "Report " + workDir() + "/missing.xml not found!");
    EXPECT_EQ(m.PrintJobCount, 1);
    plotwerk::VirtualPdfPrinter::dropCollection();
}

// Closed and opened again, the designer showed the template's file in its title but held no
// field, and Save then wrote a template without fields over it.
TEST_F(DesignerTest, ReopeningShowsTheNamedTemplateAndNoSaveDropsFieldsUnasked)
{
    platform::MsgBoxRecorder boxes;
    const QString path = writeDesignerTemplate({"Graph_1 & Top", "Text_2 & Title", "Table_3 & Family 1"});
    const QByteArray whole = readFile(path);
    {
        frmDefineReportTemplate first;
        ASSERT_TRUE(first.LoadTemplate(path));
    }
    frmDefineReportTemplate again;
    EXPECT_TRUE(again.windowTitle().endsWith(path));
    EXPECT_EQ(designerEntries(again), (QStringList{"Graph_1 & Top", "Text_2 & Title", "Table_3 & Family 1"}));
    ASSERT_TRUE(again.SaveTemplate(workDir() + "/copy.xml"));
    EXPECT_EQ(readFile(workDir() + "/copy.xml"), whole) << "shown whole: layout, places and attributes";

    // A layout with fewer fields asks before it replaces the file; No leaves the file whole.
    again.List1->setCurrentRow(1);
    again.FieldDelete();
    for (const int answer : {platform::vbNo, platform::vbYes}) {
        document::FileDialogRecorder files;
        files.queuePath(path);
        boxes.clear();
        boxes.queueButton(answer);
        again.TemplateSave();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains("holds 3 fields, this layout 2")) << boxes.lastPrompt().toStdString();
        if (answer == platform::vbNo) {
            EXPECT_EQ(readFile(path), whole);
        }
    }
    EXPECT_EQ(reports::ReadTemplateFile(path).fields.size(), 2u);

    // A file that is gone is not named by an empty designer.
    QFile::remove(path);
    frmDefineReportTemplate gone;
    EXPECT_EQ(gone.List1->count(), 0);
    EXPECT_EQ(gone.windowTitle(), "Report Template Editor ");
}

// Print closes the designer with changes that were never saved: the next opening shows them
// again; closing otherwise asks about them.
TEST_F(DesignerTest, PrintedChangesComeBackAndClosingAsksAboutUnsavedOnes)
{
    platform::MsgBoxRecorder boxes;
    const QString path = writeDesignerTemplate({"Text_1 & A", "Box_2"});
    {
        frmDefineReportTemplate d;
        ASSERT_TRUE(d.LoadTemplate(path));
        drawDesignerField(d, 13, 50, 50, 90, 80);
        d.PrintNow();
        ASSERT_TRUE(d.PrintRequested());
    }
    EXPECT_EQ(reports::ReadTemplateFile(path).fields.size(), 2u) << "the file stays as saved";
    frmDefineReportTemplate again;
    EXPECT_EQ(designerEntries(again), (QStringList{"Text_1 & A", "Box_2", "Box_3"}));
    again.show();
    boxes.clear();
    boxes.queueButton(platform::vbCancel);
    again.close();
    EXPECT_TRUE(again.isVisible());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), "Save the changes to " + path + "?");
    boxes.queueButton(platform::vbNo);
    again.close();
    EXPECT_FALSE(again.isVisible());
    frmDefineReportTemplate third;
    EXPECT_EQ(designerEntries(third), (QStringList{"Text_1 & A", "Box_2"})) << "the changes were dropped when asked";
}

// New and Open dropped a changed layout without a question; they ask as closing does.
TEST_F(DesignerTest, NewAndOpenAskAboutUnsavedChangesAsClosingDoes)
{
    platform::MsgBoxRecorder boxes;
    const QString other = writeDesignerTemplate({"Graph_1 & B"}, userDataDir() + "Reports/other.xml");
    const QStringList changedLayout{"Text_1 & A", "Box_2", "Box_3"};
    struct Row {
        const char* what;
        bool open;
        int answer;
        QStringList after;     // the designer's entries afterwards
        qsizetype fileFields;  // fields of the template file afterwards
    };
    const Row rows[] = {
        {"New, Cancel: the layout stays", false, platform::vbCancel, changedLayout, 2},
        {"New, No: the changes are dropped", false, platform::vbNo, {}, 2},
        {"New, Yes: saved, then new", false, platform::vbYes, {}, 3},
        {"Open, Cancel: nothing is chosen, the layout stays", true, platform::vbCancel, changedLayout, 2},
        {"Open, No: the chosen template replaces the changes", true, platform::vbNo, {"Graph_1 & B"}, 2},
        {"Open, Yes: saved, then the chosen template", true, platform::vbYes, {"Graph_1 & B"}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = writeDesignerTemplate({"Text_1 & A", "Box_2"});
        frmDefineReportTemplate d;
        ASSERT_TRUE(d.LoadTemplate(path));
        drawDesignerField(d, 13, 50, 50, 90, 80);
        ASSERT_EQ(designerEntries(d), changedLayout);
        document::FileDialogRecorder files;
        files.queuePath(path);   // Yes: saved under its own name
        int choosers = 0;
        QTimer picker;
        QObject::connect(&picker, &QTimer::timeout, [&picker, &choosers] {
            if (auto* c = qobject_cast<frmOpenTemplate*>(QApplication::activeModalWidget())) {
                picker.stop();
                ++choosers;
                c->List1->setCurrentRow(0);
                c->cmdOpen->click();
            }
        });
        if (row.open)
            picker.start(5);
        boxes.clear();
        boxes.queueButton(row.answer);
        if (row.open)
            d.TemplateOpen();
        else
            d.TemplateNew();
        picker.stop();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.lastPrompt(), "Save the changes to " + path + "?");
        EXPECT_EQ(choosers, row.open && row.answer != platform::vbCancel ? 1 : 0);
        EXPECT_EQ(files.asked().size(), row.answer == platform::vbYes ? 1 : 0);
        EXPECT_EQ(designerEntries(d), row.after);
        EXPECT_EQ(qsizetype(reports::ReadTemplateFile(path).fields.size()), row.fileFields);
        const QString shown = row.answer == platform::vbCancel ? path : row.open ? other : QString();
        EXPECT_EQ(frmDefineReportTemplate::TemplatePath(), shown);
    }

    // Unchanged, neither asks.
    const QString path = writeDesignerTemplate({"Text_1 & A"});
    frmDefineReportTemplate d;
    ASSERT_TRUE(d.LoadTemplate(path));
    boxes.clear();
    d.TemplateNew();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(designerEntries(d).isEmpty());
}

// Open listed only the user's folder; the shipped templates are offered beside the user's,
// the user's copy winning by name, and a shipped one is saved into the user's folder.
TEST_F(DesignerTest, OpenOffersTheShippedTemplatesAndTheirSaveGoesToTheUsersFolder)
{
    platform::MsgBoxRecorder boxes;
    const QString shipped = core::ProgramFolder + "Reports/", mine = userDataDir() + "Reports/";
    writeDesignerTemplate({"Text_1 & shipped A"}, shipped + "A.xml");
    writeDesignerTemplate({"Text_1 & shipped B"}, shipped + "B.xml");
    writeDesignerTemplate({"Text_1 & own B", "Box_2"}, mine + "B.xml");
    writeDesignerTemplate({"Text_1 & own C"}, mine + "C.xml");
    {
        frmOpenTemplate chooser;
        QStringList listed, paths;
        for (int i = 0; i < chooser.List1->count(); ++i) {
            listed << chooser.List1->item(i)->text();
            paths << chooser.List1->item(i)->data(Qt::UserRole).toString();
        }
        EXPECT_EQ(listed, (QStringList{"A.xml  (shipped)", "B.xml", "C.xml"}));
        EXPECT_EQ(paths, (QStringList{shipped + "A.xml", mine + "B.xml", mine + "C.xml"}));
    }

    frmDefineReportTemplate d;
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&picker] {
        if (auto* c = qobject_cast<frmOpenTemplate*>(QApplication::activeModalWidget())) {
            picker.stop();
            c->List1->setCurrentRow(0);
            c->cmdOpen->click();
        }
    });
    picker.start(5);
    d.TemplateOpen();
    EXPECT_EQ(designerEntries(d), QStringList{"Text_1 & shipped A"});

    const QByteArray shippedBytes = readFile(shipped + "A.xml");
    document::FileDialogRecorder files;
    files.queuePath(shipped + "A.xml");   // the folder the template came from
    d.TemplateSave();
    ASSERT_EQ(files.asked().size(), 1);
    EXPECT_EQ(files.asked().front().fileName, "A.xml");
    EXPECT_EQ(files.asked().front().initDir + "/", mine);
    EXPECT_EQ(readFile(shipped + "A.xml"), shippedBytes) << "the program folder is never written";
    EXPECT_EQ(frmDefineReportTemplate::TemplatePath(), mine + "A.xml");
    EXPECT_EQ(reports::ReadTemplateFile(mine + "A.xml").fields.front().name, "Text_1 & shipped A");
}

// The page preview was cut at its bottom: the whole page shows, in both layouts.
TEST_F(DesignerTest, ThePagePreviewShowsTheWholePage)
{
    frmDefineReportTemplate d;
    for (const bool portrait : {true, false}) {
        portrait ? d.LayoutPortrait() : d.LayoutLandscape();
        const QRect room = d.Draw2D1->parentWidget()->rect();
        EXPECT_TRUE(room.contains(d.Draw2D1->geometry())) << portrait;
        EXPECT_TRUE(room.contains(d.MSFlexGrid1->geometry())) << portrait;
    }
}

// A template page that a macro prints says in the status bar where it went.
TEST_F(DesignerTest, AReplayedTemplatePageTellsWhereItWent)
{
    DocumentHostStub host;
    platform::MsgBoxRecorder boxes;
    const QString path = writeDesignerTemplate({"Text_1 & First"});
    const QString name = QStringLiteral("PrintWithTemplate");
    const std::vector<clsCommand> block = {ReportMacroLine(name, {"Start", path}), ReportMacroLine(name, {"End"})};
    core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
    EXPECT_EQ(reports::ReplayReportBlock(main, block, nullptr), engine::ReplayOutcome::Done);
    core::CurrentPrinterName.clear();
    EXPECT_EQ(host.statuses, QStringList{"Printed to the PDF file " + pdf + "."});
}

// A template edited by hand with values the designer cannot take opened without a word and was
// saved back changed (XOffset 1e308 as 1000, FontSize "abc" as 0). Opening names each value and
// what is taken, as printing does, and only what it named changes at the next Save; reopening
// the named template at the next opening names them again.
TEST_F(DesignerTest, OpeningNamesEveryValueItCannotTakeBeforeASaveChangesIt)
{
    platform::MsgBoxRecorder boxes;
    const QString path = writeFile("edited.xml",
                                   "<ReportTemplate Layout=\"portrait\" StdFormat=\"No\">"
                                   "<Field Name=\"Box_1\"><XOffset>1e308</XOffset><YOffset>nan</YOffset>"
                                   "<XSize>99999999999</XSize><YSize>20</YSize></Field>"
                                   "<Field Name=\"Text_2 &amp; Title\" Alignment=\"left\" BackgroundColor=\"\" FontSize=\"1e300\">"
                                   "<XOffset>10</XOffset><YOffset>10</YOffset><XSize>50</XSize><YSize>20</YSize></Field>"
                                   "<Field Name=\"Table_3\" LabelStyle=\"2\" FontSize=\"abc\">"
                                   "<XOffset>10</XOffset><YOffset>40</YOffset><XSize>50</XSize><YSize>20</YSize></Field>"
                                   "<Field Name=\"Graph_4\" LabelStyle=\"1\" AutoSize=\"yes\">"
                                   "<XOffset>10</XOffset><YOffset>70</YOffset><XSize>50</XSize><YSize>20</YSize></Field>"
                                   "</ReportTemplate>");
    const QStringList named = {"Layout portrait -> Landscape", "Box_1: XOffset 1E+308 -> 1000", "Box_1: YOffset nan -> 0",
                               "Box_1: XSize 99999999999 -> 1000", "Text_2 & Title: FontSize 1E+300 -> 400",
                               "Table_3: FontSize abc -> 0", "Graph_4: AutoSize yes -> 0 (false)"};
    {
        frmDefineReportTemplate d;
        ASSERT_TRUE(d.LoadTemplate(path));
        ASSERT_EQ(boxes.shown().size(), 1);
        for (const QString& n : named)
            EXPECT_TRUE(boxes.lastPrompt().contains(n)) << n.toStdString() << " in " << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(boxes.lastPrompt().contains(path));
        ASSERT_TRUE(d.SaveTemplate(workDir() + "/saved.xml"));
    }
    // What was saved: the values named, and everything else as written.
    const reports::ReportTemplate saved = reports::ReadTemplateFile(workDir() + "/saved.xml");
    ASSERT_EQ(saved.fields.size(), 4u);
    EXPECT_TRUE(saved.outOfRange.isEmpty()) << saved.outOfRange.join("; ").toStdString();
    EXPECT_EQ(saved.layout, "Landscape");
    EXPECT_EQ(saved.fields[0].xOffset, 1000);
    EXPECT_EQ(saved.fields[0].yOffset, 0);
    EXPECT_EQ(saved.fields[0].xSize, 1000);
    EXPECT_EQ(saved.fields[0].ySize, 20);
    EXPECT_EQ(saved.fields[1].fontSize, 400);
    EXPECT_EQ(saved.fields[1].alignment, "left");
    EXPECT_EQ(saved.fields[2].labelStyle, 2);
    EXPECT_EQ(saved.fields[3].labelStyle, 1);
    EXPECT_FALSE(saved.fields[3].autoSize);

    // The next opening shows the named template again, with the same note.
    boxes.clear();
    frmDefineReportTemplate again;
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains("Box_1: XSize 99999999999 -> 1000")) << boxes.lastPrompt().toStdString();

    // A template the designer takes whole opens without a word.
    frmDefineReportTemplate clean;
    boxes.clear();
    ASSERT_TRUE(clean.LoadTemplate(workDir() + "/saved.xml"));
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();
}

// A table field 1 mm high beside a text field was taken without a word, and its note of what
// it leaves out later ran over the text: opening names the field and why.
TEST_F(DesignerTest, OpeningNamesTheFieldsTooSmallForTheirNoteOrHeads)
{
    platform::MsgBoxRecorder boxes;
    const QString path = writeFile("small.xml",
                                   "<ReportTemplate Layout=\"Portrait\" StdFormat=\"No\">"
                                   "<Field Name=\"Table_1 &amp; Family 1\" LabelStyle=\"0\" FontSize=\"0\">"
                                   "<XOffset>20</XOffset><YOffset>200</YOffset><XSize>80</XSize><YSize>1</YSize></Field>"
                                   "<Field Name=\"Text_2 &amp; Title\" Alignment=\"left\" BackgroundColor=\"\" FontSize=\"0\">"
                                   "<XOffset>20</XOffset><YOffset>190</YOffset><XSize>80</XSize><YSize>10</YSize></Field>"
                                   "</ReportTemplate>");
    frmDefineReportTemplate d;
    ASSERT_TRUE(d.LoadTemplate(path));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(path));
    EXPECT_TRUE(boxes.lastPrompt().contains("Table_1 & Family 1 (80 x 1 mm): too small for the note"))
        << boxes.lastPrompt().toStdString();
    EXPECT_FALSE(boxes.lastPrompt().contains("Text_2")) << boxes.lastPrompt().toStdString();
}
