#pragma once
// The fixture of the document tests: a main window stand-in, a document host stand-in, fresh
// program values and an empty recent-files list.
#include "../core/MainWindowStub.h"
#include "DocumentHostStub.h"
#include "ZolvaneTest.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "document/RecentFiles.h"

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
