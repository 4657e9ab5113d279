// A printed page goes to the virtual PDF printer and comes out as a PDF file.
#include "ZolvaneTest.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using plotwerk::Draw2D;
using plotwerk::VirtualPdfPrinter;

namespace {

class PdfPrinter : public ZolvaneTest {
protected:
    void TearDown() override
    {
        VirtualPdfPrinter::setOutputFile(QString());
        ZolvaneTest::TearDown();
    }

    static int pageCount(const QString& pdf)
    {
        QProcess p;
        p.start("pdfinfo", {pdf});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return -1;
        const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // An A4 page in millimetres: a frame, a border, axes with a grid, a circle and a text.
    static void drawPage(Draw2D& d)
    {
        d.PrinterScaleMode();
        d.DFNPDF("DrawPDF", 20, 20, 150, 100);
        d.USEPDF("DrawPDF");
        d.SETPSC(-10, 50, -5, 35);
        d.DRAWBORDER();
        d.DRAWAXIS(0, 0, 10, 10, 0.02, true);
        d.DRAWCIR(20, 20, 15, 255);
        d.CharProp("Arial", 12);
        d.DRAWSTR(20, 30, "Zolvane", "center", "up");
    }
};

} // namespace

TEST_F(PdfPrinter, IsInThePrinterListUnderItsDeviceName)
{
    EXPECT_EQ(plotwerk::PrinterDevice::printerNames().last(), "PDFCreator");
    Draw2D d;
    d.SetDev("PDFCreator");
    EXPECT_EQ(d.printerDevice().deviceName(), "PDFCreator");
    EXPECT_TRUE(d.printerDevice().isVirtualPdf());
    d.SetDev("no such printer");
    EXPECT_EQ(d.printerDevice().deviceName(), "PDFCreator");
    EXPECT_EQ(VirtualPdfPrinter::outputFile(), exchangeDir() + "PrintJob.pdf");
}

TEST_F(PdfPrinter, OnePrintedPageMakesAOnePagePdf)
{
    const QString file = workDir() + "/report.pdf";
    VirtualPdfPrinter::setOutputFile(file);
    Draw2D d;
    d.SetDev("PDFCreator");
    drawPage(d);
    EXPECT_FALSE(QFile::exists(file)); // written whole when the job ends
    EXPECT_TRUE(d.PrinterEndDoc());
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(file + ".part"));
    EXPECT_EQ(pageCount(file), 1);
    // Millimetres on A4: the drawable extent is within the paper's 210 x 297.
    EXPECT_GT(d.printerDevice().ScaleWidth(), 150);
    EXPECT_LE(d.printerDevice().ScaleWidth(), 210);
    EXPECT_FLOAT_EQ(d.TwipsPerPixelX(), 24); // 600 dots per inch
}

TEST_F(PdfPrinter, AJobThatCannotStartIsNotReportedAsSent)
{
    const QString file = workDir() + "/missing-folder/report.pdf";
    VirtualPdfPrinter::setOutputFile(file);
    Draw2D d;
    d.SetDev("PDFCreator");
    drawPage(d);
    EXPECT_FALSE(d.PrinterEndDoc());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(d.PrinterEndDoc()) << "the next end without figures has nothing to send";
}

TEST_F(PdfPrinter, NewPageAndLandscapeInTheDefaultFile)
{
    Draw2D d; // a machine without printers starts on the virtual one
    d.SetDev("PDFCreator");
    d.PrinterOrientation(2);
    drawPage(d);
    d.PrinterNewPage();
    drawPage(d);
    ASSERT_TRUE(d.PrinterEndDoc());
    EXPECT_EQ(pageCount(exchangeDir() + "PrintJob.pdf"), 2);
    EXPECT_GT(d.printerDevice().Width(), d.printerDevice().Height());
}
