// The public workers against the real engine: normals, radius correction, comparison, best fit;
// and what stays of the document when something fails.
#include "EngineTest.h"

#include "core/ObjProps.h"
#include "engine/BestFitElement.h"
#include "engine/EngineReport.h"
#include "engine/NormalCarry.h"
#include "engine/frmACNO.h"
#include "engine/frmBFIT2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"

namespace {

const QString kNom = QStringLiteral("NOM");
const QString kMea = QStringLiteral("MEA");
const QString kRes = QStringLiteral("RES");

class WorkersTest : public EngineTest {
protected:
    // An open curve without symmetry, moved by R(angle)(p + shift).
    void addSpiral(const QString& name, int n, double dx = 0, double dy = 0, double degrees = 0)
    {
        const double a = degrees * M_PI / 180;
        addCurve(name, n, [=](int i, double& x, double& y, double&) {
            const double t = 0.2 + 4.0 * i / (n - 1);
            const double r = 5 + 1.2 * t + 0.6 * std::sin(3 * t);
            const double px = 3 + r * std::cos(t) + dx, py = -1 + r * std::sin(t) + dy;
            x = px * std::cos(a) - py * std::sin(a);
            y = px * std::sin(a) + py * std::cos(a);
        });
    }
    // A snapshot of the document: names in order and every point.
    struct Document {
        QStringList names;
        std::vector<std::vector<plotwerk::Point>> points;
    };
    Document document()
    {
        Document doc;
        doc.names = names();
        for (const QString& n : doc.names)
            doc.points.push_back(points(n));
        return doc;
    }
    void expectSame(const Document& a, const Document& b)
    {
        ASSERT_EQ(a.names, b.names);
        for (size_t i = 0; i < a.points.size(); ++i) {
            ASSERT_EQ(a.points[i].size(), b.points[i].size());
            for (size_t k = 0; k < a.points[i].size(); ++k)
                EXPECT_EQ(a.points[i][k].x, b.points[i][k].x);
        }
    }
};

TEST_F(WorkersTest, NormalsOfACircleAreRadialUnitVectors)
{
    addCircle(QStringLiteral("C10"), 72, 10);
    d.LoadPseqName(QStringLiteral("C10"));
    d.SetDoubleProp(QStringLiteral("Amp"), 55);
    d.SetLongProp(QStringLiteral("Color"), 255);
    addPoint(QStringLiteral("P1"));
    ASSERT_TRUE(frmCalcVectors::Calc2D(QStringLiteral("C10"), kRes, "Y", 0, 0, "N", "Y", "L", 0));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("C10"), QStringLiteral("P1"), kRes}));
    const auto pts = points(kRes);
    ASSERT_EQ(pts.size(), 72u);
    for (const auto& p : pts) {
        EXPECT_NEAR(std::hypot(p.U, p.V), 1, 1e-5);
        EXPECT_NEAR(p.U * p.x + p.V * p.y, 10, 1e-3) << "outwards along the radius";
        EXPECT_EQ(p.UT, 0.02);
        EXPECT_EQ(p.LT, -0.02);
    }
    ASSERT_TRUE(d.LoadPseqName(kRes));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 55) << "the source's appearance";
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Closed")));
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0) << "not the colour";
    EXPECT_EQ(main.active, kRes);
    EXPECT_EQ(points(QStringLiteral("C10"))[0].U, 0) << "the source is unchanged";
    EXPECT_EQ(main.listUpdates, 0) << "the worker leaves the refresh to its caller";

    // Computed in place: the result replaces the source and goes last.
    ASSERT_TRUE(frmCalcVectors::Calc2D(QStringLiteral("C10"), QStringLiteral("C10"), "Y", 0, 0, "N", "Y", "L", 0));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("P1"), kRes, QStringLiteral("C10")}));
    EXPECT_NEAR(points(QStringLiteral("C10"))[0].U, 1, 1e-5);
}

