// The common tangents of two circles against hand-computed lines and against the tangency
// itself (each centre at its radius from each line, on the expected side).
#include "AutoConstructTest.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "autoconstruct/TangentGeometry.h"
#include "autoconstruct/TangentLinesWorker.h"
#include "drawcontrol/PlaneAxes.h"

#include <optional>

namespace {

struct TanCircleSpec {
    double p, q, d;
};
struct TanLineSpec {
    double p, q, a, b;
};

class TangentLinesTest : public AutoConstructTest {
protected:
    // Signed distance of a point from a stored line in the plane (positive: left of its direction).
    double signedDistance(const StoredLine& l, const plotwerk::PlaneAxes& ax, double p, double q)
    {
        plotwerk::Point pos, dir;
        pos.x = l.x, pos.y = l.y, pos.z = l.z;
        dir.U = l.u, dir.V = l.v, dir.w = l.w;
        const double a = dir.*ax.m, b = dir.*ax.n;
        return a * (q - pos.*ax.q) - b * (p - pos.*ax.p);
    }
};

TEST(TangentGeometry, HalfAngleTakesAnOverlapWithinTheScatterAsTouching)
{
    // Touching circles measured or read a little apart, at any distance of their centres: an
    // overlap up to the scatter of the centres is touching, one beyond it not.
    for (double d : {10.0, 0.01 + 10, 1e4}) {
        double deg = -1;
        EXPECT_TRUE(autoconstruct::TangentHalfAngle(d + 1e-14 * d, d, deg)) << d;
        EXPECT_EQ(deg, 90);
        EXPECT_TRUE(autoconstruct::TangentHalfAngle(-d - 0.0019, d, deg)) << d;
        EXPECT_EQ(deg, -90);
        EXPECT_FALSE(autoconstruct::TangentHalfAngle(d + 0.003, d, deg)) << "a real overlap: no pair, " << d;
        EXPECT_TRUE(autoconstruct::TangentHalfAngle(0.2 * d, d, deg));
        EXPECT_NEAR(deg, 11.536959, 1e-6);
    }
    double deg = -1;
    EXPECT_FALSE(autoconstruct::TangentHalfAngle(0, 0, deg)) << "one centre";
}

TEST_F(TangentLinesTest, LinesOfTheWorkedExampleInEveryOrderAndPlane)
{
    // Closed forms: d = 10, sin(alpha) = 0.2, sin(beta) = 0.4; tangent points on the circle of
    // diameter 2 at the centre.
    const double c = std::sqrt(1 - 0.04), s = std::sqrt(1 - 0.16);
    const TanLineSpec expected[4] = {{-0.2, c, c, 0.2}, {-0.2, -c, c, -0.2}, {0.4, -s, s, 0.4}, {0.4, s, s, -0.4}};
    struct Row {
        const char* what;
        const char* plane;
        bool swapped;
    };
    for (const Row& r : {Row{"XY", "XY", false}, Row{"lists swapped", "XY", true}, Row{"ZX", "ZX", false},
                         Row{"YZ swapped", "YZ", true}}) {
        SCOPED_TRACE(r.what);
        clearDocument();
        core::CurrentWorkPlane = QString::fromLatin1(r.plane);
        addCircleElement("C1", 0, 0, 2, r.plane);
        addCircleElement("C2", 10, 0, 6, r.plane);
        ASSERT_TRUE(autoconstruct::TanCirCir(r.swapped ? "C2" : "C1", r.swapped ? "C1" : "C2", "T"));
        const plotwerk::PlaneAxes& ax = *plotwerk::planeAxes(core::CurrentWorkPlane);
        for (int k = 0; k < 4; ++k) {
            const StoredLine l = storedLine(QStringLiteral("T_%1").arg(k + 1));
            ASSERT_TRUE(l.found) << k + 1;
            plotwerk::Point pos, dir;
            pos.x = l.x, pos.y = l.y, pos.z = l.z;
            dir.U = l.u, dir.V = l.v, dir.w = l.w;
            EXPECT_NEAR(pos.*ax.p, expected[k].p, 1e-6) << k + 1;
            EXPECT_NEAR(pos.*ax.q, expected[k].q, 1e-6) << k + 1;
            EXPECT_NEAR(dir.*ax.m, expected[k].a, 1e-6) << k + 1;
            EXPECT_NEAR(dir.*ax.n, expected[k].b, 1e-6) << k + 1;
            EXPECT_EQ(pos.*ax.c, 0);
            EXPECT_EQ(dir.*ax.o, 0);
            // C2's centre lies 3 from every line: same side as C1's for the outer pair.
            const double s1 = signedDistance(l, ax, 0, 0), s2 = signedDistance(l, ax, 10, 0);
            EXPECT_NEAR(std::fabs(s2), 3, 1e-6);
            EXPECT_EQ(s1 * s2 > 0, k < 2) << k + 1;
        }
        EXPECT_EQ(main.active, QStringLiteral("T_4"));
    }
}

TEST_F(TangentLinesTest, EveryMadeLineTouchesBothCircles)
{
    struct Row {
        const char* what;
        TanCircleSpec c1, c2;
        bool outer, inner;
        std::optional<TanLineSpec> expected[4];
    };
    const Row rows[] = {
        {"general position", {1, 2, 3}, {-4, 7, 5}, true, true, {}},
        {"equal diameters: outer on the second, inner on the first", {0, 0, 4}, {6, 8, 4}, true, true, {}},
        {"touching from outside", {0, 0, 2}, {4, 0, 6}, true, true,
         {std::nullopt, std::nullopt, TanLineSpec{1, 0, 0, 1}, TanLineSpec{1, 0, 0, -1}}},
        {"touching from inside: outer pair meets, inner pair missing", {0, 0, 2}, {2, 0, 6}, true, false,
         {TanLineSpec{-1, 0, 0, 1}, TanLineSpec{-1, 0, 0, -1}}},
        {"overlapping: outer pair only", {0, 0, 6}, {4, 0, 6}, true, false, {}},
        {"nested: no line", {0, 0, 2}, {1, 0, 10}, false, false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearDocument();
        boxes.clear();
        addCircleElement("A", r.c1.p, r.c1.q, r.c1.d);
        addCircleElement("B", r.c2.p, r.c2.q, r.c2.d);
        EXPECT_EQ(autoconstruct::TanCirCir("A", "B", "T"), r.outer && r.inner);
        EXPECT_EQ(boxes.shown().isEmpty(), r.outer && r.inner);
        const plotwerk::PlaneAxes& ax = plotwerk::kPlaneXY;
        for (int k = 0; k < 4; ++k) {
            const StoredLine l = storedLine(QStringLiteral("T_%1").arg(k + 1));
            const bool made = k < 2 ? r.outer : r.inner;
            ASSERT_EQ(l.found, made) << k + 1;
            if (!made)
                continue;
            EXPECT_NEAR(std::hypot(l.u, l.v), 1, 1e-12);
            const double s1 = signedDistance(l, ax, r.c1.p, r.c1.q), s2 = signedDistance(l, ax, r.c2.p, r.c2.q);
            EXPECT_NEAR(std::fabs(s1), r.c1.d / 2, 1e-6) << k + 1;
            EXPECT_NEAR(std::fabs(s2), r.c2.d / 2, 1e-6) << k + 1;
            if (std::fabs(s1) > 1e-9 && std::fabs(s2) > 1e-9) {
                EXPECT_EQ(s1 * s2 > 0, k < 2) << k + 1;
            }
            // The tangent point is on the smaller circle: the first for the inner pair on a tie.
            const bool onFirst = r.c1.d < r.c2.d || (r.c1.d == r.c2.d && k >= 2);
            const TanCircleSpec& S = onFirst ? r.c1 : r.c2;
            EXPECT_NEAR(std::hypot(l.x - S.p, l.y - S.q), S.d / 2, 1e-9) << k + 1;
            if (r.expected[k]) {
                EXPECT_NEAR(l.x, r.expected[k]->p, 1e-9);
                EXPECT_NEAR(l.y, r.expected[k]->q, 1e-9);
                EXPECT_NEAR(l.u, r.expected[k]->a, 1e-9);
                EXPECT_NEAR(l.v, r.expected[k]->b, 1e-9);
            }
        }
        if (!(r.outer && r.inner)) {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_TRUE(boxes.lastPrompt().contains(r.outer ? QStringLiteral("overlap") : QStringLiteral("inside")))
                << boxes.lastPrompt().toStdString();
        }
    }
}

// Circles that touch, as measured or read: a little overlapping or apart by up to the scatter
// of their centres, turned across the whole turn and moved, written with 5 decimals. The pairs
// made are those of the exact circles in every placing, and each line touches both circles to
// within that scatter; a clear overlap makes no inner pair in any placing.
TEST_F(TangentLinesTest, TouchingCirclesInEveryPlacing)
{
    struct Row {
        const char* what;
        TanCircleSpec c1, c2;
        bool outer, inner;
    };
    const Row rows[] = {
        {"touching from outside", {0, 0, 2}, {4, 0, 6}, true, true},
        {"touching from outside, overlapping by 0.0008", {0, 0, 2}, {3.9992, 0, 6}, true, true},
        {"touching from outside, 0.0008 apart", {0, 0, 2}, {4.0008, 0, 6}, true, true},
        {"touching from inside", {0, 0, 2}, {2, 0, 6}, true, false},
        {"touching from inside, 0.0008 inside", {0, 0, 2}, {1.9992, 0, 6}, true, false},
        {"overlapping by 0.01", {0, 0, 2}, {3.99, 0, 6}, true, false},
    };
    const double turns[][3] = {{0, 0, 0}, {17, 3, -4}, {90, 0, 0}, {147, -25.5, 8}, {233.3, 1e3, 1e3}, {301, 0, 7}};
    const auto round5 = [](double v) { return std::round(v * 1e5) / 1e5; };
    for (const Row& r : rows)
        for (const auto& t : turns) {
            SCOPED_TRACE(testing::Message() << r.what << ", turned " << t[0]);
            clearDocument();
            boxes.clear();
            const double c = std::cos(t[0] * M_PI / 180), s = std::sin(t[0] * M_PI / 180);
            TanCircleSpec placed[2];
            for (int k = 0; k < 2; ++k) {
                const TanCircleSpec& e = k == 0 ? r.c1 : r.c2;
                placed[k] = {round5(c * e.p - s * e.q + t[1]), round5(s * e.p + c * e.q + t[2]), e.d};
            }
            addCircleElement("A", placed[0].p, placed[0].q, placed[0].d);
            addCircleElement("B", placed[1].p, placed[1].q, placed[1].d);
            EXPECT_EQ(autoconstruct::TanCirCir("A", "B", "T"), r.outer && r.inner);
            for (int k = 0; k < 4; ++k) {
                const StoredLine l = storedLine(QStringLiteral("T_%1").arg(k + 1));
                ASSERT_EQ(l.found, k < 2 ? r.outer : r.inner) << k + 1;
                if (!l.found)
                    continue;
                for (const TanCircleSpec& e : placed)
                    EXPECT_NEAR(std::fabs(signedDistance(l, plotwerk::kPlaneXY, e.p, e.q)), e.d / 2, 1e-3) << k + 1;
            }
        }
}

TEST_F(TangentLinesTest, LinePropertiesAndReplacedNames)
{
    core::AppSettings.DefColorLIN = 4242;
    addCircleElement("C1", 0, 0, 2);
    addCircleElement("C2", 10, 0, 6);
    addCircleElement("_2", 50, 50, 1);   // an element the empty base name's line replaces
    ASSERT_TRUE(autoconstruct::TanCirCir("C1", "C2", ""));
    EXPECT_EQ(names(), (QStringList{"C1", "C2", "_1", "_2", "_3", "_4"}));
    for (const char* n : {"_1", "_2", "_3", "_4"}) {
        ASSERT_TRUE(d.LoadPseqName(QLatin1String(n)));
        EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 4242);
        EXPECT_EQ(d.CountLines(), 0);
        EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Visible")));
        EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ShowPoints")));
        EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("D")), 0);
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 20);
    }
    EXPECT_FALSE(names().join(',').contains(QStringLiteral("$$$TAN$$$"))) << "the temporary curve is gone";
}

