// Printing with a template through the virtual PDF printer: one A4 page of the template's
// orientation with its texts and values and a red deviation cell; the refusals and messages.
#include "PdfPageTest.h"
#include "PdfTools.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/ReportTemplate.h"
#include "reports/TemplateFieldCheck.h"
#include "reports/TemplatePrint.h"
#include "tests/core/MainWindowStub.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace {

using reports::ReportTemplate;
using reports::TemplateField;

class TemplatePrintTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        main.texts.insert(QStringLiteral("MERRM08"), QStringLiteral("There are no elements to print!"));
        // A curve whose second point lies above its upper tolerance.
        main.draw.InitPSeq();
        main.draw.LoadLine(1, 2, 0, 0, 1, 0, 0.001, 0.05, -0.05);
        main.draw.LoadLine(3, 4, 0, 0, 1, 0, 0.3, 0.05, -0.05);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SavePseq(QStringLiteral("C1"));
        main.active = QStringLiteral("C1");
    }
    QString writeTemplate(const QString& layout)
    {
        ReportTemplate t;
        t.layout = layout;
        t.stdFormat = false;
        TemplateField text;
        text.name = QStringLiteral("Text_1 & Inspection of Shaft");
        text.alignment = QStringLiteral("left");
        text.fontSize = 14;
        text.xOffset = 20;
        text.yOffset = 150;
        text.xSize = 150;
        text.ySize = 12;
        TemplateField table;
        table.name = QStringLiteral("XYTable_1 & C1");
        table.xOffset = 20;
        table.yOffset = 40;
        table.xSize = 150;
        table.ySize = 60;
        TemplateField box;
        box.name = QStringLiteral("Box_1");
        box.xOffset = 10;
        box.yOffset = 10;
        box.xSize = 50;
        box.ySize = 20;
        t.fields = {text, table, box};
        const QString path = workDir() + QStringLiteral("/t.xml");
        QString error;
        EXPECT_TRUE(reports::WriteTemplateFile(path, t, &error)) << error.toStdString();
        return path;
    }

};

TEST_F(TemplatePrintTest, OnePageOfTheTemplatesOrientationWithItsFields)
{
    struct Row {
        QString layout;
        QString pageSize;
    } rows[] = {{QStringLiteral("Portrait"), QStringLiteral("595")}, {QStringLiteral("Landscape"), QStringLiteral("842")}};
    for (const Row& r : rows) {
        QFile::remove(pdf);
        platform::MsgBoxRecorder boxes;
        reports::DrawP_T(main, writeTemplate(r.layout));
        EXPECT_TRUE(boxes.shown().isEmpty()) << r.layout.toStdString();
        const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + r.pageSize)))
            << r.layout.toStdString() << " " << info.toStdString();
        const QString text = RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Inspection of Shaft"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("0.300"))) << text.toStdString();
        EXPECT_EQ(main.drawCalls, QList<bool>{false}) << "the screen is redrawn without zoom";
        EXPECT_EQ(main.draw.GetPSeqName(), QStringLiteral("C1")) << "the active element is current again";
        main.drawCalls.clear();

        const QString png = workDir() + QStringLiteral("/page");
        RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, png});
        const QImage image(png + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < image.width() && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                red = c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        EXPECT_TRUE(red) << "the deviation above its tolerance prints red";
    }
}

TEST_F(TemplatePrintTest, MissingFileRefusedEmptyStoreStillPrinted)
{
    platform::MsgBoxRecorder boxes;
    reports::DrawP_T(main, workDir() + QStringLiteral("/none.xml"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("none.xml not found!")));
    EXPECT_FALSE(QFile::exists(pdf)) << "nothing printed";
    EXPECT_TRUE(main.draw.onScreen());

    const QString path = writeTemplate(QStringLiteral("Portrait"));
    while (main.draw.CountPSeq() > 0)
        main.draw.DeletePseq(1);
    boxes.clear();
    reports::DrawP_T(main, path);
    ASSERT_GE(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().prompt, QStringLiteral("There are no elements to print!"));
    EXPECT_TRUE(QFile::exists(pdf)) << "the page is printed all the same";
    EXPECT_EQ(RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Shaft")),
              true);
}

TEST_F(TemplatePrintTest, TableFamilyOfTheArgument)
{
    struct Row {
        QString argument;
        bool ok;
        double family;
    } rows[] = {{QStringLiteral("Error"), true, 0},  {QString(), true, 0},
                {QStringLiteral("Family 2"), true, 2}, {QStringLiteral("3"), true, 3},
                {QStringLiteral("Family x"), false, 0}};
    for (const Row& r : rows) {
        double family = -1;
        EXPECT_EQ(reports::TableFieldFamily(r.argument, family), r.ok) << r.argument.toStdString();
        if (r.ok) {
            EXPECT_EQ(family, r.family) << r.argument.toStdString();
        }
    }
}

} // namespace