TEST_F(WorkersTest, NormalsForEveryPointKeepThePointsTheEngineLeavesOut)
{
    // An arc of radius 10 whose points come in pairs 0.005 apart, 0.5 between the pairs: with
    // the threshold 0.01 the engine computes the normals without the second point of each pair.
    // A scan under evaluation keeps every point, each with a radial normal.
    const int n = 60;
    addCurve(QStringLiteral("ARC"), n, [](int k, double& x, double& y, double&) {
        const double a = 0.05 * (k / 2) + (k % 2) * 0.0005;
        x = 10 * std::cos(a);
        y = 10 * std::sin(a);
    });
    ASSERT_TRUE(frmCalcVectors::Calc2D(QStringLiteral("ARC"), kRes, "N", 0.01, 0, "N", "Y", "L", 0));
    EXPECT_EQ(points(kRes).size(), size_t{n / 2});
    const std::vector<plotwerk::Point> before = points(QStringLiteral("ARC"));
    ASSERT_TRUE(frmCalcVectors::Calc2DEveryPoint(QStringLiteral("ARC"), QStringLiteral("ARC"), "N", 0.01, "Y", "L"));
    const std::vector<plotwerk::Point> pts = points(QStringLiteral("ARC"));
    ASSERT_EQ(pts.size(), size_t{n});
    for (size_t k = 0; k < pts.size(); ++k) {
        EXPECT_EQ(pts[k].x, before[k].x);
        EXPECT_EQ(pts[k].y, before[k].y);
        EXPECT_NEAR(std::hypot(pts[k].U, pts[k].V), 1, 1e-5);
        EXPECT_NEAR(pts[k].U * pts[k].x + pts[k].V * pts[k].y, 10, 2e-3) << k;
    }
    EXPECT_EQ(names(), (QStringList{kRes, QStringLiteral("ARC")})) << "no work element stays";
    EXPECT_EQ(main.active, QStringLiteral("ARC"));

    // A thinned list that is no part of the curve gives nothing.
    std::vector<plotwerk::Point> every(3), other(1);
    other[0].x = 5;
    EXPECT_FALSE(engine::CarryNormals(other, every, false));
    EXPECT_EQ(every[0].U, 0);
}

TEST_F(WorkersTest, TheCalculationsClosedChoiceStaysOnTheResult)
{
    // The result's flag follows the choice, not the source's flag.
    const struct {
        bool sourceClosed;
        const char* choice;
        bool resultClosed;
    } cases[] = {{false, "Y", true}, {true, "N", false}, {true, "Y", true}, {false, "N", false}};
    for (const auto& c : cases) {
        addCircle(QStringLiteral("C10"), 72, 10);
        d.LoadPseqName(QStringLiteral("C10"));
        d.SetBoolProp(QStringLiteral("Closed"), c.sourceClosed);
        ASSERT_TRUE(frmCalcVectors::Calc2D(QStringLiteral("C10"), kRes, c.choice, 0, 0, "N", "Y", "L", 0)) << c.choice;
        ASSERT_TRUE(d.LoadPseqName(kRes));
        EXPECT_EQ(d.GetBoolProp(QStringLiteral("Closed")), c.resultClosed) << c.sourceClosed << c.choice;
    }
}

TEST_F(WorkersTest, RadiusCorrectionMovesAlongTheNormals)
{
    addCircle(QStringLiteral("C10"), 90, 10);
    for (const auto& [offset, radius] : {std::pair{1.0, 11.0}, std::pair{-1.0, 9.0}, std::pair{0.0, 10.0}}) {
        ASSERT_TRUE(frmRCOR2D::RadCor2D(QStringLiteral("C10"), kRes, "Y", "N", offset, "Y", "L"));
        for (const auto& p : points(kRes))
            EXPECT_NEAR(std::hypot(p.x, p.y), radius, 2e-5) << offset;
    }
}

TEST_F(WorkersTest, ComparisonGivesTheMeasuredDeviationWithTheNominalsBand)
{
    addCircle(kNom, 90, 10);
    d.LoadPseqName(kNom);
    d.SetDoubleProp(QStringLiteral("Amp"), 200);
    d.GetPSeq()->points()[0].UT = 0.05;
    addCircle(kMea, 120, 10.01);
    ASSERT_TRUE(frmACNO::Comp2D(kNom, kMea, kRes, 1, 1, 1, 1, 1, 0));
    const auto atNominal = points(kRes);
    ASSERT_EQ(atNominal.size(), 90u);
    for (const auto& p : atNominal) {
        EXPECT_NEAR(p.d, 0.01, 2e-5);
        EXPECT_NEAR(std::hypot(p.x, p.y), 10, 1e-5) << "the nominal's points";
    }
    EXPECT_EQ(atNominal[0].UT, 0.05) << "the nominal's tolerances come with its rows";
    ASSERT_TRUE(d.LoadPseqName(kRes));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 200) << "the nominal's appearance";
    for (const char* flag : {"Visible", "ShowDev", "ConnectDev"})
        EXPECT_TRUE(d.GetBoolProp(QLatin1String(flag))) << flag;
    EXPECT_EQ(main.active, kRes);

    // At the measured points: moved onto the nominal, with the band of the nearest nominal point.
    ASSERT_TRUE(frmACNO::Comp2D(kNom, kMea, kRes, 1, 1, 1, 2, 1, 0));
    const auto atMeasured = points(kRes);
    ASSERT_EQ(atMeasured.size(), 120u);
    for (const auto& p : atMeasured) {
        EXPECT_NEAR(std::fabs(p.d), 0.01, 1e-4);
        EXPECT_NEAR(std::hypot(p.x, p.y), 10, 1e-4);
    }
    EXPECT_EQ(atMeasured[0].UT, 0.05);
    EXPECT_EQ(atMeasured[60].UT, 0.02);
    EXPECT_EQ(points(kMea).size(), 120u) << "neither input changes";
}

