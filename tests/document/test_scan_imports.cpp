// The scan and profile file imports (Kestrin ".MEA", PRF profiles, Pivora ".XYZ"): the points and
// names they make, line ends, numbers with "." under a "," locale, names that never replace an
// earlier import, malformed files that leave the document as it was, the menu entries with
// their macro blocks and the replay of those blocks.
#include "ReaderFormats.h"
#include "SpecialImportTest.h"

#include "document/KestrinMeaReader.h"
#include "document/PivoraScanReader.h"
#include "document/PrfProfileReader.h"
#include "document/SpecialImportCommands.h"
#include "document/SpecialImportReplay.h"
#include "document/TextLines.h"

#include <array>
#include <cmath>

namespace {

using document::LoadKestrinMEA;
using document::LoadPFR;
using document::LoadPivoraScan;

class ScanImportTest : public SpecialImportTest {
protected:
    // A PRF file: a line before the header, the scale numbers at position 22 of their lines.
    QString prfFile(double xScale, double spacing, double zScale, const QStringList& heights,
                    const QString& spacingWord = QStringLiteral("SPACING CX"), const QString& headerEnd = QStringLiteral("EOR"))
    {
        QStringList lines{QStringLiteral("PRF profile, instrument 7")};
        lines << QStringLiteral("CX   MM").leftJustified(21) + QString::number(xScale).leftJustified(15) + QStringLiteral(" X");
        lines << QStringLiteral("some other header line");
        lines << QStringLiteral("CZ   MM").leftJustified(21) + QString::number(zScale).leftJustified(15);
        lines << spacingWord + QLatin1Char(' ') + QString::number(spacing);
        lines << headerEnd;
        lines << heights << QStringLiteral("EOR") << QStringLiteral("EOF");
        return writeLines(QStringLiteral("profile.prf"), lines);
    }
    void expectImportAppearance(const QString& name)
    {
        ASSERT_TRUE(d.LoadPseqName(name));
        EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("CRV"));
        EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Visible")));
        EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
        EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ShowPoints")));
        EXPECT_TRUE(d.GetBoolProp(QStringLiteral("UseGenTols")));
        EXPECT_EQ(d.GetIntProp(QStringLiteral("NumberingShowEach")), 5);
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 20);
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("UT")), 0.02);
        EXPECT_EQ(d.GetDoubleProp(QStringLiteral("LT")), -0.02);
    }
    // The message shown last begins with the read-failure text and names the reason.
    void expectFailure(const char* reasonPart)
    {
        ASSERT_FALSE(boxes.shown().isEmpty());
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("Error reading the file!"))) << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(reasonPart))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(boxes.shown().back().style & 0x70, platform::vbCritical);
    }
};

TEST(TextLines, EveryLineEndSplitsAndALastEndAddsNoLine)
{
    const QStringList expected{QStringLiteral("a"), QString(), QStringLiteral("b c")};
    for (const char* text : {"a\r\n\r\nb c\r\n", "a\n\nb c\n", "a\r\rb c\r", "a\r\n\nb c", "a\r\n\rb c\n"}) {
        document::TextLines lines;
        lines.openText(text);
        QStringList read;
        std::string_view line;
        while (lines.next(line))
            read << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
        EXPECT_EQ(read, expected) << text;
        EXPECT_EQ(lines.lineNumber(), 3) << text;
    }
    document::TextLines none;
    none.openText(std::string_view());
    std::string_view line;
    EXPECT_FALSE(none.next(line));
}

