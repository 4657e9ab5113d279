// Macros that print fixed pages and report templates into one PDF file, played through the
// player with the program's registrations on the program's virtual PDF printer: the file is
// checked with the PDF tools (pages, their sizes, their text), not with the code that wrote it.
#include "FileSizeLimit.h"
#include "MacroTest.h"
#include "PdfTools.h"

#include "core/PartData.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "reports/ReportTemplate.h"
#include "reports/frmPartData.h"
#include "reports/modPDFCreator.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

namespace {

class PrintCommandsTest : public ProgramCommandsTest {
protected:
    void SetUp() override
    {
        ProgramCommandsTest::SetUp();
        plotwerk::VirtualPdfPrinter::setOutputFile(workDir() + QStringLiteral("/direct.pdf"));
        modPDFCreator::SetOpener([](const QString&) {});
        core::PartData = core::PartDataTexts();
        out = workDir() + QStringLiteral("/pdf/");
        addCurve("C1", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
        // The pages print the program's logo images.
        for (const char* image : {"Zolvane.bmp", "logo.bmp"})
            QFile::copy(programFile(QString::fromLatin1(image)), core::ProgramFolder + QString::fromLatin1(image));
    }
    void TearDown() override
    {
        plotwerk::VirtualPdfPrinter::dropCollection();
        plotwerk::VirtualPdfPrinter::setOutputFile(QString());
        modPDFCreator::SetOpener({});
        core::PartData = core::PartDataTexts();
        ProgramCommandsTest::TearDown();
    }

    // Page count and each page's size in points, rounded, as pdfinfo reads the file.
    static QStringList printedPageSizes(const QString& file)
    {
        const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                    QStringLiteral("-l"), QStringLiteral("99"), file});
        QStringList sizes;
        const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
        for (auto it = size.globalMatch(info); it.hasNext();) {
            const auto m = it.next();
            sizes << QStringLiteral("%1x%2")
                         .arg(std::lround(m.captured(1).toDouble()))
                         .arg(std::lround(m.captured(2).toDouble()));
        }
        return sizes;
    }
    static QByteArray pdfSettingsLines(const QString& file)
    {
        return "PrinterSettings,Start,PDF," + file.toUtf8() + ",0,0,1\nPrinterSettings,End\n";
    }
    // A portrait template of five text fields "Text_k & Field k".
    QString writeFiveFieldTemplate()
    {
        reports::ReportTemplate t;
        t.readable = true;
        t.layout = QStringLiteral("Portrait");
        t.stdFormat = false;
        for (int k = 1; k <= 5; ++k) {
            reports::TemplateField f;
            f.name = QStringLiteral("Text_%1 & Field %1").arg(k);
            f.xOffset = 20;
            f.yOffset = 250 - 30 * k;
            f.xSize = 120;
            f.ySize = 20;
            f.alignment = QStringLiteral("left");
            t.fields.push_back(f);
        }
        const QString path = workDir() + QStringLiteral("/five.xml");
        QString error;
        EXPECT_TRUE(reports::WriteTemplateFile(path, t, &error)) << error.toStdString();
        return path;
    }

    QString out;
};

} // namespace

TEST_F(PrintCommandsTest, OneRunCollectsFixedPagesAndATemplatePageIntoOnePdf)
{
    const QString tpl = writeFiveFieldTemplate();
    const auto m = macroOf(pdfSettingsLines(out + "Run.pdf") +
                           "Print,Start,A4Q_1\nPrint,End\n"
                           "Print,Start,a4q_1\nPrint,End\n"
                           "PrintWithTemplate,Start," + tpl.toUtf8() + "\n"
                           "  PrintWithTemplate,Item,Text_1 & World\n"
                           "  PrintWithTemplate,Item,Text_2 & Again\n"
                           "PrintWithTemplate,End\n"
                           "PrintWithTemplate,Start," + (workDir() + "/missing.xml").toUtf8() + "\nPrintWithTemplate,End\n"
                           "Print,Start,A4L_1\nPrint,End\n");
    const macro::RunReport r = play(*m);
    EXPECT_FALSE(r.stopped) << r.StopText().toStdString();
    EXPECT_TRUE(r.notes.join(' ').contains("missing.xml not found!")) << r.notes.join('\n').toStdString();
    // The lower-case code printed and counted nothing, and said so; the missing template neither.
    EXPECT_TRUE(r.notes.join(' ').contains("\"a4q_1\" is not a page layout")) << r.notes.join('\n').toStdString();
    EXPECT_EQ(m->PrintJobCount, 3);
    EXPECT_EQ(printedPageSizes(out + "Run.pdf"), (QStringList{"595x842", "595x842", "842x595"}));
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {out + "Run.pdf", QStringLiteral("-")});
    EXPECT_TRUE(text.contains("World")) << text.toStdString();
    EXPECT_TRUE(text.contains("Field 3"));
    EXPECT_FALSE(text.contains("Field 1"));
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{"Run.pdf"});
}

