// Drawing (DXF) imports against files of an independent writer (R12 and R2000), with every
// line-end form, and hand-written files for the faults the import must survive.
#include "DocumentTestHost.h"
#include "core/AppSettings.h"
#include "document/DxfPointsReader.h"
#include "document/CommonDialog.h"
#include "document/DocumentMacroReplay.h"
#include "document/DxfReader.h"
#include "engine/EngineMacroReplay.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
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

// Runs a script of the independent reader and writer (ezdxf) with the arguments; its standard
// output, or nothing (with the reason in `why`) when it could not run.
QString runEzdxf(const char* script, const QStringList& arguments, QString* why)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + arguments);
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        *why = QString::fromLocal8Bit(python.readAllStandardError());
        return QString();
    }
    return QString::fromLatin1(python.readAllStandardOutput());
}

} // namespace

TEST_P(DxfFixture, EveryEntityKindBecomesItsElement)
{
    const FixtureCase c = GetParam();
    const DxfImportResult r = LoadDXF(fixture(c.file, c.lineEnd));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The text (on layer "CIRCLE", reading "POINT") is left out, and said so; the 3D polyline
    // rises along Z, so it stands tilted against the work plane, like a tilted line or arc.
    ASSERT_EQ(r.notes.size(), 2);
    EXPECT_EQ(r.notes[0], "entities of kinds this import does not take were left out: 1 TEXT");
    EXPECT_TRUE(r.notes[1].startsWith("1 entities do not lie parallel to the work plane XY")) << r.notes[1].toStdString();
    EXPECT_TRUE(r.notes[1].endsWith(": DXF_PLIN_1")) << r.notes[1].toStdString();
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

// A drawing of the XY plane imported in the YZ plane: its lines, circles and arcs do not lie
// parallel to the work plane, so they keep the positions the drawing gives them (laid into YZ
// a circle would be turned out of its plane, a line along X would vanish) and are named.
TEST_F(DxfTest, InAnotherWorkPlaneTheDrawingKeepsItsPlaceAndSaysSo)
{
    core::CurrentWorkPlane = "YZ";
    const DxfImportResult r = LoadDXF(fixture("entities_r12.dxf", "\n"));
    ASSERT_TRUE(r.ok);
    const Pt p = at("DXF_ARC_1", 1);
    EXPECT_NEAR(p.x, 2 * std::cos(-10 * M_PI / 180), 1e-9);
    EXPECT_NEAR(p.y, 2 * std::sin(-10 * M_PI / 180), 1e-9);
    EXPECT_EQ(p.z, 0);
    EXPECT_NEAR(at("DXF_CIR_1", 1).x, 5.5, 1e-9);
    EXPECT_NEAR(at("DXF_CIR_1", 1).y, 5, 1e-9);
    ASSERT_EQ(count("DXF_LIN_1"), 22);   // along X only: its points along X
    EXPECT_NEAR(at("DXF_LIN_1", 22).x, 10, 1e-12);
    const QString notes = r.notes.join("; ");
    EXPECT_TRUE(notes.contains("5 entities do not lie parallel to the work plane YZ")) << notes.toStdString();
    EXPECT_TRUE(notes.contains("DXF_LIN_1, DXF_CIR_1, DXF_ARC_1, DXF_ARC_2, DXF_PLIN_1")) << notes.toStdString();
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
        // The first vertex repeated as 3 decimals give it back, and a last vertex of its own.
        "0\nLWPOLYLINE\n90\n4\n70\n1\n10\n0.0004\n20\n-0.0003\n10\n4\n20\n0\n10\n4\n20\n3\n10\n0\n20\n0\n"
        "0\nLWPOLYLINE\n90\n4\n70\n1\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n3\n10\n0.01\n20\n0\n"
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
        {"DXF_PLIN_4", 3, true},
        {"DXF_PLIN_5", 4, true},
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

// Arcs of every quadrant, across 0, above 360, negative, with equal angles and a whole turn
// apart, and seen from below: each imported point equals the point the independent library
// (ezdxf) gives at the same place of its own sweep (start modulo 360, counter-clockwise span
// with a whole turn a full circle), for the same number of points.
TEST_F(DxfTest, ArcsFollowTheIndependentReadersSweepForAnyAngles)
{
    static const char* write = R"py(import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
for row in sys.argv[2:]:
  s, e, below = row.split(":")
  attribs = {"extrusion": (0, 0, -1)} if below == "1" else {}
  msp.add_arc((3, -2, 0), 5, float(s), float(e), dxfattribs=attribs)
doc.saveas(sys.argv[1])
)py";
    static const char* points = R"py(import sys, math, ezdxf
from ezdxf.math import Vec3, arc_angle_span_deg
doc = ezdxf.readfile(sys.argv[1])
counts = [int(n) for n in sys.argv[2:]]
for arc, n in zip(doc.modelspace().query("ARC"), counts):
  s = arc.dxf.start_angle % 360
  span = arc_angle_span_deg(arc.dxf.start_angle, arc.dxf.end_angle)
  if span == 0:
    span = 360.0
  c = Vec3(arc.dxf.center)
  ocs = arc.ocs()
  row = []
  for k in range(n):
    a = math.radians(s + k * span / (n - 1))
    p = ocs.to_wcs(Vec3(c.x + arc.dxf.radius * math.cos(a), c.y + arc.dxf.radius * math.sin(a), c.z))
    row.append("%.12f %.12f" % (p.x, p.y))
  print(";".join(row))
)py";
    const QStringList arcs = {"10:80:0",    "100:170:0",  "190:260:0", "280:350:0", "350:10:0",  "400:30:0",
                              "10:-350:0",  "90:90:0",    "-30:45:0",  "0:360:0",   "720:45:0",  "-400:-370:0",
                              "30:400:0",   "45:-315:0",  "10:80:1",   "350:10:1",  "400:30:1",  "-30:45:1"};
    const QString file = workDir() + "/arcs.dxf";
    QString why;
    if (runEzdxf(write, QStringList{file} + arcs, &why).isNull() && !QFile::exists(file)) {
        if (why.contains("No module named 'ezdxf'"))
            GTEST_SKIP() << "python3-ezdxf is missing (scripts/install-deps.sh installs it)";
        FAIL() << why.toStdString();
    }
    const DxfImportResult r = LoadDXF(file);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_TRUE(r.notes.isEmpty()) << r.notes.join("; ").toStdString();
    QStringList counts;
    for (int i = 1; i <= arcs.size(); ++i)
        counts << QString::number(count(QStringLiteral("DXF_ARC_%1").arg(i)));
    const QStringList reference = runEzdxf(points, QStringList{file} + counts, &why).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(reference.size(), arcs.size()) << why.toStdString();
    double worst = 0;
    QString worstAt;
    for (int i = 1; i <= arcs.size(); ++i) {
        const QStringList expected = reference[i - 1].split(';');
        ASSERT_EQ(expected.size(), counts[i - 1].toInt()) << arcs[i - 1].toStdString();
        for (int k = 0; k < expected.size(); ++k) {
            const QStringList xy = expected[k].split(' ');
            const Pt p = at(QStringLiteral("DXF_ARC_%1").arg(i), k + 1);
            const double off = std::hypot(p.x - xy[0].toDouble(), p.y - xy[1].toDouble());
            if (off > worst) {
                worst = off;
                worstAt = QStringLiteral("%1 point %2").arg(arcs[i - 1]).arg(k + 1);
            }
        }
    }
    EXPECT_LT(worst, 1e-9) << worstAt.toStdString();
    // A whole turn is a full circle: 2 pi 5 at the default density 2 (above the line density).
    EXPECT_EQ(count("DXF_ARC_7"), count("DXF_ARC_8"));
    EXPECT_GT(count("DXF_ARC_7"), 60);
}

