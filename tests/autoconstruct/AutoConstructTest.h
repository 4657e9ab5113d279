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
    // A six-pointed star about (cx, cy): tips at radius 20 at 0, 60, ... degrees, roots at
    // radius 14 between them, straight flanks of `perFlank` points each; fewer than 12 flanks
    // leave it open. In the plane XY at height z.
    void addStar(const QString& name, double cx, double cy, int perFlank, int flanks = 12, double z = 0)
    {
        d.InitPSeq();
        for (int corner = 0; corner < flanks; ++corner) {
            const double r0 = corner % 2 ? 14 : 20, r1 = corner % 2 ? 20 : 14;
            const double a0 = corner * M_PI / 6, a1 = (corner + 1) * M_PI / 6;
            for (int k = 0; k < perFlank; ++k) {
                const double t = double(k) / perFlank;
                const double x = (1 - t) * r0 * std::cos(a0) + t * r1 * std::cos(a1);
                const double y = (1 - t) * r0 * std::sin(a0) + t * r1 * std::sin(a1);
                d.LoadLine(cx + x, cy + y, z, 0, 0, 0, 0, 0.02, -0.02);
            }
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Closed"), flanks == 12);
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