TEST_F(PrintCommandsTest, AnotherPdfNameOrAPrinterFinishesTheFileBeingCollected)
{
    const macro::RunReport r = play(pdfSettingsLines(out + "A.pdf") + "Print,Start,A4Q_1\nPrint,End\n" +
                                    pdfSettingsLines(out + "A.pdf") + "Print,Start,A4L_1\nPrint,End\n" +
                                    pdfSettingsLines(out + "B.pdf") + "Print,Start,A4L_1\nPrint,End\n" +
                                    "PrinterSettings,Start,Printer,PDFCreator\nPrinterSettings,End\n");
    EXPECT_FALSE(r.stopped) << r.StopText().toStdString();
    EXPECT_EQ(printedPageSizes(out + "A.pdf"), (QStringList{"595x842", "842x595"}));
    EXPECT_EQ(printedPageSizes(out + "B.pdf"), QStringList{"842x595"});
}

TEST_F(PrintCommandsTest, PartDataStopsForTheOperatorOrSetsTheTextsAtOnce)
{
    const QByteArray texts = "PartData,Start,Shaft,DR-7,O1,PN2,Ann,Note,Header\n";
    core::PartData.PartName = QStringLiteral("Before");
    // The operator cancels the dialog once it shows.
    QTimer cancel;
    cancel.setInterval(10);
    QObject::connect(&cancel, &QTimer::timeout, [&cancel] {
        if (auto* d = qobject_cast<frmPartData*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(d->txtPartName->text(), "Shaft");
            d->cmdCancel->click();
            cancel.stop();
        }
    });
    cancel.start();
    macro::RunReport r = play(texts + "PartData,End,1\n", false);
    EXPECT_FALSE(r.stopped) << r.StopText().toStdString();
    EXPECT_EQ(core::PartData.PartName, "Before");
    EXPECT_TRUE(core::PartData.Drawing.isEmpty());

    r = play(texts + "PartData,End,0\n" + pdfSettingsLines(out + "Part_$W1$.pdf") + "Print,Start,A4Q_1\nPrint,End\n");
    EXPECT_FALSE(r.stopped) << r.StopText().toStdString();
    EXPECT_EQ(core::PartData.PartName, "Shaft");
    EXPECT_EQ(core::PartData.Header, "Header");
    EXPECT_EQ(printedPageSizes(out + "Part_Shaft.pdf"), QStringList{"595x842"});
}

// The end of a run swallowed every failure of its PDF file: a file that could not be written
// left no trace. It is reported as the run's failure: to the operator, or under an unattended
// run with the abort flag, on standard error and in the status bar.
// (A folder where the file belongs is refused at the start now, before a page is printed for it;
// a disk that fills up meets the finish.)
TEST_F(PrintCommandsTest, APdfThatCannotBeWrittenWhenTheRunSwitchesFilesStopsTheRunThere)
{
    writeFile("pdf/First.pdf", "older");
    const QByteArray page = "Print,Start,A4Q_1\nPrint,End\n";
    const QByteArray lines = pdfSettingsLines(out + "First.pdf") + page + pdfSettingsLines(out + "Second.pdf") + page;
    macro::RunReport r;
    {
        const FileSizeLimit full(4096);
        r = play(lines, true);
    }
    EXPECT_EQ(readFile(out + "First.pdf"), "older");
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.command, QStringLiteral("PrinterSettings"));
    EXPECT_TRUE(r.reason.contains(out + "First.pdf")) << r.reason.toStdString();
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(recorder->shown().isEmpty()) << "no box waits";
    EXPECT_FALSE(QFileInfo::exists(out + "Second.pdf")) << "nothing after the failure was printed";
}

TEST_F(PrintCommandsTest, APdfThatCannotBeWrittenAtTheEndOfTheRunIsReported)
{
    writeFile("pdf/Run.pdf", "older");
    macro::SetExitFunction([](int) {});
    const QByteArray printing = pdfSettingsLines(out + "Run.pdf") + "Print,Start,A4Q_1\nPrint,End\n";
    struct Row {
        const char* what;
        QByteArray tail;
        bool unattended;
    };
    const Row rows[] = {
        {"an unattended run", "", true},
        {"an unattended run ended by Exit", "Exit,Start\nExit,End\n", true},
        {"a run started by the operator", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        recorder->clear();
        w->StatusPanel(1)->clear();
        macro::RunReport r;
        {
            const FileSizeLimit full(4096);   // a disk that fills up
            r = play(printing + row.tail, row.unattended);
        }
        EXPECT_EQ(readFile(out + "Run.pdf"), "older");
        EXPECT_TRUE(r.failed);
        EXPECT_TRUE(r.reason.contains(out + "Run.pdf")) << r.reason.toStdString();
        EXPECT_FALSE(core::MacroRunningFlag);
        if (row.unattended) {
            EXPECT_TRUE(core::MacroAbortFlag);
            EXPECT_TRUE(recorder->shown().isEmpty()) << "no box waits";
            EXPECT_TRUE(w->StatusPanel(1)->toolTip().contains(r.reason)) << w->StatusPanel(1)->toolTip().toStdString();
        } else {
            ASSERT_EQ(recorder->shown().size(), 1);
            EXPECT_EQ(recorder->shown()[0].style & 0x70, platform::vbCritical);
            EXPECT_TRUE(recorder->lastPrompt().contains(out + "Run.pdf")) << recorder->lastPrompt().toStdString();
        }
    }
}
