// Macros that open, import, restyle, view and export, played by the player through the
// replay functions of the document, the main window and the exports: a session recorded
// through the menus plays back on an empty program to the same document and byte-equal export
// files, and a block that cannot play stops the run at its line with the document unchanged.
#include "MacroTest.h"

#include "derived/DerivedMacroReplay.h"
#include "document/CommonDialog.h"
#include "document/DocumentCommands.h"
#include "document/DocumentMacroReplay.h"
#include "document/DocumentWriter.h"
#include "document/TravexReader.h"
#include "export/ResultExportCommands.h"
#include "export/frmExportCSV.h"
#include "window/WindowMacroReplay.h"
#include "window/frmView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>

namespace {

class DocumentReplayTest : public MacroTest {
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        macro::RegisterReplay({"New", "LoadCRV", "SaveCRV", "LoadXYOnly", "LoadASCII", "ImportDXF", "ImportDXFPointsOnly",
                               "ImportTVX", "ImportKestrinScan", "ImportPRF", "ImportPivoraScan", "LoadXMLExpDim"},
                              document::ReplayDocumentBlock);
        macro::RegisterReplay({"Delete", "Rename", "AxisSetup", "CreateView", "RecallView", "RemoveView", "Visible",
                               "ShowOptions", "ShowVectors", "HideAll", "ShowAll", "Delete_", "WorkPlane", "View",
                               "ViewAdjust", "ZoomToCurrent", "ZoomInOut"},
                              [this](const std::vector<clsCommand>& b) { return mainwindow::ReplayWindowBlock(*w, b); });
        macro::RegisterReplay({"SavePCL", "SaveXSTATS11", "SaveFLR", "SaveQDAS", "ExportCSV", "ExportCSV1"},
                              exports::ReplayResultExportBlock);
        macro::RegisterReplay({"Activate"}, derived::ReplayDerivedBlock);
    }

    // A document of a curve with deviations and a radius dimension with its tolerances, saved
    // as a ".CRV" file at `path`; the program is then empty again.
    void writeFixtureDocument(const QString& path)
    {
        addCurve("C1", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, 0.01);
        d().InitPSeq();
        d().LoadLine(1, 12.5, 0, 0, 0, 12.53, 0, 0.05, -0.05);
        d().SetStringProp("EleType", "DIM");
        d().SetDoubleProp("A", 2);
        d().SetBoolProp("Visible", true);
        d().SavePseq("C1-R");
        QString error;
        ASSERT_TRUE(document::FileSave(path, &error)) << error.toStdString();
        document::CreateNew(false);
    }

    // Everything of the store a command of these macros can change.
    QStringList store()
    {
        QStringList out;
        for (int i = 1; i <= d().CountPSeq(); ++i) {
            const plotwerk::PSeq& e = *d().PeekPseq(i);
            QString s = QStringLiteral("%1 %2 v%3 p%4 c%5 amp%6 a%7 col%8 /")
                            .arg(e.PSeqName, e.EleType)
                            .arg(e.Visible)
                            .arg(e.ShowPoints)
                            .arg(e.ConnectPoints)
                            .arg(e.Amp)
                            .arg(e.a)
                            .arg(e.Color);
            for (const plotwerk::Point& p : e.points())
                s += QStringLiteral(" %1,%2,%3,%4,%5").arg(p.x).arg(p.y).arg(p.z).arg(p.d).arg(p.UT);
            out << s;
        }
        for (int i = 1; i <= w->Views().Count(); ++i)
            out << "view " + w->Views().Item(i)->ID;
        out << "plane " + core::CurrentWorkPlane;
        return out;
    }

    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};

} // namespace