// The reader takes lines, arcs, circles, points and polylines; what it leaves out (ellipses,
// splines, texts, block references with everything of their blocks) and the bulges it takes as
// straight segments are named in one note by kind and count, in the window and in a run.
TEST_F(DxfTest, EntitiesLeftOutAndBulgesTakenStraightAreNamed)
{
    static const char* write = R"py(import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
block = doc.blocks.new(name="BOLT")
block.add_line((0, 0), (1, 0))
block.add_circle((0, 0), 1)
msp.add_line((0, 0), (10, 0))
msp.add_ellipse((0, 0), major_axis=(3, 0), ratio=0.5)
msp.add_ellipse((5, 0), major_axis=(3, 0), ratio=0.5)
msp.add_spline([(0, 0), (1, 2), (3, 1), (4, 4)])
msp.add_blockref("BOLT", (5, 5))
msp.add_text("NOTE")
# bulge 1 on a 10 mm segment: a half circle whose top is 5 mm off the chord
msp.add_lwpolyline([(0, 0, 0, 0, 1), (10, 0, 0, 0, 0), (10, 5, 0, 0, 0.5)], format="xyseb", close=True)
msp.add_lwpolyline([(0, 0), (4, 0)])
p = msp.add_polyline2d([(0, 0), (2, 0), (2, 2)])
p.vertices[0].dxf.bulge = -0.3
doc.saveas(sys.argv[1])
)py";
    const QString file = workDir() + "/mixed.dxf";
    QString why;
    if (runEzdxf(write, {file}, &why).isNull() && !QFile::exists(file)) {
        if (why.contains("No module named 'ezdxf'"))
            GTEST_SKIP() << "python3-ezdxf is missing (scripts/install-deps.sh installs it)";
        FAIL() << why.toStdString();
    }
    const DxfImportResult r = LoadDXF(file);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(names(), (QStringList{"DXF_LIN_1", "DXF_PLIN_1", "DXF_PLIN_2", "DXF_PLIN_3"}));
    const QString text = DxfNotesText(r.notes);
    for (const char* part : {"2 ELLIPSE", "1 SPLINE", "1 INSERT (block references: nothing of their blocks)", "1 TEXT",
                             "3 polyline segments with a bulge", "DXF_PLIN_1 (2)", "DXF_PLIN_3 (1)"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << " in " << text.toStdString();
    EXPECT_FALSE(text.contains("DXF_PLIN_2")) << text.toStdString();

    // The menu shows the note in a box; under a macro run it goes to standard error and the log.
    {
        platform::MsgBoxRecorder boxes;
        document::FileDialogRecorder dialogs;
        dialogs.queuePath(file);
        mnuImportDXF_Click();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains("2 ELLIPSE")) << boxes.lastPrompt().toStdString();
    }
    platform::MsgBoxRecorder boxes;
    core::MacroRunningFlag = true;
    clsCommand start, end;
    start.CommandName = end.CommandName = "ImportDXF";
    start.Arg1 = "Start";
    start.Arg2 = file;
    end.Arg1 = "End";
    EXPECT_EQ(ReplayDocumentBlock({start, end}), engine::ReplayOutcome::Done);
    core::MacroRunningFlag = false;
    EXPECT_TRUE(boxes.shown().isEmpty());
    const QString log = QString::fromUtf8(readFile(userStateDir() + "log.log"));
    EXPECT_TRUE(log.contains(file + ": ")) << log.toStdString();
    EXPECT_TRUE(log.contains("1 SPLINE")) << log.toStdString();
}

