// The airfoil report's template fill: the ten fields get the run's views and captions, an older
// fill is replaced, names that only resemble a key stay, and the result still reads as a
// template; the shipped template carries the ten fields.
#include "airfoil/AirfoilRunStages.h"
#include "reports/ReportTemplate.h"

#include <QFile>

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

TEST(AirfoilReportFill, ShippedTemplateHasTheTenFields)
{
    QFile f(programFile("Reports/AirfoilReport1.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = f.readAll();
    ASSERT_TRUE(reports::ReadTemplate(xml).readable);
    QStringList keys;
    for (const auto& [key, written] : airfoil::AirfoilReportFields("N", "", "", "", ""))
        keys << key;
    EXPECT_EQ(airfoilReportFieldNames(xml), keys);
}