TEST_F(DocumentReplayTest, RecordedSessionPlaysBackToTheSameDocumentAndFiles)
{
    const QString fixture = workDir() + "/fixture.crv";
    writeFixtureDocument(fixture);
    const QString tvx = writeFile("points.dat", "$ELE (NAM=T1,TYP=APT, FLD=(X,Y,Z,U,V,W,A))\r\n"
                                                "1.5, 2.25, 0.0, 0.0, 1.0, 0.0, 0.003\r\n"
                                                "10.0, 20.0, 5.0, 0.0, 0.0, 1.0, -0.001\r\n$END\r\n");
    const QString pcl = workDir() + "/out/result.pcl";
    const QString csv = workDir() + "/out/points.csv";
    const QString saved = workDir() + "/out/session.crv";
    QDir().mkpath(workDir() + "/out");

    record();
    {
        document::FileDialogRecorder files;
        files.queuePath(fixture);
        files.queuePath(tvx);
        files.queuePath(pcl);
        files.queuePath(csv);
        files.queuePath(saved);
        document::mnuFileOpen_Click();
        document::mnuImportTVX_Click();
        exports::mnuFileExportPCL_Click(w.get());
        w->ShowHideAll(4, false); // Hide All: DIM
        d().LoadPseqName("C1");
        w->SetCurveFlags("C1");
        w->chkShowPoints->click();
        w->mnuScreenWPlane_Click("YZ");
        w->mnuScreenZoomM_Click();
        ASSERT_TRUE(frmView::CreateView(*w, "V1"));
        w->RecordBlock("CreateView", {"V1"});
        d().LoadPseqName("C1");
        frmExportCSV dialog(w.get());
        dialog.Combo1->setCurrentIndex(0);
        dialog.Check2->setChecked(false);
        ASSERT_TRUE(dialog.OKButton_Click());
        ASSERT_TRUE(document::SaveDocumentDialog(true));
        ASSERT_EQ(files.asked().size(), 5);
    }
    core::MacroRecordingFlag = false;
    const QStringList session = store();
    const QByteArray pclBytes = bytes(pcl), csvBytes = bytes(csv);
    ASSERT_NE(pclBytes, "(missing)");
    ASSERT_NE(csvBytes, "(missing)");
    ASSERT_TRUE(session.join('\n').contains("T1 CRV"));
    const QString macroFile = workDir() + "/session.crm";
    ASSERT_TRUE(w->MyMacro()->SaveToFile(macroFile));
    for (const QString& f : {pcl, csv, saved})
        QFile::remove(f);

    document::CreateNew(false);
    ASSERT_NE(store(), session);
    clsMacro m;
    ASSERT_TRUE(m.LoadFromFile(macroFile));
    const macro::RunReport report = play(m);
    EXPECT_FALSE(report.stopped) << report.StopText().toStdString();
    EXPECT_EQ(store(), session);
    EXPECT_EQ(bytes(pcl), pclBytes);
    EXPECT_EQ(bytes(csv), csvBytes);
    EXPECT_TRUE(QFile::exists(saved));
}

TEST_F(DocumentReplayTest, LoadCrvReplacesOnlyForOneAndFindsBareNamesInTheProgramFolder)
{
    writeFixtureDocument(core::ProgramFolder + "doc.crv");
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        {"1", {"C1", "C1-R"}},
        {"0", {"OLD", "C1", "C1-R"}},
        {"-1", {"OLD", "C1", "C1-R"}},
        {"", {"OLD", "C1", "C1-R"}},
    };
    for (const auto& [flag, expected] : cases) {
        document::CreateNew(false);
        addElement("OLD", "PNT", 1, 1);
        const macro::RunReport r = play("LoadCRV,Start,doc.crv," + flag + "\r\nLoadCRV,End\r\n");
        EXPECT_FALSE(r.stopped) << flag.constData() << ": " << r.StopText().toStdString();
        EXPECT_EQ(names(), expected) << "flag " << flag.constData();
    }
    // an empty name asks for the file; Cancel stops the run and loads nothing
    document::CreateNew(false);
    document::FileDialogRecorder files;
    files.queueCancel();
    const macro::RunReport r = play("LoadCRV,Start,,1\r\nLoadCRV,End\r\nViewAdjust,Start\r\nViewAdjust,End\r\n");
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(files.asked().size(), 1);
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(DocumentReplayTest, CsvExportWithoutAColumnLineLeavesThatColumnOut)
{
    addCurve("C1", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
    const QString csv = workDir() + "/cols.csv";
    const macro::RunReport r = play("ExportCSV1,Start," + csv.toUtf8() + ",0,C1,0\r\n"
                                    "  ExportCSV1,ColN,1,N\r\n  ExportCSV1,ColX,1,X\r\n  ExportCSV1,ColY,1,Y\r\n"
                                    "ExportCSV1,End\r\n");
    ASSERT_FALSE(r.stopped) << r.StopText().toStdString();
    const QList<QByteArray> lines = bytes(csv).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1].trimmed(), "N;X;Y;");
    EXPECT_EQ(lines[4].count(';'), 3);
    EXPECT_TRUE(lines[4].startsWith("3;10"));
}

