#pragma once
// Fixture of the generation and transform tests: a stand-in main window whose drawing is the
// document, message boxes answered and kept by a recorder, the program values and settings
// back at their start, and small builders of elements.
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <vector>

class GenerateTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::AppSettings = core::AppSettingsRecord::Defaults();
        engine::ClearLastFailure();
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    void record()
    {
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
    }
    QStringList recorded() const { return main.recordedLines(); }
    // The recording saved as `fileName` in the work folder and read back into `loaded`.
    bool savedAndLoaded(const QString& fileName, clsMacro& loaded)
    {
        const QString file = workDir() + QLatin1Char('/') + fileName;
        return main.macro->SaveToFile(file) && loaded.LoadFromFile(file);
    }
    // Recording is over and a macro plays, its window hidden.
    static void startPlaying()
    {
        core::MacroRecordingFlag = false;
        core::MacroRunningFlag = true;
        core::AppSettings.MacroRunIsVisible = 0;
    }

    // A curve of rows (x, y, z, u, v, w, d, ut, lt).
    void addRows(const QString& name, const std::vector<plotwerk::Point>& rows, bool visible = true)
    {
        d.InitPSeq();
        for (const plotwerk::Point& p : rows)
            d.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), visible);
        d.SavePseq(name);
    }
    // An element without rows: type and X, Y, Z, U, V, W (and A).
    void addElement(const QString& name, const QString& type, double x, double y, double z, double u = 0, double v = 0,
                    double w = 0, double a = 0)
    {
        d.InitPSeq();
        const char* props[] = {"X", "Y", "Z", "U", "V", "W", "A"};
        const double values[] = {x, y, z, u, v, w, a};
        for (int k = 0; k < 7; ++k)
            d.SetDoubleProp(QLatin1String(props[k]), values[k]);
        d.SetStringProp(QStringLiteral("EleType"), type);
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SavePseq(name);
    }
    std::vector<plotwerk::Point> points(const QString& name)
    {
        if (!d.LoadPseqName(name))
            return {};
        return d.GetPSeq()->points();
    }
    double prop(const QString& name, const char* p)
    {
        d.LoadPseqName(name);
        return d.GetDoubleProp(QLatin1String(p));
    }
    QStringList names() { return main.elementNames(); }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    platform::MsgBoxRecorder boxes;
};
