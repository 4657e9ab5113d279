// The airfoil report's template fill: the ten fields get the run's views and captions, an older
// fill is replaced, names that only resemble a key stay, and the result still reads as a
// template; the shipped template carries the ten fields and a table of family 9, keeps each field's place,
// and prints its captions.
#include "PdfPageTest.h"
#include "PdfTools.h"

#include "airfoil/AirfoilRunStages.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/ReportTemplate.h"

#include <QFile>

#include <tuple>

#include <gtest/gtest.h>

#include "ZolvaneTest.h"

namespace {

QStringList airfoilReportFieldNames(const QByteArray& xml)
{
    QStringList names;
    for (const reports::TemplateField& f : reports::ReadTemplate(xml).fields)
        names << f.name;
    return names;
}

} // namespace

TEST(AirfoilReportFill, FieldsFilledTwiceAndNearMissesKept)
{
    const QByteArray xml =
        "<ReportTemplate Layout=\"Portrait\" StdFormat=\"Yes\">"
        "<Field Name=\"GraphLE &amp; LE_OLD\"><XOffset>1</XOffset><YOffset>2</YOffset><XSize>3</XSize><YSize>4</YSize></Field>"
        "<Field Name=\"GraphGlobalX\"/><Field Name=\"graphglobal\"/><Field Name=\"GraphGlobal&amp;x\"/>"
        "<Field Name=\"TextGlobal_1\"/><Field Name=\"TextLE_1\"/><Field Name=\"Text_9 &amp; kept\"/>"
        "</ReportTemplate>";
    QString error;
    const QByteArray once = reports::FillTemplateText(
        xml, airfoil::AirfoilReportFields("S1", "Section S1 - Global Fit : No Fit / Error Amp : 20x", "", "", ""),
        &error);
    ASSERT_FALSE(once.isEmpty()) << error.toStdString();
    const QStringList expectedOnce{"GraphLE & LE_S1", "GraphGlobalX", "graphglobal", "GraphGlobal&x",
                                   "TextGlobal_1 & Section S1 - Global Fit : No Fit / Error Amp : 20x",
                                   "TextLE_1 & ", "Text_9 & kept"};
    EXPECT_EQ(airfoilReportFieldNames(once), expectedOnce);
    EXPECT_EQ(reports::ReadTemplate(once).fields.front().xSize, 3) << "the rest of a field stays";

    const QByteArray twice = reports::FillTemplateText(
        once, airfoil::AirfoilReportFields("S2", "T", "LE Local Fit : Yes / Error Amp : 1x", "", "Bestfit : X:1"),
        &error);
    const QStringList names = airfoilReportFieldNames(twice);
    EXPECT_EQ(names[0], "GraphLE & LE_S2");
    EXPECT_EQ(names[4], "TextGlobal_1 & T");
    EXPECT_EQ(names[5], "TextLE_1 & LE Local Fit : Yes / Error Amp : 1x");
    EXPECT_EQ(names[1], "GraphGlobalX");

    EXPECT_TRUE(reports::FillTemplateText("<ReportTemplate><Field", {}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(reports::FillTemplateFields("/nonexistent/AirfoilReport9.xml", {}, &error));
    EXPECT_EQ(error, "Report /nonexistent/AirfoilReport9.xml not found!");
}

QByteArray airfoilShippedTemplate()
{
    QFile f(programFile("Reports/AirfoilReport1.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AirfoilReportFill, ShippedTemplateHasTheTenFields)
{
    const QByteArray xml = airfoilShippedTemplate();
    ASSERT_TRUE(reports::ReadTemplate(xml).readable);
    QStringList keys;
    for (const auto& [key, written] : airfoil::AirfoilReportFields("N", "", "", "", ""))
        keys << key;
    keys << "Table_1 & Family 9"; // the run's dimensions, family 9 until the clean-up
    EXPECT_EQ(airfoilReportFieldNames(xml), keys);
}

// The shipped template filled for an older nominal, then for S1: every field gets its name for
// S1 and keeps its place, size and other attributes; the page keeps its layout. A field's name
// is its first attribute, so the fill must keep the attributes' order.
TEST(AirfoilReportFill, ShippedTemplateFilledTwiceKeepsEveryFieldInPlace)
{
    const QByteArray xml = airfoilShippedTemplate();
    const reports::ReportTemplate shipped = reports::ReadTemplate(xml);
    ASSERT_TRUE(shipped.readable);
    QString error;
    const QByteArray older = reports::FillTemplateText(
        xml, airfoil::AirfoilReportFields("OLD", "old title", "old LE", "old TE", "Bestfit : X:9.000"), &error);
    const auto fields = airfoil::AirfoilReportFields("S1", "Section S1 - Global Fit : No Fit / Error Amp : 20x",
                                                     "LE Local Fit : Yes / Error Amp : 1x", "", "");
    const QByteArray filled = reports::FillTemplateText(older, fields, &error);
    ASSERT_FALSE(filled.isEmpty()) << error.toStdString();
    EXPECT_EQ(reports::FillTemplateText(xml, fields, &error), filled) << "an older fill leaves no trace";
    const reports::ReportTemplate t = reports::ReadTemplate(filled);
    ASSERT_TRUE(t.readable);
    EXPECT_EQ(t.layout, shipped.layout);
    EXPECT_EQ(t.stdFormat, shipped.stdFormat);
    ASSERT_EQ(t.fields.size(), shipped.fields.size());
    const QStringList expected{"GraphGlobal & Global_S1", "GraphGlobalLinear & GlobalLinear_S1",
                               "GraphGlobalCV & GlobalCV_S1", "GraphGlobalCC & GlobalCC_S1", "GraphLE & LE_S1",
                               "GraphTE & TE_S1", "TextGlobal_1 & Section S1 - Global Fit : No Fit / Error Amp : 20x",
                               "TextGlobal_2 & ", "TextLE_1 & LE Local Fit : Yes / Error Amp : 1x", "TextTE_1 & ",
                               "Table_1 & Family 9"};
    for (size_t i = 0; i < t.fields.size(); ++i) {
        const reports::TemplateField &a = t.fields[i], &b = shipped.fields[i];
        EXPECT_EQ(a.name, expected[static_cast<int>(i)]);
        EXPECT_EQ(std::tie(a.xOffset, a.yOffset, a.xSize, a.ySize, a.alignment, a.fontSize),
                  std::tie(b.xOffset, b.yOffset, b.xSize, b.ySize, b.alignment, b.fontSize))
            << b.name.toStdString();
    }
}

namespace {

class AirfoilReportPrintTest : public PdfPageTest {};

} // namespace

// The printing stage on the shipped template: "LastUsedTemplate.xml" holds the filled fields,
// the page shows the captions; a missing template prints nothing and says so after the run.
TEST_F(AirfoilReportPrintTest, PrintsTheCaptionsThroughTheShippedTemplate)
{
    main.draw.InitPSeq();
    main.draw.LoadLine(0, 0, 0, 0, 1, 0, 0.01, 0.05, -0.05);
    main.draw.LoadLine(10, 5, 0, 0, 1, 0, -0.01, 0.05, -0.05);
    main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    main.draw.SetBoolProp(QStringLiteral("Visible"), true);
    main.draw.SavePseq(QStringLiteral("S1"));
    main.active = QStringLiteral("S1");
    const QString shippedPath = workDir() + QStringLiteral("/AirfoilReport1.xml");
    ASSERT_TRUE(QFile::copy(programFile("Reports/AirfoilReport1.xml"), shippedPath));

    airfoil::AirfoilRunSettings s;
    s.N = QStringLiteral("S1");
    s.print = true;
    s.templatePath = shippedPath;
    airfoil::AirfoilRunContext ctx{s};
    ctx.wholeProfileTitle = QStringLiteral("Section S1 - Global Fit : No Fit / Error Amp : 20x");
    ctx.bestFitValues = QStringLiteral("Bestfit : X:0.012, Y:-0.007, Rot:0.250");
    ctx.leCaption = QStringLiteral("LE Local Fit : Yes / Error Amp : 1x");
    ctx.teCaption = QStringLiteral("TE Local Fit : No Fit / Error Amp : 3x");
    platform::MsgBoxRecorder boxes;
    airfoil::PrintAirfoilReport(ctx);
    EXPECT_TRUE(ctx.printFailure.isEmpty()) << ctx.printFailure.toStdString();
    const QString handOver = reports::LastUsedTemplatePath(nullptr);
    ASSERT_TRUE(reports::ReadTemplateFile(handOver).readable);
    EXPECT_EQ(reports::ReadTemplateFile(handOver).fields.front().name, "GraphGlobal & Global_S1");
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    for (const QString& caption : {ctx.wholeProfileTitle, ctx.bestFitValues, ctx.leCaption, ctx.teCaption})
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString() << "\n" << text.toStdString();

    QFile::remove(pdf);
    QFile::remove(handOver);
    s.templatePath = workDir() + QStringLiteral("/AirfoilReport9.xml");
    airfoil::AirfoilRunContext missing{s};
    airfoil::PrintAirfoilReport(missing);
    EXPECT_EQ(missing.printFailure, "Report " + s.templatePath + " not found!");
    EXPECT_FALSE(QFile::exists(pdf)) << "nothing printed";
    EXPECT_FALSE(QFile::exists(handOver));
}
