#pragma once
// The viewer's frame window: the view of the document, its menus and a status bar.
#include <QMainWindow>
#include <QPrinter>

class QAction;
class QLabel;
class QMenu;

namespace curve {

class CcurveDoc;
class CcurveView;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    CcurveDoc* document() const { return doc_; }
    CcurveView* view() const { return view_; }

    // The document has no file form: saving writes an empty file, opening reads nothing.
    bool saveDocument(const QString& path);

    QMenu* mnuFile;
    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
    QAction* mnuFilePrint;
    QAction* mnuFilePrintPreview;
    QAction* mnuFilePrintSetup;
    QAction* mnuFileExit;
    QMenu* mnuEdit;
    QAction* mnuEditUndo;
    QAction* mnuEditCut;
    QAction* mnuEditCopy;
    QAction* mnuEditPaste;
    QMenu* mnuView;
    QAction* mnuViewStatusBar;
    QMenu* mnuHelp;
    QAction* mnuHelpAbout;
    QLabel* lblCap;
    QLabel* lblNum;
    QLabel* lblScrl;

signals:
    // The window was closed; the viewer of a batch run ends with it.
    void closed();

public slots:
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnAppAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStatusBar();
    void setDocumentPath(const QString& path);

    CcurveDoc* doc_;
    CcurveView* view_;
    QPrinter printer_;
    QString path_;
};

} // namespace curve
