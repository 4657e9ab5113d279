// The milling-path import with circular interpolation: the circle of radius 50 and its point
// count, the same circle away from the origin and in another work plane, the centre choice by
// the cutter side, repeated radii on one circle and on two, the centre format, the messages of
// malformed files (each leaving the document as it was), and the dialog offscreen.
#include "SpecialImportTest.h"

#include "document/MillingPathBlocks.h"
#include "document/frmMTCImport.h"
#include "document/modSpecialImport.h"
#include "platform/lexlang/LexLang.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace {

using modSpecialImport::LoadMTC_IJ;
using modSpecialImport::LoadMTC_R;

class MillingPathTest : public SpecialImportTest {
protected:
    // The radius-format circle of radius 50 about (cx, cy), in quarters from its top.
    QStringList circle(double cx, double cy) const
    {
        auto block = [](double x, double y) { return QStringLiteral("G02X%1Y%2R50").arg(x).arg(y); };
        return {block(cx, cy + 50), block(cx + 50, cy), block(cx, cy - 50), block(cx - 50, cy)};
    }
    // Largest distance error of the element's points from a circle in the XY plane.
    double radiusError(const QString& name, double cx, double cy, double r)
    {
        double worst = 0;
        for (const plotwerk::Point& p : points(name))
            worst = std::max(worst, std::fabs(std::hypot(p.x - cx, p.y - cy) - r));
        return worst;
    }
    QString importR(const QStringList& lines, bool cutterInside, double density = 1, const QByteArray& eol = "\n")
    {
        boxes.queueButton(cutterInside ? platform::vbYes : platform::vbNo);
        const QString path = writeLines(QStringLiteral("path.nc"), lines, eol);
        return LoadMTC_R(path, QStringLiteral("C"), density) ? QStringLiteral("C") : QString();
    }
};

TEST(MillingBlocks, LikePatternsAndFields)
{
    using document::MatchesLike;
    EXPECT_TRUE(MatchesLike(QStringLiteral("G02X0Y50R50"), QStringLiteral("G*X*Y*R*")));
    EXPECT_TRUE(MatchesLike(QStringLiteral("G2XYR"), QStringLiteral("G*X*Y*R*")));
    EXPECT_FALSE(MatchesLike(QStringLiteral("g02X0Y50R50"), QStringLiteral("G*X*Y*R*")));
    EXPECT_FALSE(MatchesLike(QStringLiteral("N10 G02X0Y50R50"), QStringLiteral("G*X*Y*R*")));
    EXPECT_FALSE(MatchesLike(QStringLiteral("G02Y0X50R50"), QStringLiteral("G*X*Y*R*")));
    EXPECT_TRUE(MatchesLike(QStringLiteral("abXc"), QStringLiteral("a*c")));
    EXPECT_FALSE(MatchesLike(QStringLiteral("abXcd"), QStringLiteral("a*c")));

    document::MillingBlock b;
    using document::BlockRead;
    using document::MillingFormat;
    EXPECT_EQ(document::ReadMillingBlock(QStringLiteral(" G3 X1.5 Y-2 R 3"), MillingFormat::Radius, b), BlockRead::NoMatch);
    EXPECT_EQ(document::ReadMillingBlock(QStringLiteral("G3 X1.5 Y-2 R 3"), MillingFormat::Radius, b), BlockRead::Ok);
    EXPECT_EQ(b.sense, 1);
    EXPECT_EQ(b.x, 1.5);
    EXPECT_EQ(b.y, -2);
    EXPECT_EQ(b.r, 3);
    EXPECT_EQ(document::ReadMillingBlock(QStringLiteral("G02X1Y2R3I4.5J-5"), MillingFormat::Centre, b), BlockRead::Ok);
    EXPECT_EQ(b.sense, -1);
    EXPECT_EQ(b.i, 4.5);
    EXPECT_EQ(b.j, -5);
    EXPECT_EQ(document::ReadMillingBlock(QStringLiteral("G2X1Y2R3I4J5"), MillingFormat::Centre, b), BlockRead::NoMatch);
    EXPECT_EQ(document::ReadMillingBlock(QStringLiteral("G02X10Y0R5F100"), MillingFormat::Radius, b), BlockRead::NotNumeric);
    EXPECT_EQ(document::ReadMillingBlock(QStringLiteral("G02X1Y2R3I4J5"), MillingFormat::Radius, b), BlockRead::NotNumeric);
}

