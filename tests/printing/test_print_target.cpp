// The worker behind the print dialog: the printer the dialog configured, read and printed to,
// and the way a window's print takes: the dialog, or the macro's printer, then told.
#include "PdfTools.h"
#include "PrintDialogAnswer.h"
#include "ZolvaneTest.h"

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"
#include "printing/PrintRoute.h"
#include "printing/PrintTarget.h"
#include "tests/document/DocumentHostStub.h"
#include "tests/core/MainWindowStub.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace {

class PrintTargetTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        main.draw.InitPSeq();
        main.draw.LoadLine(-10, -5, 0, 0, 1, 0, 0.01, 0, 0);
        main.draw.LoadLine(10, 5, 0, 0, 1, 0, -0.02, 0, 0);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SetBoolProp(QStringLiteral("Visible"), true);
        main.draw.SavePseq(QStringLiteral("C1"));
        main.active = QStringLiteral("C1");
        main.draw.SetDev(QStringLiteral("TT"));
    }
    void TearDown() override
    {
        core::CurrentPrinterName.clear();
        ZolvaneTest::TearDown();
    }
    MainWindowStub main;
    platform::MsgBoxRecorder boxes;   // a failure is said, never waited on
};

} // namespace

TEST_F(PrintTargetTest, APdfFileChosenInTheDialogGetsThePages)
{
    const QString pdf = workDir() + "/chosen name.pdf";
    core::CurrentPrinterName = QStringLiteral("Former");
    plotwerk::VirtualPdfPrinter::setOutputFile(workDir() + "/former.pdf");
    QPrinter configured;
    configured.setOutputFormat(QPrinter::PdfFormat);
    configured.setOutputFileName(pdf);
    ASSERT_TRUE(printing::PrintFixedPageOn(main, "A4Q_1", configured)) << boxes.lastPrompt().toStdString();
    const QString info = RunPdfTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+59\\d(\\.\\d+)? x 84\\d"))) << info.toStdString();
    EXPECT_FALSE(QFile::exists(pdf + ".part"));
    EXPECT_FALSE(QFile::exists(exchangeDir() + "PrintJob.pdf"));
    EXPECT_FALSE(QFile::exists(workDir() + "/former.pdf"));
    // What was current before comes back.
    EXPECT_EQ(core::CurrentPrinterName, "Former");
    EXPECT_EQ(plotwerk::VirtualPdfPrinter::outputFileSet(), workDir() + "/former.pdf");
    plotwerk::VirtualPdfPrinter::setOutputFile(QString());
}

TEST_F(PrintTargetTest, APrinterChoiceIsCurrentWithItsCopiesForTheJobOnly)
{
    printing::PrintTarget t;
    t.printerName = QStringLiteral("Hall printer");
    t.copies = 3;
    EXPECT_EQ(printing::PrintTargetText(t), "the printer Hall printer");
    QString printerDuring;
    int copiesDuring = 0;
    EXPECT_TRUE(printing::PrintTo(t, [&] {
        printerDuring = core::CurrentPrinterName;
        copiesDuring = plotwerk::PrinterDevice::jobCopies();
        return true;
    }));
    EXPECT_EQ(printerDuring, "Hall printer");
    EXPECT_EQ(copiesDuring, 3);
    EXPECT_EQ(plotwerk::PrinterDevice::jobCopies(), 1);
    EXPECT_TRUE(core::CurrentPrinterName.isEmpty());
}

TEST_F(PrintTargetTest, AChooserNamesTheFileOfAWindowThatNamesNone)
{
    // With a chooser the PDF printer never falls back to a fixed file in the private folder.
    plotwerk::VirtualPdfPrinter::setFileChooser([] { return QString(); });
    QString error;
    EXPECT_TRUE(plotwerk::VirtualPdfPrinter::outputFile(&error).isEmpty());
    EXPECT_EQ(error, "No PDF file was chosen.");
    plotwerk::VirtualPdfPrinter::setFileChooser([this] { return workDir() + "/asked.pdf"; });
    EXPECT_EQ(plotwerk::VirtualPdfPrinter::outputFile(), workDir() + "/asked.pdf");
    plotwerk::VirtualPdfPrinter::setFileChooser({});
}

// A window's print goes through the print dialog when the user asked for it, to the current
// printer at once in a macro run; the status bar says where the page went either way.
TEST_F(PrintTargetTest, AWindowsPrintGoesWhereTheDialogOrTheMacroSaysAndIsTold)
{
    DocumentHostStub host;
    const QString chosen = workDir() + "/chosen.pdf";
    PrintDialogAnswer dialog(chosen);
    const auto page = [this] { return printing::PrintFixedPage(main, "A4Q_1"); };
    EXPECT_EQ(printing::PrintAsAsked(nullptr, true, page), printing::PrintOutcome::Printed);
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_TRUE(QFile::exists(chosen));
    ASSERT_EQ(host.statuses.size(), 1);
    EXPECT_EQ(host.statuses.back(), "Printed to the PDF file " + chosen + ".");

    // Cancel prints and tells nothing.
    dialog.accept = false;
    QFile::remove(chosen);
    EXPECT_EQ(printing::PrintAsAsked(nullptr, true, page), printing::PrintOutcome::Cancelled);
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_EQ(host.statuses.size(), 1);

    // A macro run asks nothing: the printer the macro made current, and the file it wrote, told.
    core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
    plotwerk::VirtualPdfPrinter::setOutputFile(workDir() + "/macro.pdf");
    EXPECT_EQ(printing::PrintAsAsked(nullptr, false, page), printing::PrintOutcome::Printed);
    EXPECT_EQ(dialog.asked, 2);
    EXPECT_TRUE(QFile::exists(workDir() + "/macro.pdf"));
    EXPECT_EQ(host.statuses.back(), "Printed to the PDF file " + workDir() + "/macro.pdf.");
    // Pages collected for one PDF file name that file.
    plotwerk::VirtualPdfPrinter::beginCollection(workDir() + "/run.pdf");
    EXPECT_EQ(printing::PrintAsAsked(nullptr, false, page), printing::PrintOutcome::Printed);
    EXPECT_EQ(host.statuses.back(), "Printed to the PDF file " + workDir() + "/run.pdf.");
    plotwerk::VirtualPdfPrinter::dropCollection();
    // A page that fails is not told as printed.
    main.draw.DeletePseq(1);
    EXPECT_EQ(printing::PrintAsAsked(nullptr, false, page), printing::PrintOutcome::Failed);
    EXPECT_EQ(host.statuses.size(), 3);

    plotwerk::VirtualPdfPrinter::setOutputFile(QString());
}
