#pragma once
// The program's main window: the document's element store and its drawing (Draw2D1), the
// element tree, the appearance and tolerance panels, the status bar, the menus and toolbars
// through which every other window is reached, and the view state that the other windows read
// and write. Other windows reach it through core::MainWindowLink.
//
// The members are implemented by topic: frmMain.cpp (controls, start-up, layout, divider,
// closing), frmMain_menus.cpp (menus, toolbars, captions by key, recent files),
// frmMain_commands.cpp (menu dispatch), frmMain_commandline.cpp, frmMain_redraw.cpp (DrawP),
// frmMain_zoom.cpp, frmMain_canvas.cpp (mouse and keys on the drawing), frmMain_tree.cpp,
// frmMain_panels.cpp, frmMain_status.cpp, frmMain_elements.cpp (copy, delete, rename, the
// inversions, separation, blade radius), frmMain_dimensions.cpp (the Dimension menu and
// InsertDim), frmMain_dialogs.cpp (the views, axis and measuring dialogs), frmMain_file.cpp
// (File > Exit, Print, Macro) and frmMain_document.cpp (the document's host, the File menu's
// document and import entries). Other windows reach the document side through
// document::DocumentHost.
#include "core/MainWindowLink.h"
#include "core/clsMacro.h"
#include "document/DocumentHost.h"
#include "platform/lexlang/LexLang.h"
#include "window/BladeRadius.h"
#include "window/CommandTable.h"
#include "window/ElementExtents.h"
#include "window/ViewCollection.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QDialog;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class frmAxisSetup;
namespace menorvix {
class Jorn_Special_menu;
}
class frmScreenMeasure;
class frmView;

namespace plotwerk {
class Draw2D;
}

namespace mainwindow {
class MainSurface;
class PickService;
}

