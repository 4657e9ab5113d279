// PDF output of macro runs: the file name from the wanted name, the part data and the clock;
// the pages collected into one file; the "PrinterSettings" replay that starts, continues and
// finishes files.
#include "PdfPageTest.h"
#include "PdfTools.h"
#include "ReportMacroLine.h"

#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "document/CommonDialog.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/ReportMacroReplay.h"
#include "reports/modPDFCreator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

class PdfOutputTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        core::ResetProgramValues();
        core::PartData = core::PartDataTexts();
        modPDFCreator::SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
        modPDFCreator::SetOpener([this](const QString& path) { opened << path; });
        out = workDir() + "/Reports/";
    }
    void TearDown() override
    {
        plotwerk::VirtualPdfPrinter::dropCollection();
        modPDFCreator::SetClock({});
        modPDFCreator::SetOpener({});
        PdfPageTest::TearDown();
    }
    // One page on the PDF printer, as the page painters print it.
    void printPdfOutputPage(const QString& text)
    {
        plotwerk::Draw2D& d = main.draw;
        d.SetDev(QStringLiteral("PDFCreator"));
        d.PrinterScaleMode(6);
        d.DFNPDF(QStringLiteral("DrawPDF"), 20, 20, 150, 100);
        d.USEPDF(QStringLiteral("DrawPDF"));
        d.SETPSC(0, 100, 0, 100);
        d.DRAWBORDER();
        d.CharProp(QStringLiteral("Arial"), 12);
        d.DRAWSTR(10, 10, text, QStringLiteral("left"), QStringLiteral("up"));
        ASSERT_TRUE(d.PrinterEndDoc());
        d.SetDev(QStringLiteral("TT"));
    }
    static int pdfPages(const QString& file)
    {
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(RunPdfTool(QStringLiteral("pdfinfo"), {file}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    std::vector<clsCommand> pdfSettingsBlock(const QString& file, const QString& noStamp = QStringLiteral("1"))
    {
        return {ReportMacroLine("PrinterSettings", {"Start", "PDF", file, "0", "0", noStamp}),
                ReportMacroLine("PrinterSettings", {"End"})};
    }

    QStringList opened;
    QString out;
};

} // namespace

TEST_F(PdfOutputTest, FileNamesFromTheWantedNameThePartDataAndTheClock)
{
    core::PartData.PartName = QStringLiteral("P12");
    core::PartData.Drawing = QStringLiteral("D7");
    const struct {
        const char* what;
        QString wanted;
        int noStamp;
        QString expected;
    } rows[] = {
        {"placeholder and time stamp", out + "Part_$W1$.pdf", 0, out + "Part_P12_2024-03-05-14-07-09.pdf"},
        {"only the extension goes", out + "a.b.pdf", 1, out + "a.b.pdf"},
        {"upper-case extension kept", out + "Final.PDF", 1, out + "Final.PDF.pdf"},
        {"placeholder folder made", out + "$W2$/sub/r.pdf", 1, out + "D7/sub/r.pdf"},
        {"backslashes separate folders", out + "bs\\x.pdf", 1, out + "bs/x.pdf"},
    };
    for (const auto& r : rows) {
        QString name = r.wanted;
        modPDFCreator::PDFCreatorStart(name, 0, false, r.noStamp);
        EXPECT_EQ(modPDFCreator::CollectedFile(), r.expected) << r.what;
        EXPECT_TRUE(QDir(QFileInfo(r.expected).path()).exists()) << r.what;
        EXPECT_EQ(name, r.wanted) << r.what;
    }
    // Without a folder the name is cut at its first dot.
    EXPECT_EQ(modPDFCreator::SplitPdfFileName(QStringLiteral("a.b.pdf")).baseName, "a");
    EXPECT_TRUE(modPDFCreator::SplitPdfFileName(QStringLiteral("Report.pdf")).folder.isEmpty());
}

TEST_F(PdfOutputTest, AnAskedNameGetsNoStampWhetherConfirmedOrCancelled)
{
    document::FileDialogRecorder dialogs;
    dialogs.queueCancel();
    QString name = out + "Asked.pdf";
    modPDFCreator::PDFCreatorStart(name, 0, true, 0);
    EXPECT_EQ(name, out + "Asked.pdf");
    EXPECT_EQ(modPDFCreator::CollectedFile(), out + "Asked.pdf");
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_TRUE(dialogs.asked().front().save);
    EXPECT_EQ(dialogs.asked().front().fileName, out + "Asked.pdf");

    dialogs.queuePath(out + "other/Chosen.pdf");
    modPDFCreator::PDFCreatorStart(name, 0, true, 0);
    EXPECT_EQ(name, out + "other/Chosen.pdf");
    EXPECT_EQ(modPDFCreator::CollectedFile(), out + "other/Chosen.pdf");
}

// An unattended run has nobody to answer the save dialog: it used to wait for ever. The name
// given is used, as after Cancel, without a time stamp.
TEST_F(PdfOutputTest, AnUnattendedRunAsksNoName)
{
    document::FileDialogRecorder dialogs;
    core::MacroUnattendedFlag = true;
    QString name = out + "Asked.pdf";
    modPDFCreator::PDFCreatorStart(name, 0, true, 0);
    core::MacroUnattendedFlag = false;
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_EQ(name, out + "Asked.pdf");
    EXPECT_EQ(modPDFCreator::CollectedFile(), out + "Asked.pdf");
}

// A PDF that could not be opened said only "Can't initialize PDFCreator.": the file and the
// reason are named, and nothing is collected.
TEST_F(PdfOutputTest, AStartThatCannotWriteTheFileNamesItAndWhy)
{
    writeFile("plain", "a file where a folder is wanted");
    QDir().mkpath(out + "locked");
    QFile::setPermissions(out + "locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool rootWritesAnyway = QFileInfo(out + "locked").isWritable();
    const struct {
        const char* what;
        QString wanted;
        QString named;
        QString why;
    } rows[] = {
        {"a folder below a file", workDir() + "/plain/sub/r.pdf", workDir() + "/plain/sub/r.pdf",
         workDir() + "/plain is a file, not a folder"},
        {"no file name", out + ".pdf", out + ".pdf", "the name holds no file name"},
        {"a folder that takes no file", out + "locked/r.pdf", out + "locked/r.pdf", "ermission denied"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.why == QLatin1String("ermission denied") && rootWritesAnyway)
            continue;
        QString name = r.wanted;
        const QString why = modPDFCreator::PDFCreatorStartOrWhy(name, 0, false, 1);
        EXPECT_TRUE(why.startsWith("Can't initialize PDFCreator.\r\nThe PDF file " + r.named + " cannot be written: "))
            << why.toStdString();
        EXPECT_TRUE(why.contains(r.why)) << why.toStdString();
        EXPECT_TRUE(modPDFCreator::CollectedFile().isEmpty());
    }
    QFile::setPermissions(out + "locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(PdfOutputTest, TheFinishWritesThePagesReceivedAndSaysWhenFewerThanCounted)
{
    platform::MsgBoxRecorder boxes;
    QString name = out + "Run.pdf";
    modPDFCreator::PDFCreatorStart(name, 1, false, 1);
    modPDFCreator::PDFCreatorFinish(0); // nothing counted: nothing done
    EXPECT_EQ(modPDFCreator::CollectedFile(), out + "Run.pdf");
    modPDFCreator::PDFCreatorFinish(2); // counted but nothing printed: no file, said so
    EXPECT_EQ(boxes.lastPrompt(), "Error creating PDF 1!\r\nNone of the 2 pages printed for " + out + "Run.pdf reached it.");
    EXPECT_FALSE(QFile::exists(out + "Run.pdf"));

    for (const char* t : {"First", "Second", "Third"})
        printPdfOutputPage(QString::fromLatin1(t));
    EXPECT_FALSE(QFile::exists(pdf)); // the jobs did not write files of their own
    boxes.clear();
    modPDFCreator::PDFCreatorFinish(5);
    ASSERT_EQ(pdfPages(out + "Run.pdf"), 3);
    EXPECT_TRUE(boxes.lastPrompt().contains("holds 3 pages of the 5 pages printed for it")) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(opened, QStringList{out + "Run.pdf"});
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {out + "Run.pdf", QStringLiteral("-")});
    EXPECT_LT(text.indexOf("First"), text.indexOf("Second"));
    EXPECT_LT(text.indexOf("Second"), text.indexOf("Third"));
    EXPECT_TRUE(modPDFCreator::CollectedFile().isEmpty());
}

TEST_F(PdfOutputTest, PrinterSettingsStartContinueAndFinishFiles)
{
    platform::MsgBoxRecorder boxes;
    clsMacro m;
    ASSERT_EQ(reports::ReplayReportBlock(main, pdfSettingsBlock(out + "A.pdf"), &m), engine::ReplayOutcome::Done);
    EXPECT_EQ(core::CurrentPrinterName, "PDFCreator");
    EXPECT_EQ(m.PDFFileName, out + "A.pdf");
    printPdfOutputPage(QStringLiteral("one"));
    ++m.PrintJobCount;
    // The same file again: the pages go on into it.
    reports::ReplayReportBlock(main, pdfSettingsBlock(out + "A.pdf"), &m);
    printPdfOutputPage(QStringLiteral("two"));
    ++m.PrintJobCount;
    EXPECT_FALSE(QFile::exists(out + "A.pdf"));
    // Another file finishes the first with the pages counted so far.
    reports::ReplayReportBlock(main, pdfSettingsBlock(out + "B.pdf"), &m);
    EXPECT_EQ(pdfPages(out + "A.pdf"), 2);
    EXPECT_EQ(m.PrintJobCount, 0);
    EXPECT_EQ(m.PDFFileName, out + "B.pdf");
    printPdfOutputPage(QStringLiteral("three"));
    ++m.PrintJobCount;
    // A printer block finishes the file being collected instead of dropping its pages.
    const std::vector<clsCommand> printer = {
        ReportMacroLine("PrinterSettings", {"Start", "Printer", "PDFCreator"}), ReportMacroLine("PrinterSettings", {"End"})};
    EXPECT_EQ(reports::ReplayReportBlock(main, printer, &m), engine::ReplayOutcome::Done);
    EXPECT_EQ(pdfPages(out + "B.pdf"), 1);
    EXPECT_TRUE(m.PDFFileName.isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();

    const std::vector<clsCommand> missing = {
        ReportMacroLine("PrinterSettings", {"Start", "Printer", "No such printer"}), ReportMacroLine("PrinterSettings", {"End"})};
    EXPECT_EQ(reports::ReplayReportBlock(main, missing, &m), engine::ReplayOutcome::Failed);
    EXPECT_EQ(boxes.lastPrompt(), "Unable to set printing to No such printer");
    EXPECT_EQ(core::CurrentPrinterName, "PDFCreator");
    std::vector<clsCommand> badFlag = pdfSettingsBlock(out + "C.pdf", QStringLiteral("x"));
    EXPECT_EQ(reports::ReplayReportBlock(main, badFlag, &m), engine::ReplayOutcome::Failed);
    EXPECT_TRUE(m.PDFFileName.isEmpty());

    // A second run of the same macro: the end of the first finished its file, so the same name
    // starts a new one.
    m.PDFFileName = out + "A.pdf";
    m.PrintJobCount = 2;
    ASSERT_TRUE(modPDFCreator::CollectedFile().isEmpty());
    reports::ReplayReportBlock(main, pdfSettingsBlock(out + "A.pdf"), &m);
    EXPECT_EQ(modPDFCreator::CollectedFile(), out + "A.pdf");
    EXPECT_EQ(m.PrintJobCount, 0);
}
