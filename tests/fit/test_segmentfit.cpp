// The fit workers against the real engine: circles and lines of known points, held centre and
// diameter, the parameters sent, and every refusal leaving the document as it was.
#include "FitTest.h"

#include "core/AppSettings.h"
#include "fit/SegmentFit.h"

#include <numeric>

namespace {

using SegmentFitTest = FitTest;

std::vector<int> allPoints(int n)
{
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST_F(SegmentFitTest, CircleThroughKnownPointsInEachPlane)
{
    core::AppSettings.DefColorCIR = 4242;
    struct PlaneCase {
        const char* plane;
        double centre[3]; // x, y, z of the in-plane centre (3, -2)
        double normal[3];
    };
    const PlaneCase cases[] = {
        {"XY", {3, -2, 0}, {0, 0, 1}},
        {"YZ", {0, 3, -2}, {1, 0, 0}},
        {"ZX", {-2, 0, 3}, {0, 1, 0}},
    };
    for (const PlaneCase& c : cases) {
        const QString plane = QLatin1String(c.plane);
        clearStore();
        addPlaneCircle(QStringLiteral("M"), plane, 3, -2, 5, 36);
        fit::CircleFitRequest r;
        r.curve = QStringLiteral("M");
        r.points = allPoints(36);
        r.circleName = QStringLiteral("CIR_1");
        r.plane = plane;
        ASSERT_TRUE(fit::FitCircleToPoints(r)) << c.plane << ": " << boxes.lastPrompt().toStdString();
        EXPECT_EQ(d.GetPSeqName(), QStringLiteral("CIR_1")) << "the circle is current";
        EXPECT_EQ(names(), (QStringList{"M", "CIR_1_CRV", "CIR_1"})) << c.plane;

        d.LoadPseqName(QStringLiteral("CIR_1"));
        EXPECT_EQ(d.GetStringProp("EleType"), QStringLiteral("CIR"));
        const char* xyz[3] = {"X", "Y", "Z"};
        const char* uvw[3] = {"U", "V", "W"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(d.GetDoubleProp(QLatin1String(xyz[i])), c.centre[i], 1e-9) << c.plane << " centre " << xyz[i];
            EXPECT_DOUBLE_EQ(d.GetDoubleProp(QLatin1String(uvw[i])), c.normal[i]) << c.plane << " normal " << uvw[i];
        }
        EXPECT_NEAR(d.GetDoubleProp("A"), 10, 1e-9) << c.plane;
        EXPECT_TRUE(d.GetBoolProp("Visible"));
        EXPECT_EQ(d.GetLongProp("Color"), 4242);
        EXPECT_EQ(d.CountLines(), 0);

        d.LoadPseqName(QStringLiteral("CIR_1_CRV"));
        EXPECT_FALSE(d.GetBoolProp("Visible")) << "the fitted-points curve is hidden";
        EXPECT_EQ(d.GetLongProp("Color"), 16711680);
        EXPECT_TRUE(d.GetBoolProp("ShowDev"));
        const auto pts = points(QStringLiteral("CIR_1_CRV"));
        ASSERT_EQ(pts.size(), 36u);
        for (const plotwerk::Point& p : pts)
            EXPECT_NEAR(planeDistance(p, plane, 3, -2), 5, 1e-9) << c.plane;
    }
}

TEST_F(SegmentFitTest, HeldDiameterKeepsTheCentreAndGivesTheDeviations)
{
    struct SideCase {
        bool internal;
        double deviation;
    };
    for (const SideCase& c : {SideCase{true, 0.1}, SideCase{false, -0.1}}) {
        clearStore();
        addPlaneCircle(QStringLiteral("M"), QStringLiteral("XY"), 3, -2, 5, 36);
        fit::CircleFitRequest r;
        r.curve = QStringLiteral("M");
        r.points = allPoints(36);
        r.circleName = QStringLiteral("C");
        r.radius = 10.2 / 2;
        r.internal = c.internal;
        ASSERT_TRUE(fit::FitCircleToPoints(r)) << boxes.lastPrompt().toStdString();
        d.LoadPseqName(QStringLiteral("C"));
        EXPECT_NEAR(d.GetDoubleProp("X"), 3, 1e-6);
        EXPECT_NEAR(d.GetDoubleProp("Y"), -2, 1e-6);
        EXPECT_NEAR(d.GetDoubleProp("A"), 10.2, 1e-9);
        for (const plotwerk::Point& p : points(QStringLiteral("C_CRV"))) {
            EXPECT_NEAR(p.d, c.deviation, 1e-6) << "internal " << c.internal;
            EXPECT_NEAR(planeDistance(p, QStringLiteral("XY"), 3, -2), 5.1, 1e-6) << "moved onto the circle";
        }
    }
}

TEST_F(SegmentFitTest, CircleParametersByPlane)
{
    struct ParameterCase {
        const char* what;
        const char* plane;
        double first, second, radius;
        bool internal;
        QStringList lines;
    };
    const ParameterCase cases[] = {
        {"XY", "XY", 1, 2, fit::kFree, true, {"plane=XY", "algorithm=Gauss", "xcenter=1", "ycenter=2", "external=N"}},
        {"YZ: first to ycenter, second to zcenter", "YZ", 1, 2, 5, false,
         {"plane=YZ", "algorithm=Gauss", "ycenter=1", "zcenter=2", "radius=5", "external=Y"}},
        {"ZX: first to zcenter, second to xcenter", "ZX", 1, 2, fit::kFree, true,
         {"plane=ZX", "algorithm=Gauss", "xcenter=2", "zcenter=1", "external=N"}},
        {"-999999 is free", "XY", -999999, 2.5, fit::kFree, true,
         {"plane=XY", "algorithm=Gauss", "ycenter=2.5", "external=N"}},
    };
    for (const ParameterCase& c : cases) {
        fit::CircleFitRequest r;
        r.plane = QLatin1String(c.plane);
        fit::PlaneCentre(r.plane, c.first, c.second, r.xcenter, r.ycenter, r.zcenter);
        r.radius = c.radius;
        r.internal = c.internal;
        const engine::CurveParameters p = fit::CircleFitParameters(r);
        EXPECT_EQ(p.functionNumber(), 12);
        EXPECT_EQ(p.lines(), c.lines) << c.what;
    }
}

TEST_F(SegmentFitTest, LineThroughPointsOfAKnownLine)
{
    addCurve(QStringLiteral("M"), 11, [](int k, double& x, double& y, double&) {
        x = k;
        y = 2 * k + 1;
    });
    core::AppSettings.DefColorLIN = 77;
    for (bool left : {true, false}) {
        fit::LineFitRequest r;
        r.curve = QStringLiteral("M");
        r.points = allPoints(11);
        r.lineName = left ? QStringLiteral("L") : QStringLiteral("R");
        r.materialLeft = left;
        ASSERT_TRUE(fit::FitLineToPoints(r)) << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(readFile(paths().parameterFile()).contains(left ? "material=L" : "material=R"));
        d.LoadPseqName(r.lineName);
        EXPECT_EQ(d.GetStringProp("EleType"), QStringLiteral("LIN"));
        EXPECT_NEAR(d.GetDoubleProp("X"), 5, 1e-6);
        EXPECT_NEAR(d.GetDoubleProp("Y"), 11, 1e-6);
        EXPECT_NEAR(d.GetDoubleProp("U"), 1 / std::sqrt(5.0), 1e-6);
        EXPECT_NEAR(d.GetDoubleProp("V"), 2 / std::sqrt(5.0), 1e-6);
        for (const char* p : {"Z", "W", "D", "E", "F"})
            EXPECT_EQ(d.GetDoubleProp(QLatin1String(p)), 0) << p;
        EXPECT_EQ(d.GetLongProp("Color"), 77);
        const auto pts = points(fit::PointsCurveName(r.lineName));
        ASSERT_EQ(pts.size(), 11u);
        for (const plotwerk::Point& p : pts) {
            EXPECT_NEAR(p.d, 0, 1e-6);
            EXPECT_NEAR(p.y, 2 * p.x + 1, 1e-6);
        }
        // The normals point away from the material: to the right of the direction (1, 2) when
        // the material lies on its left, that is (2, -1) / sqrt 5.
        EXPECT_NEAR(pts[0].U * -2 + pts[0].V, (left ? -1 : 1) * std::sqrt(5.0), 1e-5) << "left " << left;
    }
}

TEST_F(SegmentFitTest, RefusalsAndFailedRunsLeaveTheDocument)
{
    addPlaneCircle(QStringLiteral("M"), QStringLiteral("XY"), 0, 0, 5, 12);
    addPlaneCircle(QStringLiteral("Z_CRV"), QStringLiteral("XY"), 0, 0, 1, 4);
    const QStringList before = storeSummary();
    const QByteArray noFit = "$ELE (NAM=C_CRV, TYP=APT, FLD=(X,Y,Z))\r\n5,0,0,0,1,0,0,0,0\r\n5,0,0,0,1,0,0,0,0\r\n"
                             "5,0,0,0,1,0,0,0,0\r\n$END\r\n\r\n";
    const QByteArray zeroRadius = noFit + "$ELE (NAM=CIRCLE$FIT, TYP=ACT, FLD=(X,Y,Z,R))\r\n1,1,0,0,0,0,0,0,0\r\n$END\r\n";
    struct RefusalCase {
        const char* what;
        const char* name;
        std::vector<int> points;
        const char* engineResult; // nullptr: the real engine; "" : no engine program
        const char* message;
    };
    const RefusalCase cases[] = {
        {"empty name", " ", {1, 2, 3}, nullptr, "empty"},
        {"the listed curve's name", "M", {1, 2, 3}, nullptr, "would replace the curve"},
        {"a point number past the end", "C", {1, 2, 13}, nullptr, "has no point 13"},
        {"too few points", "C", {1, 2}, nullptr, "Less than 3"},
        {"no engine program", "C", {1, 2, 3}, "", "engine"},
        {"no fit block", "C", {1, 2, 3}, noFit.constData(), "no fit row"},
        {"a circle of radius 0", "C", {1, 2, 3}, zeroRadius.constData(), "radius 0"},
    };
    for (const RefusalCase& c : cases) {
        if (c.engineResult && !*c.engineResult)
            QFile::remove(core::ProgramFolder + QStringLiteral("curve"));
        else if (c.engineResult)
            useScriptedEngine(c.engineResult);
        boxes.clear();
        fit::CircleFitRequest r;
        r.curve = QStringLiteral("M");
        r.points = c.points;
        r.circleName = QLatin1String(c.name);
        EXPECT_FALSE(fit::FitCircleToPoints(r)) << c.what;
        EXPECT_EQ(storeSummary(), before) << c.what;
        ASSERT_EQ(boxes.shown().size(), 1) << c.what;
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.message), Qt::CaseInsensitive))
            << c.what << ": " << boxes.lastPrompt().toStdString();
    }
    // The fitted-points curve of a result must not be the listed curve either.
    fit::LineFitRequest l;
    l.curve = QStringLiteral("Z_CRV");
    l.points = {1, 2};
    l.lineName = QStringLiteral("Z");
    EXPECT_FALSE(fit::FitLineToPoints(l));
    useScriptedEngine(noFit + "$ELE (NAM=LINE$FIT, TYP=ACT, FLD=(X,Y,Z,U,V,W))\r\n1,1,0,0,0,0,0,0,0\r\n$END\r\n");
    l.curve = QStringLiteral("M");
    l.points = {1, 2, 3};
    l.lineName = QStringLiteral("L");
    boxes.clear();
    EXPECT_FALSE(fit::FitLineToPoints(l)) << "a line of direction 0";
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("direction 0")));
    EXPECT_EQ(storeSummary(), before);
}

} // namespace
