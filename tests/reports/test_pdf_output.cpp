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

// The finish left the collection open when nothing had been counted or nothing had reached it,
// while every caller forgot the file: the next page went into a collection nobody finished, and
// the program died at exit (SIGSEGV) with the page lost. Every finish closes the collection.
TEST_F(PdfOutputTest, TheFinishWritesThePagesReceivedClosesTheCollectionAndSaysWhenFewerThanCounted)
{
    platform::MsgBoxRecorder boxes;
    QString name = out + "Run.pdf";
    modPDFCreator::PDFCreatorStart(name, 1, false, 1);
    modPDFCreator::PDFCreatorFinish(0); // nothing counted, nothing received: closed, no file
    EXPECT_TRUE(modPDFCreator::CollectedFile().isEmpty());
    EXPECT_FALSE(plotwerk::VirtualPdfPrinter::collectionOpen());
    modPDFCreator::PDFCreatorStart(name, 1, false, 1);
    modPDFCreator::PDFCreatorFinish(2); // counted but nothing printed: no file, said so, closed
    EXPECT_EQ(boxes.lastPrompt(), "Error creating PDF 1!\r\nNone of the 2 pages printed for " + out + "Run.pdf reached it.");
    EXPECT_FALSE(QFile::exists(out + "Run.pdf"));
    EXPECT_FALSE(plotwerk::VirtualPdfPrinter::collectionOpen());
    EXPECT_TRUE(opened.isEmpty());

    modPDFCreator::PDFCreatorStart(name, 1, false, 1);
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

    // A page that reached the file uncounted is written all the same.
    name = out + "Uncounted.pdf";
    modPDFCreator::PDFCreatorStart(name, 0, false, 1);
    printPdfOutputPage(QStringLiteral("Fourth"));
    boxes.clear();
    EXPECT_TRUE(modPDFCreator::PDFCreatorFinishOrWhy(0).isEmpty());
    EXPECT_EQ(pdfPages(out + "Uncounted.pdf"), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(plotwerk::VirtualPdfPrinter::collectionOpen());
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
    // A printer block sets the file aside with its pages (a page on the PDF printer meanwhile is
    // a file of its own); named again, the file takes the following pages; another file
    // finishes it.
    const std::vector<clsCommand> printer = {
        ReportMacroLine("PrinterSettings", {"Start", "Printer", "PDFCreator"}), ReportMacroLine("PrinterSettings", {"End"})};
    EXPECT_EQ(reports::ReplayReportBlock(main, printer, &m), engine::ReplayOutcome::Done);
    EXPECT_EQ(core::CurrentPrinterName, "PDFCreator");
    EXPECT_TRUE(modPDFCreator::CollectedFile().isEmpty());
    printPdfOutputPage(QStringLiteral("own"));
    reports::CountPageForPdf(&m);
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_FALSE(QFile::exists(out + "B.pdf"));
    reports::ReplayReportBlock(main, pdfSettingsBlock(out + "B.pdf"), &m);
    EXPECT_EQ(m.PrintJobCount, 1);
    printPdfOutputPage(QStringLiteral("four"));
    reports::CountPageForPdf(&m);
    reports::ReplayReportBlock(main, pdfSettingsBlock(out + "C.pdf"), &m);
    EXPECT_EQ(pdfPages(out + "B.pdf"), 2);
    const QString textB = RunPdfTool(QStringLiteral("pdftotext"), {out + "B.pdf", QStringLiteral("-")});
    EXPECT_TRUE(textB.contains("three") && textB.contains("four") && !textB.contains("own")) << textB.toStdString();
    EXPECT_EQ(m.PDFFileName, out + "C.pdf");
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();

    const std::vector<clsCommand> missing = {
        ReportMacroLine("PrinterSettings", {"Start", "Printer", "No such printer"}), ReportMacroLine("PrinterSettings", {"End"})};
    EXPECT_EQ(reports::ReplayReportBlock(main, missing, &m), engine::ReplayOutcome::Failed);
    EXPECT_EQ(boxes.lastPrompt(), "Unable to set printing to No such printer");
    EXPECT_EQ(core::CurrentPrinterName, "PDFCreator");
    std::vector<clsCommand> badFlag = pdfSettingsBlock(out + "D.pdf", QStringLiteral("x"));
    EXPECT_EQ(reports::ReplayReportBlock(main, badFlag, &m), engine::ReplayOutcome::Failed);
    EXPECT_EQ(m.PDFFileName, out + "C.pdf") << "a refused block changes nothing";

    // A second run of the same macro: the end of the first finished its file, so the same name
    // starts a new one.
    m.PDFFileName = out + "A.pdf";
    m.PrintJobCount = 2;
    ASSERT_TRUE(modPDFCreator::CollectedFile().isEmpty());
    reports::ReplayReportBlock(main, pdfSettingsBlock(out + "A.pdf"), &m);
    EXPECT_EQ(modPDFCreator::CollectedFile(), out + "A.pdf");
    EXPECT_EQ(m.PrintJobCount, 0);
}

// Printer and PDF settings in every order of three (A named before B), a page before them and
// after each, then the end of the run: each page is in the file it was printed for, in order,
// or in a file of its own when the PDF printer served as a plain printer; nothing is left open
// or temporary.
TEST_F(PdfOutputTest, PrinterAndPdfSettingsInEveryOrderKeepEveryPage)
{
    platform::MsgBoxRecorder boxes;
    plotwerk::VirtualPdfPrinter::setOutputFile(QString());
    const QString settings[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Printer")};
    const std::vector<clsCommand> printer = {
        ReportMacroLine("PrinterSettings", {"Start", "Printer", "PDFCreator"}), ReportMacroLine("PrinterSettings", {"End"})};
    for (int order = 0; order < 27; ++order) {
        // B named before A is the same order as A before B.
        QString codes;
        for (int k = 0, code = order; k < 3; ++k, code /= 3)
            codes += QString::number(code % 3);
        if (codes.indexOf('1') >= 0 && (codes.indexOf('0') < 0 || codes.indexOf('1') < codes.indexOf('0')))
            continue;
        const QString folder = workDir() + QStringLiteral("/order%1/").arg(order);
        QDir().mkpath(folder);
        plotwerk::VirtualPdfPrinter::setFileChooser(
            [folder] { return plotwerk::VirtualPdfPrinter::FileChoice(folder + "own.pdf", true); });
        QStringList steps;
        // The model: the file collecting (or set aside), its pages, the files written.
        QString open;
        bool held = false;
        QStringList collected;
        QMap<QString, QStringList> written;
        int own = 0, label = 0;
        const auto finish = [&] {
            if (!open.isEmpty() && !collected.isEmpty())
                written[open] = collected;
            open.clear();
            collected.clear();
        };
        clsMacro m;
        const auto printPage = [&] {
            const QString text = QStringLiteral("Page%1x").arg(++label);
            reports::CountPageForPdf(&m);
            printPdfOutputPage(text);
            if (!open.isEmpty() && !held)
                collected << text;
            else
                ++own;
        };
        printPage();
        for (int k = 0, code = order; k < 3; ++k, code /= 3) {
            const QString& step = settings[code % 3];
            steps << step;
            if (step == QLatin1String("Printer")) {
                ASSERT_EQ(reports::ReplayReportBlock(main, printer, &m), engine::ReplayOutcome::Done);
                held = true;
            } else {
                ASSERT_EQ(reports::ReplayReportBlock(main, pdfSettingsBlock(folder + step + ".pdf"), &m),
                          engine::ReplayOutcome::Done);
                if (open != step) {
                    finish();
                    open = step;
                }
                held = false;
            }
            printPage();
        }
        finish();
        // As the end of the run does.
        EXPECT_TRUE(modPDFCreator::PDFCreatorFinishOrWhy(m.PrintJobCount).isEmpty());
        SCOPED_TRACE(steps.join(QLatin1Char(' ')).toStdString());
        EXPECT_FALSE(plotwerk::VirtualPdfPrinter::collectionOpen());
        QStringList expected;
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            expected << it.key() + ".pdf";
            // The reader ends each page with a form feed.
            const QString text = RunPdfTool(QStringLiteral("pdftotext"), {folder + it.key() + ".pdf", QStringLiteral("-")});
            ASSERT_EQ(text.count(QLatin1Char('\f')), it.value().size()) << it.key().toStdString();
            EXPECT_EQ(text.count(QStringLiteral("Page")), it.value().size()) << text.toStdString();
            for (int i = 1; i < it.value().size(); ++i)
                EXPECT_LT(text.indexOf(it.value()[i - 1]), text.indexOf(it.value()[i]));
        }
        for (int i = 1; i <= own; ++i)
            expected << (i == 1 ? QStringLiteral("own.pdf") : QStringLiteral("own-%1.pdf").arg(i));
        expected.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), expected);
    }
    plotwerk::VirtualPdfPrinter::setFileChooser({});
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();
}

// Two files of one name with a time stamp of the same second: the later replaced the earlier.
// A stamped name is one the program made, and never replaces a file.
TEST_F(PdfOutputTest, StampedFilesOfTheSameSecondKeepEachOther)
{
    for (int k = 0; k < 2; ++k) {
        QString name = out + "Part.pdf";
        modPDFCreator::PDFCreatorStart(name, 0, false, 0);
        printPdfOutputPage(QStringLiteral("Run%1x").arg(k));
        ASSERT_TRUE(modPDFCreator::PDFCreatorFinishOrWhy(1).isEmpty());
    }
    EXPECT_EQ(QDir(out).entryList(QDir::Files),
              (QStringList{"Part_2024-03-05-14-07-09-2.pdf", "Part_2024-03-05-14-07-09.pdf"}));
    EXPECT_TRUE(RunPdfTool(QStringLiteral("pdftotext"), {out + "Part_2024-03-05-14-07-09.pdf", QStringLiteral("-")})
                    .contains("Run0x"));
    EXPECT_TRUE(RunPdfTool(QStringLiteral("pdftotext"), {out + "Part_2024-03-05-14-07-09-2.pdf", QStringLiteral("-")})
                    .contains("Run1x"));
}