TEST(MillingLanguageTable, QuestionsAndCaptionsInTheUsersLanguage)
{
    // The program's table holds every key of the special imports; the questions of the
    // milling-path import and its captions are there in Italian too.
    platform::LexLang dl;
    ASSERT_TRUE(dl.LoadTable(programFile(QStringLiteral("c1.csv")), 2));
    for (const char* key : {"ICIR", "ICIR01", "ICIR02", "ICIR03", "ICIR04", "MTCIMP01", "MTCIMP02", "MTCIMP03", "MTCIMP04",
                            "SIMP01", "SIMP02", "SIMP03", "SIMP04", "SIMP05", "SIMP06", "SIMP07", "SIMP08", "SIMP09",
                            "SIMP10", "G35", "G38", "G39", "XYONLY00", "IDXF01", "MERRM06", "MERRM18"})
        EXPECT_TRUE(dl.HasText(QLatin1String(key))) << key;
    EXPECT_EQ(dl.LanguageName(2), QStringLiteral("Italiano"));
    EXPECT_EQ(dl.GetText(QStringLiteral("MTCIMP01")), QStringLiteral("La fresa sta all'interno?"));
    EXPECT_EQ(dl.GetText(QStringLiteral("MTCIMP02")).arg(12572),
              QStringLiteral("Il numero punti calcolati e troppo alto: 12572. Continuare lo stesso? (Il programma si potrebbe "
                             "bloccare!)"));
    EXPECT_EQ(dl.GetText(QStringLiteral("ICIR01")), QStringLiteral("Nome elemento"));
    EXPECT_EQ(dl.GetText(QStringLiteral("SIMP09")), QStringLiteral("Line %1 holds fewer than three values."))
        << "a text without Italian stays English";
    ASSERT_TRUE(dl.LoadTable(programFile(QStringLiteral("c1.csv")), 1));
    EXPECT_EQ(dl.GetText(QStringLiteral("MTCIMP01")), QStringLiteral("Is the cutter inside?"));
}

TEST_F(MillingPathTest, CircleOfRadius50GivesItsPointsWhateverTheAnswer)
{
    for (const bool inside : {true, false}) {
        for (const char* eol : {"\r\n", "\n"}) {
            ASSERT_FALSE(importR(circle(0, 0), inside, 1, eol).isEmpty());
            const auto p = points(QStringLiteral("C"));
            ASSERT_EQ(p.size(), 320u) << inside;
            EXPECT_NEAR(p.back().x, 0, 1e-9);
            EXPECT_NEAR(p.back().y, 50, 1e-9);
            EXPECT_LT(radiusError(QStringLiteral("C"), 0, 0, 50), 1e-9);
            // Radial unit normals, pointing outward.
            EXPECT_NEAR(p[10].U, p[10].x / 50, 1e-9);
            EXPECT_NEAR(p[10].V, p[10].y / 50, 1e-9);
        }
    }
    EXPECT_EQ(names(), QStringList{QStringLiteral("C")}) << "each import replaced the element of its name";
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("C")));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("CRV"));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 20);
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Closed"))) << "the contour returns to its start";
    EXPECT_EQ(main.listUpdates, 4);
}