namespace {

// Writes a drawing with the independent library; false (after GTEST_SKIP or a failure) when it
// could not.
bool writeWithEzdxf(const char* script, const QStringList& arguments, const QString& file)
{
    QString why;
    if (runEzdxf(script, QStringList{file} + arguments, &why).isNull() && !QFile::exists(file)) {
        if (why.contains("No module named 'ezdxf'"))
            return false;
        ADD_FAILURE() << why.toStdString();
        return false;
    }
    return true;
}

} // namespace

// Lines of every length and direction in every work plane, against their own ends: a line
// parallel to the plane is laid into it (its distance from the plane dropped), n + 2 points for
// n = length x density rounded, so one shorter than a point step still gives both ends; any
// other keeps its positions in space and is named. A line of no length is skipped and named.
TEST_F(DxfTest, LinesOfAnyLengthKeepTheirEndsInEveryWorkPlane)
{
    static const char* write = R"py(import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
for row in sys.argv[2:]:
  v = [float(t) for t in row.split(":")]
  msp.add_line(v[0:3], v[3:6])
doc.saveas(sys.argv[1])
)py";
    struct Line {
        double a[3], b[3];
    };
    std::vector<Line> lines;
    QStringList rows;
    const double directions[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6, 0.8, 0}, {0, -0.6, 0.8},
                                    {0.8, 0, -0.6}, {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)}};
    int k = 0;
    for (const auto& dir : directions) {
        for (const double length : {0.2, 0.3, 0.49, 0.76, 5.0}) {
            const double a[3] = {1.5 + k, -2.25, 0.75 * (k % 3)};   // off the plane through the origin
            Line l{{a[0], a[1], a[2]}, {a[0] + length * dir[0], a[1] + length * dir[1], a[2] + length * dir[2]}};
            lines.push_back(l);
            rows << QStringLiteral("%1:%2:%3:%4:%5:%6").arg(l.a[0], 0, 'g', 17).arg(l.a[1], 0, 'g', 17).arg(l.a[2], 0, 'g', 17)
                        .arg(l.b[0], 0, 'g', 17).arg(l.b[1], 0, 'g', 17).arg(l.b[2], 0, 'g', 17);
            ++k;
        }
    }
    rows << "4:4:4:4:4:4";   // no length
    const QString file = workDir() + "/lines.dxf";
    if (!writeWithEzdxf(write, rows, file))
        GTEST_SKIP() << "python3-ezdxf is missing (scripts/install-deps.sh installs it)";

    const char* planes[] = {"XY", "YZ", "ZX"};
    const int normalAxis[] = {2, 0, 1}, firstAxis[] = {0, 1, 2}, secondAxis[] = {1, 2, 0};
    for (int pl = 0; pl < 3; ++pl) {
        for (int i = store().CountPSeq(); i >= 1; --i)
            store().DeletePseq(i);
        core::CurrentWorkPlane = planes[pl];
        const DxfImportResult r = LoadDXF(file);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        ASSERT_EQ(store().CountPSeq(), static_cast<int>(lines.size())) << planes[pl];
        QStringList inSpace;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            const QString name = QStringLiteral("DXF_LIN_%1").arg(i + 1);
            const bool flat = std::fabs(l.b[normalAxis[pl]] - l.a[normalAxis[pl]]) < 1e-12;
            double da = 0, d3 = 0;
            for (int c = 0; c < 3; ++c) {
                const double d = l.b[c] - l.a[c];
                d3 += d * d;
                if (c != normalAxis[pl])
                    da += d * d;
            }
            const double length = std::sqrt(flat ? da : d3);
            const int n = static_cast<int>(std::nearbyint(length * 2)) + 2;
            ASSERT_EQ(count(name), n) << planes[pl] << " " << rows[static_cast<qsizetype>(i)].toStdString();
            double want[2][3];
            for (int end = 0; end < 2; ++end)
                for (int c = 0; c < 3; ++c)
                    want[end][c] = (flat && c == normalAxis[pl]) ? 0 : (end ? l.b[c] : l.a[c]);
            for (int j = 1; j <= n; ++j) {
                const Pt p = at(name, j);
                const double t = (j - 1.0) / (n - 1.0), got[3] = {p.x, p.y, p.z};
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(got[c], want[0][c] + t * (want[1][c] - want[0][c]), 1e-9)
                        << planes[pl] << " " << name.toStdString() << " point " << j << " axis " << c;
            }
            // The normal lies in the plane, left of the line as seen there (none along the normal).
            const Pt mid = at(name, 2);
            const double seenA = want[1][firstAxis[pl]] - want[0][firstAxis[pl]];
            const double seenB = want[1][secondAxis[pl]] - want[0][secondAxis[pl]];
            const double seen = std::hypot(seenA, seenB), normal[3] = {mid.u, mid.v, mid.w};
            EXPECT_NEAR(normal[firstAxis[pl]], seen > 0 ? -seenB / seen : 0, 1e-9) << name.toStdString();
            EXPECT_NEAR(normal[secondAxis[pl]], seen > 0 ? seenA / seen : 0, 1e-9) << name.toStdString();
            EXPECT_EQ(normal[normalAxis[pl]], 0) << name.toStdString();
            if (!flat)
                inSpace << name;
        }
        const QString notes = r.notes.join("\n");
        EXPECT_TRUE(notes.contains("LINE: its two ends are the same point (a line of no length)")) << notes.toStdString();
        EXPECT_TRUE(notes.contains(QStringLiteral("%1 entities do not lie parallel to the work plane %2")
                                       .arg(inSpace.size())
                                       .arg(planes[pl])))
            << notes.toStdString();
        EXPECT_TRUE(notes.contains(inSpace.mid(0, 10).join(", "))) << notes.toStdString();
    }
}

