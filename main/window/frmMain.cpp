// The main window's controls, start-up, layout, divider and closing.
#include "window/frmMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/StandardMenuLook.h"
#include "document/DocumentState.h"
#include "drawcontrol/Draw2D.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/settings/Settings.h"
#include "window/MainLayout.h"
#include "window/MainSurface.h"
#include "window/MenuPictures.h"
#include "window/MenuTable.h"
#include "window/PickService.h"
#include "window/ProgramIcons.h"
#include "window/frmSplash.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace mainwindow;

namespace {

const QString kApp = QStringLiteral("Quenby");
const QString kSettings = QStringLiteral("Settings");

// The surface stands for the design's client area below the two toolbars; the layout rules
// count in the window's outer size, which exceeds the surface by the borders (width) and by the
// toolbars, the status bar, the title and the menu bar (height).
constexpr double kOuterExtraWidth = 120;
constexpr double kOuterExtraHeight = 1905;

// Status bar panel widths in twips; panel 4 takes what is left over.
constexpr double kPanelWidths[5] = {3440, 3000, 1440, 2700, 2440};

} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), treeWidth_(kDesignTreeWidth), drawLeft_(kDesignDrawLeft)
{
    setObjectName(QStringLiteral("frmMain"));
    createControls();
    createMenus();
    createToolbars();
    Jorn_Special_menu1 = core::AttachStandardMenuLook(this);
    mainwindow::FillMenuPictures(*Jorn_Special_menu1);
    connectCommands();
    connectDrawing();
    connectTree();
    connectPanels();
    connectDialogs();
    connectDocument();
    pickService_ = std::make_unique<mainwindow::PickService>(*this);
    core::setMainWindow(this);
    setWindowTitle(StartCaption());
    document::MarkDocumentClean();
}

frmMain::~frmMain()
{
    // The controls outlive this object's members: an open label editor commits, and a panel
    // field finishes its edit, while they are destroyed; no handler of this window may run
    // from that, nor from their events.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    TreeView1->removeEventFilter(this);
    TreeView1->viewport()->removeEventFilter(this);
    for (QLabel* label : statusPanels_)
        if (label)
            label->removeEventFilter(this);
    // The pick service may still wait in its own loop when the window goes away.
    pickService_.reset();
    if (document::documentHost() == this)
        document::setDocumentHost(nullptr);
}

core::Picker& frmMain::PickService() { return *pickService_; }


void frmMain::SelectTreeNode(const QString& text)
{
    const QList<QTreeWidgetItem*> found = TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty())
        TreeView1->setCurrentItem(found.front());
}

QString frmMain::StartCaption()
{
    return QStringLiteral("Zolvane Standard %1.%2 #%3")
        .arg(ZOLVANE_VERSION_MAJOR)
        .arg(ZOLVANE_VERSION_MINOR)
        .arg(ZOLVANE_VERSION_PATCH);
}

// ---- Controls