TEST_F(MillingPathTest, CircleAwayFromTheOriginStaysACircle)
{
    for (const bool inside : {true, false}) {
        ASSERT_FALSE(importR(circle(120, -35.5), inside).isEmpty());
        EXPECT_EQ(points(QStringLiteral("C")).size(), 320u);
        EXPECT_LT(radiusError(QStringLiteral("C"), 120, -35.5, 50), 1e-9) << inside;
    }
    // In the plane ZX the first coordinate goes to Z, the second to X.
    core::CurrentWorkPlane = QStringLiteral("ZX");
    ASSERT_FALSE(importR(circle(120, -35.5), false).isEmpty());
    const auto p = points(QStringLiteral("C"));
    EXPECT_NEAR(p.back().z, 120, 1e-9);
    EXPECT_NEAR(p.back().x, 14.5, 1e-9);
    EXPECT_EQ(p.back().y, 0);
}

TEST_F(MillingPathTest, CutterSideChoosesTheCentreWhenTheRadiusChanges)
{
    // The quarter from (0, 50) to (50, 0) after a first block of another radius.
    QStringList lines = circle(0, 0);
    lines[0] = QStringLiteral("G02X0Y50R30");
    ASSERT_FALSE(importR(lines, true).isEmpty());
    const plotwerk::Point first = points(QStringLiteral("C")).front();
    EXPECT_NEAR(std::hypot(first.x - 50, first.y - 50), 50, 1e-9) << "inside, clockwise: the centre farther out";
    ASSERT_FALSE(importR(lines, false).isEmpty());
    EXPECT_LT(radiusError(QStringLiteral("C"), 0, 0, 50), 1e-9) << "outside, clockwise: the centre at the origin";
}

TEST_F(MillingPathTest, CentresOfAContourFarFromTheOrigin)
{
    // An oval of four arcs about (250, 180): radius 60 above and below (centres 40 below and
    // above the middle), radius 10 at the sides (centres 30 left and right of it), meeting at
    // (middle +-36, +-8). Seen from the origin, the left arc's wrong centre is the nearer one.
    struct Arc {
        double cx, cy, r;
    } const circles[] = {{250, 140, 60}, {280, 180, 10}, {250, 220, 60}, {220, 180, 10}};
    const QStringList clockwise{QStringLiteral("G02X214Y188R10"), QStringLiteral("G02X286Y188R60"),
                                QStringLiteral("G02X286Y172R10"), QStringLiteral("G02X214Y172R60"),
                                QStringLiteral("G02X214Y188R10")};
    const QStringList counterClockwise{QStringLiteral("G03X214Y188R60"), QStringLiteral("G03X214Y172R10"),
                                       QStringLiteral("G03X286Y172R60"), QStringLiteral("G03X286Y188R10"),
                                       QStringLiteral("G03X214Y188R60")};
    // Cutter outside going clockwise, inside going counter-clockwise: every arc bulges outward.
    for (const bool inside : {false, true}) {
        ASSERT_FALSE(importR(inside ? counterClockwise : clockwise, inside, 2).isEmpty());
        const auto p = points(QStringLiteral("C"));
        ASSERT_GT(p.size(), 100u);
        double left = 1e9, right = -1e9, top = -1e9, bottom = 1e9;
        for (const plotwerk::Point& q : p) {
            double off = 1e9;
            for (const Arc& a : circles)
                off = std::min(off, std::fabs(std::hypot(q.x - a.cx, q.y - a.cy) - a.r));
            EXPECT_LT(off, 1e-9) << q.x << " " << q.y;
            left = std::min(left, q.x);
            right = std::max(right, q.x);
            top = std::max(top, q.y);
            bottom = std::min(bottom, q.y);
        }
        EXPECT_NEAR(left, 210, 0.01) << inside;
        EXPECT_NEAR(right, 290, 0.01);
        EXPECT_NEAR(top, 200, 0.01);
        EXPECT_NEAR(bottom, 160, 0.01);
    }
}

