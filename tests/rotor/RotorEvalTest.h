#pragma once
// Fixture of the rotor evaluation tests: the real engine program (EngineTest), a rotor of four
// lobes whose gap is the arc of radius 12 about (37, 0) between the radii 25 and 40 (points
// from (38.18, -11.94) through (25, 0) to (38.18, 11.94), material on their left, normals out
// of the material towards (37, 0)), its probe configuration (one tip of diameter 2) and
// generated scans whose deviations are known from the construction.
#include "../engine/EngineTest.h"

#include "core/AppSettings.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "rotor/clsSCRCOMP.h"

#include <QDir>

#include <cmath>
#include <functional>

class RotorEvalTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::AppSettings = core::AppSettingsRecord::Defaults();
        QDir().mkpath(rotorFolder());
        QDir().mkpath(core::ProgramFolder + QStringLiteral("ProbeConfigurations"));
        clsPRBCFG probe;
        probe.AddTip(QStringLiteral("T1"), 0, 0, 0, 0, 0, -1, 2, 0, 0, QStringLiteral("MT5"));
        ASSERT_TRUE(probe.Save(core::ProgramFolder + QStringLiteral("ProbeConfigurations/tip2.prbcfg")));
    }

    QString rotorFolder() const { return userDataDir() + QStringLiteral("SCRCOMP/"); }

    static constexpr double kGapCx = 37, kGapR = 12;
    // Arc parameter of point i (1..n) about (37, 0): from 2 pi - t0 down to t0, r = 40 at both.
    static double gapParameter(int i, int n)
    {
        const double t0 = std::acos(87.0 / 888.0);
        return 2 * M_PI - t0 - (2 * M_PI - 2 * t0) * (i - 1) / (n - 1);
    }
    // The nominal point i of the gap turned by `turnDeg` and moved `out` along its normal.
    static void gapPoint(int i, int n, double out, double turnDeg, double& x, double& y, double& u, double& v)
    {
        const double t = gapParameter(i, n);
        const double px = kGapCx + kGapR * std::cos(t), py = kGapR * std::sin(t);
        u = -std::cos(t);
        v = -std::sin(t);
        const double qx = px + out * u, qy = py + out * v;
        const double a = turnDeg * M_PI / 180, c = std::cos(a), s = std::sin(a);
        x = c * qx - s * qy;
        y = s * qx + c * qy;
        const double nu = c * u - s * v, nv = s * u + c * v;
        u = nu;
        v = nv;
    }

    rotor::clsSCRCOMP gapRotor(int n = 101)
    {
        rotor::clsSCRCOMP r;
        r.ID = "ROT4";
        r.LeadsNumber = 4;
        r.Lead = 200;
        r.LeadIsLeft = 1;
        r.Length = 300;
        r.DiscardAreaLead = 5;
        r.ProbeCFG = "tip2.prbcfg";
        r.ProfilesToMeasure = "1";
        r.MeaProfile = 1;
        r.MeaLead = 1;
        r.MeaPitch = 1;
        r.Cen1 = 1;
        r.Cen2 = n;
        r.AmpProf = 500;
        r.AmpHelixForm = 1000;
        r.AmpPitch = 1000;
        r.UpTol = 0.02;
        r.LowTol = -0.02;
        r.DExt = 80;
        r.ProfileRefIsMeasured = 0;
        for (int i = 1; i <= n; ++i) {
            double x, y, u, v;
            gapPoint(i, n, 0, 0, x, y, u, v);
            r.AddPoint(x, y, 0, u, v, 0, 0, 0, 0);
        }
        return r;
    }
    void saveRotor(const rotor::clsSCRCOMP& r)
    {
        std::string error;
        ASSERT_TRUE(r.SaveSCRCOMP((rotorFolder() + QString::fromStdString(r.ID)).toStdString(), &error)) << error;
    }

    // A profile scan: the gap moved `out` along the normals and turned `turnDeg`, at z = 0.
    void addGapScan(const QString& name, double out, double turnDeg, int n = 101)
    {
        addCurve(name, n, [&](int k, double& x, double& y, double& z) {
            double u, v;
            gapPoint(k + 1, n, out, turnDeg, x, y, u, v);
            z = 0;
        });
    }

    // A flank scan along the helix through nominal point `through` of the gap: z from 5 to
    // 295, the point turned by the angle phi with z = lead / 360 x phi + ripple(phi) (phi in
    // degrees, turning counter-clockwise for `ccw`).
    void addHelixScan(const QString& name, int through, double lead, bool ccw,
                      const std::function<double(double)>& ripple = {})
    {
        double px, py, u, v;
        gapPoint(through, 101, 0, 0, px, py, u, v);
        const int count = 291;
        const double phi0 = 5 / lead * 360, phi1 = 295 / lead * 360;
        addCurve(name, count, [&](int k, double& x, double& y, double& z) {
            const double phi = phi0 + (phi1 - phi0) * k / (count - 1);
            z = lead / 360 * phi + (ripple ? ripple(phi) : 0);
            const double a = (ccw ? 1 : -1) * phi * M_PI / 180;
            x = std::cos(a) * px - std::sin(a) * py;
            y = std::sin(a) * px + std::cos(a) * py;
        });
    }
};
