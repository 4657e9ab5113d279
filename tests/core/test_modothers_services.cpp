// Small services: format patterns, template field names, part-data placeholders, printer
// choice, font fitting and text cutting, file list selection and nested folders.
#include "ZolvaneTest.h"

#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "core/modOthers_ui.h"
#include "platform/numtext/NumText.h"
#include "tests/drawcontrol/DrawTestFixture.h"

#include <QFileInfo>
#include <QListWidget>

namespace {

class ModOthersServicesTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::PartData = core::PartDataTexts{};
    }
};

TEST_F(ModOthersServicesTest, FormatPatternsAndFieldNames)
{
    EXPECT_EQ(modOthers::DecimalsFormat(0), QStringLiteral("####0."));
    EXPECT_EQ(modOthers::DecimalsFormat(-2), QStringLiteral("####0."));
    EXPECT_EQ(modOthers::DecimalsFormat(3), QStringLiteral("####0.000"));
    EXPECT_EQ(modOthers::DecimalsFormat(4), QStringLiteral("####0.0000"));
    EXPECT_EQ(modOthers::DecimalsFormat(2147483647), QStringLiteral("####0.") + QString(numtext::kMaxPatternDecimals, u'0'))
        << "bounded: the count of a damaged setting allocated 4 GB";
    EXPECT_EQ(modOthers::ElementNameBeforeAmp(QStringLiteral("Logo & c:/pic.bmp & x")), QStringLiteral("Logo"));
    EXPECT_EQ(modOthers::ElementNameBeforeAmp(QStringLiteral("R&D")), QStringLiteral("R&D"));
}

TEST_F(ModOthersServicesTest, PartDataPlaceholdersInOrder)
{
    core::PartData.PartName = QStringLiteral("Blade");
    core::PartData.Drawing = QStringLiteral("D-100");
    core::PartData.Order = QStringLiteral("77");
    core::PartData.Note = QStringLiteral("n");
    core::PartData.Header = QStringLiteral("H$W3$");
    QString t = QStringLiteral("$W1$_$W2$_$W1$_$w1$_$W0$_$W6$_$W5$.pdf");
    modOthers::ExpandPartDataPlaceholders(t);
    EXPECT_EQ(t, QStringLiteral("Blade_D-100_Blade_$w1$_H77_n_.pdf"));
}

TEST_F(ModOthersServicesTest, PartDataCannotLeadOutOfTheFolder)
{
    core::PartData.PartName = QStringLiteral("../../etc/x");
    core::PartData.Drawing = QStringLiteral("a\\b");
    core::PartData.Order = QStringLiteral("v1...2");
    QString t = QStringLiteral("/reports/$W1$/$W2$_$W3$.pdf");
    modOthers::ExpandPartDataPlaceholders(t);
    EXPECT_EQ(t, QStringLiteral("/reports/______etc_x/a_b_v1__.2.pdf"));
}

TEST_F(ModOthersServicesTest, PrinterByName)
{
    core::CurrentPrinterName = QStringLiteral("before");
    EXPECT_FALSE(modOthers::SelectPrinterByName(QStringLiteral("No such printer")));
    EXPECT_EQ(core::CurrentPrinterName, QStringLiteral("before"));
    EXPECT_TRUE(core::PdfPrinterInstalled) << "the PDF printer is always in the list";
    EXPECT_FALSE(modOthers::SelectPrinterByName(QStringLiteral("pdfcreator"))) << "names compare exactly";
    EXPECT_TRUE(modOthers::SelectPrinterByName(QStringLiteral("PDFCreator")));
    EXPECT_EQ(core::CurrentPrinterName, QStringLiteral("PDFCreator"));
}

// The drawing fixture's recorder measures text exactly, in proportion to the font size.
using FontFitTest = DrawTest;

TEST_F(FontFitTest, FontShrinksInQuarterSteps)
{
    d.CharProp(QStringLiteral("Arial"), 10);
    const double x10 = d.GetStringSize(QStringLiteral("X"), false);
    ASSERT_GT(x10, 0);
    const QString text = QStringLiteral("ABCDEFGHIJ");

    EXPECT_EQ(modOthers::FitTextFontSize(d, text, 10 * x10, QStringLiteral("Arial"), 10, false, false), 0.0);
    // Fits below size 7.9: the first quarter step under it.
    EXPECT_DOUBLE_EQ(modOthers::FitTextFontSize(d, text, 7.9 * x10, QStringLiteral("Arial"), 10, true, false), 7.75);
    EXPECT_NEAR(d.GetStringSize(QStringLiteral("X"), false), 0.775 * x10, 1e-9) << "the font stays at that size";
    const double tiny = modOthers::FitTextFontSize(d, text, 1e-9, QStringLiteral("Arial"), 10, false, false);
    EXPECT_DOUBLE_EQ(tiny, 0.25) << "sizes stop above 0";
}