TEST_F(MillingPathTest, RepeatedRadiusOnAnotherCircleGetsItsOwnCentre)
{
    // A lens: two clockwise arcs of radius 50 between (-30, 0) and (30, 0), about (0, -40) and (0, 40).
    ASSERT_FALSE(importR({QStringLiteral("G02X-30Y0R50"), QStringLiteral("G02X30Y0R50")}, false, 0.5).isEmpty());
    const auto p = points(QStringLiteral("C"));
    ASSERT_FALSE(p.empty());
    double top = -1e9, bottom = 1e9;
    for (const plotwerk::Point& q : p) {
        const bool upper = q.y >= 0;
        EXPECT_NEAR(std::hypot(q.x, q.y - (upper ? -40 : 40)), 50, 1e-9);
        top = std::max(top, q.y);
        bottom = std::min(bottom, q.y);
    }
    EXPECT_NEAR(top, 10, 0.1);
    EXPECT_NEAR(bottom, -10, 0.1);
}

TEST_F(MillingPathTest, SamplingEdgeCases)
{
    // Density 0: one point per arc; a negative density acts as its absolute value.
    ASSERT_FALSE(importR(circle(0, 0), false, 0).isEmpty());
    EXPECT_EQ(points(QStringLiteral("C")).size(), 4u);
    ASSERT_FALSE(importR(circle(0, 0), false, -1).isEmpty());
    EXPECT_EQ(points(QStringLiteral("C")).size(), 320u);
    // A density whose count no counter holds is refused; the element of that name stays.
    const QString before = snapshot();
    boxes.clear();
    EXPECT_TRUE(importR(circle(0, 0), false, 1e9).isEmpty());
    // The message names the file and the limit per element as well.
    EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("The point density is too high for this contour!")));
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("path.nc"))) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("100000000"))) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(snapshot(), before);

    // A block back to its own start: a full circle counter-clockwise, its end point clockwise.
    // The last block ends at P0, so no closing arc follows.
    ASSERT_FALSE(importR({QStringLiteral("G03X50Y0R50"), QStringLiteral("G03X50Y0R50")}, false).isEmpty());
    EXPECT_EQ(points(QStringLiteral("C")).size(), 315u);   // 314.16 mm: n = 314
    ASSERT_FALSE(importR({QStringLiteral("G02X50Y0R50"), QStringLiteral("G02X50Y0R50")}, false).isEmpty());
    EXPECT_EQ(points(QStringLiteral("C")).size(), 1u);
}

TEST_F(MillingPathTest, CentreFormatUsesTheGivenCentres)
{
    const QString path = writeLines(QStringLiteral("ij.nc"),
                                    {QStringLiteral("G02X10Y60R50I10J10"), QStringLiteral("G2X60Y10R50I10J10"),
                                     QStringLiteral("G02 X60 Y10 R50 I10 J10"), QStringLiteral("G02X60Y10R50I10J10"),
                                     QStringLiteral("G02X10Y60R50I10J10")});
    ASSERT_TRUE(LoadMTC_IJ(path, QStringLiteral("IJ"), 1));
    // The centre format asks nothing; a block without the zero is not its own, skipped and named.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().endsWith("ij.nc: 1 line is no arc block of the format and was skipped: line 2 "
                                            "\"G2X60Y10R50I10J10\""))
        << boxes.lastPrompt().toStdString();
    const auto p = points(QStringLiteral("IJ"));
    // A clockwise quarter (80 points), the same end again (1 point), then on clockwise back to
    // P0 the long way (three quarters: 237 points); the last block ends at P0.
    EXPECT_EQ(p.size(), 80u + 1u + 237u);
    EXPECT_LT(radiusError(QStringLiteral("IJ"), 10, 10, 50), 1e-9);
}

