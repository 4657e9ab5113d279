#pragma once
// A stand-in for the main window's document services, registered for the lifetime of the
// object.
#include "document/DocumentHost.h"
#include "document/ViewStore.h"

#include <QStringList>

class DocumentHostStub : public document::DocumentHost {
public:
    DocumentHostStub() { document::setDocumentHost(this); }
    ~DocumentHostStub() override { document::setDocumentHost(nullptr); }
    double& ScaleFac() override { return scale; }
    double& DMovX() override { return movX; }
    double& DMovY() override { return movY; }
    document::ViewStore& Views() override { return views; }
    QString& SavedFName() override { return savedFName; }
    void ShowWorkPlane(const QString& plane) override { planesShown << plane; }
    void ShowDocumentCaption() override { captions << savedFName; }
    void ClearElementPanels() override { ++panelsCleared; }
    void ShowStatus(const QString& text) override { statuses << text; }
    void ShowRecentFiles(const QStringList& paths) override { recentShown = paths; }
    void AutoWorkPlane() override { ++autoWorkPlanes; }
    QWidget* DialogOwner() override { return nullptr; }

    double scale = 1, movX = 0, movY = 0;
    document::MemoryViewStore views;
    QString savedFName;
    QStringList planesShown, captions, statuses, recentShown;
    int panelsCleared = 0, autoWorkPlanes = 0;
};