TEST_F(ScanImportTest, KestrinPointsUnderEveryLineEnd)
{
    const QStringList lines{QStringLiteral("X 99 first line is never data"), QStringLiteral("X 10.5"),
                            QStringLiteral("  Y 20"), QStringLiteral("Z -1"), QStringLiteral("comment"),
                            QStringLiteral("Z=3"), QStringLiteral("X:4"), QStringLiteral("X=1.25"),
                            QStringLiteral("Y 2")};
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        const QString path = writeLines(QStringLiteral("scan.mea"), lines, eol);
        EXPECT_EQ(LoadKestrinMEA(path), 2);
        EXPECT_EQ(names(), QStringList{QStringLiteral("MEA_2")});
        EXPECT_EQ(main.active, QStringLiteral("MEA_2"));
        const auto p = points(QStringLiteral("MEA_2"));
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0].x, 10.5);
        EXPECT_EQ(p[0].y, 20);
        EXPECT_EQ(p[0].z, -1);
        // "X:4" drops two characters; a repeated X keeps the later one.
        EXPECT_EQ(p[1].x, 1.25);
        EXPECT_EQ(p[1].y, 2);
        EXPECT_EQ(p[1].z, 3);
        expectImportAppearance(QStringLiteral("MEA_2"));
    }
    EXPECT_EQ(main.listUpdates, 3);
    // The X replaced is named, once for each import.
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_TRUE(boxes.lastPrompt().endsWith("scan.mea: line 8 gives X again before its point is complete (the X of line 7 "
                                            "is replaced)"))
        << boxes.lastPrompt().toStdString();
}

TEST_F(ScanImportTest, KestrinSecondImportOfTheSameCountKeepsTheFirst)
{
    const QString a = writeLines(QStringLiteral("a.mea"), {QStringLiteral("h"), QStringLiteral("X 1"), QStringLiteral("Y 1"), QStringLiteral("Z 1")});
    const QString b = writeLines(QStringLiteral("b.mea"), {QStringLiteral("h"), QStringLiteral("X 2"), QStringLiteral("Y 2"), QStringLiteral("Z 2")});
    EXPECT_EQ(LoadKestrinMEA(a), 1);
    EXPECT_EQ(LoadKestrinMEA(b), 1);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("MEA_1"), QStringLiteral("MEA_1_1")}));
    EXPECT_EQ(points(QStringLiteral("MEA_1")).at(0).x, 1);
    EXPECT_EQ(points(QStringLiteral("MEA_1_1")).at(0).x, 2);
    EXPECT_EQ(main.active, QStringLiteral("MEA_1_1"));
}

TEST_F(ScanImportTest, KestrinMalformedFilesChangeNothing)
{
    addCurve(QStringLiteral("MEA_0"), 3);
    main.active = QStringLiteral("MEA_0");
    const QString before = snapshot();

    // After a complete point: a coordinate that is no number, or one whose letter has no
    // separator after it (dropping a character would read "X10.5" as 0.5).
    const struct {
        const char* line;
        const char* reason;
    } bads[] = {
        {"X", "Line 5: \"X\" is not a number"},
        {"Y 1e400", "Line 5: \"1e400\" is out of range"},
        {"X10.5", "Line 5: \"X10.5\" has no separator between its letter and its number"},
        {"Z-2", "Line 5: \"Z-2\" has no separator"},
        {"Y.5", "Line 5: \"Y.5\" has no separator"},
    };
    for (const auto& b : bads) {
        boxes.clear();
        const QString bad = writeLines(QStringLiteral("bad.mea"), {QStringLiteral("h"), QStringLiteral("X 1"), QStringLiteral("Y 1"),
                                                                  QStringLiteral("Z 1"), QLatin1String(b.line)});
        EXPECT_EQ(LoadKestrinMEA(bad), 0) << b.line;
        expectFailure(b.reason);
        EXPECT_EQ(snapshot(), before);
    }

    // No complete point: the reader says so; an element MEA_0 of the user stays.
    boxes.clear();
    const QString empty = writeLines(QStringLiteral("empty.mea"), {QStringLiteral("X 1"), QStringLiteral("X 2"), QStringLiteral("Y 3")});
    EXPECT_EQ(LoadKestrinMEA(empty), 0);
    ASSERT_EQ(boxes.shown().size(), 2);   // the point the file ends inside, then no points
    EXPECT_TRUE(boxes.shown().front().prompt.endsWith(
        "empty.mea: the file ends inside a point: X (line 2), Y (line 3) given, no Z; the point was not imported"))
        << boxes.shown().front().prompt.toStdString();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("No points found!"));
    EXPECT_EQ(boxes.shown().back().style, platform::vbOKOnly);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(main.active, QStringLiteral("MEA_0"));

    boxes.clear();
    EXPECT_EQ(LoadKestrinMEA(workDir() + QStringLiteral("/missing.mea")), 0);
    expectFailure("missing.mea");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(main.listUpdates, 0);
}

