// A printed page goes to the virtual PDF printer and comes out as a PDF file.
#include "FileSizeLimit.h"
#include "ZolvaneTest.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"

#include <QCoreApplication>
#include <QDir>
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
        VirtualPdfPrinter::setFileChooser({});
        VirtualPdfPrinter::dropCollection();
        ZolvaneTest::TearDown();
    }
    // The files of the test's folder, hidden ones too: what a job left there.
    QStringList filesHere() const { return QDir(workDir()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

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
    EXPECT_FLOAT_EQ(d.TwipsPerPixelX(), 24); // 600 dots per inch
    EXPECT_FALSE(QFile::exists(file)); // written whole when the job ends
    EXPECT_TRUE(d.PrinterEndDoc());
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(filesHere(), QStringList{"report.pdf"});
    EXPECT_EQ(pageCount(file), 1);
    // Millimetres on A4: the drawable extent is within the paper's 210 x 297.
    EXPECT_GT(d.printerDevice().ScaleWidth(), 150);
    EXPECT_LE(d.printerDevice().ScaleWidth(), 210);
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

TEST_F(PdfPrinter, ACollectionGathersEveryJobAsOnePageInItsOrientation)
{
    const QString file = workDir() + "/run.pdf";
    VirtualPdfPrinter::beginCollection(file);
    Draw2D d;
    const struct {
        int orientation;
        const char* text;
    } jobs[] = {{1, "Alpha"}, {2, "Bravo"}, {1, "Charlie"}};
    for (const auto& job : jobs) {
        d.SetDev("PDFCreator");   // each job's end puts the control back on the screen
        d.PrinterOrientation(job.orientation);
        drawPage(d);
        d.CharProp("Arial", 12);
        d.DRAWSTR(0, 0, job.text, "left", "up");
        ASSERT_TRUE(d.PrinterEndDoc());
    }
    EXPECT_EQ(VirtualPdfPrinter::collectedPages(), 3);
    EXPECT_FALSE(QFile::exists(file)); // nothing in place before the finish
    QString error;
    ASSERT_TRUE(VirtualPdfPrinter::finishCollection(&error)) << error.toStdString();
    EXPECT_FALSE(VirtualPdfPrinter::collecting());
    EXPECT_EQ(filesHere(), QStringList{"run.pdf"});
    ASSERT_EQ(pageCount(file), 3);

    QProcess info;
    info.start("pdfinfo", {"-f", "1", "-l", "3", file});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString sizes = QString::fromUtf8(info.readAllStandardOutput());
    // A4 in points: 595 x 842 upright, 842 x 595 on its side.
    const QRegularExpression size("Page\\s+(\\d) size:\\s+([\\d.]+) x ([\\d.]+)");
    const bool landscape[] = {false, true, false};
    int seen = 0;
    for (auto it = size.globalMatch(sizes); it.hasNext(); ++seen) {
        const auto m = it.next();
        const double w = m.captured(2).toDouble(), h = m.captured(3).toDouble();
        EXPECT_EQ(w > h, landscape[m.captured(1).toInt() - 1]) << m.captured(0).toStdString();
        EXPECT_NEAR(std::max(w, h), 841.9, 1.0);
    }
    EXPECT_EQ(seen, 3);
    for (int page = 1; page <= 3; ++page) {
        QProcess text;
        text.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), file, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString t = QString::fromUtf8(text.readAllStandardOutput());
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(t.contains(jobs[other].text), other == page - 1) << page << " " << jobs[other].text;
    }
}

TEST_F(PdfPrinter, ACollectionWithoutPagesOrDroppedWritesNoFile)
{
    const QString file = workDir() + "/none.pdf";
    VirtualPdfPrinter::beginCollection(file);
    EXPECT_TRUE(VirtualPdfPrinter::finishCollection(nullptr));
    EXPECT_FALSE(QFile::exists(file));

    VirtualPdfPrinter::beginCollection(file);
    {
        Draw2D d;
        d.SetDev("PDFCreator");
        drawPage(d);
        ASSERT_TRUE(d.PrinterEndDoc());
    }
    VirtualPdfPrinter::dropCollection();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(filesHere().isEmpty()) << filesHere().join(' ').toStdString();
    // Without a collection a job writes its own file again.
    VirtualPdfPrinter::setOutputFile(workDir() + "/single.pdf");
    Draw2D d;
    d.SetDev("PDFCreator");
    drawPage(d);
    ASSERT_TRUE(d.PrinterEndDoc());
    EXPECT_EQ(pageCount(workDir() + "/single.pdf"), 1);
}

// After a page the control stayed on the printer: whatever drew on it next (the name marks of a
// result export) opened a page of its own in the PDF file, and when the collection was finished
// the device still held the collection's painter, which its end then restored (SIGSEGV).
TEST_F(PdfPrinter, AfterItsJobTheControlDrawsOnTheScreenAndALostCollectionPageIsLeftAlone)
{
    const QString file = workDir() + "/run.pdf";
    VirtualPdfPrinter::beginCollection(file);
    Draw2D d;
    d.SetDev("PDFCreator");
    drawPage(d);
    ASSERT_TRUE(d.PrinterEndDoc());
    EXPECT_TRUE(d.onScreen());
    d.CharProp("Arial", 12);
    d.DRAWSTR(0, 0, "POS_1", "left", "up");   // on the screen now
    EXPECT_EQ(VirtualPdfPrinter::collectedPages(), 1);

    // A page begun and the collection finished under it: the page is in the file, and the end
    // of the job and the next page touch no painter of the gone collection.
    d.SetDev("PDFCreator");
    drawPage(d);
    QString error;
    ASSERT_TRUE(VirtualPdfPrinter::finishCollection(&error)) << error.toStdString();
    EXPECT_EQ(pageCount(file), 2);
    EXPECT_TRUE(d.PrinterEndDoc());
    VirtualPdfPrinter::setOutputFile(workDir() + "/alone.pdf");
    d.SetDev("PDFCreator");
    drawPage(d);
    ASSERT_TRUE(d.PrinterEndDoc());
    EXPECT_EQ(pageCount(workDir() + "/alone.pdf"), 1);
    // A collection dropped under an open job likewise.
    VirtualPdfPrinter::beginCollection(workDir() + "/dropped.pdf");
    d.SetDev("PDFCreator");
    drawPage(d);
    VirtualPdfPrinter::dropCollection();
    EXPECT_TRUE(d.PrinterEndDoc());
    EXPECT_FALSE(QFile::exists(workDir() + "/dropped.pdf"));
}

// A full disk replaced the older file by a cut one that no reader opens, and the job counted as
// sent. A job of its own and a collection alike keep the older file and say why.
TEST_F(PdfPrinter, AFullDiskKeepsTheOlderFileAndTheJobFailsNamingItAndWhy)
{
    const QString file = workDir() + "/report.pdf";
    VirtualPdfPrinter::setOutputFile(file);
    Draw2D d;
    for (int k = 0; k < 2; ++k) {
        d.SetDev("PDFCreator");
        drawPage(d);
        d.PrinterNewPage();
        drawPage(d);
        ASSERT_TRUE(d.PrinterEndDoc());
    }
    const QByteArray before = readFile(file);
    ASSERT_EQ(pageCount(file), 2);
    {
        const FileSizeLimit full(4096);
        d.SetDev("PDFCreator");
        drawPage(d);
        EXPECT_FALSE(d.PrinterEndDoc());
    }
    EXPECT_TRUE(d.printerDevice().errorString().startsWith("The PDF file " + file + " could not be written: File too large"))
        << d.printerDevice().errorString().toStdString();
    EXPECT_EQ(readFile(file), before);

    VirtualPdfPrinter::beginCollection(file);
    d.SetDev("PDFCreator");
    drawPage(d);
    ASSERT_TRUE(d.PrinterEndDoc());
    QString error;
    {
        const FileSizeLimit full(4096);
        EXPECT_FALSE(VirtualPdfPrinter::finishCollection(&error));
    }
    EXPECT_TRUE(error.startsWith("The PDF file " + file + " could not be written: File too large")) << error.toStdString();
    EXPECT_FALSE(VirtualPdfPrinter::collectionOpen());
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(filesHere(), QStringList{"report.pdf"});
}

// A collection set aside: jobs write files of their own meanwhile, then the collection takes
// the following pages again; one still open when the application quits is finished then.
TEST_F(PdfPrinter, ACollectionSetAsideKeepsItsPagesUntilTakenUpAgain)
{
    const QString file = workDir() + "/run.pdf";
    VirtualPdfPrinter::beginCollection(file);
    Draw2D d;
    d.SetDev("PDFCreator");
    drawPage(d);
    ASSERT_TRUE(d.PrinterEndDoc());
    VirtualPdfPrinter::holdCollection();
    EXPECT_FALSE(VirtualPdfPrinter::collecting());
    EXPECT_TRUE(VirtualPdfPrinter::collectionOpen());
    VirtualPdfPrinter::setOutputFile(workDir() + "/own.pdf");
    d.SetDev("PDFCreator");
    drawPage(d);
    ASSERT_TRUE(d.PrinterEndDoc());
    EXPECT_EQ(pageCount(workDir() + "/own.pdf"), 1);
    EXPECT_TRUE(VirtualPdfPrinter::resumeCollection());
    d.SetDev("PDFCreator");
    drawPage(d);
    ASSERT_TRUE(d.PrinterEndDoc());
    EXPECT_EQ(VirtualPdfPrinter::collectedPages(), 2);
    VirtualPdfPrinter::holdCollection();
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_FALSE(VirtualPdfPrinter::collectionOpen());
    EXPECT_EQ(pageCount(file), 2);
    EXPECT_FALSE(VirtualPdfPrinter::resumeCollection());
}

// Two jobs in the same second made the same name: the later replaced the earlier. A made name
// never replaces a file.
TEST_F(PdfPrinter, JobsOfAMadeNameNeverReplaceAFile)
{
    const QString made = workDir() + "/Zolvane-20240305-140709.pdf";
    VirtualPdfPrinter::setFileChooser([made] { return VirtualPdfPrinter::FileChoice(made, true); });
    Draw2D d;
    for (int k = 0; k < 3; ++k) {
        d.SetDev("PDFCreator");
        drawPage(d);
        ASSERT_TRUE(d.PrinterEndDoc());
    }
    EXPECT_EQ(VirtualPdfPrinter::lastJobFile(), workDir() + "/Zolvane-20240305-140709-3.pdf");
    EXPECT_EQ(filesHere(), (QStringList{"Zolvane-20240305-140709-2.pdf", "Zolvane-20240305-140709-3.pdf",
                                       "Zolvane-20240305-140709.pdf"}));
}
