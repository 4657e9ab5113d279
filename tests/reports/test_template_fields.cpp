// Text, box and picture fields on a recording sheet in millimetres: placeholders and
// translation keys, background colours and their fill, alignment and automatic font size,
// a box of width 0, and the picture path rule.
#include "PrintSheetFixture.h"

#include "platform/msgbox/MsgBox.h"
#include "reports/TemplateFields.h"

#include <QDir>
#include <QImage>

#include <vector>

namespace {

using FieldRecord = plotwerk::DeviceRecord;

reports::TextFieldContext fieldTestContext(const QString& header)
{
    reports::TextFieldContext ctx;
    ctx.now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31));
    ctx.version = QStringLiteral("Zolvane 1.2 #3");
    ctx.savedFName = QStringLiteral("/parts/p 1.crm");
    ctx.header = header;
    ctx.text = [](const QString& key) { return QLatin1Char('<') + key + QLatin1Char('>'); };
    return ctx;
}

TEST(TemplateTextFieldText, PlaceholdersAndTranslationKeys)
{
    struct Row {
        const char* what;
        QString text, header, expected;
    } rows[] = {
        {"date and time", QStringLiteral("Printed _Date_"), {}, QStringLiteral("Printed 05-03-2024 14:07")},
        {"version and file, every occurrence", QStringLiteral("_Version_ _File_ _File_"), {},
         QStringLiteral("Zolvane 1.2 #3 /parts/p 1.crm /parts/p 1.crm")},
        {"placeholders are case-sensitive", QStringLiteral("_date_"), {}, QStringLiteral("_date_")},
        {"the title key gives the header when there is one", QStringLiteral("_LangRes_DRLAB01"),
         QStringLiteral("Report 7"), QStringLiteral("Report 7")},
        {"without header the key's text", QStringLiteral("_LangRes_DRLAB01"), {}, QStringLiteral("<DRLAB01>")},
        {"what stands before the marker is dropped", QStringLiteral("Title: _LangRes_WKP01 "),
         QStringLiteral("Report 7"), QStringLiteral("<WKP01>")},
    };
    for (const Row& r : rows)
        EXPECT_EQ(reports::ExpandTextField(r.text, fieldTestContext(r.header)), r.expected) << r.what;
}

