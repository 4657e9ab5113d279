// The best-fit element read back whatever the rotation, the tolerance-band fit, the reverse fit
// and the readers of the last movement.
#include "EngineTest.h"

#include "engine/BestFitElement.h"
#include "engine/EngineCall.h"
#include "engine/frmBFIT2D.h"
#include "engine/modCurveIFC_parameters.h"

namespace {

class BestFitTransformTest : public EngineTest {
protected:
    // An open curve with a tolerance band of +-0.1 on every point.
    void addBanded(const QString& name, double dx)
    {
        addCurve(name, 80, [dx](int k, double& x, double& y, double&) {
            x = 0.25 * k + dx;
            y = std::sin(0.1 * k) * 4;
        });
        d.LoadPseqName(name);
        for (auto& p : d.GetPSeq()->points()) {
            p.UT = 0.1;
            p.LT = -0.1;
        }
    }
};

TEST_F(BestFitTransformTest, TheRecordedRotationComesBackInEveryQuadrant)
{
    for (const char* plane : {"XY", "YZ", "ZX"}) {
        for (double angle : {0.0, 35.0, 120.0, 179.0, -100.0, -30.0}) {
            ASSERT_TRUE(engine::WriteBestFitElement(d, QStringLiteral("R_BF"), QStringLiteral("R"), QLatin1String(plane),
                                                    engine::BestFitMove{0.5, -2, angle}));
            engine::BestFitMove back;
            ASSERT_TRUE(engine::ReadBestFitElement(d, QStringLiteral("R_BF"), QLatin1String(plane), back));
            EXPECT_NEAR(back.A, 0.5, 1e-12);
            EXPECT_NEAR(back.B, -2, 1e-12);
            EXPECT_NEAR(back.C, angle, 1e-9) << plane;
        }
    }
    // In "ZX" the shift goes to Z and X, the direction to W and U.
    d.LoadPseqName(QStringLiteral("R_BF"));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Z")), 0.5);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), -2);
    EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("W")), std::cos(-30 * M_PI / 180), 1e-9);
    EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("U")), std::sin(-30 * M_PI / 180), 1e-9);

    // Moving by it: shift first, then the turn about the origin.
    addCurve(QStringLiteral("P"), 1, [](int, double& x, double&, double&) { x = 1; });
    ASSERT_TRUE(engine::MoveByBestFit(d, QStringLiteral("P"), QStringLiteral("XY"), engine::BestFitMove{1, 0, 120}));
    const auto p = points(QStringLiteral("P"));
    EXPECT_NEAR(p[0].x, 2 * std::cos(120 * M_PI / 180), 1e-6);
    EXPECT_NEAR(p[0].y, 2 * std::sin(120 * M_PI / 180), 1e-6);
}

TEST_F(BestFitTransformTest, ToleranceBandFitWithMovementsHeldLeavesTheCopyInPlace)
{
    addBanded(QStringLiteral("NOM"), 0);
    addBanded(QStringLiteral("MEA"), 0);
    addCurve(QStringLiteral("$Upper"), 2, [](int k, double& x, double&, double&) { x = k; });
    ASSERT_TRUE(frmBFIT2D::BestFitTB(QStringLiteral("RES"), QStringLiteral("NOM"), QStringLiteral("MEA"), 0, 0, 0, 0));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("NOM"), QStringLiteral("MEA"), QStringLiteral("$Upper"),
                                    QStringLiteral("RES_BF"), QStringLiteral("RES")}))
        << "the band's edges were temporary; the user's element of that name stays";
    EXPECT_EQ(points(QStringLiteral("$Upper")).size(), 2u);
    engine::BestFitMove move;
    ASSERT_TRUE(engine::ReadBestFitElement(d, QStringLiteral("RES_BF"), QStringLiteral("XY"), move));
    EXPECT_EQ(move.A, 0);
    EXPECT_EQ(move.B, 0);
    EXPECT_EQ(move.C, 0);
    const auto res = points(QStringLiteral("RES"));
    const auto mea = points(QStringLiteral("MEA"));
    ASSERT_EQ(res.size(), mea.size());
    EXPECT_NEAR(res[40].x, mea[40].x, 1e-9);
    EXPECT_EQ(main.active, QStringLiteral("RES"));
    EXPECT_TRUE(boxes.shown().isEmpty()) << "the band fit shows no movement";
}

