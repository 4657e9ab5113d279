#pragma once
// Fixture of the derived-construction tests: a stand-in main window whose drawing is the
// document, message boxes answered and kept by a recorder, the macro flags cleared, and
// helpers that put points, lines, circles and curves into the document and read them back.
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <array>
#include <initializer_list>

class DerivedTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::AppSettings = core::AppSettingsRecord{};
        core::CurrentWorkPlane = QStringLiteral("XY");
        core::MacroAbortFlag = core::MacroRunningFlag = core::MacroRecordingFlag = false;
        engine::ClearLastFailure();
    }
    void TearDown() override
    {
        core::CurrentWorkPlane = QStringLiteral("XY");
        core::MacroAbortFlag = core::MacroRunningFlag = core::MacroRecordingFlag = false;
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    // An element without rows whose X, Y, Z and U, V, W (and the diameter A) are given.
    void addGeometry(const QString& name, const QString& type, std::array<double, 3> at,
                     std::array<double, 3> dir = {0, 0, 0}, double diameter = 0)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), type);
        const char* keys[] = {"X", "Y", "Z", "U", "V", "W"};
        for (int k = 0; k < 3; ++k) {
            d.SetDoubleProp(QString::fromLatin1(keys[k]), at[static_cast<size_t>(k)]);
            d.SetDoubleProp(QString::fromLatin1(keys[k + 3]), dir[static_cast<size_t>(k)]);
        }
        d.SetDoubleProp(QStringLiteral("A"), diameter);
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SavePseq(name);
    }
    void addPnt(const QString& name, std::array<double, 3> at) { addGeometry(name, QStringLiteral("PNT"), at); }
    void addLin(const QString& name, std::array<double, 3> at, std::array<double, 3> dir)
    {
        addGeometry(name, QStringLiteral("LIN"), at, dir);
    }
    void addCir(const QString& name, std::array<double, 3> centre, double diameter)
    {
        addGeometry(name, QStringLiteral("CIR"), centre, {0, 0, 1}, diameter);
    }
    // A visible curve of the given points (vectors (0, 0, 1)).
    void addCrv(const QString& name, std::initializer_list<std::array<double, 3>> pts)
    {
        d.InitPSeq();
        for (const auto& p : pts)
            d.LoadLine(p[0], p[1], p[2], 0, 0, 1, 0, 0.02, -0.02);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SavePseq(name);
    }

    struct Stored {
        bool found = false;
        QString type;
        double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0;
    };
    Stored stored(const QString& name)
    {
        Stored s;
        if (!d.LoadPseqName(name))
            return s;
        s.found = true;
        s.type = d.GetStringProp(QStringLiteral("EleType"));
        s.x = d.GetDoubleProp(QStringLiteral("X"));
        s.y = d.GetDoubleProp(QStringLiteral("Y"));
        s.z = d.GetDoubleProp(QStringLiteral("Z"));
        s.u = d.GetDoubleProp(QStringLiteral("U"));
        s.v = d.GetDoubleProp(QStringLiteral("V"));
        s.w = d.GetDoubleProp(QStringLiteral("W"));
        return s;
    }
    QStringList names() { return main.elementNames(); }
    // Position and direction of a stored element, each within `tol`.
    static void expectGeometry(const Stored& s, const std::array<double, 3>& at, const std::array<double, 3>& dir,
                               double tol, const char* what)
    {
        const double got[] = {s.x, s.y, s.z, s.u, s.v, s.w};
        const double want[] = {at[0], at[1], at[2], dir[0], dir[1], dir[2]};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(got[k], want[k], tol) << what << ", value " << k;
    }
    // The next pick on the main drawing answers this position of the "XY" plane.
    void queuePick(double x, double y)
    {
        core::PickResult pick;
        pick.picked = true;
        pick.x = pick.planeX = x;
        pick.y = pick.planeY = y;
        main.picker.positions << pick;
    }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    platform::MsgBoxRecorder boxes;
};

// Position and direction of a stored element against expected values.
#define EXPECT_POSITION(s, ex, ey, ez)                                                                                \
    do {                                                                                                               \
        EXPECT_NEAR((s).x, (ex), 1e-9);                                                                                \
        EXPECT_NEAR((s).y, (ey), 1e-9);                                                                                \
        EXPECT_NEAR((s).z, (ez), 1e-9);                                                                                \
    } while (0)
#define EXPECT_DIRECTION(s, eu, ev, ew)                                                                               \
    do {                                                                                                               \
        EXPECT_NEAR((s).u, (eu), 1e-7);                                                                                \
        EXPECT_NEAR((s).v, (ev), 1e-7);                                                                                \
        EXPECT_NEAR((s).w, (ew), 1e-7);                                                                                \
    } while (0)