class frmMain : public QMainWindow, public core::MainWindowLink, public document::DocumentHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- Start-up, layout and closing (frmMain.cpp)
    // The loading steps: splash box, captions by key, scroll bars, toolbar pictures, caption,
    // 90 % of the screen then maximised, view reset, work-plane marks, drawing defaults, the
    // stored divider, recent files, and the one-shot timer that reads the command line.
    void Form_Load(bool showSplash = true);
    // The layout of the controls for the window's present size.
    void Form_Resize1();
    // Twips per millimetre of the screen.
    double GetTwipsPerMM() const;
    // Places the divider between tree and drawing at x twips (clamped, written back) when a
    // divider move is in progress, lays out, redraws and stores the position.
    void SetDivisor(float& x);
    // The start-up caption: "Zolvane Standard <major>.<minor> #<revision>".
    static QString StartCaption();

    // ---- Public state (every window reads and writes it)
    double& DMovX() override { return dMovX_; }
    double& DMovY() override { return dMovY_; }
    double& ScaleFac() override { return scaleFac_; }
    double& OldX() { return oldX_; }
    double& OldY() { return oldY_; }
    double& OldX1() { return oldX1_; }
    double& OldY1() { return oldY1_; }
    double& OldX2() { return oldX2_; }
    double& OldY2() { return oldY2_; }
    QString& ActiveName() override { return activeName_; }
    bool& JD() { return jd_; }
    std::unique_ptr<clsMacro>& MyMacro() override { return myMacro_; }
    double& MacroVar(int k) override { return macroVars_.at(static_cast<size_t>(k)); }
    double& MacroVar0() { return MacroVar(0); }
    double& MacroVar1() { return MacroVar(1); }
    double& MacroVar2() { return MacroVar(2); }
    double& MacroVar3() { return MacroVar(3); }
    double& MacroVar4() { return MacroVar(4); }
    double& MacroVar5() { return MacroVar(5); }
    double& MacroVar6() { return MacroVar(6); }
    double& MacroVar7() { return MacroVar(7); }
    double& MacroVar8() { return MacroVar(8); }
    double& MacroVar9() { return MacroVar(9); }
    QString& SavedFName() override { return savedFName_; }
    // The document's saved views by name (names without letter case).
    ViewCollection& Views() override { return views_; }
    bool& TemplatePrint() { return templatePrint_; }
    double& ScreenFactor() override { return screenFactor_; }
    double& DrawFactor() override { return drawFactor_; }
    double& PointsFactor() override { return pointsFactor_; }
    void RecallView(const QString& ViewName, bool ForPrint) override;
    void DeleteView(const QString& Text1Text) override;
    bool CreateView(const QString& Text1Text) override;

    plotwerk::Draw2D& Draw2D1() override { return *draw2D1_; }
    // Text fitting on Draw2D1 for printed pages (modOthers::SetFontSize, SetFontSize1).
    float SetFontSize(const QString& StringToUse, double AvailableSpace, const QString& DefFontName,
                      float DefFontSize, bool IsBold, bool isItalic);
    QString SetFontSize1(QString& StringToUse, double AvailableSpace, const QString& DefFontName,
                         float DefFontSize, bool IsBold, bool isItalic);
    // The macro window, from the macro subsystem (Services.MacroWindow); nullptr without it.
    core::MacroWindow* MacroDialog() override { return Services.MacroWindow ? Services.MacroWindow() : nullptr; }
    platform::LexLang& DL() override { return dl_; }
    // The text of a key; empty when the table lacks it.
    QString GetText(const QString& key) override { return dl_.HasText(key) ? dl_.GetText(key) : QString(); }
    core::Picker& PickService() override;
    bool MayReplace(const QStringList& names) override { return mayReplace(names); }
    void SetTreeEnabled(bool enabled) override;
    void InvertLineAxis() override { mnuTransformInvertAxis_Click(); }
    void SelectTreeNode(const QString& text) override;

    // ---- Menus, toolbars and captions (frmMain_menus.cpp)
    // Background colour, language table "c1.csv" for the "Language" setting, every caption by
    // key, then a redraw.
    void StrLangMain();
    // A menu entry by control name (and index within its array); nullptr when there is none.
    QAction* MenuEntry(const QString& name, int index = -1) const;
    // The menu of a submenu entry ("mnuScreen", "mnuEdit", ...); nullptr when there is none.
    QMenu* Menu(const QString& name) const;
    // Button `index` (1-based) of toolbar 1 or 2; nullptr for a separator.
    QAction* ToolbarButton(int toolbar, int index) const;
    // Recent documents: read from and written to the settings section "MRUFiles" by the
    // document's list; the File menu shows them.
    void LoadMRU();
    void SaveMRU();
    int MRUCount() const;

    // ---- What the document file and commands reach (document::DocumentHost)
    void ShowWorkPlane(const QString& plane) override { MarkWorkPlane(plane); }
    void ShowDocumentCaption() override;
    // The caption again: the document's path (the file Save writes) and " *" when the document
    // differs from its file (DocumentState.h); a timer runs it while no macro plays, and every
    // document command through the caption.
    void RefreshChangedMark();
    void ShowChangedMark() override { RefreshChangedMark(); }
    void ClearElementPanels() override;
    void ShowStatus(const QString& text) override;
    void ShowRecentFiles(const QStringList& paths) override;
    QWidget* DialogOwner() override { return this; }

    // ---- Command dispatch (frmMain_commands.cpp)
    // Sets what a menu entry runs and enables it (and the toolbar buttons that run it). The
    // entry's guard (CommandTable.h) is applied before and its follow-up after: other
    // subsystems put their dialogs behind the entries this way.
    void SetCommand(const QString& name, std::function<void()> run, int index = -1);
    // Runs an entry as its click does: guard, command, follow-up. Nothing for a disabled entry.
    void RunEntry(const QString& name, int index = -1);
    // Applies a guard; false (with the guard's message, if any) when the command is refused.
    bool PassGuard(mainwindow::Guard guard);
    // Records the block (name, "Start", args...) / (name, "End") while a macro is recorded.
    void RecordBlock(const QString& name, const QStringList& args = {});

    // ---- Element operations (frmMain_elements.cpp)
    void mnuEditCopy_Click();
    void mnuEditDelete_Click();
    void mnuEditRename_Click();
    // End of a label edit in the tree; `cancel` set keeps the old label.
    void TreeView1_AfterLabelEdit(QTreeWidgetItem* node, const QString& newLabel, bool& cancel);
    void mnuCurveInvertVectors_Click();
    void mnuCurveInvertDevs_Click();
    void mnuCurveInvertSequence_Click();
    void mnuTransformInvertAxis_Click();
    void mnuCurveAutoSep_Click();
    // Copies the current element (points and properties, not the colour) to a new element
    // named sBuf, which replaces an element of that name and becomes ActiveName; UpdateList
    // rebuilds the tree. False when no stored element is current.
    bool CopyObject(const QString& sBuf, bool UpdateList) override;
    // Reverses the point order of the current curve through the engine; the curve keeps its
    // name and display properties and moves to the end of the order. An engine failure is
    // reported and changes nothing. ActiveName stays.
    bool InvertSequence();
    // Splits the curve at its gaps into CRVName1, CRVName2, ... (replacing elements of those
    // names), hides it, makes the last piece active and rebuilds the tree. A name the store
    // lacks is reported and changes nothing.
    void AutoSeparate(const QString& CRVName);
    // One step of the edge radius of a blade section (BladeRadius.h) in the current work
    // plane. ArcAng is written only for a fitted circle; xc, yc, RC are 0 otherwise.
    mainwindow::BladeFit CreateBladeR(const QString& SourceName, double PX, double PY, double RefRad, double& ArcAng,
                                      double& xc, double& yc, double& RC);

    // ---- Dimension insertion (frmMain_dimensions.cpp)
    // Adds the dimension `Sax` of the current element (InsertDimValues.h) and places its label
    // with a click on the drawing, or at (macrox, macroy, macroz) while a macro runs. Records
    // the "InsertDim" block. Outside a macro run an existing element of the dimension's name is
    // replaced only when the user agrees. False when nothing was inserted.
    bool InsertDim(const QString& Sax, double macrox, double macroy, double macroz) override;

    // ---- The views, axis setup and measuring dialogs, each open once (frmMain_dialogs.cpp)
    void mnuScreenView_Click();
    // The open views dialog; nullptr when it is closed.
    frmView* ViewDialog() const;
    void mnuScreenAxis_Click();
    frmAxisSetup* AxisDialog() const;
    void mnuDimDirect_Click();
    frmScreenMeasure* MeasureDialog() const;

    // ---- File, print and macro commands (frmMain_file.cpp)
    void mnuFileExit_Click();
    // A fixed-page print entry by its layout word ("A4Q_1", ...).
    void mnuFilePrint_Click(const QString& layout);
    void mnuFilePrintTemplate_Click();
    void mnuFileMacroMessage_Click();
    // Runs `print` on the printer or PDF file the print dialog chooses (at once while a macro
    // runs) and tells in the status bar where the pages went when `print` answers true; false
    // only when the dialog was cancelled.
    bool AskPrintTarget(std::function<bool()> print);

    // ---- Commands of the Screen menu and the toolbars (frmMain_commands.cpp, frmMain_zoom.cpp)
    void mnuScreenZoomExtents_Click();
    void mnuScreenZoomP_Click();
    void mnuScreenZoomM_Click();
    void mnuScreenZoomCurrent_Click();
    void mnuScreenSetScale_Click();
    // Work plane from the menu or toolbar: "XY", "YZ" or "ZX".
    void mnuScreenWPlane_Click(const QString& plane);
    void mnuScreenSetAllDims_Click();
    void mnuEditPreferences_Click();
    void mnuInfoAbout_Click();

    // ---- Services of other subsystems (frmMain_commandline.cpp, frmMain_file.cpp)
    // What the command line and the File menu hand their work to. The document reader, the
    // Travex reader, the macro player and manager and the page printing come with their
    // subsystems; a command line key whose service is missing is answered with a message, and
    // a menu entry whose service is missing stays disabled (EnableServiceEntries).
    struct ServiceHooks {
        std::function<void(const QString& path)> LoadTVX;
        std::function<void(const QString& path)> LoadCRV;
        std::function<void(clsMacro& macro)> RunMacro;
        // Ends the program with the exit code (the player's exit): a macro of the command line
        // that is missing or cannot be read ends it with 1.
        std::function<void(int code)> EndProgram;
        // The macro manager's save of the recorded macro (asks for the name, writes the file).
        std::function<bool(bool CloseMe)> SaveMacro;   // true when the macro was saved
        // The macro window, created hidden when it does not exist yet.
        std::function<core::MacroWindow*()> MacroWindow;
        // The page painters by layout word: "A4Q_1", "A4L_1", "A4L_INSP", "A4Q", "A4Q_S" (the
        // point table of ActiveName). Each reports an empty document itself.
        std::function<void(const QString& layout)> PrintPage;
        // The report-template designer, shown modal; its print command sets TemplatePrint.
        std::function<void()> DefineReportTemplate;
        // Printing with a report template; empty: the last used one.
        std::function<void(const QString& TFileName)> PrintWithTemplate;
    };
    using CommandLineServices = ServiceHooks;
    ServiceHooks Services;
    // Enables the File entries whose service is set; call after setting Services.
    void EnableServiceEntries();
    // The wait after an empty or unusable command line (one second by design).
    int CommandLineWaitMs = 1000;
    // The start-up timer's one tick: reads core::CommandLineText once.
    void Timer1_Timer();

    // ---- Redraw (frmMain_redraw.cpp)
    void DrawP(bool AutoZoom) override;
    // Forgets the cached extents of the curves, for changes a redraw may not notice.
    void DocumentChanged();

    // ---- View (frmMain_zoom.cpp)
    void ZoomToElement(const QString& CName) override;
    void AutoWorkPlane() override;
    // Ticks the menu entry and presses the toolbar button of the plane; the others are cleared.
    void MarkWorkPlane(const QString& plane, bool menuToo = true);

    // ---- The drawing's mouse and keys (frmMain_canvas.cpp); x, y in plane coordinates
    void Draw2D1_MouseDown1(int Button, int Shift, double x, double y);
    void Draw2D1_MouseMove1(int Button, int Shift, double x, double y);
    void Draw2D1_MouseUp1(int Button, int Shift, double x, double y);
    void Draw2D1_FieldDoubleClick(double x, double y);

    // ---- Element tree and visibility (frmMain_tree.cpp)
    void List_UpDate() override;
    bool CheckSel(const QString& PSeqName) override;
    void chkVisible_Macro(int n);
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void TreeView1_DblClick();
    // Screen > Show All (visible true) and Hide All (false), index 0..6 as the menu arrays.
    void ShowHideAll(int index, bool visible);

    // ---- Appearance and tolerance panels (frmMain_panels.cpp)
    void SetCurveFlags(const QString& PSeqName) override;
    void UpDateCurveFlags(const QString& PSeqName, bool GetOnly) override;
    void InqSet(const QString& PSeqName, bool& bShowPoints, bool& bConnectPoints, bool& bShowVectors,
                bool& bPointNumbering, int& iPointNumberingShowEach, double& dAmp, bool& bShowTols,
                bool& bUseGenTols, double& dut, double& dlt, bool& bShowDev, bool& bConnectDev, bool& bHighlightDev,
                bool& bclosed) override;
    void SetAllDims();
    void ShowAppearanceFrames();
    // Leaves no element current: ActiveName empty, no tree node selected, the store's current
    // element a new unsaved one, the Visible box cleared and the panels hidden.
    void ShowNoElement();
    // Shows the values of the store's current element when it is a point, line or circle.
    void ShowElementValues();

    // ---- Status bar (frmMain_status.cpp)
    void MainStatusUpdate() override;
    // Panel i (1 to 5) of StatusBar1.
    QLabel* StatusPanel(int i) const { return statusPanels_.at(static_cast<size_t>(i - 1)); }
    // Its first line in panel i; a text of several lines is whole in the panel's tooltip.
    void ShowPanelText(int panel, const QString& text);
    void StatusBar1_PanelClick(int panel);

    // ---- Controls
    menorvix::Jorn_Special_menu* Jorn_Special_menu1 = nullptr;   // draws the menus
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QCheckBox* chkVisible = nullptr;
    QGroupBox* frameProperties = nullptr;
    QCheckBox* chkShowPoints = nullptr;
    QCheckBox* chkConnectPoints = nullptr;
    QCheckBox* chkShowVectors = nullptr;
    QCheckBox* chkClosed = nullptr;
    QCheckBox* chkNumbering = nullptr;
    QLineEdit* txtNumbering = nullptr;
    QGroupBox* frameDevTols = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtAmp = nullptr;
    QCheckBox* chkShowTols = nullptr;
    QCheckBox* chkUseGenTols = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtUT = nullptr;
    QLineEdit* txtLT = nullptr;
    QCheckBox* chkShowDev = nullptr;
    QCheckBox* chkConnectDev = nullptr;
    QCheckBox* chkHighlightDev = nullptr;
    // The values of a current point, line or circle, where the two frames above would be.
    QGroupBox* frameValues = nullptr;
    QLabel* lblValues = nullptr;
    QScrollBar* HS = nullptr;
    QScrollBar* VS = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

