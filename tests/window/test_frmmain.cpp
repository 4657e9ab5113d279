// The main window offscreen: its controls, menus and toolbars, captions by key, the entries
// whose module has not registered their command, and the recent documents.
#include "WindowTest.h"

#include "Jorn_Special_menu.h"
#include "editors/frmEditCRV.h"
#include "platform/settings/Settings.h"
#include "window/MenuTable.h"
#include "window/ProgramIcons.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

class MainWindowTest : public WindowTest {};

TEST_F(MainWindowTest, OpensWithItsControlsMenusAndToolbars)
{
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), frmMain::StartCaption());
    EXPECT_TRUE(w->windowTitle().startsWith("Zolvane Standard "));
    EXPECT_TRUE(w->TreeView1->isVisible());
    EXPECT_TRUE(d().isVisible());
    EXPECT_FALSE(w->frameProperties->isVisible()); // until an element is chosen
    EXPECT_FALSE(w->HS->isVisible());              // "ShowScrollBars" 0
    EXPECT_EQ(w->menuBar()->actions().size(), 11);
    EXPECT_EQ(w->Toolbar1->actions().size(), 36); // separators keep their index
    EXPECT_EQ(w->Toolbar2->actions().size(), 32);
    EXPECT_EQ(w->ToolbarButton(1, 5), nullptr);
    EXPECT_EQ(w->ToolbarButton(1, 6)->toolTip(), "Zoom Extents");
    EXPECT_FALSE(w->ToolbarButton(2, 32)->icon().isNull());
    // the left of the tree and the tops of tree and drawing come from the design
    EXPECT_EQ(w->TreeView1->geometry().top(), d().geometry().top());
    EXPECT_LT(w->TreeView1->geometry().right(), d().geometry().left());
}