void frmMain::createControls()
{
    surface_ = new MainSurface(this);
    surface_->setObjectName(QStringLiteral("MainSurface"));
    surface_->twipsPerPixel = twipsPerPixel();
    surface_->pressed = [this](double x) { surfacePressed(x); };
    surface_->released = [this](double x) { surfaceReleased(x); };
    surface_->setMinimumSize(px(kMinWidth - kOuterExtraWidth), px(kMinHeight - kOuterExtraHeight));
    setCentralWidget(surface_);

    TreeView1 = new QTreeWidget(surface_);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    // Whole names: the column as wide as its longest name, scrolled sideways when the tree is narrower.
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    TreeView1->setTextElideMode(Qt::ElideNone);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setExpandsOnDoubleClick(false);
    TreeView1->installEventFilter(this);
    TreeView1->viewport()->installEventFilter(this);

    chkVisible = new QCheckBox(QStringLiteral("Visible"), surface_);
    chkVisible->setObjectName(QStringLiteral("chkVisible"));
    createPanels(surface_);

    draw2D1_ = new plotwerk::Draw2D(surface_);
    draw2D1_->setObjectName(QStringLiteral("Draw2D1"));

    HS = new QScrollBar(Qt::Horizontal, surface_);
    HS->setObjectName(QStringLiteral("HS"));
    VS = new QScrollBar(Qt::Vertical, surface_);
    VS->setObjectName(QStringLiteral("VS"));
    HS->hide();
    VS->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(StatusBar1);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(px(i == 3 ? 1440 : kPanelWidths[i]));
        // The deviation range and the magnification grow to show their whole text in the
        // program's font; the read-out and the plane keep their width while the mouse moves.
        if (i == 1 || i == 2)
            label->setFixedWidth(px(kPanelWidths[i]));
        label->installEventFilter(this);
        StatusBar1->addWidget(label, i == 3 ? 1 : 0);
        statusPanels_[static_cast<size_t>(i)] = label;
    }
    setStatusBar(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);

    panTimer_ = new QTimer(this);
    panTimer_->setSingleShot(true);
    panTimer_->setInterval(15);
    connect(panTimer_, &QTimer::timeout, this, &frmMain::flushPan);

    changeTimer_ = new QTimer(this);
    changeTimer_->setInterval(400);
    connect(changeTimer_, &QTimer::timeout, this, [this] {
        if (!core::MacroRunningFlag)
            RefreshChangedMark();
    });
    changeTimer_->start();
}

