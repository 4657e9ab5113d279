#pragma once
// Fixture of the automatic-construction tests: the engine-link fixture (a stand-in main window,
// a copy of the engine program, the private exchange folder, recorded message boxes) with
// circles and lines of the document at hand.
#include "../engine/EngineTest.h"

#include "core/AppSettings.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineReport.h"

class AutoConstructTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::CurrentWorkPlane = QStringLiteral("XY");
        core::MacroAbortFlag = false;
        core::MacroRunningFlag = false;
        core::MacroRecordingFlag = false;
        engine::ClearLastFailure();
        core::AppSettings = core::AppSettingsRecord{};
    }
    void TearDown() override
    {
        core::CurrentWorkPlane = QStringLiteral("XY");
        core::MacroAbortFlag = core::MacroRunningFlag = core::MacroRecordingFlag = false;
        EngineTest::TearDown();
    }

    // A circle element with its centre given in the two coordinates of the work plane.
    void addCircleElement(const QString& name, double p, double q, double diameter, const QString& plane = "XY")
    {
        plotwerk::Point c;
        const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
        c.*ax->p = p;
        c.*ax->q = q;
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CIR"));
        d.SetDoubleProp(QStringLiteral("X"), c.x);
        d.SetDoubleProp(QStringLiteral("Y"), c.y);
        d.SetDoubleProp(QStringLiteral("Z"), c.z);
        d.SetDoubleProp(QStringLiteral("A"), diameter);
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SavePseq(name);
    }
    void clearDocument()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
    }
    // The engine program is gone: every run fails.
    void breakEngine() { ASSERT_TRUE(QFile::remove(core::ProgramFolder + QStringLiteral("curve"))); }

    struct StoredLine {
        bool found = false;
        double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0;
    };
    StoredLine storedLine(const QString& name)
    {
        StoredLine l;
        if (!d.LoadPseqName(name) || d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("LIN"))
            return l;
        l.found = true;
        l.x = d.GetDoubleProp(QStringLiteral("X"));
        l.y = d.GetDoubleProp(QStringLiteral("Y"));
        l.z = d.GetDoubleProp(QStringLiteral("Z"));
        l.u = d.GetDoubleProp(QStringLiteral("U"));
        l.v = d.GetDoubleProp(QStringLiteral("V"));
        l.w = d.GetDoubleProp(QStringLiteral("W"));
        return l;
    }
};