TEST_F(ScanImportTest, PrfExampleThinnedToTheDensity)
{
    const QString path = prfFile(1, 0.5, 2, {QStringLiteral("1.0"), QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3")});
    ASSERT_TRUE(LoadPFR(path, 0.7));
    EXPECT_EQ(main.active, QStringLiteral("PRF_4"));
    const auto p = points(QStringLiteral("PRF_4"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_DOUBLE_EQ(p[0].x, 0.5);
    EXPECT_DOUBLE_EQ(p[0].y, 2.0);
    EXPECT_DOUBLE_EQ(p[1].x, 1.5);
    EXPECT_DOUBLE_EQ(p[1].y, 2.4);
    EXPECT_EQ(p[1].z, 0);
    expectImportAppearance(QStringLiteral("PRF_4"));
    EXPECT_EQ(main.listUpdates, 1);
}

TEST_F(ScanImportTest, PrfThinningCountsTheHeightAndIsStrict)
{
    struct Case {
        QStringList heights;
        double density;
        int taken;
    } cases[] = {
        {{QStringLiteral("0"), QStringLiteral("1")}, 1.0, 2},   // 0.5 apart in X, 1 in Y: 1.118 > 1
        {{QStringLiteral("0"), QStringLiteral("0")}, 0.5, 1},   // exactly 0.5: not greater
        {{QStringLiteral("0")}, 1732.06, 0},                     // the first point's reference is 1732.05 away
        {{QStringLiteral("0")}, 1732.0, 1},
    };
    for (const Case& c : cases) {
        const QString path = prfFile(1, 0.5, 1, c.heights);
        ASSERT_TRUE(LoadPFR(path, c.density));
        EXPECT_EQ(points(main.active).size(), static_cast<size_t>(c.taken)) << c.density;
    }
    // Every import of one height count kept its own element.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("PRF_2"), QStringLiteral("PRF_2_1"), QStringLiteral("PRF_1"),
                                    QStringLiteral("PRF_1_1")}));
}

TEST_F(ScanImportTest, PrfHeaderWordsInAnyCase)
{
    const QString path = prfFile(2, 0.25, 1, {QStringLiteral("3")}, QStringLiteral("spacing cx"), QStringLiteral("  eor "));
    ASSERT_TRUE(LoadPFR(path, 0));
    const auto p = points(QStringLiteral("PRF_1"));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].x, 0.5);
    EXPECT_DOUBLE_EQ(p[0].y, 3);
}