void frmMain::createPanels(QWidget* surface)
{
    const auto check = [](const char* name, const char* caption, QWidget* parent) {
        auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    const auto edit = [](const char* name, QWidget* parent) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    const auto place = [this](QWidget* w, double l, double t, double wd, double h) {
        w->setGeometry(px(l), px(t), px(wd), px(h));
    };

    frameProperties = new QGroupBox(QStringLiteral("Curve Appearance"), surface);
    frameProperties->setObjectName(QStringLiteral("frameProperties"));
    chkShowPoints = check("chkShowPoints", "Show points", frameProperties);
    chkConnectPoints = check("chkConnectPoints", "Connect points", frameProperties);
    chkShowVectors = check("chkShowVectors", "Show vectors", frameProperties);
    chkClosed = check("chkClosed", "Closed", frameProperties);
    chkNumbering = check("chkNumbering", "Number", frameProperties);
    txtNumbering = edit("txtNumbering", frameProperties);
    place(chkShowPoints, 120, 240, 1935, 252);
    place(chkConnectPoints, 120, 480, 1935, 252);
    place(chkShowVectors, 120, 720, 1935, 252);
    place(chkClosed, 120, 960, 1935, 252);
    place(chkNumbering, 120, 1200, 1455, 252);
    place(txtNumbering, 1560, 1200, 492, 288);

    frameDevTols = new QGroupBox(QStringLiteral("Dev && Tols"), surface);
    frameDevTols->setObjectName(QStringLiteral("frameDevTols"));
    Label1 = new QLabel(QStringLiteral("Ampl."), frameDevTols);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtAmp = edit("txtAmp", frameDevTols);
    chkShowTols = check("chkShowTols", "Show tols", frameDevTols);
    chkUseGenTols = check("chkUseGenTols", "Constant tols", frameDevTols);
    Label2 = new QLabel(QStringLiteral("Tols."), frameDevTols);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtUT = edit("txtUT", frameDevTols);
    txtLT = edit("txtLT", frameDevTols);
    chkShowDev = check("chkShowDev", "Show Devs", frameDevTols);
    chkConnectDev = check("chkConnectDev", "Connect Devs", frameDevTols);
    chkHighlightDev = check("chkHighlightDev", "Highlight out", frameDevTols);
    place(Label1, 120, 240, 1215, 255);
    place(txtAmp, 1320, 240, 735, 288);
    place(chkShowTols, 120, 480, 1935, 252);
    place(chkUseGenTols, 120, 720, 1935, 252);
    place(Label2, 120, 960, 375, 255);
    place(txtUT, 600, 960, 735, 288);
    place(txtLT, 1320, 960, 735, 288);
    place(chkShowDev, 120, 1320, 1935, 252);
    place(chkConnectDev, 120, 1560, 1935, 252);
    place(chkHighlightDev, 120, 1800, 1935, 252);

    frameValues = new QGroupBox(QStringLiteral("Values"), surface);
    frameValues->setObjectName(QStringLiteral("frameValues"));
    lblValues = new QLabel(frameValues);
    lblValues->setObjectName(QStringLiteral("lblValues"));
    lblValues->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblValues->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* values = new QVBoxLayout(frameValues);
    values->addWidget(lblValues);
    frameValues->hide();
}

double frmMain::twipsPerPixel() const
{
    const int dpi = logicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int frmMain::px(double twips) const { return static_cast<int>(std::lround(twips / twipsPerPixel())); }

// ---- Start-up

void frmMain::Form_Load(bool showSplash)
{
    if (showSplash) {
        frmSplash splash(this);
        splash.exec();
    }
    StrLangMain();

    const bool bars = core::AppSettings.ShowScrollBars != 0;
    HS->setVisible(bars);
    VS->setVisible(bars);

    for (int i = 1; i <= kToolbar1Count; ++i)
        if (QAction* b = ToolbarButton(1, i))
            b->setIcon(ToolbarIcon(100 + i));
    for (int i = 1; i <= kToolbar2Count; ++i)
        if (QAction* b = ToolbarButton(2, i))
            b->setIcon(ToolbarIcon(200 + i));

    setWindowTitle(StartCaption());

    if (const QScreen* screen = this->screen()) {
        const QRect s = screen->availableGeometry();
        setGeometry(s.left() + s.width() / 20, s.top() + s.height() / 20, s.width() * 9 / 10, s.height() * 9 / 10);
    }
    setWindowState(windowState() | Qt::WindowMaximized);

    scaleFac_ = 1;
    dMovX_ = dMovY_ = 0;
    MarkWorkPlane(core::CurrentWorkPlane);

    Timer1->setInterval(20);
    Timer1->start();

    frameProperties->hide();
    frameDevTols->hide();

    draw2D1_->SetBgrC(core::AppSettings.BackgroundC);
    draw2D1_->SetDecimalsFormat(core::AppSettings.Decimals);
    draw2D1_->SetDegreeFormat(core::AppSettings.DegMinSec);
    draw2D1_->SetColorSchema(core::AppSettings.ColorSchema);

    // A stored divider that is no number counts as none: the design layout stays.
    const QString divider = platform::GetSetting(kApp, kSettings, QStringLiteral("DivisorPosition"));
    bool ok = false;
    const double stored = numtext::ParseUserNumber(divider, &ok);
    if (!divider.isEmpty() && ok && std::isfinite(stored)) {
        divisorMoving_ = true;
        float x = static_cast<float>(stored);
        SetDivisor(x);
    }

    LoadMRU();
    savedFName_.clear();
    document::MarkDocumentClean();
}

// ---- Layout

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize1() { Form_Resize(); }

void frmMain::Form_Resize()
{
    if (isMinimized())
        return;
    screenFactor_ = applyLayout();
    DrawP(false);
}

double frmMain::applyLayout()
{
    const double tpp = twipsPerPixel();
    surface_->twipsPerPixel = tpp;
    const double W = surface_->width() * tpp + kOuterExtraWidth;
    const double H = surface_->height() * tpp + kOuterExtraHeight;
    const MainLayout l =
        LayoutMain(W, H, treeWidth_, drawLeft_, HS->sizeHint().height() * tpp, VS->sizeHint().width() * tpp);
    const auto place = [this, tpp](QWidget* w, const TwipsRect& r, bool clampBottom = false) {
        double height = r.height;
        const double top = r.top - kToolbarsHeight;
        if (clampBottom)
            height = std::min(height, surface_->height() * tpp - top);
        w->setGeometry(px(r.left), px(top), std::max(1, px(r.width)), std::max(1, px(height)));
    };
    place(draw2D1_, l.drawing, true);
    place(TreeView1, l.tree);
    place(chkVisible, l.chkVisible);
    place(frameProperties, l.frameProperties);
    place(frameDevTols, l.frameDevTols);
    place(frameValues, {l.frameProperties.left, l.frameProperties.top, l.frameProperties.width,
                        l.frameDevTols.bottom() - l.frameProperties.top});
    // The bars follow the drawing as it was actually placed.
    const QRect d = draw2D1_->geometry();
    const int hsH = HS->sizeHint().height(), vsW = VS->sizeHint().width();
    VS->setGeometry(d.left(), d.top(), vsW, std::max(1, d.height() - hsH));
    HS->setGeometry(d.left() + vsW, d.bottom() + 1 - hsH, std::max(1, d.width() - vsW), hsH);
    HS->raise();
    VS->raise();
    return l.ScreenFactor;
}

double frmMain::GetTwipsPerMM() const
{
    // The measuring stick: a box of 1932 twips, read in twips and in millimetres.
    const double twips = std::round(1932.0);
    const double millimetres = 1932.0 / (1440.0 / 25.4);
    return twips / millimetres;
}

// ---- The divider between tree and drawing

void frmMain::surfacePressed(double xTwips)
{
    if (!OnDividerStrip(xTwips, drawLeft_))
        return;
    const QRect d = draw2D1_->geometry();
    surface_->setHighlight(QRect(QPoint(px(drawLeft_ - 70), d.top()), QPoint(px(drawLeft_ - 40), d.bottom())));
    surface_->setCursor(Qt::SplitHCursor);
    divisorMoving_ = true;
}

void frmMain::surfaceReleased(double xTwips)
{
    float x = static_cast<float>(xTwips);
    SetDivisor(x);
}

void frmMain::SetDivisor(float& x)
{
    if (!divisorMoving_)
        return;
    const double W = surface_->width() * twipsPerPixel() + kOuterExtraWidth;
    x = static_cast<float>(ClampDivider(x, W));
    drawLeft_ = DrawLeftForDivider(x);
    treeWidth_ = TreeWidthForDivider(x);
    applyLayout();
    DrawP(false);
    surface_->setHighlight(QRect());
    surface_->unsetCursor();
    divisorMoving_ = false;
    platform::SaveSetting(kApp, kSettings, QStringLiteral("DivisorPosition"),
                          numtext::FileToUser(numtext::NumberText(static_cast<double>(x))));
}

// ---- Closing

void frmMain::closeEvent(QCloseEvent* event)
{
    // A changed document asks whether to save it (Cancel, or a save that did not happen, keeps
    // the window); an unchanged one asks whether to exit.
    if (!core::MacroRunningFlag && document::IsDocumentChanged()) {
        if (!document::MayDiscardDocument()) {
            event->ignore();
            return;
        }
    } else if (!core::MacroRunningFlag) {
        const int answer = platform::MsgBox(dl_.GetText(QStringLiteral("G42"), QStringLiteral("Do you really want to exit?")),
                                            platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
        if (answer == platform::vbNo) {
            event->ignore();
            return;
        }
    }
    SaveMRU();
    pickService_->cancel(); // a pick waiting on this window ends with it
    event->accept();
}

// ---- Events of the tree and the status bar

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TreeView1 && event->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Delete is the shortcut of Edit > Delete Current, which has run on the key's press.
        if (k->key() == Qt::Key_F5)
            List_UpDate();
        return false;
    }
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton && m->modifiers() == Qt::NoModifier) {
            treeContextMenu();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 5; ++i)
            if (watched == statusPanels_[static_cast<size_t>(i)]) {
                StatusBar1_PanelClick(i + 1);
                return false;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}
