// The standard page frame on a recording sheet in millimetres: frames, border, lines, logo
// boxes, title and label places in both orientations, the fitted values and a fixed page's
// additions.
#include "PrintSheetFixture.h"

#include "platform/msgbox/MsgBox.h"
#include "reports/StandardPageFrame.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

using FrameRecord = plotwerk::DeviceRecord;

class StandardPageFrameTest : public PrintSheetTest {
protected:
    void SetUp() override
    {
        PrintSheetTest::SetUp();
        // 2 mm per character and 3.5 mm per line at 10 pt.
        sheet.setTextMetrics(2.0, 3.5);
        QImage logo(112, 68, QImage::Format_RGB32);
        logo.fill(Qt::white);
        in.userLogo = workDir() + QStringLiteral("/user.png");
        in.programLogo = workDir() + QStringLiteral("/program.png");
        logo.save(in.userLogo);
        logo.save(in.programLogo);
        in.text = [](const QString& key) { return QLatin1Char('<') + key + QLatin1Char('>'); };
    }
    // Draws the frame on a sheet of the layout's shape (as the printer turns its paper).
    void drawFrame(const QString& layout, bool portraitSheet, const reports::PageFrameExtras& extras = {})
    {
        turnSheet(portraitSheet);
        sheet.clear();
        in.layout = layout;
        reports::DrawStandardPageFrame(d, in, extras);
    }
    // Device point of a "MainPDF" point (1 unit = 1 mm from the frame's lower left corner).
    double devX(double x) const { return mainX + x; }
    double devY(double y) const { return sheetH - mainY - y; }

    const FrameRecord* textRecord(const QString& t) const
    {
        for (const auto& r : sheet.records())
            if (r.kind == FrameRecord::Kind::Text && r.text == t)
                return &r;
        return nullptr;
    }
    // Checks a text standing on (x, y) ("up"), left-aligned.
    void expectStandsOn(const QString& t, double x, double y) const
    {
        const FrameRecord* r = textRecord(t);
        ASSERT_NE(r, nullptr) << t.toStdString();
        EXPECT_NEAR(r->x1, devX(x), 1e-9) << t.toStdString();
        EXPECT_NEAR(r->y1 + 3.5 * r->fontSize / 10, devY(y), 1e-9) << t.toStdString();
    }

    reports::PageFrameInputs in;
    double mainX = 0, mainY = 0;
};

