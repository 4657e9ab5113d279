// Small services: format patterns, template field names, part-data placeholders, printer
// choice, font fitting, file list selection and nested folders.
#include "ZolvaneTest.h"

#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "core/modOthers_ui.h"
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
