// Drawing (DXF) imports against files of an independent writer (R12 and R2000), with every
// line-end form, and hand-written files for the faults the import must survive.
#include "DocumentTestHost.h"
#include "core/AppSettings.h"
#include "document/DxfPointsReader.h"
#include "document/DxfReader.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>

#include <cmath>
#include <ostream>
#include <string>

using namespace document;

namespace {

struct Pt {
    double x, y, z, u, v, w;
};

class DxfTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        core::AppSettings = core::AppSettingsRecord::Defaults();
    }
    int count(const QString& name)
    {
        EXPECT_TRUE(store().LoadPseqName(name)) << name.toStdString();
        return store().CountLines();
    }
    Pt at(const QString& name, int i)
    {
        store().LoadPseqName(name);
        Pt p{};
        double d, ut, lt;
        store().GetLine(i, p.x, p.y, p.z, p.u, p.v, p.w, d, ut, lt);
        return p;
    }
    // The fixture with its line ends turned into `lineEnd`.
    QString fixture(const QString& name, const QByteArray& lineEnd)
    {
        QByteArray text = readFile(testData("document/" + name));
        text.replace("\r\n", "\n");
        text.replace("\n", lineEnd);
        return writeFile(name, text);
    }
};

struct FixtureCase {
    const char* file;
    const char* lineEnd;
    bool lightWeight;

    // A stable name in the test list (the default prints the pointers' bytes).
    friend void PrintTo(const FixtureCase& c, std::ostream* os)
    {
        const std::string end = c.lineEnd == std::string("\n") ? "LF" : c.lineEnd == std::string("\r\n") ? "CRLF" : "CR";
        *os << c.file << " " << end;
    }
};

class DxfFixture : public DxfTest, public ::testing::WithParamInterface<FixtureCase> {};

} // namespace