TEST_F(ScanImportTest, PrfMalformedFilesChangeNothing)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    struct Case {
        QStringList lines;
        const char* reason;
    } cases[] = {
        // A data line "eor" in small letters is a height, and not a number.
        {{QStringLiteral("CX").leftJustified(21) + QStringLiteral("1"), QStringLiteral("CZ").leftJustified(21) + QStringLiteral("1"),
          QStringLiteral("SPACING CX 1"), QStringLiteral("EOR"), QStringLiteral("1.5"), QStringLiteral("eor")},
         "Line 6"},
        // The data never closed.
        {{QStringLiteral("CX").leftJustified(21) + QStringLiteral("1"), QStringLiteral("CZ").leftJustified(21) + QStringLiteral("1"),
          QStringLiteral("SPACING CX 1"), QStringLiteral("EOR"), QStringLiteral("1.5")},
         "closes the profile data"},
        // "EOF" before the spacing.
        {{QStringLiteral("CX").leftJustified(21) + QStringLiteral("1"), QStringLiteral("CZ").leftJustified(21) + QStringLiteral("1"),
          QStringLiteral("EOF"), QStringLiteral("SPACING CX 1"), QStringLiteral("EOR"), QStringLiteral("1"), QStringLiteral("EOR")},
         "profile header"},
        // A scale that is not a number, and a spacing line too short to hold one.
        {{QStringLiteral("CX").leftJustified(21) + QStringLiteral("one")}, "Line 1"},
        {{QStringLiteral("CX").leftJustified(21) + QStringLiteral("1"), QStringLiteral("CZ").leftJustified(21) + QStringLiteral("1"),
          QStringLiteral("SPACING CX")},
         "Line 3"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(LoadPFR(writeLines(QStringLiteral("bad.prf"), c.lines, "\n"), 0.01));
        expectFailure(c.reason);
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(main.listUpdates, 0);
}

TEST_F(ScanImportTest, PivoraScansFromTheFixture)
{
    ASSERT_TRUE(LoadPivoraScan(testData(QStringLiteral("document/pivora_scans.xyz"))));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("PivoraScan_1"), QStringLiteral("PivoraScan_2"), QStringLiteral("PivoraScan_3")}));
    EXPECT_EQ(main.active, QStringLiteral("PivoraScan_3"));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("PivoraScan_3")) << "the last scan is current";
    EXPECT_EQ(main.listUpdates, 1);

    const auto s1 = points(QStringLiteral("PivoraScan_1"));
    ASSERT_EQ(s1.size(), 3u);
    EXPECT_EQ(s1[0].x, 1.5);     // "." read under the "," locale
    EXPECT_EQ(s1[0].y, 2.5);
    EXPECT_EQ(s1[0].z, 3.5);
    EXPECT_EQ(s1[1].z, 2.5);     // "X1.5Y2.5Z2.5": no blanks needed
    EXPECT_EQ(s1[2].x, -4);      // small letters
    EXPECT_EQ(points(QStringLiteral("PivoraScan_2")).size(), 2u);
    EXPECT_EQ(points(QStringLiteral("PivoraScan_3")).size(), 1u);

    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("PivoraScan_2")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Visible")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("UseGenTols")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 0);

    // A second file numbers its scans on past the names taken.
    ASSERT_TRUE(LoadPivoraScan(testData(QStringLiteral("document/pivora_scans.xyz"))));
    EXPECT_EQ(names().mid(3), (QStringList{QStringLiteral("PivoraScan_1_1"), QStringLiteral("PivoraScan_2_1"),
                                           QStringLiteral("PivoraScan_3_1")}));
    EXPECT_EQ(points(QStringLiteral("PivoraScan_1")).size(), 3u);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ScanImportTest, PivoraMalformedFilesChangeNothing)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    // The first scan is good; a point line of the second holds no coordinates, a number out of
    // range, or a decimal comma: read at its commas "X 1,5 Y 2,5 Z 3,5" would give (1, 5, 2).
    const struct {
        const char* line;
        const char* reason;
    } bads[] = {
        {"MAX", "Line 4: \"MA\" is not a number"},
        {"X 1 Y 1e999 Z 0", "Line 4: \"1e999\" is out of range"},
        {"X 1,5 Y 2,5 Z 3,5", "Line 4: \"X 1,5 Y 2,5 Z 3,5\" holds a comma"},
        {"X1.5,Y2.5,Z3.5", "Line 4: \"X1.5,Y2.5,Z3.5\" holds a comma"},
    };
    for (const auto& b : bads) {
        boxes.clear();
        const QString bad = writeLines(QStringLiteral("bad.xyz"), {QStringLiteral("X 1 Y 2 Z 3"), QStringLiteral("!I"),
                                                                  QStringLiteral("X 1 Y 2 Z 3"), QLatin1String(b.line)});
        EXPECT_FALSE(LoadPivoraScan(bad)) << b.line;
        expectFailure(b.reason);
        EXPECT_EQ(snapshot(), before);
    }

    boxes.clear();
    EXPECT_FALSE(LoadPivoraScan(writeLines(QStringLiteral("none.xyz"), {QStringLiteral("!I"), QStringLiteral("header")})));
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("No points found!"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(main.listUpdates, 0);
}

// The lines of each reader as inspectors' files hold them: decimal commas in each field, values
// more or less than the line's format takes, a byte-order mark before the first line, every
// line end (the shared fixture of every reader: ReaderFormatsTest::readEveryWay). Each is
// refused naming its line and the value (the document as it was), or read; what is kept is
// checked.
class ScanLinesTest : public ReaderFormatsTest {};
using BadLine = readerformats::LineCase;

