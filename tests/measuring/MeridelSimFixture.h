#pragma once
// A simulated measuring software in this test's process, answering the link's calls.
#include "ZolvaneTest.h"

#include "measuring/modMRD.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/sim/SimCore.h"

#include <memory>

class MeridelSimTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        modMRD::ResetLink();
    }
    void TearDown() override
    {
        modMRD::ResetLink();
        meridel::SetInProcessServer(nullptr);
        ZolvaneTest::TearDown();
    }
    // A new program of the given command types, made the active one.
    meridel::sim::SimProgram& simProgramOfTypes(std::vector<int> types)
    {
        sim->newProgramTypes = std::move(types);
        return *sim->createProgram(QString(), QString());
    }
    // Type and name of each command, for comparing whole programs.
    static QStringList simProgramShape(const meridel::sim::SimProgram& p)
    {
        QStringList out;
        for (const auto& c : p.commands) {
            QStringList fields;
            for (const auto& [key, f] : c->fields)
                fields << QStringLiteral("%1/%2=%3").arg(key.first).arg(key.second).arg(c->text(key.first, key.second));
            out << QStringLiteral("%1 %2 %3").arg(c->type).arg(c->name(), fields.join(QLatin1Char(',')));
        }
        return out;
    }

    std::shared_ptr<meridel::sim::SimCore> sim;
};
