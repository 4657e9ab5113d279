#pragma once
// Fixture of the feature import, export, measurement and call-back tests: the engine fixture's
// stand-in main window and engine program, with a simulated measuring software in this process
// holding one open part program.
#include "../engine/EngineTest.h"

#include "core/AppSettings.h"
#include "measuring/modMRD.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/sim/SimCore.h"

#include <memory>

class MeasuringLinkTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::AppSettings = core::AppSettingsRecord{};
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        modMRD::ResetLink();
        sim->newProgramTypes = {1, 19};
        program = sim->createProgram(QString(), QString());
    }
    void TearDown() override
    {
        modMRD::ResetLink();
        meridel::SetInProcessServer(nullptr);
        core::AppSettings = core::AppSettingsRecord{};
        EngineTest::TearDown();
    }

    // A curve of the given points (x, y, z, i, j, k), visible, tolerances 0.
    void addLinkCurve(const QString& name, const std::vector<std::array<double, 6>>& pts, bool closed = false)
    {
        d.InitPSeq();
        for (const auto& p : pts)
            d.LoadLine(p[0], p[1], p[2], p[3], p[4], p[5], 0, 0, 0);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetBoolProp(QStringLiteral("Closed"), closed);
        d.SavePseq(name);
    }
    // A circle about the origin in the XY plane with outward normals, point k at 360 k / n degrees.
    void addLinkCircle(const QString& name, int n, double r)
    {
        std::vector<std::array<double, 6>> pts;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * M_PI * k / n;
            pts.push_back({r * std::cos(a), r * std::sin(a), 0, std::cos(a), std::sin(a), 0});
        }
        addLinkCurve(name, pts, true);
    }
    // Type and name of every command of the program.
    QStringList programShape() const
    {
        QStringList out;
        for (const auto& c : program->commands)
            out << QStringLiteral("%1 %2").arg(c->type).arg(c->name());
        return out;
    }
    // The commands of a type, in program order.
    std::vector<std::shared_ptr<meridel::sim::SimCommand>> commandsOfType(int type) const
    {
        std::vector<std::shared_ptr<meridel::sim::SimCommand>> out;
        for (const auto& c : program->commands)
            if (c->type == type)
                out.push_back(c);
        return out;
    }
    void setModel(double delta, double dx = 0, double dy = 0, double dz = 0)
    {
        meridel::sim::SimModel m;
        m.delta = delta;
        m.dx = dx;
        m.dy = dy;
        m.dz = dz;
        sim->part().setModel(m);
    }

    std::shared_ptr<meridel::sim::SimCore> sim;
    std::shared_ptr<meridel::sim::SimProgram> program;
};