TEST_F(ScanLinesTest, KestrinLinesTheReaderRefusesOrTakes)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    const std::vector<BadLine> cases = {
        {"a decimal comma in X", {"h", "X 1,5", "Y 2", "Z 3"}, "Line 2: \"1,5\" is written with a decimal comma", {}},
        {"in Y", {"h", "X 1", "Y 2,5", "Z 3"}, "Line 3: \"2,5\" is written with a decimal comma", {}},
        {"in Z", {"h", "X 1", "Y 2", "Z=-0,125"}, "Line 4: \"-0,125\" is written with a decimal comma", {}},
        {"two values on a line", {"h", "X 1 2", "Y 2", "Z 3"}, "Line 2: \"1 2\" is not a number", {}},
        {"a letter alone", {"h", "X 1", "Y", "Z 3"}, "Line 3: \"Y\" is not a number", {}},
        {"whole points", {"h", "X 1", "Y 2", "Z 3", "Z 6", "Y 5", "X 4"}, "", {{1, 2, 3}, {4, 5, 6}}},
        {"a last point cut short", {"h", "X 1", "Y 2", "Z 3", "X 4", "Y 5"}, "", {{1, 2, 3}}},
        // Each point of its own coordinates: no point built of two.
        {"no header line", {"X 1", "Y 2", "Z 3", "X 4", "Y 5", "Z 6"}, "Line 1: \"X 1\" is a coordinate", {}},
        {"a small letter", {"h", "X 1", "Y 2", "Z 3", "x 4", "Y 5", "Z 6", "X 7"}, "Line 5: \"x 4\" is written with a "
                                                                                   "small letter", {}},
        {"a coordinate missing inside", {"h", "X 1", "Y 2", "Z 3", "Y 5", "Z 6", "X 7", "Y 8", "Z 9"},
         "Line 5: the point that begins here gives its coordinates in the order YZX, the first point in the order XYZ", {}},
        {"a header that looks like a coordinate, whole points after it", {"X 0", "X 1", "Y 2", "Z 3"}, "", {{1, 2, 3}}},
        {"the first point's X missing", {"h", "Y 2", "Z 3", "X 4", "Y 5", "Z 6", "X 7", "Y 8", "Z 9"},
         "Line 2: the first point gives its coordinates in the order YZX", {}},
        {"the first point's Y missing", {"h", "X 1", "Z 3", "X 4", "Y 5", "Z 6"},
         "Line 2: the first point gives its coordinates in the order XZY", {}},
        {"the last point's X missing", {"h", "X 1", "Y 2", "Z 3", "Y 5", "Z 6"}, "", {{1, 2, 3}}},
    };
    readEveryWay(cases, {"\r\n", "\n", "\r"}, before, [this](const QByteArray& text, const BadLine& c) {
        const int read = LoadKestrinMEA(writeFile(QStringLiteral("k.mea"), text));
        EXPECT_EQ(read, static_cast<int>(c.kept.size()));
        return read ? QStringLiteral("MEA_%1").arg(read) : QString();
    });
    // The last point cut short is named with its lines and what it lacks.
    boxes.clear();
    EXPECT_EQ(LoadKestrinMEA(writeLines(QStringLiteral("cut.mea"), {"h", "X 1", "Y 2", "Z 3", "X 4", "Y 5"})), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().endsWith("cut.mea: the file ends inside a point: X (line 5), Y (line 6) given, no Z; the "
                                            "point was not imported"))
        << boxes.lastPrompt().toStdString();
    EXPECT_EQ(boxes.shown().back().style, platform::vbExclamation);
}

