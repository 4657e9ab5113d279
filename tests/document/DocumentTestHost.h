#pragma once
// A stand-in for the main window's document services, registered for the lifetime of the
// object, and the fixture of the document tests: a main window stand-in, this host, fresh
// program values and an empty recent-files list.
#include "../core/MainWindowStub.h"
#include "ZolvaneTest.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "document/DocumentHost.h"
#include "document/RecentFiles.h"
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
    void ShowDocumentCaption(const QString& path) override { captions << path; }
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

class DocumentTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::PartData = core::PartDataTexts();
        core::DocumentDate.clear();
        core::DocumentTime.clear();
        document::recentFiles().Clear();
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    plotwerk::Draw2D& store() { return main.draw; }
    // A curve of n points (i, 2i, ...) with the given name.
    void addCurve(const QString& name, int n)
    {
        store().InitPSeq();
        for (int i = 1; i <= n; ++i)
            store().LoadLine(i, 2.0 * i, 0.5, 0, 1, 0, 0.001 * i, 0.02, -0.02);
        store().SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        store().SetBoolProp(QStringLiteral("Visible"), true);
        store().SavePseq(name);
    }
    QStringList names()
    {
        QStringList out;
        for (int i = 1; i <= store().CountPSeq(); ++i) {
            store().LoadPseq(i);
            out << store().GetPSeqName();
        }
        return out;
    }

    MainWindowStub main;
    DocumentHostStub host;
};