TEST_F(StandardPageFrameTest, FramesLinesLogosAndLabelsInBothOrientations)
{
    struct Row {
        const char* what;
        QString layout;
        bool portrait;
        double mainX, mainY, W, H;
        double drawPdf[4];
        double labelX[3], valueX[3];
    } rows[] = {
        {"Portrait", QStringLiteral("Portrait"), true, 15, 20, 180, 260, {20, 70, 170, 180}, {3, 59, 115},
         {25, 81, 137}},
        {"Landscape", QStringLiteral("Landscape"), false, 20, 15, 260, 180, {25, 55, 250, 125}, {3, 105, 185},
         {25, 130, 210}},
        {"lower-case portrait is landscape", QStringLiteral("portrait"), false, 20, 15, 260, 180,
         {25, 55, 250, 125}, {3, 105, 185}, {25, 130, 210}},
        {"empty layout is landscape", QString(), false, 20, 15, 260, 180, {25, 55, 250, 125}, {3, 105, 185},
         {25, 130, 210}},
    };
    in.partData.PartName = QStringLiteral("P-1");
    in.partData.Drawing = QStringLiteral("D-2");
    in.partData.Order = QStringLiteral("O-3");
    in.partData.PartNumber = QStringLiteral("N-4");
    in.partData.Operator = QStringLiteral("Op-5");
    in.partData.Note = QStringLiteral("Note-6");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        drawFrame(r.layout, r.portrait);
        mainX = r.mainX;
        mainY = r.mainY;
        const double W = r.W;

        double x = 0, y = 0, w = 0, h = 0;
        d.USEPDF(QStringLiteral("DrawPDF"));
        d.GETPDFPos(x, y, w, h);
        EXPECT_EQ((std::vector<double>{x, y, w, h}), (std::vector<double>(r.drawPdf, r.drawPdf + 4)));
        d.USEPDF(QStringLiteral("MainPDF"));
        d.GETPDFPos(x, y, w, h);
        EXPECT_EQ((std::vector<double>{x, y, w, h}), (std::vector<double>{r.mainX, r.mainY, r.W, r.H}));

        const auto boxes = ofKind(FrameRecord::Kind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NEAR(std::min(boxes[0].x1, boxes[0].x2), devX(0), 1e-9);
        EXPECT_NEAR(std::max(boxes[0].x1, boxes[0].x2), devX(W), 1e-9);
        EXPECT_NEAR(std::max(boxes[0].y1, boxes[0].y2), devY(0), 1e-9);
        EXPECT_NEAR(std::min(boxes[0].y1, boxes[0].y2), devY(r.H), 1e-9);

        // y 20, 19, the dividers at 45 and W - 45 from 19 down to 0, then 37 and 36.
        const double expected[6][4] = {{0, 20, W, 20}, {0, 19, W, 19}, {45, 19, 45, 0},
                                       {W - 45, 19, W - 45, 0}, {0, 37, W, 37}, {0, 36, W, 36}};
        const auto ls = ofKind(FrameRecord::Kind::Line);
        ASSERT_EQ(ls.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(ls[i].x1, devX(expected[i][0]), 1e-9) << i;
            EXPECT_NEAR(ls[i].y1, devY(expected[i][1]), 1e-9) << i;
            EXPECT_NEAR(ls[i].x2, devX(expected[i][2]), 1e-9) << i;
            EXPECT_NEAR(ls[i].y2, devY(expected[i][3]), 1e-9) << i;
        }

        const auto pics = ofKind(FrameRecord::Kind::Picture);
        ASSERT_EQ(pics.size(), 2u);
        EXPECT_NEAR(pics[0].x1, devX(7), 1e-9);
        EXPECT_NEAR(pics[0].y1, devY(18), 1e-9);
        EXPECT_NEAR(pics[1].x1, devX(W - 37), 1e-9);
        EXPECT_NEAR(pics[1].y1, devY(18), 1e-9);
        for (const auto& p : pics)
            EXPECT_LE(p.x2, 28 + 1e-9) << "inside its 28 mm box";

        const FrameRecord* title = textRecord(QStringLiteral("<DRLAB01>"));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->fontBold && title->fontItalic);
        EXPECT_EQ(title->fontSize, 16);
        EXPECT_NEAR(title->x1 + 9 * 2.0 * 1.6 / 2, devX(W / 2), 1e-9) << "centred on W / 2";
        EXPECT_NEAR(title->y1 + 3.5 * 1.6 / 2, devY(10), 1e-9) << "centred on y 10";

        for (int c = 0; c < 3; ++c) {
            expectStandsOn(QStringLiteral("<DRWKP0%1>").arg(2 * c + 1), r.labelX[c], 30);
            expectStandsOn(QStringLiteral("<DRWKP0%1>").arg(2 * c + 2), r.labelX[c], 24);
        }
        const QString values[] = {in.partData.PartName, in.partData.Drawing, in.partData.Order,
                                  in.partData.PartNumber, in.partData.Operator, in.partData.Note};
        for (int i = 0; i < 6; ++i) {
            expectStandsOn(values[i], r.valueX[i / 2], i % 2 == 0 ? 30 : 24);
            EXPECT_EQ(textRecord(values[i])->fontSize, 8);
            EXPECT_FALSE(textRecord(values[i])->fontItalic);
        }
    }
}

