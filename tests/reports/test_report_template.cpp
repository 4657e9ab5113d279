// The template file: the writer's exact bytes, whole-millimetre rounding, the reader's
// defaults for every missing or broken item, attributes by position, locales and round trips.
#include "ZolvaneTest.h"

#include "reports/ReportTemplate.h"
#include "reports/TemplateFill.h"

#include <QFile>

#include <array>

namespace {

using reports::FieldKind;
using reports::ReportTemplate;
using reports::TemplateField;

class ReportTemplateFileTest : public ZolvaneTest {};

TemplateField tplTextField()
{
    TemplateField f;
    f.name = QStringLiteral("Text_3 & Total");
    f.alignment = QStringLiteral("right");
    f.backgroundColor = QStringLiteral("RGB(255,255,0)");
    f.fontSize = 12;
    f.xOffset = 10;
    f.yOffset = 20;
    f.xSize = 50;
    f.ySize = 8;
    return f;
}

TEST_F(ReportTemplateFileTest, TextFieldIsWrittenByteForByte)
{
    ReportTemplate t;
    t.layout = QStringLiteral("Portrait");
    t.stdFormat = true;
    t.fields.push_back(tplTextField());
    EXPECT_EQ(reports::WriteTemplate(t),
              QByteArray("<ReportTemplate Layout=\"Portrait\" StdFormat=\"Yes\">"
                         "<Field Name=\"Text_3 &amp; Total\" Alignment=\"right\" BackgroundColor=\"RGB(255,255,0)\" "
                         "FontSize=\"12\"><XOffset>10</XOffset><YOffset>20</YOffset><XSize>50</XSize>"
                         "<YSize>8</YSize></Field></ReportTemplate>"));
}

TEST_F(ReportTemplateFileTest, KindAttributesAndWholeMillimetres)
{
    struct Row {
        const char* what;
        TemplateField field;
        QByteArray fieldXml;
    };
    TemplateField graph;
    graph.name = QStringLiteral("Graph_1 & Top");
    graph.labelStyle = 2;
    graph.autoSize = true;
    graph.xOffset = 12.5;
    graph.yOffset = 13.5;
    graph.xSize = -3.2;
    graph.ySize = 99.5;
    TemplateField table;
    table.name = QStringLiteral("Table_2 & Family 1");
    table.labelStyle = 1;
    table.fontSize = 7.5;
    TemplateField box;
    box.name = QStringLiteral("Box_4");
    box.fontSize = 9;
    box.autoSize = true;
    const Row rows[] = {
        {"graphic: LabelStyle and AutoSize -1; 12.5 to 12, 13.5 to 14 (halves to even)", graph,
         "<Field Name=\"Graph_1 &amp; Top\" LabelStyle=\"2\" AutoSize=\"-1\"><XOffset>12</XOffset>"
         "<YOffset>14</YOffset><XSize>-3</XSize><YSize>100</YSize></Field>"},
        {"dimension table: LabelStyle and FontSize", table,
         "<Field Name=\"Table_2 &amp; Family 1\" LabelStyle=\"1\" FontSize=\"7.5\"><XOffset>0</XOffset>"
         "<YOffset>0</YOffset><XSize>0</XSize><YSize>0</YSize></Field>"},
        {"box: no kind attributes at all", box,
         "<Field Name=\"Box_4\"><XOffset>0</XOffset><YOffset>0</YOffset><XSize>0</XSize><YSize>0</YSize></Field>"},
    };
    for (const Row& r : rows) {
        ReportTemplate t;
        t.layout = QStringLiteral("Landscape");
        t.stdFormat = false;
        t.fields.push_back(r.field);
        EXPECT_EQ(reports::WriteTemplate(t),
                  "<ReportTemplate Layout=\"Landscape\" StdFormat=\"No\">" + r.fieldXml + "</ReportTemplate>")
            << r.what;
    }
}

TEST_F(ReportTemplateFileTest, ReaderDefaultsForMissingOrBrokenItems)
{
    struct Row {
        const char* what;
        QByteArray xml;
        bool readable;
        QString layout;
        bool stdFormat;
        int fields;
    } rows[] = {
        {"empty file", "", false, {}, true, 0},
        {"not well-formed", "<ReportTemplate Layout=\"Portrait\" StdFormat=\"No\"><Field Name=\"Box_1\">",
         false, {}, true, 0},
        {"no ReportTemplate element", "<Other Layout=\"Portrait\"/>", false, {}, true, 0},
        {"root without attributes", "<ReportTemplate><Field Name=\"Box_1\"/></ReportTemplate>", false, {}, true, 0},
        {"one attribute: the layout, with the frame", "<ReportTemplate Layout=\"Portrait\"/>", true,
         QStringLiteral("Portrait"), true, 0},
        {"attributes by position whatever their names", "<ReportTemplate A=\"portrait\" B=\"No\"/>", true,
         QStringLiteral("portrait"), false, 0},
        {"a flag other than Yes draws no frame", "<ReportTemplate Layout=\"Landscape\" StdFormat=\"yes\"/>", true,
         QStringLiteral("Landscape"), false, 0},
        {"nested below another element, with a declaration",
         "<?xml version=\"1.0\"?><Wrap><ReportTemplate Layout=\"Portrait\" StdFormat=\"Yes\"><Field N=\"Box_1\"/>"
         "</ReportTemplate></Wrap>",
         true, QStringLiteral("Portrait"), true, 1},
    };
    for (const Row& r : rows) {
        const ReportTemplate t = reports::ReadTemplate(r.xml);
        EXPECT_EQ(t.readable, r.readable) << r.what;
        EXPECT_EQ(t.layout, r.layout) << r.what;
        EXPECT_EQ(t.stdFormat, r.stdFormat) << r.what;
        EXPECT_EQ(static_cast<int>(t.fields.size()), r.fields) << r.what;
    }
}

TEST_F(ReportTemplateFileTest, FieldItemsReadOneByOne)
{
    const QByteArray xml =
        "<ReportTemplate Layout=\"Portrait\" StdFormat=\"Yes\">\r\n"
        "  <Field Title=\"Graph_1 &amp; V1\" AutoSize=\"True\" LabelStyle=\"2.5\">\n"
        "    <X>12.5</X> <Y>x</Y> <W>40</W> <H>-7</H> <Extra>5</Extra>\n"
        "  </Field>\n"
        "  <Field Name=\"Text_1\" FontSize=\"12,5\"><XOffset>1</XOffset></Field>\n"
        "  <Field Name=\"Graph_2\" AutoSize=\"1\" LabelStyle=\"3.5\"/>\n"
        "  <Field Name=\"Graph_3\" AutoSize=\"0\"/>\n"
        "  <Field Name=\"Graph_4\" AutoSize=\"maybe\"/>\n"
        "  <Field Name=\"Box_1\" Alignment=\"left\" FontSize=\"9\"/>\n"
        "</ReportTemplate>\n";
    const ReportTemplate t = reports::ReadTemplate(xml);
    ASSERT_TRUE(t.readable);
    ASSERT_EQ(t.fields.size(), 6u);
    const TemplateField& g = t.fields[0];
    EXPECT_EQ(g.name, QStringLiteral("Graph_1 & V1")) << "the first attribute is the name";
    EXPECT_TRUE(g.autoSize) << "\"True\"";
    EXPECT_EQ(g.labelStyle, 2) << "2.5 to the even neighbour";
    EXPECT_EQ(g.xOffset, 12) << "children by position, whatever their names";
    EXPECT_EQ(g.yOffset, 0) << "an unreadable number keeps its default";
    EXPECT_EQ(g.xSize, 40);
    EXPECT_EQ(g.ySize, -7);
    EXPECT_EQ(t.fields[1].fontSize, 12.5) << "a file written with \",\" reads the same";
    EXPECT_EQ(t.fields[1].xOffset, 1);
    EXPECT_EQ(t.fields[1].ySize, 0) << "a missing child keeps its default";
    EXPECT_TRUE(t.fields[2].autoSize) << "\"1\"";
    EXPECT_EQ(t.fields[2].labelStyle, 4);
    EXPECT_FALSE(t.fields[3].autoSize);
    EXPECT_FALSE(t.fields[4].autoSize) << "an unreadable flag is false";
    EXPECT_TRUE(t.fields[5].alignment.isEmpty()) << "a box reads no kind attributes";
    EXPECT_EQ(t.fields[5].fontSize, 0);
}

// A whole number beyond 32 bits, a number beyond a double, "nan" and "abc" became 0 without a
// word (a font size of 0 is "fitted"): each is taken within its range, or as its default when it
// is no number, and named like the values clamped already. Missing and empty items stay silent.
TEST_F(ReportTemplateFileTest, ValuesThatAreNoNumberOrBeyondTheirRangeAreNamed)
{
    const struct {
        const char* field;   // the Field element's start, whose first child is replaced
        const char* item;    // as written: an attribute, or "<XSize>...</XSize>" and the like
        double TemplateField::*place;
        double kept;
        const char* named;   // empty: no note
    } rows[] = {
        {"Box_1", "<XSize>2147483648</XSize>", &TemplateField::xSize, 1000, "Box_1: XSize 2147483648 -> 1000"},
        {"Box_1", "<XSize>2147483647</XSize>", &TemplateField::xSize, 1000, "Box_1: XSize 2147483647 -> 1000"},
        {"Box_1", "<XOffset>-1e308</XOffset>", &TemplateField::xOffset, -1000, "Box_1: XOffset -1E+308 -> -1000"},
        {"Box_1", "<XSize>1e999</XSize>", &TemplateField::xSize, 1000, "Box_1: XSize 1e999 -> 1000"},
        {"Box_1", "<YOffset>-1e999</YOffset>", &TemplateField::yOffset, -1000, "Box_1: YOffset -1e999 -> -1000"},
        {"Box_1", "<YSize>nan</YSize>", &TemplateField::ySize, 0, "Box_1: YSize nan -> 0"},
        {"Box_1", "<YSize>abc</YSize>", &TemplateField::ySize, 0, "Box_1: YSize abc -> 0"},
        {"Box_1", "<YSize>12.5</YSize>", &TemplateField::ySize, 12, ""},
        {"Box_1", "<YSize></YSize>", &TemplateField::ySize, 0, ""},
        {"Text_1", "FontSize=\"nan\"", &TemplateField::fontSize, 0, "Text_1: FontSize nan -> 0"},
        {"Text_1", "FontSize=\"-inf\"", &TemplateField::fontSize, 0, "Text_1: FontSize -inf -> 0"},
        {"Text_1", "FontSize=\"abc\"", &TemplateField::fontSize, 0, "Text_1: FontSize abc -> 0"},
        {"Text_1", "FontSize=\"1e999\"", &TemplateField::fontSize, 400, "Text_1: FontSize 1e999 -> 400"},
        {"Text_1", "FontSize=\"inf\"", &TemplateField::fontSize, 400, "Text_1: FontSize inf -> 400"},
        {"Text_1", "FontSize=\"0\"", &TemplateField::fontSize, 0, ""},
        {"Text_1", "FontSize=\"\"", &TemplateField::fontSize, 0, ""},
        {"Table_1", "FontSize=\"nan\"", &TemplateField::fontSize, 0, "Table_1: FontSize nan -> 0"},
    };
    for (const auto& r : rows) {
        const QByteArray item = r.item;
        const bool child = item.startsWith('<');
        QByteArray xml = "<ReportTemplate Layout=\"Portrait\" StdFormat=\"Yes\"><Field Name=\"" + QByteArray(r.field)
                         + "\"" + (child ? QByteArray() : " " + item) + ">";
        const QByteArray children[] = {"<XOffset>5</XOffset>", "<YOffset>6</YOffset>", "<XSize>7</XSize>",
                                       "<YSize>8</YSize>"};
        for (const QByteArray& c : children)
            xml += child && c.left(c.indexOf('>')) == item.left(item.indexOf('>')) ? item : c;
        xml += "</Field></ReportTemplate>";
        const ReportTemplate t = reports::ReadTemplate(xml);
        ASSERT_EQ(t.fields.size(), 1u) << r.item;
        EXPECT_EQ(t.fields[0].*r.place, r.kept) << r.item;
        EXPECT_EQ(t.outOfRange, *r.named ? QStringList{QLatin1String(r.named)} : QStringList()) << r.item;
    }
    // A label style keeps its end of the 32-bit range (any style without its own drawing draws no
    // caption); one that is no number reads as 0, named.
    const ReportTemplate t = reports::ReadTemplate(
        "<ReportTemplate Layout=\"Portrait\"><Field Name=\"Graph_1\" LabelStyle=\"1e10\"/>"
        "<Field Name=\"Table_1\" LabelStyle=\"x\"/></ReportTemplate>");
    ASSERT_EQ(t.fields.size(), 2u);
    EXPECT_EQ(t.fields[0].labelStyle, 2147483647);
    EXPECT_EQ(t.fields[1].labelStyle, 0);
    EXPECT_EQ(t.outOfRange, (QStringList{QStringLiteral("Graph_1: LabelStyle 10000000000 -> 2147483647"),
                                         QStringLiteral("Table_1: LabelStyle x -> 0")}));
}

// The places are the children by position, whatever their names; four children that carry the
// four place names in another order are each taken by its name, and a child named for another
// place that is taken by position is said. A value never goes to another place without a word.
TEST_F(ReportTemplateFileTest, AChildNamedForAPlaceIsNeverTakenSilentlyForAnother)
{
    const struct {
        const char* children;
        std::array<double, 4> places; // x offset, y offset, x size, y size
        const char* named;            // empty: no note
    } rows[] = {
        {"<XOffset>1</XOffset><YOffset>2</YOffset><XSize>3</XSize><YSize>4</YSize>", {1, 2, 3, 4}, ""},
        {"<YOffset>2</YOffset><XOffset>1</XOffset><YSize>4</YSize><XSize>3</XSize>", {1, 2, 3, 4}, ""},
        {"<YSize>4</YSize><XSize>3</XSize><YOffset>2</YOffset><XOffset>1</XOffset>", {1, 2, 3, 4}, ""},
        {"<A>1</A><B>2</B><C>3</C><D>4</D>", {1, 2, 3, 4}, ""},
        {"<XOffset>1</XOffset><YOffset>2</YOffset>", {1, 2, 0, 0}, ""},
        {"<YOffset>2</YOffset><XOffset>1</XOffset><XSize>3</XSize>", {2, 1, 3, 0},
         "Box_1: children YOffset, XOffset, XSize -> taken in order as XOffset, YOffset, XSize, YSize"},
        {"<XOffset>1</XOffset><XOffset>5</XOffset><XSize>3</XSize><YSize>4</YSize>", {1, 5, 3, 4},
         "Box_1: children XOffset, XOffset, XSize, YSize -> taken in order"},
        {"<XOffset>1</XOffset><YOffset>2</YOffset><XSize>3</XSize><YSize>4</YSize><XOffset>9</XOffset>", {1, 2, 3, 4},
         "Box_1: children XOffset, YOffset, XSize, YSize, XOffset -> taken in order"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.children);
        const ReportTemplate t = reports::ReadTemplate(QByteArray("<ReportTemplate Layout=\"Portrait\" StdFormat=\"No\">"
                                                                  "<Field Name=\"Box_1\">") +
                                                       r.children + "</Field></ReportTemplate>");
        ASSERT_EQ(t.fields.size(), 1u);
        const TemplateField& f = t.fields[0];
        EXPECT_EQ((std::array<double, 4>{f.xOffset, f.yOffset, f.xSize, f.ySize}), r.places);
        if (*r.named == 0)
            EXPECT_TRUE(t.outOfRange.isEmpty()) << t.outOfRange.join('\n').toStdString();
        else
            EXPECT_TRUE(t.outOfRange.join('\n').contains(QLatin1String(r.named))) << t.outOfRange.join('\n').toStdString();
    }
}

TEST_F(ReportTemplateFileTest, FieldNamesGiveKeyKindAndArgument)
{
    struct Row {
        QString name;
        QString key;
        FieldKind kind;
        QString argument;
    } rows[] = {
        {QStringLiteral("Tex & abc"), QStringLiteral("Tex"), FieldKind::Text, QStringLiteral("abc")},
        {QStringLiteral("Text_1"), QStringLiteral("Text_1"), FieldKind::Text, QStringLiteral("Error")},
        {QStringLiteral("Table_1 & Family 2 & x"), QStringLiteral("Table_1"), FieldKind::DimTable,
         QStringLiteral("Family 2 & x")},
        {QStringLiteral("GraphGlobal &  View 1 "), QStringLiteral("GraphGlobal"), FieldKind::Graphic,
         QStringLiteral("View 1")},
        {QStringLiteral("Image_2&/p/a.bmp"), QStringLiteral("Image_2&/p/a.bmp"), FieldKind::Image,
         QStringLiteral("/p/a.bmp")},
        {QStringLiteral("PTable_1 & 6"), QStringLiteral("PTable_1"), FieldKind::PartTable, QStringLiteral("6")},
        {QStringLiteral("XYTable_1 & C1"), QStringLiteral("XYTable_1"), FieldKind::PointTable, QStringLiteral("C1")},
        {QStringLiteral("Box_9"), QStringLiteral("Box_9"), FieldKind::Box, QStringLiteral("Error")},
        {QStringLiteral("text_1 & lower case"), QStringLiteral("text_1"), FieldKind::None,
         QStringLiteral("lower case")},
        {QString(), QString(), FieldKind::None, QStringLiteral("Error")},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(reports::FieldKey(r.name), r.key) << r.name.toStdString();
        EXPECT_EQ(reports::FieldKindOf(r.name), r.kind) << r.name.toStdString();
        EXPECT_EQ(reports::FieldArgument(r.name), r.argument) << r.name.toStdString();
    }
}

TEST_F(ReportTemplateFileTest, RoundTripThroughAFileUnderAnotherLocale)
{
    ReportTemplate t;
    t.readable = true;
    t.layout = QStringLiteral("Landscape");
    t.stdFormat = false;
    TemplateField box;
    box.name = QStringLiteral("Box_1");
    box.xOffset = 5;
    box.ySize = 10;
    TemplateField text = tplTextField();
    text.fontSize = 12.5;
    TemplateField graph;
    graph.name = QStringLiteral("Graph_1 & <View \"1\">");
    graph.autoSize = true;
    graph.labelStyle = 3;
    TemplateField table;
    table.name = QStringLiteral("Table_1");
    table.fontSize = 0.125;
    t.fields = {box, text, graph, table};

    const QString path = workDir() + QStringLiteral("/t.xml");
    useLocale(QStringLiteral("de_DE"));
    QString error;
    ASSERT_TRUE(reports::WriteTemplateFile(path, t, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("FontSize=\"12.5\"")) << "written with \".\" under a \",\" locale";
    useLocale(QStringLiteral("C"));
    EXPECT_EQ(reports::ReadTemplateFile(path), t) << "fields in their order, every value kept";
    EXPECT_FALSE(reports::ReadTemplateFile(workDir() + QStringLiteral("/none.xml")).readable);
}

TEST_F(ReportTemplateFileTest, HandOverFileLivesInThePrivateFolder)
{
    EXPECT_EQ(reports::LastUsedTemplatePath(), exchangeDir() + QStringLiteral("LastUsedTemplate.xml"));
}

} // namespace

// The name is a field's first attribute: filling must neither move it nor reorder the others,
// whatever order a document model would hand them back in.
TEST(ReportTemplateFill, AttributesKeepTheirWrittenOrder)
{
    const QByteArray xml = "<ReportTemplate Layout=\"Portrait\" StdFormat=\"Yes\"><Field Name=\"GraphGlobal\" LabelStyle=\"0\" AutoSize=\"-1\" Alignment=\"left\" "
                           "BackgroundColor=\"\" FontSize=\"0\" Zeta=\"z\" Beta=\"b\"><XOffset>1</XOffset></Field>"
                           "<Field Name=\"Other &amp; kept\" LabelStyle=\"0\"/></ReportTemplate>";
    QString error;
    const QByteArray filled =
        reports::FillTemplateText(xml, {{QStringLiteral("GraphGlobal"), QStringLiteral("GraphGlobal & Global_P")}}, &error);
    ASSERT_FALSE(filled.isEmpty()) << error.toStdString();
    int last = -1;
    for (const char* attribute : {"Name=\"GraphGlobal &amp; Global_P\"", "LabelStyle=", "AutoSize=", "Alignment=",
                                  "BackgroundColor=", "FontSize=", "Zeta=", "Beta="}) {
        const int at = filled.indexOf(attribute);
        EXPECT_GT(at, last) << attribute << " in " << filled.toStdString();
        last = at;
    }
    const reports::ReportTemplate t = reports::ReadTemplate(filled);
    ASSERT_EQ(t.fields.size(), 2u);
    EXPECT_EQ(t.fields[0].name, "GraphGlobal & Global_P");
    EXPECT_EQ(t.fields[0].xOffset, 1);
    EXPECT_EQ(t.fields[1].name, "Other & kept");
}