TEST_F(TangentLinesTest, RefusalsMakeNoLineAndSayWhy)
{
    addCircleElement("C1", 0, 0, 2);
    addCircleElement("C2", 0, 0, 6);   // concentric with C1
    addCircleElement("$$$TAN$$$", 9, 9, 1);   // a user's element of the temporary name stays
    struct Row {
        const char* what;
        const char* first;
        const char* second;
        const char* says;
    };
    for (const Row& r : {Row{"same circle twice", "C1", "C1", "same centre"},
                         Row{"concentric", "C1", "C2", "same centre"}, Row{"missing name", "C1", "NOPE", "NOPE"}}) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        EXPECT_FALSE(autoconstruct::TanCirCir(r.first, r.second, "T"));
        EXPECT_EQ(names(), (QStringList{"C1", "C2", "$$$TAN$$$"}));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains(QString::fromLatin1(r.says))) << boxes.lastPrompt().toStdString();
    }
    addCircleElement("C3", 10, 0, 6);
    breakEngine();
    core::MacroRunningFlag = true;
    boxes.clear();
    EXPECT_FALSE(autoconstruct::TanCirCir("C1", "C3", "T"));
    EXPECT_EQ(names(), (QStringList{"C1", "C2", "$$$TAN$$$", "C3"})) << "a failed run makes no line";
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box under a macro run";
    EXPECT_TRUE(core::MacroAbortFlag);
    ASSERT_TRUE(d.LoadPseqName("$$$TAN$$$"));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), 9);
}