TEST_F(WorkersTest, AnOpenFullCircleScanIsComparedWithoutTheFarSideAndTheDroppedPointIsSaid)
{
    // The nominal circle of radius 25 in 72 points and a scan 0.097 oversize whose seam lies
    // across the nominal's first point, both open as imported. That point's normal passes
    // through the seam's gap: it used to take the far side (-49.9, "Dev. range: 50.015").
    addCurve(kNom, 72, [](int k, double& x, double& y, double&) {
        x = 25 * std::cos(k * 5 * M_PI / 180);
        y = 25 * std::sin(k * 5 * M_PI / 180);
    });
    addCurve(kMea, 720, [](int k, double& x, double& y, double&) {
        const double a = (0.25 + 0.5 * k) * M_PI / 180;
        x = 25.097 * std::cos(a);
        y = 25.097 * std::sin(a);
    });
    ASSERT_TRUE(frmACNO::Comp2D(kNom, kMea, kRes, 0, 1, 1, 1, 1, 0));
    const auto result = points(kRes);
    ASSERT_EQ(result.size(), 71u);
    for (const auto& p : result)
        EXPECT_NEAR(p.d, 0.097, 2e-4) << std::atan2(p.y, p.x) * 180 / M_PI;
    EXPECT_NEAR(result.front().x, 25 * std::cos(5 * M_PI / 180), 1e-5) << "the point at the seam is the one dropped";
    EXPECT_EQ(engine::LastStatusNote(),
              QStringLiteral("RES: 1 of 72 points were dropped: no counterpart on the reference curve (1 of them "
                             "crossed it only far beyond their distance from it)"));
}

TEST_F(WorkersTest, AHalfScanOfAFullNominalKeepsOnlyTheScannedHalfAndLogsNoError)
{
    // The nominal circle of radius 25 in 720 points and a scan of half of it (0 to 180 degrees,
    // 1,801 points), compared open. The nominal points beyond the scan used to read -50 from
    // the scan's far side. Written as the main program writes them, the nominal's tangents at
    // 90 and 270 degrees are vertical, which is no error.
    addCurve(kNom, 720, [](int k, double& x, double& y, double&) {
        x = 25 * std::cos(k * 0.5 * M_PI / 180);
        y = 25 * std::sin(k * 0.5 * M_PI / 180);
    });
    addCurve(kMea, 1801, [](int k, double& x, double& y, double&) {
        x = 25 * std::cos(k * 0.1 * M_PI / 180);
        y = 25 * std::sin(k * 0.1 * M_PI / 180);
    });
    ASSERT_TRUE(frmACNO::Comp2D(kNom, kMea, kRes, 0, 1, 1, 1, 1, 0));
    const auto result = points(kRes);
    ASSERT_EQ(result.size(), 361u) << "0 to 180 degrees";
    for (const auto& p : result) {
        EXPECT_GE(p.y, -1e-9);
        EXPECT_NEAR(p.d, 0, 1e-3) << std::atan2(p.y, p.x) * 180 / M_PI;
    }
    EXPECT_TRUE(engine::LastStatusNote().startsWith(
        QStringLiteral("RES: 359 of 720 points were dropped: no counterpart on the reference curve (")))
        << engine::LastStatusNote().toStdString();
    EXPECT_FALSE(readFile(userStateDir() + QStringLiteral("Log.log")).contains(" - ERROR: "));
}

