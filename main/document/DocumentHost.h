#pragma once
// What the document file, the document commands and the imports reach of the main window
// beyond core::MainWindowLink: the view state of the main drawing, the saved views, the
// document path, the recent-files menu and the few controls they set. The main window
// implements it and registers itself at start-up; tests register a stand-in.
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

namespace document {

class ViewStore;

class DocumentHost {
public:
    virtual ~DocumentHost();

    // ScaleFac, DMovX, DMovY: zoom factor and offsets of the main drawing.
    virtual double& ScaleFac() = 0;
    virtual double& DMovX() = 0;
    virtual double& DMovY() = 0;
    // Views: the saved views of the document.
    virtual ViewStore& Views() = 0;
    // SavedFName: the path Save writes to without asking; empty for a new document.
    virtual QString& SavedFName() = 0;

    // Ticks the work-plane menu entry and presses the toolbar button of the plane ("XY", "YZ",
    // "ZX"), releasing the other two.
    virtual void ShowWorkPlane(const QString& plane) = 0;
    // The caption again: the start-up caption, followed by " - " and SavedFName when it is not
    // empty. The title names the file Save writes, never merely the file last read.
    virtual void ShowDocumentCaption() = 0;
    // Empties the element tree and leaves no element current (ActiveName empty, the panels
    // cleared): a later Delete or Rename names no element of the former document.
    virtual void ClearElementPanels() = 0;
    // Text of the first panel of the status bar.
    virtual void ShowStatus(const QString& text) = 0;
    // The entries of the recent-files menu, the most recent first.
    virtual void ShowRecentFiles(const QStringList& paths) = 0;
    // Chooses the work plane from the extents of the store's current element, records its
    // "WorkPlane" block while recording and redraws fitted to the view; nothing when the
    // current element has no points.
    virtual void AutoWorkPlane() = 0;
    // Owner of the document dialogs; nullptr for none.
    virtual QWidget* DialogOwner() = 0;

    // The document's fingerprint when it last equalled its file, and whether it is tracked
    // (DocumentState.h): a host that never marks its document clean is never asked about.
    quint64 CleanFingerprint = 0;
    bool Tracking = false;
    // The document was just marked as equal to its file: the caption drops its change mark.
    virtual void ShowChangedMark() {}
};

// The registered host; nullptr before start-up.
DocumentHost* documentHost();
void setDocumentHost(DocumentHost* host);

} // namespace document
