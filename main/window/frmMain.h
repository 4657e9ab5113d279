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
// frmMain_panels.cpp and frmMain_status.cpp.
#include "core/MainWindowLink.h"
#include "core/clsMacro.h"
#include "platform/collection/KeyedCollection.h"
#include "platform/lexlang/LexLang.h"
#include "window/ElementExtents.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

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
class clsView;

namespace plotwerk {
class Draw2D;
}

namespace mainwindow {
class MainSurface;
class PickService;
}

class frmMain : public QMainWindow, public core::MainWindowLink {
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
    QString& SavedFName() { return savedFName_; }
    // The document's saved views by name (keys without case).
    platform::KeyedCollection<std::shared_ptr<clsView>>& Views() { return views_; }
    bool& TemplatePrint() { return templatePrint_; }
    double& ScreenFactor() { return screenFactor_; }
    double& DrawFactor() { return drawFactor_; }
    double& PointsFactor() { return pointsFactor_; }

    plotwerk::Draw2D& Draw2D1() override { return *draw2D1_; }
    // The macro window comes with the macro subsystem; until then there is none.
    core::MacroWindow* MacroDialog() override { return nullptr; }
    platform::LexLang& DL() override { return dl_; }
    // The text of a key; empty when the table lacks it.
    QString GetText(const QString& key) override { return dl_.HasText(key) ? dl_.GetText(key) : QString(); }
    core::Picker& PickService() override;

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
    // Recent documents: read from and written to the settings section "MRUFiles".
    void LoadMRU();
    void SaveMRU();
    int MRUCount() const;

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

    // ---- Command line (frmMain_commandline.cpp)
    // What the command line hands its files to. The document reader, the Travex reader and the
    // macro player come with their subsystems; a key whose service is missing is answered
    // with a message instead of silently doing nothing.
    struct CommandLineServices {
        std::function<void(const QString& path)> LoadTVX;
        std::function<void(const QString& path)> LoadCRV;
        std::function<void(clsMacro& macro)> RunMacro;
    };
    CommandLineServices Services;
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
    void Draw2D1_FieldKeyUp(int KeyCode, int Shift);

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
                bool& bclosed);
    void SetAllDims();
    void ShowAppearanceFrames();

    // ---- Status bar (frmMain_status.cpp)
    void MainStatusUpdate() override;
    // Panel i (1 to 5) of StatusBar1.
    QLabel* StatusPanel(int i) const { return statusPanels_.at(static_cast<size_t>(i - 1)); }
    void StatusBar1_PanelClick(int panel);

    // ---- Controls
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

    // frmMain_menus.cpp
    void createMenus();
    void createToolbars();
    void addMRUEntry(const QString& path);
    void toolbarClicked(int toolbar, int index);

    // frmMain_commands.cpp
    void connectCommands();
    void runEntry(const QString& name, int index = -1);
    // Records the block (name, "Start", args...) / (name, "End") while a macro is recorded.
    void recordBlock(const QString& name, const QStringList& args = {});

    // frmMain_redraw.cpp: the element drawing members of the control, one place for all
    void drawElement(const QString& type, double width);
    void drawDimensionLabel(const QString& plane);
    void setScrollBars(double hmin, double hmax, double vmin, double vmax);

    // frmMain_canvas.cpp
    void connectDrawing();
    // Makes the nearest element active; false when there is none.
    bool PickElementAt(double x, double y);
    void selectTreeNode(const QString& name);
    void flushPan();
    void moveLabelTo(double x, double y);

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
    platform::KeyedCollection<std::shared_ptr<clsView>> views_;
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
    QHash<QString, QMenu*> menus_;
    QHash<QString, QString> designCaptions_; // the fallback of a key the table lacks
    std::array<QHash<int, QAction*>, 2> toolButtons_;
    std::array<QLabel*, 5> statusPanels_{};
    QAction* mruSeparator_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    mainwindow::ExtentsCache extents_;
    bool inRedraw_ = false;
    int lastReleaseShift_ = 0;             // shift state of the last release on the drawing
    // Panning: the view at the last redraw, and a redraw waiting for the next moves.
    double panBaseX_ = 0, panBaseY_ = 0;
    QTimer* panTimer_ = nullptr;
    // The panel texts as last loaded or written: an edit is committed when it differs.
    QString committedNumbering_, committedAmp_, committedUT_, committedLT_;
};