TEST_F(WorkersTest, BestFitRecoversAKnownMovementAlsoBeyondNinetyDegrees)
{
    const struct {
        const char* name;
        int method, n, nominalPoints;
        double dx, dy, degrees, tolerance;
    } cases[] = {
        {"points to curve", 0, 400, 1200, 0.3, -0.2, 2, 2e-3},
        {"point to point", 1, 300, 300, 1.5, -0.5, 120, 1e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addSpiral(kMea, c.n);
        addSpiral(kNom, c.nominalPoints, c.dx, c.dy, c.degrees);
        boxes.clear();
        ASSERT_TRUE(frmBFIT2D::BestFit(kRes, kNom, kMea, 0, 1, 1, 1, c.method));
        EXPECT_EQ(main.active, kRes);
        EXPECT_EQ(d.GetPSeqName(), kRes);
        engine::BestFitMove move;
        ASSERT_TRUE(engine::ReadBestFitElement(d, kRes + QStringLiteral("_BF"), QStringLiteral("XY"), move));
        EXPECT_NEAR(move.A, c.dx, c.tolerance);
        EXPECT_NEAR(move.B, c.dy, c.tolerance);
        EXPECT_NEAR(move.C, c.degrees, c.tolerance * 10);
        ASSERT_TRUE(d.LoadPseqName(kRes + QStringLiteral("_BF")));
        EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("LIN"));
        EXPECT_EQ(d.GetStringProp(QStringLiteral("Rif")), kRes);
        EXPECT_FALSE(d.GetBoolProp(QStringLiteral("Visible")));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Best-fit shift & rotation"));
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("X offset = "))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(names().mid(2), (QStringList{kRes, kRes + QStringLiteral("_BF")}));
        const auto moved = points(kRes);
        const auto nominal = points(kNom);
        if (c.method == 1) {
            for (size_t i = 0; i < moved.size(); i += 50)
                EXPECT_NEAR(moved[i].x, nominal[i].x, c.tolerance * 5);
        }
    }
}

TEST_F(WorkersTest, BestFitOfACircleOntoACircleSaysTheRotationIsNotDetermined)
{
    // A circle of radius 10 onto the same circle about (1.5, -0.75): any turn about the centre
    // fits as well, so the shift alone is the answer, in closed form the centre's offset.
    auto circle = [](double cx, double cy, int n) {
        return [=](int k, double& x, double& y, double&) {
            x = cx + 10 * std::cos(2 * M_PI * k / n);
            y = cy + 10 * std::sin(2 * M_PI * k / n);
        };
    };
    addCurve(kMea, 400, circle(0, 0, 400));
    addCurve(kNom, 1200, circle(1.5, -0.75, 1200));
    boxes.clear();
    ASSERT_TRUE(frmBFIT2D::BestFit(kRes, kNom, kMea, 1, 1, 1, 1, 0));
    engine::BestFitMove move;
    ASSERT_TRUE(engine::ReadBestFitElement(d, kRes + QStringLiteral("_BF"), QStringLiteral("XY"), move));
    EXPECT_NEAR(move.A, 1.5, 1e-4);
    EXPECT_NEAR(move.B, -0.75, 1e-4);
    EXPECT_EQ(move.C, 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().endsWith(
        QStringLiteral("    Rotation = not determined by the data (fitted without rotation)")))
        << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("X offset = 1.5"))) << boxes.lastPrompt().toStdString();

    // An arc of 2 rad turned back by a degree onto an open nominal arc of 2.5 rad: it fits
    // anywhere along it once turned by 1 to 29.6 degrees, so the least of those turns is taken
    // and the box says the rotation is not determined, naming it.
    auto arc = [](double span, double turn, int n) {
        return [=](int k, double& x, double& y, double&) {
            const double a = span * k / (n - 1) + turn;
            x = 10 * std::cos(a);
            y = 10 * std::sin(a);
        };
    };
    addCurve(kMea, 400, arc(2, -M_PI / 180, 400));
    addCurve(kNom, 1000, arc(2.5, 0, 1000));
    boxes.clear();
    ASSERT_TRUE(frmBFIT2D::BestFit(kRes, kNom, kMea, 0, 1, 1, 1, 0));
    ASSERT_TRUE(engine::ReadBestFitElement(d, kRes + QStringLiteral("_BF"), QStringLiteral("XY"), move));
    EXPECT_NEAR(move.C, 1, 0.01);
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("Rotation = not determined by the data (fitted with the least turn that fits, ")))
        << boxes.lastPrompt().toStdString();
}

TEST_F(WorkersTest, BestFitRefusesUnequalCountsForPointToPoint)
{
    addSpiral(kMea, 100);
    addSpiral(kNom, 101);
    core::MacroRunningFlag = true;
    const auto before = document();
    EXPECT_FALSE(frmBFIT2D::BestFit(kRes, kNom, kMea, 0, 1, 1, 1, 1));
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(engine::LastFailure(), QStringLiteral("Point to point Best-fit requires same number of points (100<>101)!"));
    expectSame(before, document());
    EXPECT_FALSE(QFile::exists(paths().parameterFile())) << "the engine did not run";
}

