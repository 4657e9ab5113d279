// Feature lists and imports against the simulated measuring software: a nominal circle sent as
// a defined scan, run on a part whose surface lies `delta` out along the normals, and read back.
#include "MeasuringLinkTest.h"

#include "measuring/modMRD_exports.h"
#include "measuring/modMRD_features.h"

namespace {

// Radius in the XY plane of every point of an element, min and max.
std::pair<double, double> featureRadiusRange(const std::vector<plotwerk::Point>& pts)
{
    double lo = 1e300, hi = -1e300;
    for (const plotwerk::Point& p : pts) {
        const double r = std::hypot(p.x, p.y);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    return {lo, hi};
}

} // namespace

class MrdFeatureTest : public MeasuringLinkTest {
protected:
    // The circle C (radius 25, 72 points) scanned as a defined scan on the part.
    void scanCircle(double delta)
    {
        setModel(delta);
        addLinkCircle("C", 72, 25);
        ASSERT_TRUE(d.LoadPseqName("C"));
        modMRD::ExportCurveAsDefinedScan("C", true, 0);
        modMRD::ExecuteAddedCommands();
        ASSERT_FALSE(program->lastRunFailed) << program->lastRunError.toStdString();
    }
};

TEST_F(MrdFeatureTest, ScanImportModes)
{
    for (const double delta : {0.0, 0.02}) {
        scanCircle(delta);
        for (const int mode : {0, 1, 2}) {
            ASSERT_TRUE(modMRD::ImportScanByName("C", 0, QString(), mode)) << mode;
            EXPECT_EQ(main.active, "C$M");
            const auto pts = points("C$M");
            ASSERT_EQ(pts.size(), 72u) << mode;
            d.LoadPseqName("C$M");
            EXPECT_FALSE(d.GetBoolProp("Visible"));
            const auto [lo, hi] = featureRadiusRange(pts);
            EXPECT_NEAR(lo, 25 + delta, 1e-9) << "delta " << delta << " mode " << mode;
            EXPECT_NEAR(hi, 25 + delta, 1e-9);
            for (int k = 0; k < 72; ++k) {
                const double a = 2 * M_PI * k / 72;
                EXPECT_NEAR(pts[size_t(k)].x, (25 + delta) * std::cos(a), 1e-9) << k;
                EXPECT_NEAR(pts[size_t(k)].U, std::cos(a), 1e-9) << k;
                EXPECT_NEAR(pts[size_t(k)].d, mode == 1 ? 0 : delta, 1e-9) << "delta " << delta << " mode " << mode;
            }
        }
        modMRD::DeleteAddedCommands();
    }
}

TEST_F(MrdFeatureTest, SelectedScansSkipTheOnesNotReadWhole)
{
    setModel(0.05);
    for (const char* name : {"S1", "S2", "S3"}) {
        addLinkCircle(name, 12, 5);
        ASSERT_TRUE(d.LoadPseqName(name));
        modMRD::ExportCurveAsDefinedScan(name, true, 0);
        modMRD::ExecuteAddedCommands();
    }
    // S2's deviations cannot be read; a fourth scan never ran.
    const auto s2 = program->find("S2");
    const int at = program->indexOf(s2.get());
    sim->failures().refusedReads.insert({program->commands[size_t(at + 1)]->name(), 345});
    addLinkCircle("S4", 4, 5);
    d.LoadPseqName("S4");
    modMRD::ExportCurveAsDefinedScan("S4", true, 0);
    d.InitPSeq();
    addLinkCurve("S1", {{9, 9, 9, 0, 0, 1}});  // an older element that S1 replaces

    modMRD::NameListFeatures list;
    for (const char* name : {"S1", "S2", "S3", "S4"})
        list.addSelected(name);
    list.add("S5");
    QStringList progress;
    const QStringList failed =
        modMRD::ImportSelectedScans(list, 0, QString(), 0, [&](const QString& t) { progress << t; });
    EXPECT_EQ(failed, QStringList({"S2", "S4"}));
    EXPECT_TRUE(boxes.lastPrompt().contains("S2")) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().contains("No points found for the scan S4!"));
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(points("S1").size(), 12u);
    EXPECT_EQ(points("S3").size(), 12u);
    EXPECT_NEAR(points("S3")[4].d, 0.05, 1e-9);
    // S2 was a document curve before (the nominal); it is not replaced by a half-read scan.
    EXPECT_NEAR(std::hypot(points("S2")[0].x, points("S2")[0].y), 5, 1e-12);
    EXPECT_EQ(main.active, "S3");
    EXPECT_TRUE(progress.contains("S1 - Importing point 12 of 12"));
}

TEST_F(MrdFeatureTest, FilterByKindAndPrefix)
{
    const QChar sep(11);
    modMRD::NameListFeatures source;
    for (const char* item : {"C1|612", "C2|245", "C3|202", "L1|614", "SCR_PRO_TR_1|211", "scr_pro_tr_2|211",
                             "SCR_PRO_TR_3|212", "OTHER|211", "PNT1|602"})
        source.add(QString::fromLatin1(item).replace('|', sep));
    struct Case {
        int kind;
        const char* prefix;
        QStringList kept;
    };
    const Case cases[] = {
        {3, "", {"C1", "C2", "C3"}},
        {2, "", {"L1"}},
        {0, "SCR_PRO_TR", {"SCR_PRO_TR_1", "scr_pro_tr_2"}},
        {1, "PN", {"PNT1"}},
        {10, "", {}},
    };
    for (const Case& c : cases) {
        modMRD::NameListFeatures target;
        EXPECT_EQ(modMRD::FilterFeatureList(source, target, c.kind, QString::fromLatin1(c.prefix)), c.kept.size());
        EXPECT_EQ(target.selectedTexts(), c.kind == 0 ? c.kept : QStringList()) << c.kind;
        QStringList all;
        for (int i = 0; i < target.count(); ++i)
            all << target.text(i);
        EXPECT_EQ(all, c.kept) << c.kind;
    }
}

