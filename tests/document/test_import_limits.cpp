// Readers refuse what they cannot use: non-finite numbers, values beyond the largest
// coordinate, counts of points beyond the limit per element and nesting no such file has. Each
// row is a reproducer of a fault found by feeding the readers generated and mutated files; the
// document stays as it was.
#include "LongValueFile.h"
#include "SpecialImportTest.h"

#include "core/AppSettings.h"
#include "core/modMath.h"
#include "document/DocumentReader.h"
#include "document/DxfReader.h"
#include "document/KestrinMeaReader.h"
#include "document/PivoraScanReader.h"
#include "document/PrfProfileReader.h"
#include "document/RabProfileReader.h"
#include "document/TextLines.h"
#include "document/TravexReader.h"
#include "document/XmlDimExport.h"
#include "document/XyOnlyReader.h"
#include "document/frmLoadRAB.h"
#include "document/modSpecialImport.h"
#include "engine/EngineReport.h"

#include <QElapsedTimer>

#include <sys/resource.h>

#include <functional>

namespace {

class ImportLimitsTest : public SpecialImportTest {
protected:
    void TearDown() override
    {
        core::AppSettings = core::AppSettingsRecord::Defaults();
        SpecialImportTest::TearDown();
    }
    // The text of the last message box, or the reason a reader gave.
    QString shownOr(const QString& reason) const { return reason.isEmpty() ? boxes.lastPrompt() : reason; }
};

// A document whose third point row holds `value` as its z.
QByteArray limitsDocumentWith(const char* value)
{
    return QByteArray("$GENERAL\r\n$END GENERAL\r\n$POINT SETTINGS\r\nName=CRV_1\r\nEleType=CRV\r\n$START POINTS\r\n"
                      "1,2,0.5,0,1,0,0,0.02,-0.02\r\n2,4,0.5,0,1,0,0,0.02,-0.02\r\n3,6,")
           + value + ",0,1,0,0,0.02,-0.02\r\n$END POINTS\r\n";
}

} // namespace