TEST_F(MainWindowTest, CaptionsComeFromTheLanguageTable)
{
    EXPECT_EQ(w->MenuEntry("mnuFileNew")->text(), "New");
    EXPECT_EQ(w->MenuEntry("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(w->MenuEntry("mnuScreenShAllele", 6)->text(), "All");
    EXPECT_EQ(w->Menu("mnuConstructCir")->title(), "Circle");
    EXPECT_EQ(w->frameDevTols->title(), "Dev && Tols");
    EXPECT_FALSE(w->MenuEntry("mnuCurveGenerate")->isVisible());
    EXPECT_TRUE(w->MenuEntry("mnuScreenWPlaneXY")->isChecked());
    EXPECT_TRUE(w->ToolbarButton(1, 10)->isChecked());
}

TEST_F(MainWindowTest, AnotherLanguageRecaptionsKeyedEntriesOnly)
{
    core::ProgramFolder = folderWithSecondLanguage({{"MF01;New", "Nuovo"}, {"ES00;Visible", "Visibile"}});
    core::AppSettings.Language = 2;
    w->StrLangMain();
    EXPECT_EQ(w->MenuEntry("mnuFileNew")->text(), "Nuovo");
    EXPECT_EQ(w->chkVisible->text(), "Visibile");
    EXPECT_EQ(w->MenuEntry("mnuFileOpen")->text(), "Open..."); // no Italian text: the first language
    EXPECT_EQ(w->MenuEntry("mnuCurveFenSpecialSpiral")->text(), "Spiral"); // fixed caption
    EXPECT_EQ(w->MenuEntry("mnuDimBF")->text(), "Best-fit data");
}

TEST_F(MainWindowTest, MissingTableKeepsTheDesignCaptions)
{
    core::ProgramFolder = workDir() + "/nowhere/";
    w->StrLangMain();
    EXPECT_EQ(w->MenuEntry("mnuEditPreferences")->text(), "Preferences ...");
    EXPECT_EQ(w->chkShowTols->text(), "Show tols");
}

// The bare window: entries whose module registers the command (the macro manager, the fixed
// print pages) stay disabled until it has; the window's own entries work.
TEST_F(MainWindowTest, EntriesWhoseModuleRegistersTheCommandStayDisabledUntilItHas)
{
    for (const char* registered : {"mnuFilePrintA4Q_1", "mnuFileMacroRec", "mnuFileMacroVar"})
        EXPECT_FALSE(w->MenuEntry(registered)->isEnabled()) << registered;
    for (const char* now : {"mnuMeasureDirect", "mnuEditPreferences", "mnuEditObj", "mnuEditPart", "mnuFileMacroPDF", "mnuEditPointsList", "mnuScreenZoomExtents", "mnuScreenSetScale", "mnuScreenWPlaneZX",
                            "mnuScreenSetAllDims", "mnuFileExit", "mnuEditDelete", "mnuScreenAxis", "mnuScreenView",
                            "mnuCurveAutoSep", "mnuCurveTipSep", "mnuDimRad", "mnuDimPos", "mnuDimAngAngle", "mnuDimAng2Lines",
                            "mnuEditObj", "mnuCurveBFIT2D", "mnuFileMacroMessage", "mnuFileNew",
                            "mnuFileOpen", "mnuImportDXF", "mnuImportSpecialPivora", "mnuImportSpecialMTC",
                            "mnuConstructTeoPNT", "mnuTransformCurveShift", "mnuCurveGenCIR",
                            "mnuCurveGenSpecialInvolute", "mnuUtilsGearManual",
                            "mnuUtilsRunout", "mnuUtilsPitch", "mnuUtilsPitchLinear", "mnuMeasureSCRCOMP",
                            "mnuConstructTeoPNT", "mnuTransformCurveShift", "mnuCurveGenCIR", "mnuCurveGenPar",
                            "mnuCurveFenSpecialSpiral", "mnuCurveGenSpecialRoder",
                            "mnuFileExportPCL", "mnuFileExportXSTAT11", "mnuFileExportFLR", "mnuFileExportQDAS",
                            "mnuFileExportTVX", "mnuFileExportCSV", "mnuFileExportDXF", "mnuFileExportG2",
                            "mnuConstructPntLin", "mnuConstructPntCir", "mnuCurveCollect",
                            "mnuConstructPERPNT", "mnuConstructMIDPNT", "mnuConstructFGEX2D", "mnuConstructPNTE",
                            "mnuConstructParLin", "mnuConstructMidLine", "mnuConstructPerpLine", "mnuConstructTanLine",
                            "mnuCurveSelect", "mnuTransformGENPTS", "mnuEditDelAll",
                            "mnuCurveFilter", "mnuCurveConvDevtoPoints", "mnuCurveCopyTolBand",
                            "mnuTransformADJCON",
                            "mnuConstructTeoLIN", "mnuConstructINTPNT", "mnuTransformCurveMirror", "mnuTransformCurveShiftRotate",
                            "mnuUtilsLinePattern", "mnuUtilsPattern", "mnuConstructAutoCen",
                            "mnuConstructAutoCenPattern", "mnuTransformCurveScale",
                            "mnuTransformAlign", "mnuCurveBladeMeanLine", "mnuCurveBladeEdge", "mnuCurveBladeClean", "mnuCurveBaldeAssignTol", "mnuUtilsAirfoil", "mnuUtilsProfile", "mnuUtilsCam",
                            "mnuImportMRD", "mnuMeasureMRD", "mnuMeasureBlade", "mnuMeridelUtils1", "mnuMeridelUtils2",
                            "mnuFileExportMRD"})
        EXPECT_TRUE(w->MenuEntry(now)->isEnabled()) << now;
    EXPECT_TRUE(w->MenuEntry("mnuInfoA", 0)->isEnabled());
    EXPECT_TRUE(w->MenuEntry("mnuScreenHideAllELE", 4)->isEnabled());
    // the toolbar follows the entries
    EXPECT_TRUE(w->ToolbarButton(2, 3)->isEnabled());
    EXPECT_EQ(w->ToolbarButton(1, 30)->isEnabled(), w->MenuEntry("mnuConstructTXT")->isEnabled());
    EXPECT_TRUE(w->ToolbarButton(1, 1)->isEnabled());
    EXPECT_TRUE(w->ToolbarButton(1, 7)->isEnabled());
    EXPECT_TRUE(w->ToolbarButton(1, 32)->isEnabled());
}

TEST_F(MainWindowTest, RecentDocumentsCloseTheFileMenu)
{
    platform::SaveSetting("Quenby", "MRUFiles", "0", "/parts/A&B.CRV");
    platform::SaveSetting("Quenby", "MRUFiles", "1", "/parts/second.CRV");
    w->LoadMRU();
    EXPECT_EQ(w->MRUCount(), 2);
    const QList<QAction*> file = w->Menu("mnuFile")->actions();
    EXPECT_TRUE(file.at(file.size() - 3)->isSeparator());
    EXPECT_EQ(file.at(file.size() - 2)->text(), "/parts/A&&B.CRV");
    // the list is written back whole, and a shorter list does not let older entries return
    platform::SaveSetting("Quenby", "MRUFiles", "2", "/parts/old.CRV");
    w->SaveMRU();
    EXPECT_EQ(platform::GetSetting("Quenby", "MRUFiles", "0"), "/parts/A&B.CRV");
    EXPECT_EQ(platform::GetSetting("Quenby", "MRUFiles", "2"), QString());
}

TEST_F(MainWindowTest, IsTheCoresMainWindow)
{
    EXPECT_EQ(core::mainWindow(), w.get());
    w->MacroVar(3) = 2.5;
    EXPECT_DOUBLE_EQ(w->MacroVar3(), 2.5);
    EXPECT_EQ(w->MacroDialog(), nullptr);
    EXPECT_EQ(w->DL().GetText("MF"), "File");
}

TEST_F(MainWindowTest, EditObjectOpensTheEditorOfTheActiveElementsType)
{
    struct Case {
        const char* type;
        const char* entry;
        const char* window;
    } cases[] = {
        {"CIR", "mnuEditObj", "frmEditCIR"},
        {"CRV", "mnuEditObj", "frmEditCRV"},
        {"CIR", "mnuEditPointsList", "frmListCurves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        if (QLatin1String(c.type) == QLatin1String("CRV"))
            addCurve(QStringLiteral("E1"), {{0, 0, 0}, {1, 1, 0}});
        else
            addElement(QStringLiteral("E1"), QLatin1String(c.type), 1, 2, 0, 5);
        w->ActiveName() = QStringLiteral("E1");
        w->RunEntry(QLatin1String(c.entry));
        QDialog* editor = w->findChild<QDialog*>(QLatin1String(c.window));
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(core::PickDialogOpenFlag) << "clicks on the drawing pick no element";
        EXPECT_EQ(w->TreeView1->isEnabled(), QLatin1String(c.window) == QLatin1String("frmListCurves"));
        editor->close();
        EXPECT_TRUE(w->TreeView1->isEnabled());
        EXPECT_FALSE(core::PickDialogOpenFlag);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowTest, MenusAreOwnerDrawnWithThePicturesOfTheirEntries)
{
    menorvix::Jorn_Special_menu* look = w->Jorn_Special_menu1;
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(w->Menu(QStringLiteral("mnuFile"))->style(), look);
    EXPECT_EQ(w->Menu(QStringLiteral("mnuImport"))->style(), look);
    EXPECT_EQ(look->BitmapSize(), 24);
    EXPECT_EQ(look->Arrotondamento(), 2);
    EXPECT_EQ(look->Colore_Separatore_1(), QColor(128, 128, 128));
    // Entries without a picture, the menu bar's entries among them.
    for (const char* key : {"#mnuFileSaveAs", "#mnuMRU:0", "#mnuFile", "#mnuScreenShAllele:6", "#mnuInfoA:1"})
        EXPECT_FALSE(look->HasPicture(QLatin1String(key))) << key;
    // An entry a toolbar button runs shows the button's picture; one that no button runs shows
    // none rather than a stand-in.
    EXPECT_EQ(look->Picture(QStringLiteral("#mnuFileNew")).toImage(),
              mainwindow::ToolbarIcon(101).pixmap(24, 24).toImage());
    EXPECT_FALSE(look->HasPicture(QStringLiteral("#mnuImport")));
    // The first Show All members see through their white: no white pixel is left.
    const QImage shown = look->Picture(QStringLiteral("#mnuScreenShAllele:0")).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);

    // Windows opened from the main window keep the platform look; the curve editor's grid
    // menu has its own instance of the menu look, without pictures.
    addCurve(QStringLiteral("E1"), {{0, 0, 0}, {1, 1, 0}});
    w->ActiveName() = QStringLiteral("E1");
    w->RunEntry(QStringLiteral("mnuEditObj"));
    auto* editor = w->findChild<frmEditCRV*>(QStringLiteral("frmEditCRV"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->style(), QApplication::style());
    ASSERT_NE(editor->Jorn_Special_menu1, nullptr);
    EXPECT_NE(editor->Jorn_Special_menu1, look);
    for (QMenu* m : editor->findChildren<QMenu*>())
        EXPECT_EQ(m->style(), editor->Jorn_Special_menu1);
    EXPECT_FALSE(editor->Jorn_Special_menu1->HasPicture(QStringLiteral("#mnuFileNew")));
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
