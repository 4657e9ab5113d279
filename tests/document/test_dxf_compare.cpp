// A circle drawn in a drawing (DXF) as the nominal of a measured circle: the comparison that
// takes closed or open from the imported curve sees no seam, against the real engine.
#include "../engine/EngineTest.h"
#include "core/AppSettings.h"
#include "document/DxfReader.h"
#include "engine/frmACNO.h"

#include <algorithm>
#include <cmath>

using DxfCompareTest = EngineTest;

TEST_F(DxfCompareTest, AClosedDrawnCircleComparedWithANoisyMeasuredCircleHasNoSeam)
{
    core::AppSettings = core::AppSettingsRecord::Defaults();
    ASSERT_TRUE(document::LoadDXF(writeFile("circle.dxf", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n"
                                                          "30\n0\n40\n25\n0\nENDSEC\n0\nEOF\n"))
                    .ok);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("DXF_CIR_1")));
    const bool closed = d.GetBoolProp(QStringLiteral("Closed"));
    EXPECT_TRUE(closed);

    // 0.01 of radial noise from a fixed sequence, the points starting away from the drawn seam.
    unsigned state = 12345;
    constexpr int kPoints = 400;
    addCurve(QStringLiteral("MEA"), kPoints, [&state](int k, double& x, double& y, double&) {
        state = state * 1103515245u + 12345u;
        const double noise = 0.01 * (static_cast<double>((state >> 8) % 20001) / 10000.0 - 1.0);
        const double a = 2 * M_PI * (k + 0.37) / kPoints, r = 25 + noise;
        x = r * std::cos(a);
        y = r * std::sin(a);
    }, true);

    // As the comparison dialog proposes: closed or open as the nominal is; at the nominal's
    // points, then at the measured ones.
    for (int place : {1, 2}) {
        ASSERT_TRUE(frmACNO::Comp2D(QStringLiteral("DXF_CIR_1"), QStringLiteral("MEA"), QStringLiteral("RES"),
                                    closed ? 1 : 0, 1, 1, place, 1, 0))
            << place;
        double lo = 1e9, hi = -1e9;
        for (const plotwerk::Point& p : points(QStringLiteral("RES"))) {
            lo = std::min(lo, p.d);
            hi = std::max(hi, p.d);
        }
        // The noise's range of 0.02, give or take what the engine's interpolation between
        // noisy points adds; a seam would show millimetres.
        EXPECT_LE(hi - lo, 0.03) << place;
        EXPECT_GE(hi - lo, 0.015) << place;
        EXPECT_LT(std::max(std::fabs(lo), std::fabs(hi)), 0.015) << place;
    }
}