TEST_F(BestFitTransformTest, ToleranceBandFitFindsTheShiftOfBothEdges)
{
    addBanded(QStringLiteral("NOM"), 0.3);
    addBanded(QStringLiteral("MEA"), 0);
    ASSERT_TRUE(frmBFIT2D::BestFitTB(QStringLiteral("RES"), QStringLiteral("NOM"), QStringLiteral("MEA"), 0, 1, 0, 0));
    engine::BestFitMove move;
    ASSERT_TRUE(engine::ReadBestFitElement(d, QStringLiteral("RES_BF"), QStringLiteral("XY"), move));
    EXPECT_NEAR(move.A, 0.3, 0.05);
    EXPECT_NEAR(points(QStringLiteral("RES"))[10].x, points(QStringLiteral("MEA"))[10].x + move.A, 1e-9);
}

TEST_F(BestFitTransformTest, ReverseFitAndTheMovementOfTheFitsOwnResult)
{
    addBanded(QStringLiteral("NOM"), 0);
    addBanded(QStringLiteral("MEA"), 0.1);
    core::MacroRunningFlag = true;
    engine::ResultFile fitResult;
    ASSERT_TRUE(frmBFIT2D::BestFit(QStringLiteral("RES"), QStringLiteral("NOM"), QStringLiteral("MEA"), 0, 1, 0, 0, 1,
                                   nullptr, &fitResult));
    ASSERT_TRUE(d.HasPseqName(QStringLiteral("RES_BF")));

    // A later run of another function leaves its own result file behind: the readers take the
    // fit's result, and find no movement in the line fit's "LINE$FIT".
    const engine::EngineResult lineFit =
        engine::CallEngine(modCurveIFC::CurveLineFit(QStringLiteral("XY"), true), {QStringLiteral("MEA")});
    ASSERT_TRUE(lineFit.ok) << lineFit.error.toStdString();
    ASSERT_EQ(lineFit.result.blocks.size(), 2u);
    double a = 7, b = 7, c = 7;
    EXPECT_FALSE(frmBFIT2D::GetBFData(lineFit.result, a, b, c));
    EXPECT_EQ(a, 7);
    EXPECT_FALSE(frmBFIT2D::ShowBFData(QStringLiteral("X"), lineFit.result));
    EXPECT_FALSE(frmBFIT2D::ShowBFData1(QStringLiteral("X"), lineFit.result));
    EXPECT_FALSE(d.HasPseqName(QStringLiteral("X_BF")));
    engine::BestFitMove none;
    EXPECT_FALSE(engine::BestFitOf(lineFit.result, none));

    useLocale(QStringLiteral("de_DE"));
    ASSERT_TRUE(frmBFIT2D::GetBFData(fitResult, a, b, c));
    EXPECT_NEAR(a, -0.1, 1e-4);
    EXPECT_EQ(b, 0);
    ASSERT_TRUE(frmBFIT2D::ShowBFData1(QStringLiteral("REV"), fitResult));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("REV_BF")));
    EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("X")), 0.1, 1e-4);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("U")), 1);

    // The other way round: NOM moved onto MEA, and a copy of MEA moved by that movement.
    ASSERT_TRUE(frmBFIT2D::BestFit1(QStringLiteral("R1"), QStringLiteral("NOM"), QStringLiteral("MEA"), 0, 1, 0, 0, 1));
    EXPECT_NEAR(points(QStringLiteral("R1"))[5].x, points(QStringLiteral("MEA"))[5].x + 0.1, 1e-4);
    d.LoadPseqName(QStringLiteral("R1"));
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ShowDev")));
    EXPECT_EQ(main.active, QStringLiteral("R1"));
}

} // namespace