TEST_F(MillingPathTest, MalformedFilesSayWhyAndChangeNothing)
{
    addCurve(QStringLiteral("C"), 3);
    const QString before = snapshot();
    const QString radiusFormat = QStringLiteral("The format must be: G0#X##.##Y##.##R##.##");
    // Every message names the file.
    const QString file = workDir() + QStringLiteral("/path.nc");
    struct Case {
        QStringList lines;
        QString message;
        int icon;
    } cases[] = {
        {{QStringLiteral("N1 G02X0Y50R50"), QStringLiteral("G02X50Y0R50")},
         QStringLiteral("The first line has incorrect format!\r\n\r\n") + radiusFormat + QStringLiteral("\r\n") + file,
         platform::vbExclamation},
        {{QStringLiteral("G02X0Y50R5O"), QStringLiteral("G02X50Y0R50")},
         QStringLiteral("On the first line there are fields with not numerical data! Please check the file!\r\n\r\nThe "
                        "conversion failed!\r\n") + file + QStringLiteral(": \"O\" is no word of this format"),
         platform::vbCritical},
        {{QStringLiteral("G02X0Y50R50"), QStringLiteral("(comment)"), QStringLiteral("G02X10Y0R5F100")},
         QStringLiteral("On line 3 there are fields with not numerical data! Please check the file!\r\n\r\nThe conversion "
                        "failed!\r\n") + file + QStringLiteral(": \"F100\" is no word of this format"),
         platform::vbCritical},
        {{QStringLiteral("G02X0Y50R50"), QStringLiteral("N2 G02X50Y0R50"), QStringLiteral("g02x0y-50r50")},
         QStringLiteral("No data has been accepted! Please check the format!\r\n\r\n") + radiusFormat +
             QStringLiteral("\r\n") + file + QStringLiteral("\r\n\r\n2 lines are no arc blocks of the format and were skipped: line 2 \"N2 G02X50Y0R50\", "
                            "line 3 \"g02x0y-50r50\""),
         platform::vbExclamation},
        {{QStringLiteral("G02X0Y50R50"), QStringLiteral("G02X0Y-60R20")},
         QStringLiteral("On line 2 no arc of the given radius joins the end points! Please check the file!\r\n") + file,
         platform::vbCritical},
        {{}, QStringLiteral("The first line has incorrect format!\r\n\r\n") + radiusFormat + QStringLiteral("\r\n") + file,
         platform::vbExclamation},
        {{QStringLiteral("g02x0y50r50"), QStringLiteral("G02X50Y0R50")},
         QStringLiteral("The first line has incorrect format!\r\n\r\n") + radiusFormat + QStringLiteral("\r\n") + file,
         platform::vbExclamation},
        {{QStringLiteral("G02X0Y50R50")},
         QStringLiteral("No data has been accepted! Please check the format!\r\n\r\n") + radiusFormat +
             QStringLiteral("\r\n") + file,
         platform::vbExclamation},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_TRUE(importR(c.lines, false).isEmpty());
        ASSERT_EQ(boxes.shown().size(), 2);   // the question, then the message
        EXPECT_EQ(boxes.lastPrompt(), c.message);
        EXPECT_EQ(boxes.shown().back().style, c.icon);
        EXPECT_EQ(snapshot(), before);
    }
    // The centre format names its own block form; blocks without the zero are not its own.
    boxes.clear();
    EXPECT_FALSE(LoadMTC_IJ(writeLines(QStringLiteral("ij.nc"), {QStringLiteral("G02X0Y50R50I0J0"), QStringLiteral("G2X50Y0R50I0J0")}),
                            QStringLiteral("C"), 1));
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("No data has been accepted! Please check the format!\r\n\r\nThe format must "
                                                 "be: G0#X##.##Y##.##R##.##I##.##J##.##\r\n") +
                                      workDir() + QStringLiteral("/ij.nc\r\n\r\n1 line is no arc block of the "
                                                                 "format and was skipped: line 2 \"G2X50Y0R50I0J0\""));
    EXPECT_EQ(snapshot(), before);

    boxes.clear();
    EXPECT_FALSE(LoadMTC_R(workDir() + QStringLiteral("/none.nc"), QStringLiteral("C"), 1));
    EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String("none.nc")));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(main.listUpdates, 0);
}