TEST_F(StandardPageFrameTest, HeaderAndValuesAreFittedToTheirWidths)
{
    // At size s a text of n characters is estimated at 0.2 n s mm; a fitted size is the first
    // quarter step below the size at which it would just fill its width.
    struct Row {
        const char* what;
        bool portrait;
        int headerLength, partNameLength, noteLength;
        double headerSize, partNameSize, noteSize;
    } rows[] = {
        // A portrait value reaches 1 mm short of the next label or the border: 33 and 42 mm.
        {"portrait: header to 90 mm, name to 33, note to 42", true, 50, 25, 30, 8.75, 6.5, 6.75},
        {"landscape: header to 150 mm, values to the next label or the border", false, 50, 25, 30, 14.75, 8, 8},
        {"texts that fit keep 16 and 8 pt", true, 20, 20, 26, 16, 8, 8},
    };
    for (const Row& r : rows) {
        in.partData.Header = QString(r.headerLength, u'H');
        in.partData.PartName = QString(r.partNameLength, u'P');
        in.partData.Note = QString(r.noteLength, u'N');
        drawFrame(r.portrait ? QStringLiteral("Portrait") : QStringLiteral("Landscape"), r.portrait);
        ASSERT_NE(textRecord(in.partData.Header), nullptr) << r.what;
        EXPECT_EQ(textRecord(in.partData.Header)->fontSize, r.headerSize) << r.what;
        EXPECT_FALSE(textRecord(in.partData.Header)->fontItalic) << r.what;
        EXPECT_EQ(textRecord(in.partData.PartName)->fontSize, r.partNameSize) << r.what;
        EXPECT_EQ(textRecord(in.partData.PartName)->text, in.partData.PartName) << r.what << ": never cut";
        EXPECT_EQ(textRecord(in.partData.Note)->fontSize, r.noteSize) << r.what;
        EXPECT_EQ(textRecord(QStringLiteral("<DRLAB01>")), nullptr) << r.what << ": a header replaces the title";
        EXPECT_EQ(d.frame().FontSize, r.noteSize) << r.what << ": the font fitted for the note stays";
    }
}

TEST_F(StandardPageFrameTest, FixedPageAdditionsComeInTheirPlaces)
{
    reports::PageFrameExtras extras;
    extras.userLogoHeight = 19;
    extras.programLogoHeight = 20;
    extras.linesAfterBorder = {66, 65};
    extras.linesAfterDividers = {58};
    bool headsInLabelFont = false;
    extras.heads = [&](plotwerk::Draw2D& dc) {
        headsInLabelFont = dc.frame().FontSize == 8 && dc.frame().FontBold && dc.frame().FontItalic;
        dc.DRAWSTR(3, 60, QStringLiteral("head"), QStringLiteral("left"), QStringLiteral("up"));
    };
    in.partData.Header = QStringLiteral("Title");
    drawFrame(QStringLiteral("Portrait"), true, extras);
    mainX = 15;
    mainY = 20;
    EXPECT_TRUE(headsInLabelFont);

    std::vector<double> lineYs;
    for (const auto& l : ofKind(FrameRecord::Kind::Line))
        if (l.y1 == l.y2)
            lineYs.push_back(sheetH - mainY - l.y1);
    const std::vector<double> expectedYs = {66, 65, 20, 19, 58, 37, 36};
    ASSERT_EQ(lineYs.size(), expectedYs.size());
    for (size_t i = 0; i < lineYs.size(); ++i)
        EXPECT_NEAR(lineYs[i], expectedYs[i], 1e-9) << i;

    // Logos keep their 112 x 68 proportions in boxes of 28 x 19 and 28 x 20 on a frame taller
    // than wide: the width decides.
    const auto pics = ofKind(FrameRecord::Kind::Picture);
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_NEAR(pics[0].x2, 28, 1e-9);
    EXPECT_NEAR(pics[0].y2, 28.0 * 68 / 112, 1e-9);

    // Title, then heads, then labels.
    std::vector<QString> texts;
    for (const auto& t : ofKind(FrameRecord::Kind::Text))
        texts.push_back(t.text);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], QStringLiteral("Title"));
    EXPECT_EQ(texts[1], QStringLiteral("head"));
    EXPECT_EQ(texts[2], QStringLiteral("<DRWKP01>"));
}

TEST_F(StandardPageFrameTest, MissingLogoIsReportedAndTheFrameGoesOn)
{
    platform::MsgBoxRecorder boxes;
    in.userLogo = workDir() + QStringLiteral("/none.bmp");
    drawFrame(QStringLiteral("Portrait"), true);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("none.bmp")));
    EXPECT_EQ(ofKind(FrameRecord::Kind::Picture).size(), 1u);
    EXPECT_EQ(ofKind(FrameRecord::Kind::Line).size(), 6u);
}

TEST_F(StandardPageFrameTest, ShippedPicturesAreReadable)
{
    for (const char* name : {"Zolvane.bmp", "logo.bmp"}) {
        const QImage picture(programFile(QLatin1String(name)));
        EXPECT_FALSE(picture.isNull()) << name;
    }
}

} // namespace