TEST_F(WorkersTest, AFailingEngineLeavesTheDocumentAndSaysWhy)
{
    addCircle(kNom, 36, 10);
    addCircle(kMea, 36, 10.01);
    addCircle(kRes, 10, 3);
    d.LoadPseqName(kNom);
    const auto before = document();
    // An evaluation place the engine does not know.
    EXPECT_FALSE(frmACNO::Comp2D(kNom, kMea, kRes, 1, 1, 1, 3, 1, 0));
    expectSame(before, document());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("could not calculate function 4"))) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(boxes.shown()[0].style & 0x70, platform::vbCritical);

    // A work plane the engine refuses; under a macro run no box, the macro stops.
    core::CurrentWorkPlane = QStringLiteral("QQ");
    core::MacroRunningFlag = true;
    boxes.clear();
    EXPECT_FALSE(frmCalcVectors::Calc2D(kMea, kRes, "Y", 0, 0, "N", "Y", "L", 0));
    expectSame(before, document());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(engine::LastFailure().contains(QStringLiteral("function 1")));
}

TEST_F(WorkersTest, ANameNotInTheStoreIsSaidAndNothingElseIsProcessed)
{
    addCircle(kMea, 36, 10);
    const auto before = document();
    EXPECT_FALSE(frmCalcVectors::Calc2D(QStringLiteral("NOPE"), kRes, "Y", 0, 0, "N", "Y", "L", 0));
    EXPECT_FALSE(frmRCOR2D::RadCor2D(QStringLiteral("NOPE"), kRes, "Y", "N", 1, "Y", "L"));
    EXPECT_FALSE(frmACNO::Comp2D(QStringLiteral("NOPE"), kMea, kRes, 1, 1, 1, 1, 1, 0));
    EXPECT_FALSE(frmBFIT2D::BestFit(kRes, kMea, QStringLiteral("NOPE"), 0, 1, 1, 1, 0));
    expectSame(before, document());
    ASSERT_EQ(boxes.shown().size(), 4);
    for (const auto& box : boxes.shown())
        EXPECT_EQ(box.prompt, QStringLiteral("There is no element named \"NOPE\"."));
}

TEST_F(WorkersTest, AnEmptyComparisonIsRefused)
{
    addCircle(kNom, 36, 10);
    addCircle(kMea, 36, 12);
    const auto before = document();
    EXPECT_FALSE(frmACNO::Comp2D(kNom, kMea, kRes, 1, 1, 1, 1, 1, 0.5));
    expectSame(before, document());
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("No point"))) << boxes.lastPrompt().toStdString();
}

} // namespace

namespace {

TEST_F(WorkersTest, AComparisonThatKeepsNoPointSaysWhatBecameOfThePoints)
{
    // Open arcs of circles round the origin, one point a degree (from, to in degrees): the
    // nominal's points lie in the gap of the measured arc, beyond its ends, where their radial
    // normals meet only its far side or miss it; or every deviation reaches the tolerance. The
    // message says which, and names the tolerance only when it dropped points.
    const struct {
        const char* what;
        double nominalFrom, nominalTo, measuredFrom, measuredTo, tolerance;
        const char* says;
    } cases[] = {
        {"in the seam's gap", -5, 5, 10, 350, 0,
         "11 of 11 points were dropped: no counterpart on the reference curve (11 of them crossed it only far beyond "
         "their distance from it)"},
        {"normals missing it", 0, 40, 100, 160, 0,
         "41 of 41 points were dropped: no counterpart on the reference curve (41 of them missed it along their "
         "normals)"},
        {"both", -5.5, 4.5, 10, 178, 0,
         "11 of 11 points were dropped: no counterpart on the reference curve (7 of them missed it along their normals; "
         "4 of them crossed it only far beyond their distance from it)"},
        {"all beyond the tolerance", 0, 40, -10, 50, 0.05,
         "41 of 41 points were dropped: their deviation reaches the tolerance 0.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto arc = [](double from, double radius) {
            return [from, radius](int k, double& x, double& y, double&) {
                x = radius * std::cos((from + k) * M_PI / 180);
                y = radius * std::sin((from + k) * M_PI / 180);
            };
        };
        addCurve(kNom, static_cast<int>(c.nominalTo - c.nominalFrom) + 1, arc(c.nominalFrom, 25));
        addCurve(kMea, static_cast<int>(c.measuredTo - c.measuredFrom) + 1, arc(c.measuredFrom, 25.1));
        const auto before = document();
        boxes.clear();
        EXPECT_FALSE(frmACNO::Comp2D(kNom, kMea, kRes, 0, 1, 1, 1, 1, c.tolerance));
        expectSame(before, document());
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("No point of the curves was kept: %1.").arg(QLatin1String(c.says)));
    }
}

} // namespace
