#pragma once
// Fixture of the part-program tests: the rotor evaluation fixture's gap rotor and main window,
// a simulated measuring software in this process, and star probes of 3 and 4 tips (tip k of n
// offset at k x 360 / n degrees, so it serves the opposite directions; diameter 2).
#include "RotorEvalTest.h"

#include "measuring/modMRD.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/sim/SimCore.h"

#include <memory>

class RotorProgramTest : public RotorEvalTest {
protected:
    void SetUp() override
    {
        RotorEvalTest::SetUp();
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        modMRD::ResetLink();
        sim->newProgramTypes = {1, 19, 60};
        saveStarProbe(QStringLiteral("star3.prbcfg"), 3, 2);
        saveStarProbe(QStringLiteral("star4.prbcfg"), 4, 2);
    }
    // Tip k of n offset at k x 360 / n degrees, all of diameter d.
    static void saveStarProbe(const QString& file, int n, double d)
    {
        clsPRBCFG star;
        for (int k = 0; k < n; ++k)
            star.AddTip(QStringLiteral("TIP%1").arg(k + 1), 50 * std::cos(2 * M_PI * k / n),
                        50 * std::sin(2 * M_PI * k / n), 0, 0, 0, -1, d, 0, 0, QStringLiteral("MT5"));
        ASSERT_TRUE(star.Save(core::ProgramFolder + QStringLiteral("ProbeConfigurations/") + file));
    }
    void TearDown() override
    {
        modMRD::ResetLink();
        meridel::SetInProcessServer(nullptr);
        RotorEvalTest::TearDown();
    }

    // The gap rotor of `n` points with every block on, a 4-tip probe and a clearance of 5:
    // every move of the program lies at radius 45.
    rotor::clsSCRCOMP programRotor(int n = 41)
    {
        rotor::clsSCRCOMP r = gapRotor(n);
        r.ProbeCFG = "star4.prbcfg";
        r.Clearance = 5;
        r.ClearanceZ = 100;
        r.MeaAlign = 1;
        r.AlignMode = 0;
        r.UpperDia = 60;
        r.UpperDiaZ = 10;
        r.LowerDia = 60;
        r.LowerDiaZ = -310;
        r.ProfilesToMeasure = "2";
        r.MeaModeProfile = 1;
        r.MeaModeLead = 1;
        r.DensLead = 0.05;
        r.DensProfile = 1;
        r.CenLead1 = 8;
        r.CenLead2 = n - 7;
        return r;
    }

    std::shared_ptr<meridel::sim::SimCore> sim;
};