TEST_F(ImportLimitsTest, NonFiniteAndHugeValuesAreRefusedWithTheirLine)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    struct Case {
        const char* name;
        std::function<bool(QString& reason)> read;
        const char* told; // a piece of the message
    };
    const std::vector<Case> cases = {
        {"document nan", [&](QString& r) { document::DocumentContent c;
             return document::ReadDocument(writeFile("nan.crv", limitsDocumentWith("nan")), c, &r); }, "Line 9: a point row of CRV_1 holds \"nan\", not a finite number"},
        {"document inf", [&](QString& r) { document::DocumentContent c;
             return document::ReadDocument(writeFile("inf.crv", limitsDocumentWith("-inf")), c, &r); }, "Line 9"},
        {"document overflow", [&](QString& r) { document::DocumentContent c;
             return document::ReadDocument(writeFile("big.crv", limitsDocumentWith("1e999")), c, &r); }, "holds \"1e999\", a number out of range"},
        {"document beyond 1e150", [&](QString& r) { document::DocumentContent c;
             return document::ReadDocument(writeFile("far.crv", limitsDocumentWith("2e150")), c, &r); }, "holds \"2e150\", a number out of range"},
        {"travex", [&](QString& r) {
             return document::LoadTVX(writeFile("t.dat", "$ELE (NAM=A,TYP=APT)\r\n1,2,3\r\n1,inf,3\r\n$END\r\n"), &r); },
         "Line 3: \"inf\" is not a number"},
        {"rab", [&](QString& r) { std::vector<document::ImportedPoint> p;
             document::TextLines lines;
             lines.openText("  10.0  20.0  0.5\n  10.0  nan  0.5\n");
             return document::ReadRabProfile(lines, p, r); },
         "Line 2: \"nan\" is not a number"},
        {"scan", [&](QString&) { return document::LoadPivoraScan(writeLines(QStringLiteral("s.xyz"),
             {QStringLiteral("X 1 Y 2 Z 3"), QStringLiteral("X 1e300 Y 2 Z 3"), QStringLiteral("MAX")})); }, "Line 2"},
        {"mea", [&](QString&) { return document::LoadKestrinMEA(writeLines(QStringLiteral("m.mea"),
             {QStringLiteral("h"), QStringLiteral("X 1"), QStringLiteral("Y inf"), QStringLiteral("Z 1")})) > 0; }, "3"},
        {"prf scale", [&](QString&) { return document::LoadPFR(writeLines(QStringLiteral("p.prf"),
             {QStringLiteral("PRF"), QStringLiteral("CX   MM              nan             X"),
              QStringLiteral("CZ   MM              0.0001"), QStringLiteral("SPACING CX 100"), QStringLiteral("EOR"),
              QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("EOR"), QStringLiteral("EOF")}), 0.0); }, "2"},
        {"xml", [&](QString& r) { document::DimExportFile f;
             return document::ReadDimExport(writeFile("d.xml",
                 "<R>\n<BASICSCANS>\n<S ID=\"A\" ALN=\"B\"><N/><G>\n<P MEAS_X=\"inf\" MEAS_Y=\"1\" MEAS_Z=\"2\"/>\n"
                 "</G></S>\n</BASICSCANS>\n</R>\n"), f, r); }, "Line 4"},
        {"xy only", [&](QString&) { return document::LoadXYOnly(writeFile("xy.txt", "1,2\r\n3,1e200\r\n"), 0); },
         "xy.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        QString reason;
        EXPECT_FALSE(c.read(reason));
        EXPECT_TRUE(shownOr(reason).contains(QLatin1String(c.told))) << shownOr(reason).toStdString();
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(ImportLimitsTest, ADxfEntityBeyondTheLimitOrOutOfRangeIsLeftOutWithItsLine)
{
    // Three lines of length 4.9e6 at the density 2 would make about 10^7 points each.
    core::AppSettings.MaxPointsPerElement = 1e6;
    QByteArray text = "0\nSECTION\n2\nENTITIES\n";
    for (int k = 0; k < 3; ++k)
        text += "0\nLINE\n10\n0\n20\n" + QByteArray::number(k) + "\n11\n4.9e6\n21\n" + QByteArray::number(k) + "\n";
    text += "0\nLINE\n10\nnan\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
    const document::DxfImportResult r = document::LoadDXF(writeFile("long.dxf", text));
    EXPECT_TRUE(names().isEmpty());
    ASSERT_EQ(r.notes.size(), 4) << r.notes.join("; ").toStdString();
    EXPECT_TRUE(r.notes[0].startsWith("line 6, LINE")) << r.notes[0].toStdString();
    EXPECT_TRUE(r.notes[0].contains("limit of 1000000")) << r.notes[0].toStdString();
    EXPECT_TRUE(r.notes[3].contains("not a number")) << r.notes[3].toStdString();
}

// The note called 1e+308 "not a number": a number too large for a coordinate is out of range.
TEST_F(ImportLimitsTest, ADxfNoteSaysOutOfRangeForANumberTooLargeAndNotANumberForTheRest)
{
    const struct {
        const char* value;
        const char* says;
    } cases[] = {
        {"1e+308", "out of range"}, {"-2e150", "out of range"}, {"1e999", "out of range"},
        {"nan", "not a number"},    {"-inf", "not a number"},   {"12abc", "not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray v = c.value;
        const document::DxfImportResult r = document::LoadDXF(writeFile(
            "range.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n" + v + "\n20\n0\n11\n1\n21\n1\n0\nLWPOLYLINE\n10\n0\n20\n"
                             + v + "\n0\nENDSEC\n0\nEOF\n"));
        ASSERT_EQ(r.notes.size(), 2);
        EXPECT_TRUE(r.notes[0].endsWith(QStringLiteral("the value \"%1\" of group 10 is %2").arg(c.value, c.says)))
            << r.notes[0].toStdString();
        EXPECT_TRUE(r.notes[1].endsWith(QStringLiteral("a vertex is %1").arg(c.says))) << r.notes[1].toStdString();
    }
}

TEST_F(ImportLimitsTest, AMillingArcOfHugeRadiusIsRefusedBeforeAnyPointOrQuestion)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    // A quarter of a circle of radius 6.8e8: about 10^9 points at the density 1.
    const QStringList arc = {QStringLiteral("G02X0Y680000000R680000000"), QStringLiteral("G02X680000000Y0R680000000")};
    for (bool radiusFormat : {true, false}) {
        SCOPED_TRACE(radiusFormat ? "radius format" : "centre format");
        boxes.clear();
        const QString path = writeLines(QStringLiteral("huge.nc"),
                                        radiusFormat ? arc
                                                     : QStringList{QStringLiteral("G02X0Y680000000R680000000I0J0"),
                                                                   QStringLiteral("G02X680000000Y0R680000000I0J0")});
        const bool saved = radiusFormat ? modSpecialImport::LoadMTC_R(path, QStringLiteral("M"), 1)
                                        : modSpecialImport::LoadMTC_IJ(path, QStringLiteral("M"), 1);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String("huge.nc"))) << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String("100000000"))) << boxes.lastPrompt().toStdString();
        for (const platform::MsgBoxRequest& shown : boxes.shown())
            EXPECT_FALSE(shown.prompt.contains(QLatin1String("Continue anyway")));
        EXPECT_EQ(snapshot(), before);
    }
}