TEST_F(DocumentReplayTest, ABlockThatCannotPlayStopsTheRunAtItsLineAndChangesNothing)
{
    const QByteArray first = "ShowOptions,Start,C1\r\n  ShowOptions,Appearance,1,1,0,0,1,0\r\nShowOptions,End\r\n";
    struct Case {
        const char* what;
        QByteArray block;
        int line; // where the run stops
    };
    const std::vector<Case> cases{
        {"Activate of a missing element", "Activate,Start,nothing\r\nActivate,End\r\n", 4},
        {"Visible of a missing element", "Visible,Start,nothing,0\r\nVisible,End\r\n", 4},
        {"Rename of a missing element", "Rename,Start,nothing,NEW\r\nRename,End\r\n", 4},
        {"an ExportCSV of a missing element", "ExportCSV,Start,x.csv,0,nothing\r\nExportCSV,End\r\n", 4},
        {"a LoadASCII of a missing file",
         "LoadASCII,Start,nofile.txt,0\r\n  LoadASCII,Interpret,1,2,1\x0e" "2,X\x0e" "Y,.,;,0\r\n"
         "  LoadASCII,Created,A1\r\nLoadASCII,End\r\n",
         5},
        {"a ShowOptions flag that is no number", "ShowOptions,Start,P1\r\n  ShowOptions,Appearance,1,x,0,0,1,0\r\nShowOptions,End\r\n", 5},
    };
    for (const auto& [what, bad, line] : cases) {
        document::CreateNew(false);
        addCurve("C1", {{0, 0, 0}, {10, 0, 0}});
        addElement("P1", "PNT", 1, 2);
        const macro::RunReport r = play(first + bad + "HideAll,Start,ANY\r\nHideAll,End\r\n");
        EXPECT_TRUE(r.failed) << what;
        EXPECT_EQ(r.line, line) << what << ": " << r.StopText().toStdString();
        EXPECT_EQ(names(), (QStringList{"C1", "P1"})) << what;
        EXPECT_TRUE(element("P1").Visible) << what;     // the run did not go on
        EXPECT_FALSE(element("P1").ShowPoints && line == 4) << what; // nothing acted on another element
        EXPECT_TRUE(element("C1").ShowPoints) << what;
    }
    EXPECT_TRUE(recorder->shown().isEmpty()); // no box waits in an unattended run
}

// "ImportDXF" passed over the reader's notes: a drawing of which every entity was refused ended
// the run with exit code 0 and an empty document. Now a skipped entity is told on standard error
// and in the log, a drawing with nothing to import or too many points stops the run at its line
// with the reason.
TEST_F(DocumentReplayTest, ImportDxfPassesTheReadersNotesToTheRun)
{
    const QByteArray head = "0\nSECTION\n2\nENTITIES\n";
    const QByteArray badCircle = "0\nCIRCLE\n10\n0\n20\n0\n40\nabc\n";
    const QByteArray point = "0\nPOINT\n10\n1\n20\n2\n";
    const QByteArray longLine = "0\nLINE\n10\n0\n20\n0\n11\n4900000\n21\n0\n";
    const QByteArray tail = "0\nENDSEC\n0\nEOF\n";
    const struct {
        const char* what;
        QByteArray dxf;
        bool fails;
        const char* reason; // in the stop text or, when the run goes on, in its notes
        QStringList names;
    } cases[] = {
        {"every entity refused", head + badCircle + badCircle + tail, true, "line 6, CIRCLE", {"C1"}},
        {"no entity at all", head + tail, true, "no entity that can be imported", {"C1"}},
        {"three long lines", head + longLine + longLine + longLine + tail, true, "29400006 points", {"C1"}},
        {"one refused, one imported", head + badCircle + point + tail, false, "line 6, CIRCLE", {"C1", "DXF_PNT_1"}},
    };
    for (const auto& c : cases) {
        document::CreateNew(false);
        addCurve("C1", {{0, 0, 0}, {10, 0, 0}});
        const QString path = writeFile("d.dxf", c.dxf);
        const macro::RunReport r = play("ImportDXF,Start," + path.toUtf8() + "\r\nImportDXF,End\r\n"
                                        "HideAll,Start,ANY\r\nHideAll,End\r\n");
        EXPECT_EQ(r.failed, c.fails) << c.what << ": " << r.StopText().toStdString();
        if (c.fails) {
            EXPECT_EQ(r.line, 1) << c.what;
            EXPECT_TRUE(r.StopText().contains(c.reason)) << c.what << ": " << r.StopText().toStdString();
            EXPECT_TRUE(element("C1").Visible) << c.what << ": the run did not go on";
        } else {
            const QString log = QString::fromUtf8(readFile(userStateDir() + "log.log"));
            EXPECT_TRUE(log.contains(c.reason)) << c.what << ": " << log.toStdString();
            EXPECT_TRUE(log.contains(path)) << c.what << ": the note names the file";
            EXPECT_FALSE(element("C1").Visible) << c.what << ": the run went on";
        }
        EXPECT_EQ(names(), c.names) << c.what;
    }

    // The points-only import of a drawing without a point stops the run as well.
    const QString path = writeFile("nopoints.dxf", head + badCircle + tail);
    const macro::RunReport r = play("ImportDXFPointsOnly,Start," + path.toUtf8() + ",0.02\r\nImportDXFPointsOnly,End\r\n");
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.line, 1);
    EXPECT_TRUE(recorder->shown().isEmpty()); // no box waits in an unattended run
}