TEST_F(ScanLinesTest, PrfLinesTheReaderRefusesOrTakes)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    const QString cx = QStringLiteral("CX   MM").leftJustified(21), cz = QStringLiteral("CZ   MM").leftJustified(21);
    const std::vector<BadLine> cases = {
        {"a decimal comma in the X scale", {cx + "0,5", cz + "1", "SPACING CX 1", "EOR", "1", "EOR"},
         "Line 1: \"0,5\" is written with a decimal comma", {}},
        {"in the Z scale", {cx + "1", cz + "2,5", "SPACING CX 1", "EOR", "1", "EOR"}, "Line 2: \"2,5\" is written", {}},
        {"in the spacing", {cx + "1", cz + "1", "SPACING CX 0,5", "EOR", "1", "EOR"}, "Line 3: \"0,5\" is written", {}},
        {"in a height", {cx + "1", cz + "1", "SPACING CX 1", "EOR", "1", "1,5", "EOR"}, "Line 6: \"1,5\" is written", {}},
        {"two values on a height line", {cx + "1", cz + "1", "SPACING CX 1", "EOR", "1 2", "EOR"},
         "Line 5: \"1 2\" is not a number", {}},
        {"an empty height line", {cx + "1", cz + "1", "SPACING CX 1", "EOR", "1", "", "EOR"}, "Line 6: \"\" is not a number", {}},
        {"heights", {cx + "1", cz + "2", "SPACING CX 0.5", "EOR", "1.5", "-0.25", "EOR"}, "", {{0.5, 3, 0}, {1, -0.5, 0}}},
        // A scale of more characters than its field is not cut to it (9.9999999999999995e-07 read as
        // 9.9999999999999), nor one that begins before it.
        {"a scale past its field", {cx + "1", cz + "9.9999999999999995e-07", "SPACING CX 1", "EOR", "5", "EOR"},
         "Line 2: the value \"9.9999999999999995e-07\" runs past its field (characters 22 to 36)", {}},
        {"a scale begun before its field", {cx.left(19) + "12.5", cz + "1", "SPACING CX 1", "EOR", "5", "EOR"},
         "Line 1: the value \"12.5\" runs past its field", {}},
        {"a scale filling its field", {cx + "1", cz + "5.00000000e-06", "SPACING CX 1", "EOR", "1", "EOR"}, "",
         {{1, 5e-6, 0}}},
        {"a head without heights", {cx + "1", cz + "1", "SPACING CX 1", "EOR", "EOR"}, "No points found", {}},
    };
    readEveryWay(cases, {"\r\n", "\n"}, before, [this](const QByteArray& text, const BadLine& c) {
        return LoadPFR(writeFile(QStringLiteral("p.prf"), text), 0) ? QStringLiteral("PRF_%1").arg(c.kept.size()) : QString();
    });
}

TEST_F(ScanLinesTest, PivoraLinesTheReaderRefusesOrTakes)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    const std::vector<BadLine> cases = {
        {"a decimal comma in X", {"X 1,5 Y 2 Z 3"}, "Line 1: \"X 1,5 Y 2 Z 3\" holds a comma", {}},
        {"in Y", {"X 1 Y 2,5 Z 3"}, "holds a comma", {}},
        {"in Z", {"X 1 Y 2 Z 3,5"}, "holds a comma", {}},
        // A line of X and Y takes its Y as Z (2D scans); each value goes to its own letter.
        {"no Z", {"X 1 Y 2"}, "", {{1, 2, 2}}},
        {"X alone", {"X 1"}, "Line 1: \"X 1\" has no Y; a point line gives X, Y and Z, each once", {}},
        {"a second Z", {"X 1 Y 2 Z 3 Z 4"}, "Line 1: \"X 1 Y 2 Z 3 Z 4\" gives Z twice", {}},
        {"a second X", {"X1Y2Z3X4"}, "gives X twice", {}},
        {"two X first", {"X1.5X2Y3Z4"}, "gives X twice", {}},
        {"no X", {"X 1 Y 2 Z 3", "Y2Z3"}, "Line 2: \"Y2Z3\" has no X", {}},
        {"another letter", {"X 1 Y 2 Z 3 I 0"}, "Line 1: \"3 I 0\" is not a number", {}},
        {"out of order", {"Y 2 X 1 Z 3", "X1Z3Y2"}, "", {{1, 2, 3}, {1, 2, 3}}},
        {"whole points", {"X 1 Y 2 Z 3", "x1.5y-2z0"}, "", {{1, 2, 3}, {1.5, -2, 0}}},
    };
    readEveryWay(cases, {"\r\n", "\n"}, before, [this](const QByteArray& text, const BadLine&) {
        return LoadPivoraScan(writeFile(QStringLiteral("s.xyz"), text)) ? QStringLiteral("PivoraScan_1") : QString();
    });
}