// Block lines as inspectors' files hold them, after a good first block: a decimal comma in each
// word, a word missing, one given twice, one the format lacks, a line that is no arc block of
// the format, a byte-order mark before the first line, every line end. An arc block that cannot
// be taken as written is refused naming its line and why; a line that is no arc block is
// skipped and named; the contour of the rest is the circle, closed.
TEST_F(MillingPathTest, BlockLinesTheReaderRefusesOrSkips)
{
    addCurve(QStringLiteral("C"), 3);
    const QString before = snapshot();
    const QString file = workDir() + QStringLiteral("/b.nc: ");
    const QString fields = QStringLiteral("On line 2 there are fields with not numerical data! Please check the file!\r\n\r\n"
                                          "The conversion failed!\r\n") + file;
    const QString missing = QStringLiteral("On line 2 a word of the block is missing! Please check the file!\r\n\r\n"
                                           "The format must be: G0#X##.##Y##.##R##.##\r\n") + file;
    const QString comma = QStringLiteral(" is not a number (written with a decimal comma; numbers are written with \".\")");
    const struct {
        const char* what;
        const char* line;    // the second line, between the circle's first and second block
        QString told;        // the failure; empty: read, and `note` shown
        QString note;
    } cases[] = {
        {"half a millimetre on the radius", "G3X0Y10R10,5", fields + "R: \"10,5\"" + comma, {}},
        {"a decimal comma in X", "G2X0,5Y10R10", fields + "X: \"0,5\"" + comma, {}},
        {"in Y", "G02X0Y-10,25R10", fields + "Y: \"-10,25\"" + comma, {}},
        {"no R", "G2X-10Y20", missing + "\"G2X-10Y20\" has no R word", {}},
        {"no X", "G2 Y20 R10", missing + "\"G2 Y20 R10\" has no X word", {}},
        {"R twice", "G2X1Y2R3R4", fields + "the word R is given twice", {}},
        {"a feed", "G2X1Y2R3F100", fields + "\"F100\" is no word of this format", {}},
        {"centre words", "G02X1Y2R3I4J5", fields + "\"I4\" is no word of this format", {}},
        {"a linear move", "G1X10Y0", {}, "1 line is no arc block of the format and was skipped: line 2 \"G1X10Y0\""},
        {"a block number", "N20 G2X50Y0R50", {}, "1 line is no arc block of the format and was skipped: line 2 \"N20 G2X50Y0R50\""},
        {"units", "G20", {}, "1 line is no arc block of the format and was skipped: line 2 \"G20\""},
        {"a blank line", " ", {}, {}},
    };
    for (const auto& c : cases) {
        for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n")}) {
            for (const bool mark : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + " " + eol.toHex().toStdString() + (mark ? " with a mark" : ""));
                boxes.clear();
                boxes.queueButton(platform::vbNo);
                const QStringList quarters = circle(0, 0);
                QByteArray text = mark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
                text += quarters[0].toLatin1() + eol + c.line + eol;
                for (int k = 1; k < quarters.size(); ++k)
                    text += (k == 1 ? QByteArray("G02 X50 Y0 R50") : quarters[k].toLatin1()) + eol;
                const bool read = LoadMTC_R(writeFile(QStringLiteral("b.nc"), text), QStringLiteral("C"), 1);
                ASSERT_EQ(read, c.told.isEmpty()) << boxes.lastPrompt().toStdString();
                if (!read) {
                    EXPECT_EQ(boxes.lastPrompt(), c.told);
                    EXPECT_EQ(snapshot(), before);
                    continue;
                }
                EXPECT_EQ(points(QStringLiteral("C")).size(), 320u);
                EXPECT_LT(radiusError(QStringLiteral("C"), 0, 0, 50), 1e-9);
                EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Closed")));
                ASSERT_EQ(boxes.shown().size(), c.note.isEmpty() ? 1 : 2);   // the question, the note
                if (!c.note.isEmpty()) {
                    EXPECT_TRUE(boxes.lastPrompt().endsWith(c.note)) << boxes.lastPrompt().toStdString();
                }
                // The document as before for the next case.
                d.DeletePseqName(QStringLiteral("C"));
                addCurve(QStringLiteral("C"), 3);
            }
        }
    }
}

