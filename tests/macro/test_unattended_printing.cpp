// Printing in a run from the command line, with the exports and document commands between the
// pages. After a fixed page the drawing control stayed on the printer: the name marks of the
// next result export opened a page of their own, which went into the PDF file ("POS_1" alone on
// a second page), and the export freed the painter of the PDF collection that the control still
// held, so the program died at Exit or at the next page (SIGSEGV). A page printed before the
// PDF settings was counted against the PDF file and the run ended with code 1.
//
// Each run must end by itself with code 0, and each PDF file hold exactly the pages printed
// while it was the macro's file. The runs of a test go at once, each with folders of its own.
#include "MacroProcess.h"
#include "PdfTools.h"

#include <QRegularExpression>

#include <random>

namespace {

// A document to print and export: the point P1 with its position dimension DP1 and the circle
// curve GC.
const QByteArray kDocument = "CreateTheoPoint,Start\r\n  CreateTheoPoint,X,12\r\n  CreateTheoPoint,Y,5\r\n"
                             "  CreateTheoPoint,Z,0\r\n  CreateTheoPoint,Created,P1\r\nCreateTheoPoint,End\r\n"
                             "InsertDimPos,Start\r\n  InsertDimPos,Options,1,1,0,1,0,0,0\r\n"
                             "  InsertDimPos,Created,DP1,3,4,0,0,0,1,P1\r\nInsertDimPos,End\r\n"
                             "GenerateCircle,Start\r\n  GenerateCircle,X,0\r\n  GenerateCircle,Y,0\r\n"
                             "  GenerateCircle,R,10\r\n  GenerateCircle,Created,GC,0,0,0,360,36,0,0\r\n"
                             "GenerateCircle,End\r\n";
const QByteArray kExit = "Exit,Start\r\nExit,End\r\n";

QByteArray printBlock(const char* layout) { return QByteArray("Print,Start,") + layout + "\r\nPrint,End\r\n"; }

class UnattendedPrintingTest : public ZolvaneTest {
protected:
    QString pdf(const QString& name) const { return workDir() + "/pdf/" + name + ".pdf"; }
    QByteArray pdfBlock(const QString& name) const
    {
        return "PrinterSettings,Start,PDF," + pdf(name).toUtf8() + ",0,0,1\r\nPrinterSettings,End\r\n";
    }
    QByteArray exportBlock(const char* command, const QString& file) const
    {
        return QByteArray(command) + ",Start," + (workDir() + "/out/" + file).toUtf8() + "\r\n" + command + ",End\r\n";
    }