TEST_F(ScanImportTest, MenusImportAndRecordOnlyWhatWasImported)
{
    record();
    const QString mea = writeLines(QStringLiteral("s.mea"), {QStringLiteral("h"), QStringLiteral("X 1"), QStringLiteral("Y 1"), QStringLiteral("Z 1")});
    const QString prf = prfFile(1, 0.5, 1, {QStringLiteral("1"), QStringLiteral("2")});
    const QString xyz = testData(QStringLiteral("document/pivora_scans.xyz"));
    const QString bad = writeLines(QStringLiteral("bad.mea"), {QStringLiteral("h"), QStringLiteral("X one")});

    chosenFiles = {mea, bad};
    document::mnuImportKestrinMEA_Click(nullptr);
    document::mnuImportKestrinMEA_Click(nullptr);   // fails: reported, not recorded
    document::mnuImportKestrinMEA_Click(nullptr);   // cancelled: silent
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(filters.front(), QStringLiteral("File MEA (*.MEA)|*.mea|Tutti file (*.*)|*.*"));

    boxes.clear();
    chosenFiles = {prf, prf, prf};
    boxes.queueInput(QStringLiteral("0,5"));       // the user's decimal sign
    boxes.queueInput(QStringLiteral("abc"));       // not a number: 0.02
    boxes.queueInput(QString(), false);            // cancelled: nothing imported
    document::mnuImportPRF_Click(nullptr);
    document::mnuImportPRF_Click(nullptr);
    document::mnuImportPRF_Click(nullptr);
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_TRUE(boxes.shown()[0].isInput);
    EXPECT_EQ(boxes.shown()[0].defaultText, QStringLiteral("0,02"));
    EXPECT_EQ(points(QStringLiteral("PRF_2")).size(), 2u);

    chosenFiles = {xyz};
    document::mnuImportSpecialPivora_Click(nullptr);

    EXPECT_EQ(recorded(), (QStringList{
                              QStringLiteral("ImportKestrinScan|Start|") + mea, QStringLiteral("ImportKestrinScan|End"),
                              QStringLiteral("ImportPRF|Start|") + prf + QStringLiteral("|0.5"), QStringLiteral("ImportPRF|End"),
                              QStringLiteral("ImportPRF|Start|") + prf + QStringLiteral("|0.02"), QStringLiteral("ImportPRF|End"),
                              QStringLiteral("ImportPivoraScan|Start|") + xyz, QStringLiteral("ImportPivoraScan|End"),
                          }));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("MEA_1"), QStringLiteral("PRF_2"), QStringLiteral("PRF_2_1"),
                                    QStringLiteral("PivoraScan_1"), QStringLiteral("PivoraScan_2"), QStringLiteral("PivoraScan_3")}));
}

TEST_F(ScanImportTest, ReplayCallsTheReadersAndStopsOnAFailure)
{
    auto block = [](const char* name, const QString& path, const QString& arg3 = QString()) {
        std::vector<clsCommand> lines(2);
        lines[0].CommandName = lines[1].CommandName = QLatin1String(name);
        lines[0].Arg1 = QStringLiteral("Start");
        lines[0].Arg2 = path;
        lines[0].Arg3 = arg3;
        lines[1].Arg1 = QStringLiteral("End");
        return lines;
    };
    const QString prf = prfFile(1, 0.5, 1, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    // A path written with "\" separators, as a macro from another system holds it.
    QString winPath = prf;
    winPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    core::MacroRunningFlag = true;
    EXPECT_EQ(document::ReplaySpecialImportBlock(block("ImportPRF", winPath, QStringLiteral("0.7"))), engine::ReplayOutcome::Done);
    EXPECT_EQ(points(QStringLiteral("PRF_3")).size(), 2u);
    EXPECT_EQ(document::ReplaySpecialImportBlock(block("ImportPivoraScan", testData(QStringLiteral("document/pivora_scans.xyz")))),
              engine::ReplayOutcome::Done);
    EXPECT_FALSE(core::MacroAbortFlag);

    const QString before = snapshot();
    EXPECT_EQ(document::ReplaySpecialImportBlock(block("ImportKestrinScan", workDir() + QStringLiteral("/none.mea"))),
              engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no box blocks a macro run";
    EXPECT_EQ(snapshot(), before);
    core::MacroAbortFlag = false;
    EXPECT_EQ(document::ReplaySpecialImportBlock(block("ImportPRF", prf, QStringLiteral("x"))), engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(document::ReplaySpecialImportBlock(block("Calc2D", prf)), engine::ReplayOutcome::NotEngineBlock);
}

} // namespace