TEST_F(MillingPathTest, TooManyPointsAskBeforeSaving)
{
    addCurve(QStringLiteral("C"), 3);
    const QString before = snapshot();
    boxes.queueButton(platform::vbNo);   // cutter outside
    boxes.queueButton(platform::vbNo);   // do not go on
    EXPECT_FALSE(LoadMTC_R(writeLines(QStringLiteral("big.nc"), circle(0, 0)), QStringLiteral("C"), 40));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The number of computed points is too high: 12572. Continue anyway? (The "
                                                 "program might stop responding!)"));
    EXPECT_EQ(snapshot(), before);

    main.texts.insert(QStringLiteral("MTCIMP02"), QStringLiteral("Il numero punti calcolati e troppo alto: %1. Continuare lo stesso?"));
    boxes.queueButton(platform::vbNo);
    boxes.queueButton(platform::vbYes);
    EXPECT_TRUE(LoadMTC_R(writeLines(QStringLiteral("big.nc"), circle(0, 0)), QStringLiteral("C"), 40));
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Il numero punti calcolati e troppo alto: 12572. Continuare lo stesso?"));
    EXPECT_EQ(points(QStringLiteral("C")).size(), 12572u);
}

TEST_F(MillingPathTest, DialogProposesAndImports)
{
    struct Case {
        const char* firstLine;
        int format;
    } cases[] = {{"G02X1Y2R3I4J5", 0}, {"G2X1Y2R3", 1}, {"N1 G2X1Y2R3", -1}};
    for (const Case& c : cases) {
        const QString path = writeLines(QStringLiteral("job/part12.v2.nc"), {QLatin1String(c.firstLine)});
        QPointer<frmMTCImport> dlg = frmMTCImport::ShowFor(nullptr, path);
        EXPECT_EQ(document::ContourImportPath, path);
        EXPECT_TRUE(dlg->isVisible()) << "shown without waiting";
        EXPECT_EQ(dlg->Text1->text(), QStringLiteral("part12C"));
        EXPECT_EQ(dlg->Text2->text(), QStringLiteral("1"));
        EXPECT_EQ(dlg->Combo2->currentIndex(), c.format) << c.firstLine;
        if (c.format < 0) {   // OK says why nothing can be read, and the dialog stays
            boxes.clear();
            EXPECT_FALSE(dlg->OKButton_Click());
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_TRUE(boxes.lastPrompt().contains(path)) << boxes.lastPrompt().toStdString();
            EXPECT_TRUE(dlg->isVisible());
        }
        dlg->close();
    }
    EXPECT_EQ(main.listUpdates, 3);

    const QString path = writeLines(QStringLiteral("circle.nc"), circle(0, 0));
    frmMTCImport* dlg = frmMTCImport::ShowFor(nullptr, path);
    dlg->Text1->setText(QStringLiteral("Contour"));
    dlg->Text2->setText(QStringLiteral("zwei"));
    EXPECT_FALSE(dlg->OKButton_Click());
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Invalid value!"));
    EXPECT_TRUE(dlg->isVisible());
    dlg->Text2->setText(QStringLiteral("0,5"));   // the user's decimal sign
    boxes.queueButton(platform::vbNo);
    dlg->OKButton->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(points(QStringLiteral("Contour")).size(), 160u);
}

} // namespace