// On the recording printer an "X" is 0.25 units wide per point of font size (2 units at 8 pt),
// so a text of n characters at size s is estimated at 0.25 n s.
class PageTextFitTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        printer.setTextMetrics(2.5, 5);
        d.SetDev(QStringLiteral("PDFCreator"));
    }
    double xWidthNow() { return d.GetStringSize(QStringLiteral("X"), false); }
};

TEST_F(PageTextFitTest, FontSizeShrinksUntilTheEstimateFits)
{
    struct Row {
        const char* what;
        QString text;
        double space;
        float expected;
    } rows[] = {
        {"estimate equal to the space keeps the size", QString(10, u'A'), 20.0, 8.0f},
        {"fits only below 7.6 pt: 7.75 is too wide, 7.5 fits", QString(10, u'A'), 19.0, 7.5f},
        {"the empty text fits at once", QString(), 5.0, 8.0f},
        {"a space of 0 stops at the smallest positive step", QStringLiteral("ABC"), 0.0, 0.25f},
        {"a negative space stops there too", QStringLiteral("ABC"), -1.0, 0.25f},
    };
    for (const Row& r : rows) {
        const float size = modOthers::SetFontSize(d, r.text, r.space, QStringLiteral("Arial"), 8.0f, true, false);
        EXPECT_EQ(size, r.expected) << r.what;
        EXPECT_DOUBLE_EQ(xWidthNow(), 0.25 * r.expected) << r.what << ": the font is left at the returned size";
        EXPECT_TRUE(d.frame().FontBold) << r.what;
    }
}

TEST_F(PageTextFitTest, TextIsCutUntilItsEstimateFits)
{
    struct Row {
        const char* what;
        int length;
        double space;
        int kept;
    } rows[] = {
        {"30 characters of 2 units in 40: 19 (20 x 2 is not below 40)", 30, 40.0, 19},
        {"a whole text whose estimate equals the space stays whole", 20, 40.0, 20},
        {"a space of 0 leaves the empty text", 5, 0.0, 0},
        {"the empty text stays empty", 0, 10.0, 0},
    };
    for (const Row& r : rows) {
        QString text;
        for (int i = 0; i < r.length; ++i)
            text += QChar(u'a' + i % 26);
        const QString original = text;
        const QString cut = modOthers::SetFontSize1(d, text, r.space, QStringLiteral("Arial"), 8.0f, false, true);
        EXPECT_EQ(cut, original.left(r.kept)) << r.what;
        EXPECT_EQ(text, cut) << r.what << ": the caller's text is cut too";
        EXPECT_DOUBLE_EQ(xWidthNow(), 2.0) << r.what << ": the font keeps its size";
    }
}

TEST_F(ModOthersServicesTest, FileListSelectionIgnoresCase)
{
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.addItems({QStringLiteral("a.crm"), QStringLiteral("B.CRM"), QStringLiteral("b.crm")});
    list.item(0)->setSelected(true);
    EXPECT_TRUE(modOthers::SelectFileInListBox(list, QStringLiteral("b.crm")));
    EXPECT_TRUE(list.item(1)->isSelected()) << "the first equal entry";
    EXPECT_FALSE(list.item(2)->isSelected());
    EXPECT_TRUE(list.item(0)->isSelected()) << "other selections stay";
    EXPECT_FALSE(modOthers::SelectFileInListBox(list, QStringLiteral("c.crm")));
}

TEST_F(ModOthersServicesTest, NestedFoldersStopAfter29Separators)
{
    const QString base = workDir();
    const int baseSeparators = static_cast<int>(base.count(QLatin1Char('/')));
    QString path = base;
    for (int i = 0; i < 40 - baseSeparators; ++i)
        path += QStringLiteral("/f%1").arg(i);
    ASSERT_TRUE(modOthers::MakeNestedDirs29(path + QStringLiteral("/")));
    // Separator 29 ends the prefix with f(28 - baseSeparators - 1).
    const int lastMade = 29 - baseSeparators - 2;
    QString made = base, notMade;
    for (int i = 0; i <= lastMade; ++i)
        made += QStringLiteral("/f%1").arg(i);
    notMade = made + QStringLiteral("/f%1").arg(lastMade + 1);
    EXPECT_TRUE(QFileInfo(made).isDir()) << made.toStdString();
    EXPECT_FALSE(QFileInfo::exists(notMade)) << notMade.toStdString();
}

} // namespace