// A centre-format path of two lines made 15,707,965 points (95 s, 1.43 GB) without a question,
// also under a macro run. Its points are counted first, as the drawing import counts them: past
// 10^6 the user is asked, a macro run is refused without a box, and No keeps the document.
TEST_F(ImportLimitsTest, AMillingPathOfMillionsOfPointsIsAskedForOrRefusedUnderAMacroRun)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    const QByteArray file = "G02X0Y10000000R10000000I0J0\nG02X10000000Y0R10000000I0J0\n";
    const QString path = writeFile("wide.nc", file);
    const struct {
        bool macroRun;
        const char* says;    // in the question or the message
    } cases[] = {
        {false, "The number of computed points is too high: 15707965. Continue anyway?"},
        {true, "wide.nc: 15707965 points, more than the 1000000 an import makes unasked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.macroRun ? "macro run" : "asked");
        boxes.clear();
        boxes.queueButton(platform::vbNo);
        core::MacroRunningFlag = c.macroRun;
        core::MacroAbortFlag = false;
        EXPECT_FALSE(modSpecialImport::LoadMTC_IJ(path, QStringLiteral("M"), 0.25));
        const QString told = c.macroRun ? engine::LastFailure() : boxes.lastPrompt();
        EXPECT_TRUE(told.contains(QLatin1String(c.says))) << told.toStdString();
        EXPECT_EQ(boxes.shown().size(), c.macroRun ? 0 : 1);
        EXPECT_EQ(core::MacroAbortFlag, c.macroRun) << "a refused run stops the macro";
        EXPECT_EQ(snapshot(), before);
    }
    core::MacroRunningFlag = false;
    core::MacroAbortFlag = false;
    // The radius format keeps asking from 10^4 points on; under a macro run it is refused too.
    boxes.clear();
    boxes.queueButton(platform::vbNo);   // cutter outside
    core::MacroRunningFlag = true;
    EXPECT_FALSE(modSpecialImport::LoadMTC_R(
        writeLines(QStringLiteral("r.nc"), {QStringLiteral("G02X0Y50R50"), QStringLiteral("G02X50Y0R50"),
                                            QStringLiteral("G02X0Y-50R50"), QStringLiteral("G02X-50Y0R50")}),
        QStringLiteral("M"), 40));
    core::MacroRunningFlag = false;
    EXPECT_TRUE(engine::LastFailure().contains(QLatin1String("12572 points, more than the 10000"))) << engine::LastFailure().toStdString();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ImportLimitsTest, GeneratorsRefuseCountsBeyondTheLimitBeforeAppending)
{
    core::AppSettings.MaxPointsPerElement = 1000;
    d.InitPSeq();
    // 1000 intervals make 1001 points: one more than the limit. 998 make 999, within it.
    EXPECT_THROW(modMath::GenerateLinePoints(0, 0, 999, 0, 1, 1, false, QStringLiteral("XY")), modMath::TooManyPoints);
    EXPECT_EQ(d.CountLines(), 0);
    modMath::GenerateLinePoints(0, 0, 997, 0, 1, 1, false, QStringLiteral("XY"));
    EXPECT_EQ(d.CountLines(), 999);
    d.InitPSeq();
    // An arc of radius 6.8e8: its count overflowed 32 bits before.
    core::AppSettings.MaxPointsPerElement = 1e8;
    EXPECT_THROW(modMath::GenerateArcPointsWithSense(0, 0, 6.8e8, 0, 90, 1, 1, false, QStringLiteral("XY"), 1),
                 modMath::TooManyPoints);
    EXPECT_THROW(modMath::GenerateArcPointsByCount(0, 0, 1, 0, 90, 3e9, 1, false, QStringLiteral("XY")),
                 modMath::TooManyPoints);
    EXPECT_EQ(d.CountLines(), 0);
}

