// The File menu of the main window: a changed document marked in the title and asked about
// once when the window closes, and File > Print through the system's print dialog.
#include "PdfTools.h"
#include "WindowTest.h"

#include "document/CommonDialog.h"
#include "document/DocumentCommands.h"
#include "document/DocumentState.h"
#include "document/DocumentWriter.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "printing/PrintDialog.h"

#include <QLabel>
#include <QPrinter>

namespace {

class FileMenuTest : public WindowTest {
protected:
    int saveQuestions() const
    {
        int n = 0;
        for (const platform::MsgBoxRequest& r : recorder->shown())
            n += r.prompt.startsWith("Save changes to ") ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(FileMenuTest, AChangedDocumentIsMarkedAndClosingAsksOnce)
{
    EXPECT_FALSE(w->windowTitle().endsWith(" *"));
    addCurve("C1", {{0, 0, 0}, {1, 1, 0}});
    w->RefreshChangedMark();
    EXPECT_TRUE(w->windowTitle().endsWith(" *")) << w->windowTitle().toStdString();

    // Cancel keeps the window and the document as they were.
    recorder->clear();
    recorder->queueButton(platform::vbCancel);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(saveQuestions(), 1);
    EXPECT_EQ(recorder->shown().size(), 1) << "no exit question after the save question";
    EXPECT_EQ(names(), QStringList{"C1"});

    // Yes with a cancelled save keeps the window open.
    recorder->clear();
    recorder->queueButton(platform::vbYes);
    document::FileDialogRecorder files;
    files.queueCancel();
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());

    // Yes with a save: the file is written, the mark goes, the window closes.
    const QString path = workDir() + "/closing.crv";
    recorder->clear();
    recorder->queueButton(platform::vbYes);
    files.queuePath(path);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(document::IsDocumentChanged());
    EXPECT_FALSE(w->windowTitle().endsWith(" *"));
    EXPECT_EQ(saveQuestions(), 1);
}

TEST_F(FileMenuTest, AnUnchangedDocumentAsksOnlyWhetherToExit)
{
    addCurve("C1", {{0, 0, 0}, {1, 1, 0}});
    document::MarkDocumentClean();
    recorder->clear();
    recorder->queueButton(platform::vbNo);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(saveQuestions(), 0);
    EXPECT_EQ(recorder->lastPrompt(), "Do you really want to exit?");
    // A macro run closes without a question, changed or not.
    addCurve("C2", {{0, 0, 0}, {1, 1, 0}});
    recorder->clear();
    core::MacroRunningFlag = true;
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(recorder->shown().isEmpty());
}

// After a merge the title named the merged file while Save wrote the document opened before.
// The title names the document's path, the one Save writes, whatever was read into it.
TEST_F(FileMenuTest, TheTitleNamesTheFileThatSaveWrites)
{
    auto saved = [this](const QString& file, const QString& element) {
        d().DeletePseqName(element);
        addCurve(element, {{0, 0, 0}, {1, 1, 0}});
        const QString path = workDir() + "/" + file;
        QString error;
        EXPECT_TRUE(document::FileSave(path, &error)) << error.toStdString();
        d().DeletePseqName(element);
        return path;
    };
    const QString doc1 = saved("doc1.crv", "D1");
    const QString doc2 = saved("doc2.crv", "D2");
    const QByteArray doc2Before = readFile(doc2);
    auto title = [](const QString& path, bool changed) {
        return frmMain::StartCaption() + (path.isEmpty() ? QString() : " - " + path) + (changed ? " *" : "");
    };

    document::FileDialogRecorder files;
    files.queuePath(doc2);
    w->RunEntry("mnuFileOpen");
    EXPECT_EQ(w->windowTitle(), title(doc2, false));
    addCurve("NEW", {{0, 0, 0}, {2, 2, 0}});
    recorder->clear();
    recorder->queueButton(platform::vbNo); // merge
    files.queuePath(doc1);
    w->RunEntry("mnuFileOpen");
    EXPECT_EQ(names(), (QStringList{"D2", "NEW", "D1"}));
    EXPECT_EQ(w->windowTitle(), title(doc1, true));
    w->RunEntry("mnuFileSave");
    EXPECT_EQ(w->windowTitle(), title(doc1, false));
    for (const char* element : {"Name=D1", "Name=D2", "Name=NEW"})
        EXPECT_TRUE(readFile(doc1).contains(element)) << element;
    EXPECT_EQ(readFile(doc2), doc2Before) << "the document opened first is not written";

    // A macro's load makes its file the path, as Open does; the command line's leaves none.
    ASSERT_TRUE(document::FileOpenCRV(doc2, true));
    EXPECT_EQ(w->SavedFName(), doc2);
    EXPECT_EQ(w->windowTitle(), title(doc2, false));
    document::CreateNew(false);
    w->Services.LoadCRV(doc2);
    EXPECT_FALSE(w->windowTitle().contains(" - ")) << "no path: Save asks for one";
}

TEST_F(FileMenuTest, PrintGoesWhereTheDialogSaysAndTheStatusBarTellsWhere)
{
    addCurve("C1", {{0, 0, 0}, {10, 5, 0}});
    w->ActiveName() = "C1";
    const QString pdf = workDir() + "/out/page.pdf";
    QDir().mkpath(workDir() + "/out");
    const printing::PrintDialogHook previous = printing::SetPrintDialogHook([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    record();
    w->mnuFilePrint_Click("A4L_1");
    core::MacroRecordingFlag = false;
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = RunPdfTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+84\\d(\\.\\d+)? x 59\\d"))) << info.toStdString();
    EXPECT_EQ(w->StatusPanel(1)->text(), "Printed to the PDF file " + pdf + ".");
    w->DrawP(false);
    EXPECT_EQ(w->StatusPanel(1)->text(), "Printed to the PDF file " + pdf + ".") << "a redraw keeps the note";
    EXPECT_FALSE(QFile::exists(exchangeDir() + "PrintJob.pdf")) << "nothing goes to a hidden file";
    EXPECT_TRUE(plotwerk::VirtualPdfPrinter::outputFileSet().isEmpty()) << "the chosen file is given back";
    EXPECT_EQ(recorded(), (QStringList{"Print,Start,A4L_1", "Print,End"}));

    // Cancel prints and records nothing.
    printing::SetPrintDialogHook([](QPrinter&) { return false; });
    QFile::remove(pdf);
    record();
    w->mnuFilePrint_Click("A4Q_1");
    core::MacroRecordingFlag = false;
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(recorded().isEmpty());
    printing::SetPrintDialogHook(previous);
}