TEST_P(DxfFixture, EveryEntityKindBecomesItsElement)
{
    const FixtureCase c = GetParam();
    const DxfImportResult r = LoadDXF(fixture(c.file, c.lineEnd));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join("; ").toStdString();
    QStringList expected = {"DXF_LIN_1", "DXF_CIR_1", "DXF_ARC_1", "DXF_ARC_2", "DXF_PLIN_1"};
    if (c.lightWeight)
        expected << "DXF_PLIN_2";
    expected << "DXF_PNT_1";
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(main.active, "DXF_PNT_1");
    EXPECT_EQ(main.listUpdates, 1);

    // A line of length 10 at the default 2 points per unit: 22 points, 10/21 apart, normals left.
    ASSERT_EQ(count("DXF_LIN_1"), 22);
    EXPECT_NEAR(at("DXF_LIN_1", 2).x, 10.0 / 21.0, 1e-12);
    EXPECT_NEAR(at("DXF_LIN_1", 22).x, 10, 1e-12);
    EXPECT_NEAR(at("DXF_LIN_1", 5).v, 1, 1e-12);
    store().LoadPseqName("DXF_LIN_1");
    EXPECT_TRUE(store().GetBoolProp("ConnectPoints"));
    EXPECT_FALSE(store().GetBoolProp("ShowPoints"));
    EXPECT_EQ(store().GetIntProp("NumberingShowEach"), 5);
    EXPECT_EQ(store().GetDoubleProp("LT"), -0.02);

    // Radius 0.5: density 10, 2 pi 0.5 x 10 rounded to 31, so 32 steps of 360/32 degrees; a
    // closed curve whose last point is one step before the first, not on it.
    ASSERT_EQ(count("DXF_CIR_1"), 32);
    EXPECT_NEAR(at("DXF_CIR_1", 1).x, 5.5, 1e-9);
    EXPECT_NEAR(at("DXF_CIR_1", 32).x, 5 + 0.5 * std::cos(-2 * M_PI / 32), 1e-9);
    EXPECT_NEAR(at("DXF_CIR_1", 32).y, 5 + 0.5 * std::sin(-2 * M_PI / 32), 1e-9);
    store().LoadPseqName("DXF_CIR_1");
    EXPECT_TRUE(store().GetBoolProp("Closed"));

    // 350 to 10 degrees: 20 degrees counter-clockwise.
    ASSERT_EQ(count("DXF_ARC_1"), 4);
    EXPECT_NEAR(at("DXF_ARC_1", 1).y, 2 * std::sin(-10 * M_PI / 180), 1e-9);
    EXPECT_NEAR(at("DXF_ARC_1", 4).y, 2 * std::sin(10 * M_PI / 180), 1e-9);

    // Extrusion (0,0,-1): the arc about (1, 2) from 0 to 90 degrees is seen from below.
    ASSERT_EQ(count("DXF_ARC_2"), 11);
    const Pt first = at("DXF_ARC_2", 1), last = at("DXF_ARC_2", 11);
    EXPECT_NEAR(first.x, -4, 1e-9);
    EXPECT_NEAR(first.y, 2, 1e-9);
    EXPECT_NEAR(first.u, -1, 1e-9);
    EXPECT_NEAR(last.x, -1, 1e-9);
    EXPECT_NEAR(last.y, 5, 1e-9);

    ASSERT_EQ(count("DXF_PLIN_1"), 4);
    EXPECT_EQ(at("DXF_PLIN_1", 3).z, 3);
    EXPECT_EQ(at("DXF_PLIN_1", 4).y, 1);
    if (c.lightWeight) {
        ASSERT_EQ(count("DXF_PLIN_2"), 4);
        EXPECT_EQ(at("DXF_PLIN_2", 3).x, 2);
        EXPECT_EQ(at("DXF_PLIN_2", 3).z, 0);
    }
    store().LoadPseqName("DXF_PNT_1");
    EXPECT_EQ(store().GetStringProp("EleType"), "PNT");
    EXPECT_EQ(store().GetDoubleProp("Z"), 3.5);
    EXPECT_EQ(store().CountLines(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DxfFixture,
                         ::testing::Values(FixtureCase{"entities_r12.dxf", "\n", false},
                                           FixtureCase{"entities_r12.dxf", "\r\n", false},
                                           FixtureCase{"entities_r12.dxf", "\r", false},
                                           FixtureCase{"entities_r2000.dxf", "\n", true},
                                           FixtureCase{"entities_r2000.dxf", "\r\n", true}));

TEST_F(DxfTest, ArcsArePlacedInTheWorkPlaneLikeCircles)
{
    core::CurrentWorkPlane = "YZ";
    ASSERT_TRUE(LoadDXF(fixture("entities_r12.dxf", "\n")).ok);
    const Pt p = at("DXF_ARC_1", 1);
    EXPECT_EQ(p.x, 0);
    EXPECT_NEAR(p.y, 2 * std::cos(-10 * M_PI / 180), 1e-9);
    EXPECT_NEAR(p.z, 2 * std::sin(-10 * M_PI / 180), 1e-9);
    EXPECT_NEAR(at("DXF_CIR_1", 1).y, 5.5, 1e-9);
    EXPECT_NEAR(at("DXF_CIR_1", 1).z, 0, 1e-9);
    EXPECT_FALSE(store().HasPseqName("DXF_LIN_1"));   // along X only: nothing in YZ
}

TEST_F(DxfTest, CirclesAndPolylinesSeenFromBelowAreTurnedLikeArcs)
{
    const DxfImportResult r = LoadDXF(fixture("extrusion_r2000.dxf", "\n"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(names(), (QStringList{"DXF_CIR_1", "DXF_PLIN_1", "DXF_PLIN_2"}));

    // Centre (1, 2) of the entity's own coordinates is (-1, 2) in the drawing; angle 0 points to -X.
    const int n = count("DXF_CIR_1");
    ASSERT_GT(n, 3);
    const Pt first = at("DXF_CIR_1", 1), second = at("DXF_CIR_1", 2), last = at("DXF_CIR_1", n);
    EXPECT_NEAR(first.x, -4, 1e-9);
    EXPECT_NEAR(first.y, 2, 1e-9);
    EXPECT_NEAR(first.u, -1, 1e-9);
    EXPECT_GT(second.y, 2);   // seen from above the circle runs clockwise
    EXPECT_GT(second.x, -4);
    EXPECT_NEAR(last.y, 2 - (second.y - 2), 1e-9);   // one step before the first, no doubled point

    // The light-weight polyline lies at elevation 1.5 along the extrusion (0, 0, -1).
    for (const auto& [name, z] : {std::pair{"DXF_PLIN_1", -1.5}, std::pair{"DXF_PLIN_2", 0.0}}) {
        ASSERT_EQ(count(name), 2) << name;
        EXPECT_NEAR(at(name, 1).x, -1, 1e-12) << name;
        EXPECT_NEAR(at(name, 2).x, -2, 1e-12) << name;
        EXPECT_NEAR(at(name, 2).y, 1, 1e-12) << name;
        EXPECT_NEAR(at(name, 1).z, z, 1e-12) << name;
        EXPECT_NEAR(at(name, 2).z, z, 1e-12) << name;
    }
}

TEST_F(DxfTest, ImportingAgainReplacesTheElements)
{
    const QString file = fixture("entities_r12.dxf", "\n");
    ASSERT_TRUE(LoadDXF(file).ok);
    addCurve("Mine", 1);
    ASSERT_TRUE(LoadDXF(file).ok);
    EXPECT_EQ(names().first(), "Mine");
    EXPECT_EQ(store().CountPSeq(), 7);
}

TEST_F(DxfTest, ABadEntityIsSkippedWithANoteAndTheRestImported)
{
    const QString file = writeFile("bad.dxf", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n0\n20\n0\n40\nabc\n"
                                              "0\nCIRCLE\n10\n0\n20\n0\n40\n0\n"
                                              "0\nPOINT\n10\n1\n20\n2\n0\nENDSEC\n0\nEOF\n");
    const DxfImportResult r = LoadDXF(file);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.notes.size(), 2) << r.notes.join("; ").toStdString();
    EXPECT_TRUE(r.notes[0].startsWith("line 6, CIRCLE")) << r.notes[0].toStdString();
    EXPECT_EQ(names(), QStringList{"DXF_PNT_1"});
    EXPECT_FALSE(DxfNotesText(r.notes).isEmpty());

    core::AppSettings.DXFVariableArcDens = 1;   // fixed density: radius 0 gives two points
    ASSERT_TRUE(LoadDXF(file).ok);
    EXPECT_EQ(count("DXF_CIR_2"), 2);
}

TEST_F(DxfTest, AFileWithoutEntitiesFailsAndAMissingEndIsANote)
{
    const DxfImportResult none = LoadDXF(writeFile("none.dxf", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.error.isEmpty());
}

TEST_F(DxfTest, AnEntityTheFileCutsOffIsLeftOutAndNamed)
{
    const QByteArray head = "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n";
    const struct {
        const char* what;
        QByteArray tail;
        const char* cutName;
        QStringList kept;
    } cases[] = {
        {"inside a point", "0\nPOINT\n10\n1", "POINT", {"DXF_PNT_1"}},
        {"inside a line, after its start", "0\nLINE\n10\n0\n20\n0\n11\n5\n", "LINE", {"DXF_PNT_1"}},
        {"at a group code that is no number", "0\nCIRCLE\n10\n0\n20\n0\nx\n40\n", "CIRCLE", {"DXF_PNT_1"}},
        {"inside a polyline's vertices",
         "0\nPOLYLINE\n66\n1\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n4\n20\n0\n0\nVERTEX\n10\n4",
         "POLYLINE", {"DXF_PNT_1"}},
        {"after a whole entity", "0\nLINE\n10\n0\n20\n0\n11\n5\n21\n0\n0\nPOINT\n10\n7\n", "POINT",
         {"DXF_PNT_1", "DXF_LIN_1"}},
    };
    for (const auto& c : cases) {
        for (int i = store().CountPSeq(); i >= 1; --i)
            store().DeletePseq(i);
        const DxfImportResult r = LoadDXF(writeFile("cut.dxf", head + c.tail));
        ASSERT_TRUE(r.ok) << c.what;
        EXPECT_EQ(names(), c.kept) << c.what;
        ASSERT_EQ(r.notes.size(), 1) << c.what;
        EXPECT_TRUE(r.notes[0].contains(QStringLiteral("entity %1 of line").arg(c.cutName))) << r.notes[0].toStdString();
    }
}

TEST_F(DxfTest, ClosedEntitiesBecomeClosedCurvesWithoutADoubledPoint)
{
    const QString file = writeFile(
        "closed.dxf",
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLWPOLYLINE\n90\n4\n70\n1\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n3\n10\n0\n20\n0\n"
        "0\nLWPOLYLINE\n90\n3\n70\n0\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n3\n"
        "0\nPOLYLINE\n66\n1\n70\n1\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n4\n20\n0\n"
        "0\nVERTEX\n10\n4\n20\n3\n0\nSEQEND\n"
        "0\nENDSEC\n0\nEOF\n");
    const DxfImportResult r = LoadDXF(file);
    ASSERT_TRUE(r.ok);
    const struct {
        const char* name;
        int points;
        bool closed;
    } cases[] = {
        {"DXF_PLIN_1", 3, true},   // its repeated first vertex dropped
        {"DXF_PLIN_2", 3, false},
        {"DXF_PLIN_3", 3, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(count(c.name), c.points) << c.name;
        EXPECT_EQ(store().GetBoolProp("Closed"), c.closed) << c.name;
    }
}

TEST_F(DxfTest, PointsOnlyThinsTheCloudAndKeepsAPointWithoutZApart)
{
    QByteArray text = "999\ncomment\n0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n5\n21\n0\n";
    for (int i = 0; i < 10; ++i)
        text += "0\nPOINT\n8\n30\n10\n" + QByteArray::number(i * 0.01) + "\n20\n0\n30\n0\n";
    text += "0\nENDSEC\n0\nEOF\n";
    EXPECT_EQ(LoadDXFPointsOnly(writeFile("p.dxf", text), 0.025), 4);
    EXPECT_EQ(main.active, "DXF_PNTSEQ0");
    EXPECT_NEAR(at("DXF_PNTSEQ0", 2).x, 0.03, 1e-12);
    EXPECT_EQ(host.autoWorkPlanes, 1);

    const QString noZ = writeFile("z.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n"
                                           "0\nPOINT\n10\n5\n20\n6\n30\n7\n0\nENDSEC\n");
    EXPECT_EQ(LoadDXFPointsOnly(noZ, -1), 2);
    EXPECT_EQ(at("DXF_PNTSEQ0", 1).y, 2);
    EXPECT_EQ(at("DXF_PNTSEQ0", 1).z, 0);
    EXPECT_EQ(store().CountPSeq(), 1);   // the first import's curve was replaced

    platform::MsgBoxRecorder boxes;
    EXPECT_EQ(LoadDXFPointsOnly(noZ, 1733), 0);   // the first point is 1732.05 from its reference
    EXPECT_EQ(store().CountPSeq(), 0);
    EXPECT_EQ(main.active, "");
    EXPECT_EQ(boxes.shown().size(), 1);
}

// Three lines of 4.9 km at 2 points per unit made 29.4 million points (a 3.5 GB document) from
// a file of 129 bytes: the points of the whole import are counted first, the user is asked past
// the bound, a macro run is refused, and nothing is stored unless the answer is Yes.
TEST_F(DxfTest, TheWholeImportIsBoundedBeforeAnyPointIsMade)
{
    const QByteArray line = "0\nLINE\n10\n0\n20\n0\n11\n4900000\n21\n0\n";
    const QString big = writeFile("big.dxf", "0\nSECTION\n2\nENTITIES\n" + line + line + line + "0\nENDSEC\n0\nEOF\n");
    addCurve("Mine", 2);
    {
        platform::MsgBoxRecorder boxes(platform::vbNo);
        const DxfImportResult r = LoadDXF(big);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.declined);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains("29400006")) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(names(), QStringList{"Mine"});
    }
    {
        core::MacroRunningFlag = true;
        platform::MsgBoxRecorder boxes(platform::vbYes);
        const DxfImportResult r = LoadDXF(big);
        core::MacroRunningFlag = false;
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.declined);
        EXPECT_TRUE(r.error.contains("29400006 points")) << r.error.toStdString();
        EXPECT_TRUE(boxes.shown().isEmpty()) << "no question under a macro run";
        EXPECT_EQ(names(), QStringList{"Mine"});
    }
    {
        core::AppSettings.MaxPointsPerElement = 2e7;   // past the limit in all, though each line is below it
        platform::MsgBoxRecorder boxes(platform::vbYes);
        const DxfImportResult r = LoadDXF(big);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains("limit")) << r.error.toStdString();
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(names(), QStringList{"Mine"});
    }
    // A drawing just under the bound imports unasked.
    core::AppSettings = core::AppSettingsRecord::Defaults();
    const QByteArray shortLine = "0\nLINE\n10\n0\n20\n0\n11\n100000\n21\n0\n";
    platform::MsgBoxRecorder boxes(platform::vbNo);
    const DxfImportResult r = LoadDXF(writeFile("fits.dxf", "0\nSECTION\n2\nENTITIES\n" + shortLine + "0\nENDSEC\n0\nEOF\n"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(count("DXF_LIN_1"), 200002);
}