// Circles and arcs of every extrusion in every work plane, against the independent library's
// own geometry (its coordinate system of the entity, the arbitrary-axis rule): one whose
// extrusion is the work plane's normal, either way round, lies in the plane through the origin
// where the drawing's points seen in the plane lie; any other, tilted, keeps its points in
// space where the library puts them, and is named. So a circle standing in the XZ plane seen in
// XY is the segment it is, not a circle.
TEST_F(DxfTest, CirclesAndArcsOfAnyExtrusionLieWhereTheDrawingPutsThem)
{
    static const char* write = R"py(import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
for row in sys.argv[2:]:
  e = [float(t) for t in row.split(":")]
  msp.add_circle((1, 2, 3), 2.5, dxfattribs={"extrusion": e})
  msp.add_arc((-1, 0.5, 2), 1.5, 30, 250, dxfattribs={"extrusion": e})
doc.saveas(sys.argv[1])
)py";
    static const char* points = R"py(import sys, math, ezdxf
from ezdxf.math import Vec3, arc_angle_span_deg
doc = ezdxf.readfile(sys.argv[1])
counts = [int(n) for n in sys.argv[2:]]
for e, n in zip(doc.modelspace().query("CIRCLE ARC"), counts):
  if e.dxftype() == "ARC":
    s = e.dxf.start_angle % 360
    span = arc_angle_span_deg(e.dxf.start_angle, e.dxf.end_angle) or 360.0
    angles = [s + k * span / (n - 1) for k in range(n)]
  else:
    angles = [k * 360.0 / n for k in range(n)]
  c = Vec3(e.dxf.center)
  ocs = e.ocs()
  row = []
  for a in angles:
    p = ocs.to_wcs(Vec3(c.x + e.dxf.radius * math.cos(math.radians(a)), c.y + e.dxf.radius * math.sin(math.radians(a)), c.z))
    row.append("%.12f %.12f %.12f" % (p.x, p.y, p.z))
  print(";".join(row))
)py";
    const QStringList extrusions = {"0:0:1", "0:0:-1", "1:0:0", "-1:0:0", "0:1:0", "0:-1:0", "1:1:1", "0:0.6:0.8", "0.001:0:1"};
    const QString file = workDir() + "/extrusions.dxf";
    if (!writeWithEzdxf(write, extrusions, file))
        GTEST_SKIP() << "python3-ezdxf is missing (scripts/install-deps.sh installs it)";

    const char* planes[] = {"XY", "YZ", "ZX"};
    const char* aligned[] = {"0:0:1 0:0:-1", "1:0:0 -1:0:0", "0:1:0 0:-1:0"};
    const int normalAxis[] = {2, 0, 1};
    double worst = 0;
    QString worstAt;
    QStringList reference, counts;   // the same in every plane: the counts do not depend on it
    for (int pl = 0; pl < 3; ++pl) {
        for (int i = store().CountPSeq(); i >= 1; --i)
            store().DeletePseq(i);
        core::CurrentWorkPlane = planes[pl];
        const DxfImportResult r = LoadDXF(file);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        QStringList names, tilted, planeCounts;
        for (int i = 1; i <= extrusions.size(); ++i) {
            for (const char* kind : {"DXF_CIR_", "DXF_ARC_"}) {
                names << QLatin1String(kind) + QString::number(i);
                planeCounts << QString::number(count(names.last()));
                if (!QString(aligned[pl]).split(' ').contains(extrusions[i - 1]))
                    tilted << names.last();
            }
        }
        if (reference.isEmpty()) {
            QString why;
            counts = planeCounts;
            reference = runEzdxf(points, QStringList{file} + counts, &why).split('\n', Qt::SkipEmptyParts);
            ASSERT_EQ(reference.size(), names.size()) << why.toStdString();
        }
        ASSERT_EQ(planeCounts, counts) << planes[pl];
        for (qsizetype i = 0; i < names.size(); ++i) {
            const bool inPlane = !tilted.contains(names[i]);
            const QStringList expected = reference[i].split(';');
            ASSERT_EQ(expected.size(), counts[i].toInt());
            for (qsizetype k = 0; k < expected.size(); ++k) {
                const QStringList xyz = expected[k].split(' ');
                const Pt p = at(names[i], static_cast<int>(k) + 1);
                double got[3] = {p.x, p.y, p.z}, want[3] = {xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble()};
                if (inPlane)
                    want[normalAxis[pl]] = 0;
                const double off = std::hypot(got[0] - want[0], got[1] - want[1], got[2] - want[2]);
                if (off > worst) {
                    worst = off;
                    worstAt = QStringLiteral("%1 %2 (extrusion %3) point %4")
                                  .arg(planes[pl], names[i], extrusions[i / 2])
                                  .arg(k + 1);
                }
            }
        }
        const QString notes = r.notes.join("\n");
        EXPECT_TRUE(notes.contains(QStringLiteral("%1 entities do not lie parallel to the work plane %2")
                                       .arg(tilted.size())
                                       .arg(planes[pl])))
            << notes.toStdString();
        EXPECT_TRUE(notes.contains(tilted.mid(0, 10).join(", "))) << notes.toStdString();
    }
    EXPECT_LT(worst, 1e-9) << worstAt.toStdString();

    // The circle of radius 2 standing in the XZ plane, seen in XY: the segment y = 0, x -2 to 2.
    core::CurrentWorkPlane = "XY";
    const QString upright = writeFile("upright.dxf", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n0\n20\n0\n30\n0\n40\n2\n"
                                                     "210\n0\n220\n1\n230\n0\n0\nENDSEC\n0\nEOF\n");
    ASSERT_TRUE(LoadDXF(upright).ok);
    double xMin = 1e9, xMax = -1e9, yOff = 0;
    for (int i = 1; i <= count("DXF_CIR_1"); ++i) {
        const Pt q = at("DXF_CIR_1", i);
        xMin = std::min(xMin, q.x);
        xMax = std::max(xMax, q.x);
        yOff = std::max(yOff, std::fabs(q.y));
    }
    EXPECT_NEAR(xMin, -2, 1e-9);
    EXPECT_NEAR(xMax, 2, 1e-9);
    EXPECT_LT(yOff, 1e-12);
}