TEST(TemplateTextFieldText, BackgroundColours)
{
    struct Row {
        QString text;
        std::optional<qint32> colour;
    } rows[] = {
        {QString(), std::nullopt},
        {QStringLiteral("rgb(255,255,0)"), 255 + 256 * 255},
        {QStringLiteral("RGB( 1, 2 ,3)"), 1 + 256 * 2 + 65536 * 3},
        {QStringLiteral("RGB(300,0,0)"), 255},
        {QStringLiteral("RGB(1,2)"), std::nullopt},
        {QStringLiteral("Green"), 256 * 255},
        {QStringLiteral("blue"), 65536 * 255},
        {QStringLiteral("RED"), 255},
        {QStringLiteral("12632256"), 192 + 256 * 192 + 65536 * 192},
        {QStringLiteral("Yellow"), 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(reports::FieldBackgroundColor(r.text), r.colour) << r.text.toStdString();
}

// A portrait sheet whose device unit is the millimetre; 2 mm per character and 3.5 mm per line
// at 10 pt.
class TemplateFieldPaintTest : public PrintSheetTest {
protected:
    static constexpr double kSheetH = 297;
    void SetUp() override
    {
        PrintSheetTest::SetUp();
        sheet.setTextMetrics(2.0, 3.5);
    }
};

TEST_F(TemplateFieldPaintTest, TextIsAlignedAndCentredOnTheFieldsMiddle)
{
    // Field 60 x 10 mm at (20, 100): left edge 20, middle 50, right edge 80; middle height at
    // 105 mm from the bottom, 192 from the top.
    struct Row {
        QString align;
        double anchorX;
        double widthShare; // of the text's width left of the anchor
    } rows[] = {
        {QStringLiteral("left"), 20, 0},
        {QStringLiteral("center"), 50, 0.5},
        {QStringLiteral("right"), 80, 1},
        {QStringLiteral("Right"), 50, 0.5},
        {QStringLiteral(""), 50, 0.5},
    };
    for (const Row& r : rows) {
        sheet.clear();
        QString text = QStringLiteral("Lot 5");
        reports::DrawTextF(d, text, 20, 100, 60, 10, r.align, QString(), 12, fieldTestContext({}));
        const auto texts = ofKind(FieldRecord::Kind::Text);
        ASSERT_EQ(texts.size(), 1u) << r.align.toStdString();
        const double width = 5 * 2.0 * 1.2, height = 3.5 * 1.2;
        EXPECT_NEAR(texts[0].x1 + r.widthShare * width, r.anchorX, 1e-9) << r.align.toStdString();
        EXPECT_NEAR(texts[0].y1 + height / 2, kSheetH - 105, 1e-9) << r.align.toStdString();
        EXPECT_EQ(texts[0].fontSize, 12);
        EXPECT_EQ(texts[0].color, 0) << "black text";
        EXPECT_EQ(d.frame().FontSize, 10) << "the default font afterwards";
    }
}

TEST_F(TemplateFieldPaintTest, AutomaticSizeStartsAtTheFieldHeightAndFitsNineTenths)
{
    // 8 mm high and 50 mm wide: start at 8 pt, fit into 45 mm. At s pt a character is 0.2 s mm
    // and a line 0.35 s mm high. A text that one line holds only below the 5 pt floor (it once
    // shrank to 3.5 pt) is wrapped at the largest size whose lines the field holds: 7.5 pt.
    struct Row {
        int length;
        double expected;
        int lines;
    } rows[] = {{28, 8, 1}, {30, 7.25, 1}, {60, 7.5, 2}};
    for (const Row& r : rows) {
        sheet.clear();
        QString text(r.length, u'W');
        reports::DrawTextF(d, text, 0, 0, 50, 8, QStringLiteral("left"), QString(), 0, fieldTestContext({}));
        const auto texts = ofKind(FieldRecord::Kind::Text);
        ASSERT_EQ(texts.size(), size_t(r.lines));
        QString joined;
        for (const auto& t : texts) {
            EXPECT_EQ(t.fontSize, r.expected) << r.length;
            EXPECT_LE(t.text.size() * 0.2 * t.fontSize, 45.0) << r.length;
            EXPECT_GE(t.y1, 297 - 8 - 1e-9) << "inside the field";
            EXPECT_LE(t.y1 + 0.35 * t.fontSize, 297 + 1e-9) << "inside the field";
            joined += t.text;
        }
        EXPECT_EQ(joined, QString(r.length, u'W'));
    }
}

TEST_F(TemplateFieldPaintTest, BackgroundFillsTheFieldThenThePenIsPlain)
{
    QString text = QStringLiteral("x");
    reports::DrawTextF(d, text, 10, 20, 40, 5, QStringLiteral("left"), QStringLiteral("rgb(255,255,0)"), 10,
                       fieldTestContext({}));
    const auto ls = ofKind(FieldRecord::Kind::Line);
    // 3 x 5 = 15 thirds: 16 horizontal lines, then both edges.
    ASSERT_EQ(ls.size(), 18u);
    for (const auto& l : ls) {
        EXPECT_EQ(l.color, 65535);
        EXPECT_EQ(l.width, 9);
    }
    EXPECT_NEAR(ls[0].y1, kSheetH - 20, 1e-9);
    EXPECT_NEAR(ls[15].y1, kSheetH - 25, 1e-9);
    EXPECT_NEAR(ls[1].y1 - ls[0].y1, -1.0 / 3, 1e-9);
    EXPECT_NEAR(ls[0].x1, 10, 1e-9);
    EXPECT_NEAR(ls[0].x2, 50, 1e-9);
    EXPECT_NEAR(ls[17].x1, 50, 1e-9);
    const auto texts = ofKind(FieldRecord::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color, 0) << "the text is black on the background";
    EXPECT_EQ(sheet.DrawWidth, 1);
}

TEST_F(TemplateFieldPaintTest, BoxOfWidthZeroIsAHundredthWide)
{
    double w = 0, h = 30;
    reports::DrawBoxF(d, 40, 50, w, h);
    EXPECT_EQ(w, 0.01);
    EXPECT_EQ(h, 30);
    const auto boxes = ofKind(FieldRecord::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(std::abs(boxes[0].x2 - boxes[0].x1), 0.01, 1e-12);
    EXPECT_NEAR(std::abs(boxes[0].y2 - boxes[0].y1), 30, 1e-9);
    EXPECT_NEAR(std::max(boxes[0].y1, boxes[0].y2), kSheetH - 50, 1e-9);
}

TEST_F(TemplateFieldPaintTest, PicturePathBelowTheProgramFolder)
{
    const QString folder = workDir() + QStringLiteral("/prog/");
    QDir().mkpath(folder + QStringLiteral("Logos"));
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(folder + QStringLiteral("Logos/firm.png"), "PNG");

    QString path = QStringLiteral("\\Logos\\firm.png");
    reports::DrawImageField(d, path, 30, 40, 100, 100, folder);
    EXPECT_EQ(path, workDir() + QStringLiteral("/prog\\Logos\\firm.png"));
    const auto pics = ofKind(FieldRecord::Kind::Picture);
    ASSERT_EQ(pics.size(), 1u);
    // Twice as wide as high in a square field: full width, half height, centred.
    EXPECT_NEAR(pics[0].x1, 30, 1e-9);
    EXPECT_NEAR(pics[0].x2, 100, 1e-9);
    EXPECT_NEAR(pics[0].y2, 50, 1e-9);
    EXPECT_NEAR(pics[0].y1, kSheetH - 40 - 75, 1e-9);

    platform::MsgBoxRecorder boxes;
    QString relative = QStringLiteral("pic.bmp");
    reports::DrawImageField(d, relative, 30, 40, 100, 100, folder);
    EXPECT_EQ(relative, QStringLiteral("pic.bmp")) << "a path without the backslash stays";
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("not found")));
}

} // namespace