    static int pages(const QString& file)
    {
        const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(RunPdfTool("pdfinfo", {file}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    struct Run {
        QString what;
        QByteArray macro;
        QMap<QString, int> pdfPages;   // each PDF file named and the pages it must hold
    };
    // Starts every run at once, then checks each: code 0, nothing said about pages, the PDFs.
    void playAll(const std::vector<Run>& runs)
    {
        QDir().mkpath(workDir() + "/out");
        std::vector<std::unique_ptr<QProcess>> started;
        for (size_t k = 0; k < runs.size(); ++k) {
            const QString folder = workDir() + "/run" + QString::number(k);
            const QString macro = writeFile("run" + QString::number(k) + ".crm", runs[k].macro);
            started.push_back(std::make_unique<QProcess>());
            StartMacroProcess(*started.back(), macro, workDir(), MacroProcessEnvironment(folder));
        }
        for (size_t k = 0; k < runs.size(); ++k) {
            SCOPED_TRACE(runs[k].what.toStdString() + "\n" + runs[k].macro.toStdString());
            const MacroProcessEnd end = FinishMacroProcess(*started[k]);
            EXPECT_EQ(end.code, 0) << end.err.toStdString();
            EXPECT_FALSE(end.err.contains("printed for")) << end.err.toStdString();
            for (auto it = runs[k].pdfPages.cbegin(); it != runs[k].pdfPages.cend(); ++it)
                EXPECT_EQ(pages(pdf(it.key())), it.value()) << it.key().toStdString();
        }
    }
};

} // namespace

TEST_F(UnattendedPrintingTest, PagesBetweenExportsAndPdfFilesOfTheIssue)
{
    std::vector<Run> runs;
    // A page, then each result export: the export's marks stay off the PDF file.
    const struct {
        const char* layout;
        const char* command;
        const char* file;
    } exports[] = {{"A4Q_1", "SaveFLR", "r.flr"},       {"A4Q_1", "SavePCL", "r.pcl"},
                   {"A4Q_1", "SaveXSTATS11", "x.tmp"},  {"A4Q_1", "SaveQDAS", "r.dfd"},
                   {"A4L_INSP", "SaveFLR", "i.flr"},    {"A4Q", "SaveFLR", "q.flr"}};
    for (const auto& e : exports) {
        const QString name = QStringLiteral("%1_%2").arg(e.layout, e.command);
        runs.push_back({name, kDocument + pdfBlock(name) + printBlock(e.layout) + exportBlock(e.command, e.file) + kExit,
                        {{name, 1}}});
    }
    // A second PDF file after an export: it is written, with its own page.
    runs.push_back({"two files",
                    kDocument + pdfBlock("A") + printBlock("A4Q_1") + exportBlock("SaveFLR", "a.flr") + pdfBlock("B") +
                        printBlock("A4L_1") + exportBlock("SavePCL", "b.pcl") + kExit,
                    {{"A", 1}, {"B", 1}}});
    // An export between two pages: no page of its own in the middle.
    runs.push_back({"export between pages",
                    kDocument + pdfBlock("M") + printBlock("A4Q_1") + exportBlock("SaveFLR", "m.flr") +
                        printBlock("A4Q_1") + kExit,
                    {{"M", 2}}});
    // A page before the PDF settings goes to a file of its own and is not counted for the PDF.
    runs.push_back({"page before the settings", kDocument + printBlock("A4Q_1") + pdfBlock("E") + kExit, {}});
    runs.push_back({"pages before and after the settings",
                    kDocument + printBlock("A4Q_1") + pdfBlock("F") + printBlock("A4Q_1") + kExit, {{"F", 1}}});
    playAll(runs);
    EXPECT_FALSE(QFile::exists(pdf("E")));
}

// Sequences of valid blocks drawn at random: pages, PDF settings (a new file or the one being
// collected), result exports, the document saved and opened again, New with the document made
// again, an element deleted and made again; then Exit.
TEST_F(UnattendedPrintingTest, RandomSequencesOfValidBlocksEndWithCodeZeroAndWholePdfFiles)
{
    const unsigned seed = 20240611;
    std::mt19937 random(seed);
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const char* const layouts[] = {"A4Q_1", "A4Q", "A4L_1", "A4L_INSP"};
    const char* const exports[][2] = {{"SaveFLR", "s.flr"}, {"SavePCL", "s.pcl"}, {"SaveXSTATS11", "s.tmp"},
                                      {"SaveQDAS", "s.dfd"}};
    std::vector<Run> runs;
    for (int k = 0; k < 8; ++k) {
        Run run;
        run.what = QStringLiteral("seed %1, sequence %2").arg(seed).arg(k);
        run.macro = kDocument;
        QString collecting;   // the macro's PDF file, empty before the first settings
        int collected = 0;
        const auto finish = [&] {
            // A file without pages is not written: an older one of that name stays.
            if (!collecting.isEmpty() && collected > 0)
                run.pdfPages[collecting] = collected;
        };
        const QString file = QStringLiteral("s%1_").arg(k);
        for (int step = 0; step < 9; ++step) {
            switch (pick(7)) {
            case 0:
            case 1:
                run.macro += printBlock(layouts[pick(4)]);
                if (!collecting.isEmpty())
                    ++collected;
                break;
            case 2: {
                const QString name = file + QString::number(pick(3));
                if (name != collecting) {
                    finish();
                    collecting = name;
                    collected = 0;
                }
                run.macro += pdfBlock(name);
                break;
            }
            case 3: {
                const auto& e = exports[pick(4)];
                run.macro += exportBlock(e[0], file + e[1]);
                break;
            }
            case 4: {
                const QByteArray doc = (workDir() + "/out/" + file + ".crv").toUtf8();
                run.macro += "SaveCRV,Start," + doc + "\r\nSaveCRV,End\r\nLoadCRV,Start," + doc + ",1\r\nLoadCRV,End\r\n";
                break;
            }
            case 5:
                run.macro += "New,Start\r\nNew,End\r\n" + kDocument;
                break;
            case 6:
                run.macro += "Delete,Start,GC\r\nDelete,End\r\n" + kDocument.mid(kDocument.indexOf("GenerateCircle"));
                break;
            }
        }
        finish();
        run.macro += kExit;
        runs.push_back(std::move(run));
    }
    playAll(runs);
}
