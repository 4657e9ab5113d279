#include "curve/viewer/CMainFrame.h"

#include "curve/viewer/CAboutDlg.h"
#include "curve/viewer/CcurveDoc.h"
#include "curve/viewer/CcurveView.h"

#include "platform/msgbox/MsgBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QSaveFile>
#include <QStatusBar>

namespace curve {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    doc_ = new CcurveDoc(this);
    doc_->OnNewDocument();
    view_ = new CcurveView(doc_, this);
    setCentralWidget(view_);
    buildMenus();
    buildStatusBar();
    setWindowTitle(QStringLiteral("curve"));
    resize(800, 600);
}

void CMainFrame::buildMenus()
{
    auto action = [this](QMenu* menu, const QString& text, std::initializer_list<QKeySequence> keys) {
        QAction* a = menu->addAction(text);
        a->setShortcuts(QList<QKeySequence>(keys));
        return a;
    };
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileNew = action(mnuFile, QStringLiteral("&New"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    mnuFileOpen = action(mnuFile, QStringLiteral("&Open..."), {QKeySequence(Qt::CTRL | Qt::Key_O)});
    mnuFileSave = action(mnuFile, QStringLiteral("&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    mnuFileSaveAs = action(mnuFile, QStringLiteral("Save &As..."), {});
    mnuFile->addSeparator();
    mnuFilePrint = action(mnuFile, QStringLiteral("&Print..."), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    mnuFilePrintPreview = action(mnuFile, QStringLiteral("Print Pre&view"), {});
    mnuFilePrintSetup = action(mnuFile, QStringLiteral("P&rint Setup..."), {});
    mnuFile->addSeparator();
    mnuFileExit = action(mnuFile, QStringLiteral("E&xit"), {});

    // The document has nothing to edit: the entries stay disabled.
    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEditUndo = action(mnuEdit, QStringLiteral("&Undo"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    mnuEdit->addSeparator();
    mnuEditCut = action(mnuEdit, QStringLiteral("Cu&t"),
                        {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    mnuEditCopy = action(mnuEdit, QStringLiteral("&Copy"),
                         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    mnuEditPaste = action(mnuEdit, QStringLiteral("&Paste"),
                          {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    for (QAction* a : {mnuEditUndo, mnuEditCut, mnuEditCopy, mnuEditPaste})
        a->setEnabled(false);

    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    mnuViewStatusBar = action(mnuView, QStringLiteral("&Status Bar"), {});
    mnuViewStatusBar->setCheckable(true);
    mnuViewStatusBar->setChecked(true);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpAbout = action(mnuHelp, QStringLiteral("&About curve..."), {});

    connect(mnuFileNew, &QAction::triggered, this, &CMainFrame::OnFileNew);
    connect(mnuFileOpen, &QAction::triggered, this, &CMainFrame::OnFileOpen);
    connect(mnuFileSave, &QAction::triggered, this, &CMainFrame::OnFileSave);
    connect(mnuFileSaveAs, &QAction::triggered, this, &CMainFrame::OnFileSaveAs);
    connect(mnuFilePrint, &QAction::triggered, this, &CMainFrame::OnFilePrint);
    connect(mnuFilePrintPreview, &QAction::triggered, this, &CMainFrame::OnFilePrintPreview);
    connect(mnuFilePrintSetup, &QAction::triggered, this, &CMainFrame::OnFilePrintSetup);
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuViewStatusBar, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
    connect(mnuHelpAbout, &QAction::triggered, this, &CMainFrame::OnAppAbout);
}

void CMainFrame::buildStatusBar()
{
    lblCap = new QLabel(QStringLiteral("CAP"), this);
    lblNum = new QLabel(QStringLiteral("NUM"), this);
    lblScrl = new QLabel(QStringLiteral("SCRL"), this);
    for (QLabel* l : {lblCap, lblNum, lblScrl}) {
        l->setEnabled(false);
        statusBar()->addPermanentWidget(l);
    }
    statusBar()->showMessage(QStringLiteral("Ready"));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit closed();
}

void CMainFrame::setDocumentPath(const QString& path)
{
    path_ = path;
    setWindowTitle(path.isEmpty() ? QStringLiteral("curve") : QFileInfo(path).fileName() + QStringLiteral(" - curve"));
}

void CMainFrame::OnFileNew()
{
    // The curves shown came from the engine's run; a new document keeps showing them.
    doc_->OnNewDocument();
    setDocumentPath(QString());
}

void CMainFrame::OnFileOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"));
    if (!path.isEmpty())
        setDocumentPath(path);
}

bool CMainFrame::saveDocument(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.commit()) {
        platform::MsgBox(QStringLiteral("The file %1 could not be saved: %2").arg(path, file.errorString()),
                         platform::vbExclamation, QStringLiteral("curve"));
        return false;
    }
    setDocumentPath(path);
    return true;
}

void CMainFrame::OnFileSave()
{
    if (path_.isEmpty())
        OnFileSaveAs();
    else
        saveDocument(path_);
}

void CMainFrame::OnFileSaveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), path_);
    if (!path.isEmpty())
        saveDocument(path);
}

void CMainFrame::OnFilePrint()
{
    QString error;
    if (view_->OnPreparePrinting(printer_) && !view_->print(printer_, &error))
        platform::MsgBox(error, platform::vbExclamation);
}

void CMainFrame::OnFilePrintPreview()
{
    QPrintPreviewDialog preview(&printer_, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, view_, [this](QPrinter* p) { view_->print(*p); });
    preview.exec();
}

void CMainFrame::OnFilePrintSetup()
{
    QPageSetupDialog setup(&printer_, this);
    setup.exec();
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg about(this);
    about.exec();
}

} // namespace curve