// Every kind of entity the import takes, drawn flat in the XY plane and tilted against it, in
// every work plane: each one that does not lie parallel to the work plane is named alike, lines,
// circles and arcs as well as polylines of either kind.
TEST_F(DxfTest, EveryEntityTiltedAgainstTheWorkPlaneIsNamedAlike)
{
    static const char* write = R"py(import sys, ezdxf
doc = ezdxf.new("R2000")
msp = doc.modelspace()
tilt = {"extrusion": (0, 0.6, 0.8)}
msp.add_line((0, 0, 0), (3, 4, 0))
msp.add_line((0, 0, 0), (3, 4, 5))
msp.add_circle((1, 2, 0), 2)
msp.add_circle((1, 2, 0), 2, dxfattribs=tilt)
msp.add_arc((1, 2, 0), 2, 30, 120)
msp.add_arc((1, 2, 0), 2, 30, 120, dxfattribs=tilt)
msp.add_lwpolyline([(0, 0), (2, 0), (2, 3)])
msp.add_lwpolyline([(0, 0), (2, 0), (2, 3)], dxfattribs=tilt)
msp.add_polyline2d([(0, 0), (2, 0), (2, 3)])
msp.add_polyline2d([(0, 0), (2, 0), (2, 3)], dxfattribs=tilt)
msp.add_polyline3d([(0, 0, 1), (2, 0, 1), (2, 3, 1)])
msp.add_polyline3d([(0, 0, 0), (2, 0, 1), (2, 3, 2)])
doc.saveas(sys.argv[1])
)py";
    const QString file = workDir() + "/tilted.dxf";
    if (!writeWithEzdxf(write, {}, file))
        GTEST_SKIP() << "python3-ezdxf is missing (scripts/install-deps.sh installs it)";
    const QStringList flat = {"DXF_LIN_1", "DXF_CIR_1", "DXF_ARC_1", "DXF_PLIN_1", "DXF_PLIN_3", "DXF_PLIN_5"};
    const QStringList tilted = {"DXF_LIN_2", "DXF_CIR_2", "DXF_ARC_2", "DXF_PLIN_2", "DXF_PLIN_4", "DXF_PLIN_6"};
    for (const char* plane : {"XY", "YZ", "ZX"}) {
        SCOPED_TRACE(plane);
        for (int i = store().CountPSeq(); i >= 1; --i)
            store().DeletePseq(i);
        core::CurrentWorkPlane = plane;
        const DxfImportResult r = LoadDXF(file);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.elements, 12);
        const QString notes = r.notes.join("\n");
        // Drawn in XY, every entity stands across the other two planes.
        const bool xy = QLatin1String(plane) == QLatin1String("XY");
        EXPECT_TRUE(notes.contains(QStringLiteral("%1 entities do not lie parallel to the work plane %2")
                                       .arg(xy ? 6 : 12)
                                       .arg(plane)))
            << notes.toStdString();
        if (!xy)
            continue;
        EXPECT_TRUE(notes.contains(tilted.join(", "))) << notes.toStdString();
        for (const QString& name : flat)
            EXPECT_FALSE(notes.contains(name)) << name.toStdString() << "\n" << notes.toStdString();
    }
}

// A byte-order mark before the first group and every line end: the drawing reads alike. The
// points-only import of a file cut off names the cut.
TEST_F(DxfTest, AByteOrderMarkIsSkippedAndACutPointsFileIsNamed)
{
    for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        for (int i = store().CountPSeq(); i >= 1; --i)
            store().DeletePseq(i);
        QByteArray text = QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n0.3\n21\n0\n0\nENDSEC\n0\nEOF\n")
                              .replace("\n", eol);
        const DxfImportResult r = LoadDXF(writeFile("bom.dxf", "\xEF\xBB\xBF" + text));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join("; ").toStdString();
        ASSERT_EQ(count("DXF_LIN_1"), 3);   // 0.3 long: both ends and the middle
        EXPECT_NEAR(at("DXF_LIN_1", 3).x, 0.3, 1e-15);
    }
    platform::MsgBoxRecorder boxes;
    const QString cut = writeFile("cut.dxf", "\xEF\xBB\xBF" "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n0\nPOINT\n10\n3\n");
    EXPECT_EQ(LoadDXFPointsOnly(cut, 0.01), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains("the entity POINT of line 12 is cut off")) << boxes.lastPrompt().toStdString();
}