TEST_F(MrdFeatureTest, ListsByKindAndFreeCurveName)
{
    for (int type : {602, 612, 614, 211, 214, 1}) {
        auto c = std::make_shared<meridel::sim::SimCommand>();
        c->type = type;
        c->fields[{2, 0}] = {meridel::sim::SimField::Text, QStringLiteral("F%1").arg(type), 0};
        program->commands.push_back(c);
    }
    program->commands.push_back(std::make_shared<meridel::sim::SimCommand>());
    program->commands.back()->type = 195;
    program->commands.back()->fields[{133, 0}] = {meridel::sim::SimField::Text, QStringLiteral("Blade 7"), 0};
    const std::pair<int, QStringList> cases[] = {
        {0, {"F211", "F214"}}, {1, {"F602"}}, {2, {"F614"}}, {3, {"F612"}}, {10, {"", "F1"}}, {195, {"Blade 7"}}, {4, {}}};
    for (const auto& [kind, names] : cases) {
        modMRD::NameListFeatures list;
        list.add("stale");
        modMRD::FillFeatureList(list, kind);
        QStringList got;
        for (int i = 0; i < list.count(); ++i)
            got << list.text(i);
        EXPECT_EQ(got, names) << kind;
    }
    modMRD::NameListFeatures items;
    EXPECT_EQ(modMRD::ListPartProgramFeatures(items), 4);  // 602, 612, 211, 214 are features
    EXPECT_EQ(items.text(0), QStringLiteral("F602") + QChar(11) + "602");

    for (const char* name : {"CRV_1", "CRV_2", "CRV_3", "X"})
        addLinkCurve(name, {{0, 0, 0, 0, 0, 1}});
    d.LoadPseqName("CRV_2");
    EXPECT_EQ(modMRD::GetFreeCurveName(), "CRV_4");
    EXPECT_EQ(d.GetPSeqName(), "CRV_2");
}

TEST_F(MrdFeatureTest, LinesCirclesAndPoints)
{
    setModel(0.1);
    // A measured circle of diameter 20 with 8 hits, and a nominal line along Z.
    modMRD::AttachActiveProgram();
    modMRD::AddCircleFeature(1, 2, 0, 0, 0, 1, 20, 0, 0, 8, "CIR_A");
    modMRD::AddVectorPoint(3, 0, 0, 1, 0, 0, "PA", false, 0);
    modMRD::AddVectorPoint(0, 4, 0, 0, 1, 0, "PB", false, 0);
    modMRD::ExecuteAddedCommands();
    ASSERT_FALSE(program->lastRunFailed) << program->lastRunError.toStdString();
    auto line = std::make_shared<meridel::sim::SimCommand>();
    line->type = 614;
    line->fields[{2, 0}] = {meridel::sim::SimField::Text, QStringLiteral("LIN_A"), 0};
    for (int f : {16, 17})
        line->fields[{f, 0}] = {meridel::sim::SimField::Text, QStringLiteral("0"), 0};
    line->fields[{18, 0}] = {meridel::sim::SimField::Text, QStringLiteral("1"), 0};
    program->commands.push_back(line);
    modMRD::ConnectMeridel(true);

    modMRD::NameListFeatures lines, circles, pointsList, none;
    lines.addSelected("LIN_A");
    circles.addSelected("CIR_A");
    pointsList.addSelected("PA");
    pointsList.addSelected("PB");
    modMRD::ImportSelectedLines(lines, 1);
    d.LoadPseqName("LIN_A");
    EXPECT_EQ(d.GetStringProp("EleType"), "LIN");
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("U"), 1e-10);
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("V"), 1e-10);
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("W"), 1);

    modMRD::ImportSelectedCircles(circles, 0);
    d.LoadPseqName("CIR_A");
    EXPECT_EQ(d.GetStringProp("EleType"), "CIR");
    EXPECT_NEAR(d.GetDoubleProp("A"), 20.2, 1e-9);  // measured diameter: radius 10 + 0.1
    EXPECT_NEAR(d.GetDoubleProp("X"), 1, 1e-12);
    EXPECT_NEAR(d.GetDoubleProp("Y"), 2, 1e-12);
    const auto hits = points("CIR_A_CRV");
    ASSERT_EQ(hits.size(), 8u);
    for (const auto& h : hits)
        EXPECT_NEAR(std::hypot(h.x - 1, h.y - 2), 10.1, 1e-9);
    d.LoadPseqName("CIR_A_CRV");
    EXPECT_FALSE(d.GetBoolProp("Visible"));
    EXPECT_EQ(main.active, "CIR_A_CRV");

    // Nominal values: the axis as written (zeros kept) and the nominal diameter.
    modMRD::ImportSelectedCircles(circles, 1);
    d.LoadPseqName("CIR_A");
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("U"), 0);
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("V"), 0);
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("W"), 1);
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("A"), 20);

    const int before = d.CountPSeq();
    modMRD::ImportSelectedPoints(none, 0);
    EXPECT_EQ(d.CountPSeq(), before);
    modMRD::ImportSelectedPoints(pointsList, 0);
    const auto pts = points("CRV_1");
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[0].x, 3.1, 1e-9);
    EXPECT_NEAR(pts[1].y, 4.1, 1e-9);
    EXPECT_DOUBLE_EQ(pts[1].V, 1);
}