TEST_F(ImportLimitsTest, DeepNestingOfTheXmlExportIsRefusedInLinearTime)
{
    QByteArray text = "<R><SCANS/>";
    for (int k = 0; k < 200000; ++k)
        text += "<a>";
    for (int k = 0; k < 200000; ++k)
        text += "</a>";
    text += "<BASICSCANS/></R>";
    document::DimExportFile f;
    QString reason;
    EXPECT_FALSE(document::ReadDimExport(writeFile("deep.xml", text), f, reason));
    EXPECT_TRUE(reason.contains(QLatin1String("nested deeper than"))) << reason.toStdString();
}

// The readers no macro command runs (rotor profiles, milling paths), given a value of a hundred
// million characters: the message names the line and quotes the value's head only, and the
// reader holds no copy of the line beside the file.
TEST_F(ImportLimitsTest, TheReadersWithoutAMacroCommandBoundAHugeValue)
{
    constexpr qint64 kHuge = 100'000'000;
    const auto peakKb = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u.ru_maxrss;
    };
    const struct {
        const char* what;
        QByteArray head, tail;
        char fill;
        std::function<void(const QString& path)> read;
        const char* told;
    } cases[] = {
        {"rotor profile", "1 2 3\r\n1 2 ", "\r\n", 'r', [](const QString& p) { frmLoadRAB::LoadRab(p, 200, 1); },
         "Line 2: \"rrrr"},
        {"milling path", "G02X0Y50R50\r\nG02X", "Y0R50\r\n", '7',
         [](const QString& p) { modSpecialImport::LoadMTC_R(p, QStringLiteral("C"), 1); }, "On line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = workDir() + QStringLiteral("/huge.txt");
        ASSERT_TRUE(WriteLongValueFile(path, c.head, c.fill, kHuge, c.tail));
        boxes.clear();
        const long before = peakKb();
        c.read(path);
        EXPECT_LT(peakKb() - before, 3 * kHuge / 1024) << "peak grew by " << (peakKb() - before) / 1024 << " MiB";
        ASSERT_FALSE(boxes.shown().isEmpty());
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.told))) << boxes.lastPrompt().left(300).toStdString();
        EXPECT_LT(boxes.lastPrompt().size(), 1000);
        QFile::remove(path);
    }
}
