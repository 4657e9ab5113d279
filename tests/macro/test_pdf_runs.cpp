// PDF files of runs started from the command line are written as documents are: switching the
// printer and the PDF file in any order loses no page and ends well; a full disk or a read-only
// folder keeps the older file byte for byte and ends the run with a failure that names the file
// and why; two runs on one file leave one whole file; a run killed while it collects leaves no
// temporary file. Each file is read with the PDF tools. The runs of a test go at once, each with
// folders of its own.
#include "FileSizeLimit.h"
#include "MacroProcess.h"
#include "PdfTools.h"
#include "ReadOnlyFolder.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/resource.h>

// Named: the folder's tests are built as one program, several sources in one unit.
namespace pdf_runs {

const QByteArray kPoint = "CreateTheoPoint,Start\r\n  CreateTheoPoint,X,12\r\n  CreateTheoPoint,Y,5\r\n"
                          "  CreateTheoPoint,Z,0\r\n  CreateTheoPoint,Created,P1\r\nCreateTheoPoint,End\r\n";
const QByteArray kExit = "Exit,Start\r\nExit,End\r\n";
const QByteArray kPrinter = "PrinterSettings,Start,Printer,PDFCreator\r\nPrinterSettings,End\r\n";

// A page that says which it is: the A4 portrait drawing page with the label as its part name
// ("Mark<label>Z" on the page).
QByteArray page(const QString& label)
{
    return "PartData,Start,Mark" + label.toUtf8() + "Z,,,,,,\r\nPartData,End,0\r\nPrint,Start,A4Q_1\r\nPrint,End\r\n";
}
QString mark(const QString& label) { return "Mark" + label + "Z"; }

class PdfRunsTest : public ZolvaneTest {
protected:
    QString pdfFolder() const { return workDir() + "/pdf"; }
    QString pdf(const QString& name) const { return pdfFolder() + "/" + name + ".pdf"; }
    QByteArray pdfBlock(const QString& name) const
    {
        return "PrinterSettings,Start,PDF," + pdf(name).toUtf8() + ",0,0,1\r\nPrinterSettings,End\r\n";
    }
    static int pages(const QString& file)
    {
        const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(RunPdfTool("pdfinfo", {file}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    static QString text(const QString& file) { return RunPdfTool("pdftotext", {file, "-"}); }
    // Every file below the folder, hidden ones too, as paths relative to it.
    static QStringList filesBelow(const QString& folder)
    {
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(folder).relativeFilePath(it.next());
        found.sort();
        return found;
    }
    // Starts the program on the macro with folders of its own below workDir()/name.
    std::unique_ptr<QProcess> start(const QString& name, const QByteArray& macro,
                                    const std::function<void()>& childSetup = {})
    {
        QDir().mkpath(pdfFolder());
        auto p = std::make_unique<QProcess>();
        if (childSetup)
            p->setChildProcessModifier(childSetup);
        StartMacroProcess(*p, writeFile(name + ".crm", kPoint + macro), workDir(),
                          MacroProcessEnvironment(workDir() + "/" + name));
        return p;
    }
    // The pages printed outside the macro's PDF files: files of their own in the run's folders.
    QStringList ownPageFiles(const QString& run) const
    {
        QStringList own;
        for (const QString& f : filesBelow(workDir() + "/" + run + "/home"))
            own << f;
        return own;
    }
};

// The print-setup dialog records a PDF file and then a printer when the user first names a
// file and then picks one: a page printed then went into the PDF's collection, which nobody
// finished; the program died at exit (SIGSEGV, 139), the page lost and a 0-byte ".part" left.
// Every order of PDF files and the PDF printer as a plain printer, with pages between: each page
// is in the file it was printed for, a page on the plain printer in a file of its own.
TEST_F(PdfRunsTest, PrinterAndPdfSettingsInAnyOrderLoseNoPageAndEndWell)
{
    struct Run {
        const char* what;
        QByteArray macro;
        QMap<QString, QStringList> files;   // each PDF file and the pages it holds, in order
        int own;                            // pages printed to files of their own
    };
    const std::vector<Run> runs = {
        {"the issue's sequence", pdfBlock("X") + kPrinter + page("p1") + kExit, {}, 1},
        {"a file, the printer, the same file", pdfBlock("A") + page("a1") + kPrinter + page("o1") + pdfBlock("A") + page("a2") + kExit,
         {{"A", {"a1", "a2"}}}, 1},
        {"the printer, a file, the printer, another file",
         kPrinter + page("o1") + page("o2") + pdfBlock("A") + page("a1") + kPrinter + page("o3") + pdfBlock("B") + page("b1") + kExit,
         {{"A", {"a1"}}, {"B", {"b1"}}}, 3},
        {"a file, another, the printer, the first",
         pdfBlock("A") + page("a1") + pdfBlock("B") + page("b1") + kPrinter + page("o1") + pdfBlock("A") + page("c1") + kExit,
         {{"B", {"b1"}}, {"A", {"c1"}}}, 1},
        {"a file, the printer, no page", pdfBlock("A") + page("a1") + kPrinter + kExit, {{"A", {"a1"}}}, 0},
    };
    std::vector<std::unique_ptr<QProcess>> started;
    for (size_t k = 0; k < runs.size(); ++k) {
        // Each run writes into a PDF folder of its own.
        started.push_back(start("run" + QString::number(k), QByteArray(runs[k].macro).replace("/pdf/", "/pdf/r" + QByteArray::number(k) + "_")));
    }
    for (size_t k = 0; k < runs.size(); ++k) {
        SCOPED_TRACE(runs[k].what);
        const MacroProcessEnd end = FinishMacroProcess(*started[k]);
        EXPECT_EQ(end.code, 0) << end.err.toStdString();
        QStringList expected;
        for (auto it = runs[k].files.cbegin(); it != runs[k].files.cend(); ++it) {
            const QString file = pdf("r" + QString::number(k) + "_" + it.key());
            expected << QFileInfo(file).fileName();
            ASSERT_EQ(pages(file), it.value().size()) << file.toStdString();
            const QString t = text(file);
            int at = -1;
            for (const QString& label : it.value()) {
                EXPECT_GT(t.indexOf(mark(label)), at) << label.toStdString() << " in " << t.toStdString();
                at = t.indexOf(mark(label));
            }
            EXPECT_EQ(t.count("Mark"), it.value().size()) << t.toStdString();
        }
        QStringList written = filesBelow(pdfFolder()).filter(QRegularExpression("^r" + QString::number(k) + "_"));
        expected.sort();
        EXPECT_EQ(written, expected) << "no other file and nothing temporary";
        const QStringList own = ownPageFiles("run" + QString::number(k));
        EXPECT_EQ(own.size(), runs[k].own) << own.join(' ').toStdString();
        for (const QString& f : own)
            EXPECT_EQ(pages(workDir() + "/run" + QString::number(k) + "/home/" + f), 1) << f.toStdString();
    }
}

// A disk that filled up replaced the older PDF by a cut one (4,096 bytes, "Couldn't find trailer
// dictionary") and the run ended with 0; a read-only folder likewise must keep it.
TEST_F(PdfRunsTest, AFullDiskOrAReadOnlyFolderKeepsTheOlderPdfAndTheRunFails)
{
    auto older = start("older", pdfBlock("report") + page("old1") + page("old2") + kExit);
    ASSERT_EQ(FinishMacroProcess(*older).code, 0);
    ASSERT_EQ(pages(pdf("report")), 2);
    const QByteArray before = readFile(pdf("report"));

    const auto fullDisk = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &small);
    };
    std::vector<std::unique_ptr<QProcess>> started;
    started.push_back(start("full1", pdfBlock("report") + page("new1") + kExit, fullDisk));
    started.push_back(start("full2", pdfBlock("report") + page("new1") + page("new2") + kExit, fullDisk));
    for (size_t k = 0; k < started.size(); ++k) {
        const MacroProcessEnd end = FinishMacroProcess(*started[k]);
        EXPECT_NE(end.code, 0) << end.err.toStdString();
        // The system's reason, in the run's language ("File too large"), on standard error and
        // in the run's log.
        const QString heading = "The PDF file " + pdf("report") + " could not be written: ";
        EXPECT_TRUE(end.err.contains(heading)) << end.err.toStdString();
        EXPECT_FALSE(end.err.contains(heading + ".")) << end.err.toStdString();
        const QString log = QString::fromUtf8(readFile(workDir() + QStringLiteral("/full%1/state/Zolvane/log.log").arg(k + 1)));
        EXPECT_TRUE(log.contains(heading)) << log.toStdString();
    }
    EXPECT_EQ(readFile(pdf("report")), before);

    {
        const ReadOnlyFolder locked(pdfFolder());
        if (!locked.held())
            GTEST_SKIP() << "no folder can be made read-only here";
        auto p = start("locked", pdfBlock("report") + page("new1") + kExit);
        const MacroProcessEnd end = FinishMacroProcess(*p);
        EXPECT_NE(end.code, 0) << end.err.toStdString();
        EXPECT_TRUE(end.err.contains("The PDF file " + pdf("report") + " cannot be written: ")) << end.err.toStdString();
    }
    EXPECT_EQ(readFile(pdf("report")), before);
    EXPECT_EQ(filesBelow(pdfFolder()), QStringList{"report.pdf"});
}

// Two runs started together with the same PDF file collected into one "<file>.part": the file
// held one run's pages and the run whose pages were missing ended with 0. Each run now writes a
// file of its own and puts it in place whole: the last one stays, and both end well.
TEST_F(PdfRunsTest, TwoRunsOnOneFileLeaveOneWholeFile)
{
    auto one = start("one", pdfBlock("shared") + page("first") + kExit);
    auto three = start("three", pdfBlock("shared") + page("second") + page("second") + page("second") + kExit);
    for (auto* p : {one.get(), three.get()}) {
        const MacroProcessEnd end = FinishMacroProcess(*p);
        EXPECT_EQ(end.code, 0) << end.err.toStdString();
    }
    const int n = pages(pdf("shared"));
    const QString t = text(pdf("shared"));
    EXPECT_TRUE((n == 1 && t.contains(mark("first")) && !t.contains(mark("second"))) ||
                (n == 3 && t.count(mark("second")) == 3 && !t.contains(mark("first"))))
        << n << " pages: " << t.toStdString();
    EXPECT_EQ(filesBelow(pdfFolder()), QStringList{"shared.pdf"});
}

// SIGTERM while a PDF collected left "<file>.pdf.part" behind. The pages have no name until
// the file is whole: a run killed meanwhile leaves nothing, and the older file as it was.
TEST_F(PdfRunsTest, ARunKilledWhileItCollectsLeavesNoTemporaryFile)
{
    auto older = start("older", pdfBlock("report") + page("old1") + kExit);
    ASSERT_EQ(FinishMacroProcess(*older).code, 0);
    const QByteArray before = readFile(pdf("report"));
    const QString marker = workDir() + "/collecting";
    auto p = start("killed", pdfBlock("report") + page("new1") + "ExecuteShellCommand,Start,touch " + marker.toUtf8() +
                                 " && sleep 20,1\r\nExecuteShellCommand,End\r\n" + page("new2") + kExit);
    for (int k = 0; k < 600 && !QFile::exists(marker); ++k)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(marker));
    p->terminate();
    ASSERT_TRUE(p->waitForFinished(10000));
    EXPECT_EQ(readFile(pdf("report")), before);
    EXPECT_EQ(filesBelow(pdfFolder()), QStringList{"report.pdf"});
    EXPECT_TRUE(filesBelow(workDir() + "/killed/home").isEmpty());
}

} // namespace pdf_runs