TEST_F(TangentLinesTest, ReplayOfTheRecordedBlock)
{
    addCircleElement("C1", 0, 0, 2);
    addCircleElement("C2", 10, 0, 6);
    core::MacroRunningFlag = true;
    const std::vector<clsCommand> block = {
        clsCommand::Line("TangentCircleCircle", {"Start", "C1", "C2", "T"}),
        clsCommand::Line("  TangentCircleCircle", {"End"})};
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(block), autoconstruct::ReplayOutcome::Done);
    EXPECT_NEAR(storedLine("T_3").x, 0.4, 1e-6);
    EXPECT_EQ(main.active, QStringLiteral("T_4"));
    const std::vector<clsCommand> missing = {clsCommand::Line("TangentCircleCircle", {"Start", "C1", "C9", "U"}),
                                             clsCommand::Line("TangentCircleCircle", {"End"})};
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(missing), autoconstruct::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_FALSE(d.HasPseqName("U_1"));
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock({clsCommand::Line("Calc2D", {"Start"})}),
              autoconstruct::ReplayOutcome::NotEngineBlock);
}

TEST_F(TangentLinesTest, ReplayRefusesElementsThatAreNoCircles)
{
    // A point read as a circle of diameter 0 gave four lines through it; a line, lines through
    // its stored point. The dialog lists only circles.
    addCircleElement("C1", 0, 0, 2);
    d.InitPSeq();
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    d.SetDoubleProp(QStringLiteral("X"), 10);
    d.SavePseq(QStringLiteral("P1"));
    d.InitPSeq();
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("LIN"));
    d.SetDoubleProp(QStringLiteral("X"), 10);
    d.SetDoubleProp(QStringLiteral("U"), 1);
    d.SetDoubleProp(QStringLiteral("A"), 4);
    d.SavePseq(QStringLiteral("L1"));
    core::MacroRunningFlag = true;
    for (const char* other : {"P1", "L1"}) {
        SCOPED_TRACE(other);
        core::MacroAbortFlag = false;
        engine::ClearLastFailure();
        const std::vector<clsCommand> block = {
            clsCommand::Line("TangentCircleCircle", {"Start", "C1", other, "T"}),
            clsCommand::Line("  TangentCircleCircle", {"End"})};
        EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(block), autoconstruct::ReplayOutcome::Failed);
        EXPECT_TRUE(core::MacroAbortFlag);
        const QString says = QString::fromLatin1(other) + (other[0] == 'P' ? QLatin1String(" is a PNT element")
                                                                            : QLatin1String(" is a LIN element"));
        EXPECT_TRUE(engine::LastFailure().contains(says)) << engine::LastFailure().toStdString();
        EXPECT_EQ(names(), (QStringList{"C1", "P1", "L1"})) << "no line made";
    }
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box under a macro run";
}

} // namespace