// The ASCII import's window says which lines it skipped and why an interpretation failed;
// nobody reads it while a macro plays. The skipped lines are told on standard error and in the
// log (and stay skipped), and a run that stops names the reason, not only the command.
TEST_F(DocumentReplayTest, LoadAsciiTellsTheLinesItSkipsAndWhyItStops)
{
    const auto block = [](const QString& file, const char* columns, const char* fields) {
        return "LoadASCII,Start," + file.toUtf8() + ",0\r\n  LoadASCII,Interpret,1,2," + QByteArray(columns) + ","
               + QByteArray(fields) + ",.,;,0\r\n  LoadASCII,Created,A1\r\nLoadASCII,End\r\n";
    };
    const QString rows = writeFile("rows.txt", "1;2\r\nnan;3\r\n1e400;4\r\n5;6\r\n");
    const macro::RunReport done = play(block(rows, "1\x0e" "2", "X\x0e" "Y"));
    ASSERT_FALSE(done.failed) << done.StopText().toStdString();
    EXPECT_EQ(element("A1").points().size(), 2u);
    const QString log = QString::fromUtf8(readFile(userStateDir() + "log.log"));
    EXPECT_TRUE(log.contains(rows + ": 2 lines skipped (lines 2, 3).")) << log.toStdString();

    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); i += 7)
        binary[i] = char(i % 251);
    const QString bin = writeFile("bin.dat", binary);
    const struct {
        const char* what;
        QByteArray macro;
        const char* reason;
    } stops[] = {
        {"a column list the window does not take", block(rows, "1\x0ex", "X\x0eY"), "the column list \"1,x\""},
        {"lists of two lengths", block(rows, "1\x0e" "2", "X"), "2 columns (\"1,2\"), 1 fields (\"X\")"},
        {"no line interpreted", block(writeFile("words.txt", "a;b\r\nc;d\r\n"), "1\x0e" "2", "X\x0eY"),
         "2 lines skipped (lines 1, 2)"},
        {"a binary file", block(bin, "1\x0e" "2", "X\x0eY"), "it holds binary content (NUL bytes), not text"},
    };
    for (const auto& c : stops) {
        const macro::RunReport r = play(c.macro);
        EXPECT_TRUE(r.failed) << c.what;
        EXPECT_TRUE(r.StopText().contains("LoadASCII")) << c.what << ": " << r.StopText().toStdString();
        EXPECT_TRUE(r.StopText().contains(QString::fromUtf8(c.reason))) << c.what << ": " << r.StopText().toStdString();
    }
    EXPECT_TRUE(recorder->shown().isEmpty()); // no box waits in an unattended run
}

// The reason of a stopped run filled the one-line status panel with three lines, the first cut
// in half: the panel shows the first line, its tooltip the whole text, also after a redraw.
TEST_F(DocumentReplayTest, AStopOfSeveralLinesShowsItsFirstLineInTheStatusBarAndAllOfItInTheTooltip)
{
    const QString gone = workDir() + "/gone.crv";
    const macro::RunReport r = play("LoadCRV,Start," + gone.toUtf8() + ",1\r\nLoadCRV,End\r\n");
    ASSERT_TRUE(r.failed);
    const QString whole = "Macro stopped at " + r.StopText();
    ASSERT_TRUE(whole.contains('\n')) << whole.toStdString();
    const QString first = whole.section('\n', 0, 0).trimmed();
    for (const char* when : {"after the run", "after a redraw"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(w->StatusPanel(1)->text(), first);
        EXPECT_EQ(w->StatusPanel(1)->toolTip(), whole);
        w->DrawP(false);
    }
}
