// The printer settings of a recorded macro: trace fields in the PDF file name, the file chosen
// before fields can be added, and the block each mode records.
#include "ZolvaneTest.h"

#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "document/CommonDialog.h"
#include "reports/frmPrintSetup.h"
#include "tests/core/MainWindowStub.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

class PrintSetupTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
    }
    void TearDown() override
    {
        core::MacroRecordingFlag = false;
        ZolvaneTest::TearDown();
    }
    QStringList recordedLine(int k) const
    {
        const clsCommand& c = main.macro->Command(k);
        QStringList l{c.CommandName};
        for (int a = 1; a <= 6; ++a)
            l << c.Arg(a);
        return l;
    }

    MainWindowStub main;
};

} // namespace

TEST(PrintSetupTraceFields, AppendedAfterTheExtensionIsTakenOff)
{
    const struct {
        const char* given;
        int index;
        const char* expected;
    } rows[] = {
        {"C:\\Out\\Report.pdf", 0, "C:\\Out\\Report_$W1$.pdf"},
        {"C:\\Out\\Report_$W1$.pdf", 2, "C:\\Out\\Report_$W1$_$W3$.pdf"},
        {"C:\\Out\\R.PDF", 0, "C:\\Out\\R.PDF_$W1$.pdf"},           // upper case is not the extension
        {"/out/R", 5, "/out/R_$W6$.pdf"},                           // no extension: ".pdf" comes with the field
    };
    for (const auto& r : rows)
        EXPECT_EQ(WithTraceField(QString::fromLatin1(r.given), r.index), QString::fromLatin1(r.expected)) << r.given;
}

TEST_F(PrintSetupTest, PdfModeRecordsTheFileWithItsFlags)
{
    frmPrintSetup d;
    EXPECT_TRUE(d.Option1[0]->isChecked());
    EXPECT_FALSE(d.Frame2->isHidden());
    EXPECT_TRUE(d.Frame3->isHidden());
    EXPECT_FALSE(d.Command2->isEnabled());
    d.Option1[1]->click();
    EXPECT_TRUE(d.Frame2->isHidden());
    EXPECT_FALSE(d.Frame3->isHidden());
    {
        document::FileDialogRecorder dialogs;
        dialogs.queueCancel();
        d.Command1->click();
        EXPECT_FALSE(d.Command2->isEnabled()); // still no file
        dialogs.queuePath(QStringLiteral("/out/Report.pdf"));
        d.Command1->click();
        EXPECT_TRUE(d.Command2->isEnabled());
    }
    d.mnuDataP_Click(0);
    d.mnuDataP_Click(2);
    EXPECT_EQ(d.Label1->text(), "/out/Report_$W1$_$W3$.pdf");
    d.Check2->setChecked(true);
    // Back to printer mode and again: the PDF frame keeps its values.
    d.Option1[0]->click();
    d.Option1[1]->click();
    EXPECT_EQ(d.Label1->text(), "/out/Report_$W1$_$W3$.pdf");
    d.OKButton->click();
    ASSERT_EQ(main.macro->CountCommands(), 2);
    EXPECT_EQ(recordedLine(1),
              (QStringList{"PrinterSettings", "Start", "PDF", "/out/Report_$W1$_$W3$.pdf", "0", "1", "0"}));
    EXPECT_EQ(recordedLine(2), (QStringList{"PrinterSettings", "End", "", "", "", "", ""}));
}

TEST_F(PrintSetupTest, PrinterModeRecordsTheChosenPrinterAndMakesItCurrent)
{
    frmPrintSetup d;
    const QList<QListWidgetItem*> pdf = d.List1->findItems(QStringLiteral("PDFCreator"), Qt::MatchExactly);
    ASSERT_EQ(pdf.size(), 1); // listed with the others, usable as a plain printer
    d.List1->setCurrentItem(pdf.front());
    d.OKButton->click();
    ASSERT_EQ(main.macro->CountCommands(), 2);
    EXPECT_EQ(recordedLine(1), (QStringList{"PrinterSettings", "Start", "Printer", "PDFCreator", "", "", ""}));
    EXPECT_EQ(core::CurrentPrinterName, "PDFCreator");

    main.macro = std::make_unique<clsMacro>();
    frmPrintSetup cancelled;
    cancelled.CancelButton->click();
    EXPECT_EQ(main.macro->CountCommands(), 0);
}