signals:
    // A mouse release on the drawing has been handled (the pick protocol waits for it).
    void drawingReleased();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class mainwindow::PickService;

    // frmMain.cpp
    void createControls();
    void createPanels(QWidget* surface);
    void Form_Resize();
    // Places the controls for the present size; returns the drawing's width / height.
    double applyLayout();
    double twipsPerPixel() const;
    int px(double twips) const;
    void surfacePressed(double xTwips);
    void surfaceReleased(double xTwips);

    // frmMain_commandline.cpp: the macro of "/MACRO=", played unattended.
    void playCommandLineMacro(const QString& path);
    bool readCommandLineFile(const QString& path, const std::function<void(const QString&)>& service,
                             const QString& missing, const QString& unavailable);

    // frmMain_menus.cpp
    void createMenus();
    void createToolbars();
    void connectDocument();
    void toolbarClicked(int toolbar, int index);

    // frmMain_commands.cpp
    void connectCommands();
    void connectEntry(QAction* a);
    void dispatch(const QString& name, int index);
    void runEntry(const QString& name, int index = -1) { RunEntry(name, index); }
    void updateToolbarStates();

    // frmMain_redraw.cpp: the element drawing members of the control, one place for all
    QString drawElement(const QString& type, double width);
    void drawDimensionLabel(const QString& plane);
    void setScrollBars(double hmin, double hmax, double vmin, double vmax);

    // frmMain_canvas.cpp
    void connectDrawing();
    // Makes the nearest element active; false when there is none.
    bool PickElementAt(double x, double y);
    void selectTreeNode(const QString& name);
    void flushPan();
    void moveLabelTo(double x, double y);

    // frmMain_elements.cpp
    // The element name a tree node stood for when the tree was built.
    static constexpr int kTreeNameRole = Qt::UserRole + 1;
    void treeItemChanged(QTreeWidgetItem* node);
    // Invert vectors (normals) or deviations of the current curve.
    void invertPoints(bool normals);
    // Whether a stored element of that name exists; tells the user when a non-empty name is
    // missing, as every operation on a named element does.
    bool elementExists(const QString& name);
    // Outside a macro run: whether the user lets the element of that name be replaced (true
    // when there is none).
    bool mayReplace(const QStringList& names);

    // frmMain_dialogs.cpp
    void connectDialogs();

    // frmMain_dimensions.cpp
    void connectDimensionMenu();
    // Edit object on a dimension: the dimension editor.
    void EditDimension();
    // The dimension commands on a circle, a line or a curve (the form entries guard with a
    // message, the others silently).
    void dimensionOfCircle(const QString& Sax);
    void dimensionOfLine(const QString& Sax);
    void dimensionOfCurve(const QString& Sax);

    // frmMain_tree.cpp
    void connectTree();
    void chkVisible_Click();
    void treeContextMenu();

    // frmMain_panels.cpp
    void connectPanels();
    void panelChanged();
    void rememberPanelTexts();

    // Public state
    double dMovX_ = 0, dMovY_ = 0, scaleFac_ = 1;
    double oldX_ = 0, oldY_ = 0, oldX1_ = 0, oldY1_ = 0, oldX2_ = 0, oldY2_ = 0;
    QString activeName_;
    bool jd_ = false;
    std::unique_ptr<clsMacro> myMacro_;
    std::array<double, 10> macroVars_{};
    QString savedFName_;
    ViewCollection views_;
    bool templatePrint_ = false;
    double screenFactor_ = 1, drawFactor_ = 0, pointsFactor_ = 0;

    // Private state
    plotwerk::Draw2D* draw2D1_ = nullptr;
    mainwindow::MainSurface* surface_ = nullptr;
    platform::LexLang dl_;
    std::unique_ptr<mainwindow::PickService> pickService_;
    bool divisorMoving_ = false;
    double treeWidth_, drawLeft_;          // twips, changed by the divider
    QString prevActiveName_;               // before the last node click; the tree label edit reads it
    QHash<QString, QAction*> entries_;     // "name" or "name:index"
    QHash<QString, std::function<void()>> commands_; // what each enabled entry runs
    QPointer<frmView> viewDialog_;
    QPointer<frmAxisSetup> axisDialog_;
    QPointer<frmScreenMeasure> measureDialog_;
    QPointer<QDialog> dimensionDialogs_[8];   // position, best-fit, form, distance, text, angle, angle of two lines, editor
    QHash<QString, QMenu*> menus_;
    QHash<QString, QString> designCaptions_; // the fallback of a key the table lacks
    std::array<QHash<int, QAction*>, 2> toolButtons_;
    std::array<QLabel*, 5> statusPanels_{};
    QMenu* fileMenu_ = nullptr;
    mainwindow::ExtentsCache extents_;
    bool inRedraw_ = false;
    int lastReleaseShift_ = 0;             // shift state of the last release on the drawing
    // Panning: the view at the last redraw, and a redraw waiting for the next moves.
    double panBaseX_ = 0, panBaseY_ = 0;
    QTimer* panTimer_ = nullptr;
    // The last ShowStatus text, shown in panel 1 instead of the deviation range until the next
    // menu command.
    QString statusNote_;
    // Keeps the caption's change mark current.
    QTimer* changeTimer_ = nullptr;
    // The panel texts as last loaded or written: an edit is committed when it differs.
    QString committedNumbering_, committedAmp_, committedUT_, committedLT_;
};