// A font size of 1e300 or a field of 2147483647 mm printed a page without the text and said
// nothing: such values are taken within their range, named in one message, and the text prints.
TEST_F(TemplatePrintTest, SizesOutsideTheirRangeAreNamedAndTheTextStillPrints)
{
    const struct {
        const char *from, *to, *named;
    } cases[] = {
        {"FontSize=\"14\"", "FontSize=\"1e300\"", "Text_1 & Inspection of Shaft: FontSize 1E+300 -> 400"},
        {"FontSize=\"14\"", "FontSize=\"-3\"", "Text_1 & Inspection of Shaft: FontSize -3 -> 0"},
        {"<XSize>150</XSize>", "<XSize>2147483647</XSize>", "Text_1 & Inspection of Shaft: XSize 2147483647 -> 1000"},
        {"<YOffset>150</YOffset>", "<YOffset>-99999</YOffset>", "Text_1 & Inspection of Shaft: YOffset -99999 -> -1000"},
        {"<YSize>12</YSize>", "<YSize>-2147483648</YSize>", "Text_1 & Inspection of Shaft: YSize -2147483648 -> -1000"},
        {"FontSize=\"14\"", "FontSize=\"0.001\"", "Text_1 & Inspection of Shaft: FontSize 0.001 -> 0.1"},
    };
    for (const auto& c : cases) {
        const QString path = writeTemplate(QStringLiteral("Landscape"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray xml = f.readAll();
        f.close();
        const qsizetype at = xml.indexOf(c.from); // the text field's own, the first
        ASSERT_GE(at, 0) << xml.toStdString();
        xml.replace(at, qsizetype(qstrlen(c.from)), c.to);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
        f.close();

        const ReportTemplate t = reports::ReadTemplateFile(path);
        ASSERT_EQ(t.outOfRange, QStringList{QString::fromUtf8(c.named)}) << c.to;

        QFile::remove(pdf);
        platform::MsgBoxRecorder boxes;
        reports::DrawP_T(main, path);
        // A field 1,000 mm wide or high, or 1,000 mm below the sheet, runs off it: named in a box
        // of its own.
        const bool offTheSheet = QByteArray(c.to).contains("Size>") || QByteArray(c.to).contains("Offset>");
        ASSERT_EQ(boxes.shown().size(), offTheSheet ? 2 : 1) << c.to;
        EXPECT_TRUE(boxes.shown().front().prompt.contains(QString::fromUtf8(c.named))) << boxes.shown().front().prompt.toStdString();
        if (offTheSheet) {
            EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("Text_1 & Inspection of Shaft (")) &&
                        boxes.lastPrompt().contains(QStringLiteral(" mm): runs off the 297 x 210 mm sheet")))
                << boxes.lastPrompt().toStdString();
        }
        if (QByteArray(c.to).contains("1e300") || QByteArray(c.to).contains("<XSize>")) {
            const QString text = RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            EXPECT_TRUE(text.contains(QStringLiteral("Insp"))) << c.to << ": " << text.toStdString();
        }
    }
}

// A template whose fields could not be filled printed "Error", the drawing as it stood in every
// graphic field and an empty dimension table, and said nothing: the fields are named with why.
TEST_F(TemplatePrintTest, FieldsThatCannotBeFilledAreNamedWithTheirReason)
{
    reports::FieldSources src;
    src.hasView = [](const QString& v) { return v == QLatin1String("Global_S1"); };
    src.hasCurve = [](const QString& c) { return c == QLatin1String("C1"); };
    src.dimensionsOf = [](double family) { return family == 2 ? 3 : 0; };
    const struct {
        const char* name;
        const char* why;   // empty: the field can be filled
    } rows[] = {
        {"GraphGlobal", "its name names no saved view"},
        {"Graph_1 & LE_S1", "the document has no saved view \"LE_S1\""},
        {"Graph_2 & Global_S1", ""},
        {"TextGlobal_1", "its name holds no text (no \" & \" and a text), so it prints \"Error\""},
        {"TextLE_1 & ", ""},
        {"Table_1 & Family 9", "the document has no dimension of family 9"},
        {"Table_2 & Family 2", ""},
        {"Table_3", "the document has no dimension of family 0"},
        {"XYTable_1 & C9", "the document has no curve \"C9\""},
        {"XYTable_2 & C1", ""},
        {"Box_1", ""},
    };
    for (const auto& r : rows) {
        ReportTemplate t;
        TemplateField f;
        f.name = QString::fromUtf8(r.name);
        t.fields = {f};
        const QStringList unfilled = reports::UnfilledTemplateFields(t, src);
        if (*r.why == 0) {
            EXPECT_TRUE(unfilled.isEmpty()) << r.name << ": " << unfilled.join('|').toStdString();
        } else {
            ASSERT_EQ(unfilled.size(), 1) << r.name;
            EXPECT_TRUE(unfilled.front().startsWith(f.name + ": ")) << unfilled.front().toStdString();
            EXPECT_TRUE(unfilled.front().contains(QString::fromUtf8(r.why))) << unfilled.front().toStdString();
        }
    }

    // Printed: the page goes out, then one message names the fields.
    ReportTemplate t;
    t.layout = QStringLiteral("Landscape");
    t.stdFormat = false;
    for (const char* name : {"GraphGlobal", "TextGlobal_1", "Table_1 & Family 9", "Text_2 & fine"}) {
        TemplateField f;
        f.name = QString::fromUtf8(name);
        f.xOffset = f.yOffset = 20;
        f.xSize = f.ySize = 30;
        t.fields.push_back(f);
    }
    const QString path = workDir() + QStringLiteral("/unfilled.xml");
    QString error;
    ASSERT_TRUE(reports::WriteTemplateFile(path, t, &error)) << error.toStdString();
    platform::MsgBoxRecorder boxes;
    EXPECT_TRUE(reports::DrawP_T(main, path));
    EXPECT_TRUE(QFile::exists(pdf));
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString said = boxes.lastPrompt();
    for (const char* name : {"GraphGlobal: ", "TextGlobal_1: ", "Table_1 & Family 9: "})
        EXPECT_TRUE(said.contains(QString::fromUtf8(name))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Text_2"))) << said.toStdString();
    EXPECT_EQ(boxes.shown().front().style & 0x70, platform::vbExclamation);
}
