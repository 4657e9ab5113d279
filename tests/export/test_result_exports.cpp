// The result files for statistics programs, checked byte by byte against texts written out by
// hand from the file layouts, with a fixed clock and under two locales.
#include "ZolvaneTest.h"
#include "ExportFileLines.h"
#include "SignedReadings.h"
#include "../core/MainWindowStub.h"

#include "core/AppSettings.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "document/CommonDialog.h"
#include "export/DimensionResultWalk.h"
#include "export/ResultExportCommands.h"
#include "export/ResultExports.h"
#include "export/ResultFileSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <array>
#include <vector>

namespace {

struct ResultRow {
    double show, nominal, actual, ut, lt;
};

class ResultExportTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::AppSettings = core::AppSettingsRecord::Defaults();
        core::PartData = {};
        core::DocumentDate.clear();
        core::DocumentTime.clear();
        exports::SetExportClock([] { return QDateTime(QDate(2009, 12, 31), QTime(14, 5, 9)); });
    }
    void TearDown() override
    {
        exports::SetExportClock({});
        core::PartData = {};
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    // A dimension element of the kind with rows (show flag, nominal, actual, upper, lower).
    void addDimension(const QString& name, double kind, std::initializer_list<ResultRow> rows, bool visible = true,
                      const QString& type = QStringLiteral("DIM"))
    {
        plotwerk::Draw2D& d = main.draw;
        d.InitPSeq();
        for (const ResultRow& r : rows)
            d.LoadLine(r.show, r.nominal, 0, 0, 0, r.actual, 0, r.ut, r.lt);
        d.SetStringProp("EleType", type);
        d.SetDoubleProp("A", kind);
        d.SetBoolProp("Visible", visible);
        d.SavePseq(name);
    }
    // The example document: POS1 (position; rows X and diameter shown), DIST1 (distance in X).
    void addExampleDocument()
    {
        addDimension("POS1", 1,
                     {{1, 10, 10.012, 0.05, -0.05}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                      {1, 8, 8.004, 0.02, 0}, {0, 0, 0, 0, 0}});
        addDimension("DIST1", 6, {{1, 25, -24.96, 0.1, -0.1}});
    }
    std::vector<exports::Characteristic> walkAll()
    {
        std::vector<exports::Characteristic> out;
        exports::WalkDimensionResults(main.draw, [&](const exports::Characteristic& c) { out.push_back(c); });
        return out;
    }

    MainWindowStub main;
    platform::MsgBoxRecorder boxes;
};

TEST_F(ResultExportTest, ExampleDocumentGivesTheSameBytesInEveryLocale)
{
    for (const char* locale : {"C", "de_DE"}) {
        SCOPED_TRACE(locale);
        useLocale(QString::fromLatin1(locale));
        main.draw.DeletePseq(1);
        main.draw.DeletePseq(1);
        addExampleDocument();
        core::PartData.PartName = "SHAFT-42";
        main.texts = {{"WKP02", "Drawing"}, {"WKP03", "Order"}, {"WKP04", "Part"}, {"WKP05", "Operator"}};
        core::PartData.Drawing = "D-7";

        const QString pcl = workDir() + "/r.pcl";
        ASSERT_TRUE(exports::SavePCL(pcl));
        EXPECT_EQ(ExportFileLines(readFile(pcl)), (QList<QByteArray>{
                                               "Define:Meas(K01,\"POS1-X\",10.000,0.050,-0.050)",
                                               "Define:Feature_Type(K01,\"X\",0x000000,2)",
                                               "Compute:Meas(K01,10.012)",
                                               "Define:Meas(K02,\"POS1-D\",8.000,0.020,0.000)",
                                               "Define:Feature_Type(K02,\"D\",0xff0000,0)",
                                               "Compute:Meas(K02,8.004)",
                                               "Define:Meas(K03,\"DIST1-DIST\",25.000,0.100,-0.100)",
                                               "Compute:Meas(K03,24.960)",
                                           }));

        const QString xstats = workDir() + "/" + locale + "XSTATS11.TMP";
        ASSERT_TRUE(exports::SaveXSTAT11(xstats));
        const QList<QByteArray> x = ExportFileLines(readFile(xstats));
        ASSERT_EQ(x.size(), 8);
        const QByteArray sep = QByteArray(locale) == "C" ? "/" : ".";
        EXPECT_EQ(x[0], "FILE: SHAFT-42 1 12" + sep + "31" + sep + "09 14:05:09");
        EXPECT_EQ(x[1], "TRACE: Drawing : D-7");
        EXPECT_EQ(x[4], "TRACE: Operator : ");
        EXPECT_EQ(x[5], QByteArray("DIM2: POS1\x03POS1\x03X     10.000000     0.050000    -0.050000    10.012000"));
        EXPECT_EQ(x[6], QByteArray("DIM2: POS1\x03POS1\x03" "DM      8.000000     0.020000     0.000000     8.004000"));
        EXPECT_EQ(x[7], QByteArray("DIM2: DIST1\x03" "DIST1\x03" "DX     25.000000     0.100000    -0.100000    24.960000"));

        const QString flr = workDir() + "/" + locale + "r.flr";
        ASSERT_TRUE(exports::SaveFLR(flr));
        const QList<QByteArray> f = ExportFileLines(readFile(flr));
        ASSERT_EQ(f.size(), 14);
        EXPECT_EQ(f[10], "  , POS1, 0, X, 10.0000, 0.0500, -0.0500, 10.0120, 0, 0");
        EXPECT_EQ(f[12], "  , DIST1, 0, DX, 25.0000, 0.1000, -0.1000, 24.9600, 0, 0");

        QString dfd = workDir() + "/" + locale + "parts.dfd";
        ASSERT_TRUE(exports::SaveQDAS(dfd));
        EXPECT_EQ(dfd, workDir() + "/" + locale + "parts.dfx");
        const QList<QByteArray> q = ExportFileLines(readFile(workDir() + "/" + locale + "parts.dfd"));
        ASSERT_EQ(q.size(), 14 + 3 * 7);
        EXPECT_EQ(q[0], "K0100 3");
        EXPECT_EQ(q[3], "K1002 31-12-2009");
        EXPECT_EQ(q[5], "K1041 10");
        EXPECT_EQ(q.mid(14, 7), (QList<QByteArray>{"K2001/1 POS1-X", "K2002/1 X", "K2101/1 10.000", "K2111/1 10.050",
                                                   "K2110/1 9.950", "K2213/1 10.000", "K2213/1 1"}));
        EXPECT_EQ(q[28], "K2001/3 DIST1-DX");
        EXPECT_EQ(readFile(dfd), QByteArray("10.0120\x14" "0\x14" "31.12.2009/14:05:09\x14" "0\x14#1\x0F"
                                            "8.0040\x14" "0\x0F" "24.9600\x14" "0\x0F\r\n"));
    }
}

TEST_F(ResultExportTest, EveryExportWritesTheSignedReadingThePagesShow)
{
    // One dimension of each case (SignedReadings.h) with the band [0, +0.02]: the walk hands on
    // the reading the pages show, signed where the quantity can be negative, and each file
    // writes that reading in its own format.
    const int decimals = 3;
    for (const signedreadings::Case& c : signedreadings::Cases()) {
        SCOPED_TRACE(c.what);
        while (main.draw.CountPSeq() > 0)
            main.draw.DeletePseq(1);
        plotwerk::Draw2D& d = main.draw;
        d.InitPSeq();
        for (int r = 1; r <= c.rows; ++r) {
            if (r == c.row)
                d.LoadLine(1, c.nominal, 0, 0, 0, c.stored, 0, 0.02, 0);
            else
                d.LoadLine(0, 0, 0, 0, 0, 0, 0, 0, 0);
        }
        d.SetStringProp("EleType", "DIM");
        d.SetDoubleProp("A", c.kind);
        d.SetDoubleProp("D", c.radiusFactors ? -1 : 0);
        d.SetBoolProp("Visible", true);
        d.SavePseq("DIM1");
        const auto walked = walkAll();
        ASSERT_EQ(walked.size(), 1u);
        EXPECT_NEAR(walked[0].actual, c.reading, 1e-9);
        const QString flr = QString::fromUtf8(exports::FlrBlock(walked, decimals));
        EXPECT_TRUE(flr.contains(QStringLiteral(", %1, 0, 0\r\n").arg(exports::ResultNumber(c.reading, decimals + 1))))
            << flr.toStdString();
        const QString pcl = QString::fromUtf8(exports::PclScript(walked, decimals));
        if (c.kind != 18) {   // six sigma has no PCL name
            EXPECT_TRUE(pcl.contains(QStringLiteral("Compute:Meas(K01,%1)").arg(exports::ResultNumber(c.reading, decimals))))
                << pcl.toStdString();
        }
        const QString xstats = QString::fromUtf8(exports::XstatsBlock(walked));
        EXPECT_TRUE(xstats.contains(QStringLiteral(" %1\r\n").arg(QString::number(c.reading, 'f', 6)))) << xstats.toStdString();
        ASSERT_TRUE(exports::TransferKeeps(walked[0]));
        const QString dfx = QString::fromUtf8(exports::TransferValueLine(walked, decimals));
        EXPECT_TRUE(dfx.startsWith(exports::ResultNumber(c.reading, decimals + 1) + QChar(0x14))) << dfx.toStdString();
    }
}

TEST_F(ResultExportTest, WalkChoosesShownRowsOfVisibleDimensionsWithTheirSign)
{
    addDimension("F0", 6, {{0, 1, 1, 0, 0}, {2, 1, 1, 0, 0}, {0.5, 1, 1, 0, 0}, {1, 5, -2, 0, 0}});
    addDimension("HIDDEN", 6, {{1, 1, 1, 0, 0}}, false);
    addDimension("LOWER", 6, {{1, 1, 1, 0, 0}}, true, "dim");
    addDimension("K9", 9, {{1, 1, 1, 0, 0}});
    addDimension("K65", 6.5, {{1, 1, 1, 0, 0}});
    addDimension("POS", 1, {{1, 0, 1, 0, 0}, {1, 0, 2, 0, 0}, {1, 0, 3, 0, 0}, {1, 0, 4, 0, 0}, {1, 0, 5, 0, 0},
                            {1, 0, 6, 0, 0}, {1, 0, 7, 0, 0}, {1, 0, 8, 0, 0}});
    addDimension("BF", 19, {{1, 0, -1, 0, 0}, {1, 0, -2, 0, 0}, {1, 0, -3, 0, 0}, {1, 0, -4, 0, 0}});
    addDimension("K13", 13, {{1, 0, -0.012, 0, 0}});
    addDimension("K4", 4, {{1, 0, -30.5, 0, 0}});
    addDimension("FORM", 20, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, -0.004, 0, 0}});
    addDimension("NEG", 7, {{1, -5, 5, 0.01, -0.01}, {1, -5, -5, 0.01, -0.01}});
    main.draw.LoadPseqName("K9");

    struct Expected {
        const char* name;
        int row;
        double actual;
        const char* xstats;
        const char* flr;
        const char* transfer;
    };
    const std::vector<Expected> want{
        {"F0", 4, 2, "DX", "DX", "DX"},
        {"POS", 1, 1, "X", "X", "X"},     {"POS", 2, 2, "Y", "Y", "Y"},     {"POS", 3, 3, "Z", "Z", "Z"},
        {"POS", 4, 4, "PR", "PR", "PR"},  {"POS", 5, 5, "PA", "PA", "PA"},  {"POS", 6, 6, "DM", "DM", "DM"},
        {"POS", 7, 7, "RA", "RA", "RA"},
        {"BF", 1, -1, "BX", "BF-X", "BF-X"}, {"BF", 2, -2, "BY", "BF-Y", "BF-Y"}, {"BF", 3, -3, "BR", "BF-Rot", "BF-Rot"},
        {"K13", 1, -0.012, "DX", "DevMax", "FORM-MIN"},   // a form's Min keeps its sign
        {"K4", 1, -30.5, "AY", "PA_PXPY", "PA_PXPY"},
        {"FORM", 3, -0.004, "Min", "Min", "Min"},
        // without its sign against a negative nominal: the nominal's sign, whichever was stored
        {"NEG", 1, -5, "DY", "DY", "DY"},      {"NEG", 2, -5, "DY", "DY", "DY"},
    };
    const auto got = walkAll();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].row, want[i].row);
        EXPECT_EQ(got[i].actual, want[i].actual);
        EXPECT_EQ(exports::ResultLabel(got[i].kind, got[i].row, exports::LabelColumn::Xstats), want[i].xstats);
        EXPECT_EQ(exports::ResultLabel(got[i].kind, got[i].row, exports::LabelColumn::Flr), want[i].flr);
        EXPECT_EQ(exports::ResultLabel(got[i].kind, got[i].row, exports::LabelColumn::Transfer), want[i].transfer);
    }
    // kinds 2 and 3 swap their labels between the transfer files and the other two
    EXPECT_EQ(exports::ResultLabel(2, 5, exports::LabelColumn::Flr), "DM");
    EXPECT_EQ(exports::ResultLabel(2, 5, exports::LabelColumn::Transfer), "RA");
    EXPECT_EQ(exports::ResultLabel(3, 1, exports::LabelColumn::Xstats), "RA");

    // every export leaves the element that was current current, and redraws without zooming
    ASSERT_TRUE(exports::SaveFLR(workDir() + "/walk.flr"));
    EXPECT_EQ(main.draw.GetPSeqName(), "K9");
    EXPECT_EQ(main.drawCalls, QList<bool>{false});
}

TEST_F(ResultExportTest, NumbersCountersAndDecimals)
{
    // 100 toleranced characteristics: K09 and K100 as the script's identifiers
    for (int i = 1; i <= 100; ++i)
        addDimension(QStringLiteral("D%1").arg(i), 7, {{1, 25, 25, 0.1, -0.1}});
    core::AppSettings.Decimals = 0;
    const QString pcl = workDir() + "/many.pcl";
    ASSERT_TRUE(exports::SavePCL(pcl));
    const QList<QByteArray> lines = ExportFileLines(readFile(pcl));
    ASSERT_EQ(lines.size(), 200);
    EXPECT_EQ(lines[16], "Define:Meas(K09,\"D9-DIST\",25.,0.,0.)");
    EXPECT_EQ(lines[199], "Compute:Meas(K100,25.)");

    // values that round to zero carry no minus sign; halves go away from zero
    EXPECT_EQ(exports::ResultNumber(-0.0004, 3), "0.000");
    EXPECT_EQ(exports::ResultNumber(2.0005, 3), "2.001");
    EXPECT_EQ(exports::ResultNumber(-2.5, 0), "-3.");
    // a long value shifts the XSTATS11 columns instead of being cut, and keeps a blank before it
    core::AppSettings.Decimals = 3;
    const QByteArray block = exports::XstatsBlock({{"LONGNAME-ABCDEFGHIJ", 6, 1, -1234567.25, 0, 0, 123456.5}});
    EXPECT_TRUE(block.contains("DIM2: LONGNAME-ABCDEF\x03LONGNAME-ABCDEF\x03" "DX -1234567.250000     0.000000"
                               "     0.000000 123456.500000\r\n"))
        << block.toStdString();
}

TEST_F(ResultExportTest, AppendedBlocksEmptyDocumentsAndMissingTolerances)
{
    addDimension("UNTOL", 2, {{1, 4, -4.01, 0, 0}});
    const QString xstats = workDir() + "/X.TMP", flr = workDir() + "/x.flr", pcl = workDir() + "/x.pcl";
    writeFile("x.pcl", "old content\r\n");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(exports::SaveXSTAT11(xstats));
        ASSERT_TRUE(exports::SaveFLR(flr));
    }
    EXPECT_EQ(readFile(xstats).count("FILE: emptyname 1 "), 2);
    EXPECT_EQ(ExportFileLines(readFile(xstats)).size(), 12);
    EXPECT_EQ(ExportFileLines(readFile(flr)).size(), 2 * 12);
    EXPECT_TRUE(readFile(flr).endsWith("$END$\r\n"));
    // the untoleranced row is not in the script: an existing script is emptied
    ASSERT_TRUE(exports::SavePCL(pcl));
    EXPECT_EQ(readFile(pcl), QByteArray());
    // no row has a tolerance: a message and no transfer files
    QString dfd = workDir() + "/parts";
    EXPECT_TRUE(exports::SaveQDAS(dfd));
    EXPECT_EQ(boxes.lastPrompt(), "No dimensions with tolerances found!");
    EXPECT_FALSE(QFileInfo::exists(workDir() + "/parts"));
    EXPECT_FALSE(QFileInfo::exists(workDir() + "/parts.dfx"));
    // no visible rows at all: FLR has its ten header lines and the closing line
    main.draw.DeletePseq(1);
    const QString empty = workDir() + "/empty.flr";
    ASSERT_TRUE(exports::SaveFLR(empty));
    EXPECT_EQ(ExportFileLines(readFile(empty)).size(), 11);
    // a form's rows 6 and 7 go to the transfer files without tolerances
    addDimension("FORM", 20, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
                              {1, 0, 0.01, 0, 0}, {1, 0, -0.01, 0, 0}});
    for (const char* chosen : {"parts", "parts.txt"}) {
        QString path = workDir() + "/" + chosen;
        ASSERT_TRUE(exports::SaveQDAS(path));
        EXPECT_EQ(path, workDir() + "/parts.dfx");
        EXPECT_EQ(ExportFileLines(readFile(workDir() + "/" + chosen)).size(), 14 + 2 * 7);
    }
    EXPECT_EQ(ExportFileLines(readFile(workDir() + "/parts.dfx")).size(), 2);
    EXPECT_EQ(exports::TransferValuePath("C:\\x.y\\parts"), "C:\\x.y\\parts.dfx");
    EXPECT_EQ(exports::TransferValuePath("/a/.hidden"), "/a/.hidden.dfx");
}

TEST_F(ResultExportTest, FailuresAreReportedAndLeaveOlderFilesWhole)
{
    addExampleDocument();
    main.draw.LoadPseqName("DIST1");
    // a folder that cannot exist: the reason is said, nothing else changes
    writeFile("plain", "x");
    EXPECT_FALSE(exports::SavePCL(workDir() + "/plain/r.pcl"));
    EXPECT_TRUE(boxes.lastPrompt().contains("plain/r.pcl")) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(main.draw.GetPSeqName(), "DIST1");
    EXPECT_FALSE(exports::SaveXSTAT11(workDir() + "/plain/X.TMP"));
    // the transfer pair: a value file that cannot be written leaves the descriptive file as it was
    const QString dfd = writeFile("pair.dfd", "older description\r\n");
    QDir(workDir()).mkdir("pair.dfx");
    QString chosen = dfd;
    EXPECT_FALSE(exports::SaveQDAS(chosen));
    EXPECT_EQ(readFile(dfd), "older description\r\n");
    QString fresh = workDir() + "/fresh.dfd";
    QDir(workDir()).mkdir("fresh.dfx");
    EXPECT_FALSE(exports::SaveQDAS(fresh));
    EXPECT_FALSE(QFileInfo::exists(workDir() + "/fresh.dfd"));
    // a name the script's reader would take apart: nothing written, the old file kept
    const QString pcl = writeFile("keep.pcl", "before\r\n");
    const QString flr = writeFile("keep.flr", "C1=before\r\n$END$\r\n");
    addDimension("BAD\"NAME", 6, {{1, 1, 1, 0.1, -0.1}});
    EXPECT_FALSE(exports::SavePCL(pcl));
    EXPECT_TRUE(boxes.lastPrompt().contains("BAD\"NAME"));
    EXPECT_EQ(readFile(pcl), "before\r\n");
    EXPECT_TRUE(exports::SaveFLR(flr)); // the FLR line takes the name as it is
    addDimension("LINE\nBREAK", 6, {{1, 1, 1, 0.1, -0.1}});
    main.draw.LoadPseqName("DIST1");
    const QByteArray flrBefore = readFile(flr);
    EXPECT_FALSE(exports::SaveFLR(flr));
    EXPECT_EQ(readFile(flr), flrBefore);
    EXPECT_EQ(main.draw.GetPSeqName(), "DIST1");
}

TEST_F(ResultExportTest, MenuRecordsBeforeWritingAndReplayWritesTheSame)
{
    addExampleDocument();
    core::MacroRecordingFlag = true;
    document::FileDialogRecorder dialogs;
    dialogs.queueCancel();
    exports::mnuFileExportFLR_Click(nullptr);
    EXPECT_TRUE(main.recordedLines().isEmpty());

    const QString flr = workDir() + "/menu.flr", dfd = workDir() + "/menu.dfd";
    dialogs.queuePath(flr);
    exports::mnuFileExportFLR_Click(nullptr);
    dialogs.queuePath(dfd);
    exports::mnuFileExportQDAS_Click(nullptr);
    dialogs.queuePath(workDir() + "/XSTATS11.TMP");
    exports::mnuFileExportXSTAT11_Click(nullptr);
    EXPECT_EQ(dialogs.asked().back().fileName, "XSTATS11.TMP");
    EXPECT_EQ(main.recordedLines(), (QStringList{"SaveFLR|Start|" + flr, "SaveFLR|End", "SaveQDAS|Start|" + dfd, "SaveQDAS|End",
                                                 "SaveXSTATS11|Start|" + workDir() + "/XSTATS11.TMP", "SaveXSTATS11|End"}));

    // the replay appends the same block and value line again
    core::MacroRecordingFlag = false;
    const QByteArray flrOnce = readFile(flr), dfdOnce = readFile(dfd);
    for (int i = 1; i <= 4; i += 2) {
        const std::vector<clsCommand> block{main.macro->Command(i), main.macro->Command(i + 1)};
        EXPECT_EQ(exports::ReplayResultExportBlock(block), engine::ReplayOutcome::Done);
    }
    EXPECT_EQ(readFile(flr), flrOnce + flrOnce);
    EXPECT_EQ(readFile(dfd), dfdOnce);
    EXPECT_EQ(ExportFileLines(readFile(workDir() + "/menu.dfx")).size(), 2);
    const std::vector<clsCommand> other{main.macro->Command(1)};
    clsCommand foreign = other.front();
    foreign.CommandName = "ImportTVX";
    EXPECT_EQ(exports::ReplayResultExportBlock({foreign}), engine::ReplayOutcome::NotEngineBlock);
}

// Names and part data with separators, quotes and characters outside Latin-1, and values of 1e5
// and -1e4 in every result file: each file is read back by an independent reader of its
// format (Python: the csv module for FLR, splitting at blanks for XSTATS11, the quoted fields of
// PCL, the K-field lines and value records of Q-DAS) and gives the names and numbers written, or
// the export refuses the name naming the element and writes nothing. An FLR name with a comma
// moved every value a column on; "Dist Δ" was written as "Dist ?"; a value filling its XSTATS11
// column touched the one before it.
TEST_F(ResultExportTest, EveryFormatReadsBackItsNamesAndValuesOrRefusesThem)
{
    enum Format { Flr, Pcl, Xstats, Qdas };
    const char* formatNames[] = {"flr", "pcl", "xstats", "qdas"};
    const struct {
        const char* name;
        const char* partName;
        bool refused[4];   // FLR, PCL, XSTATS11, Q-DAS
        const char* says;  // in the refusal
    } cases[] = {
        {"P1", "SHAFT-42", {false, false, false, false}, ""},
        {"P,1", "SHAFT-42", {true, false, false, false}, "\",\" separates its fields"},
        {"Say \"hi\"", "SHAFT-42", {false, true, false, false}, "\"\"\" separates its fields"},
        {"Dist \u0394", "SHAFT-42", {true, true, true, true}, "\"\u0394\" lies outside its code page (Latin-1)"},
        {"J\u00fcrgen 1", "M\u00fcller, A.", {false, false, false, false}, ""},
        {"P2", "J\u00fcrgen \u03a9mega", {true, false, true, false}, "the part name"},
    };
    core::AppSettings.Decimals = 3;
    QStringList files;   // format and path of every file written, for the reader
    struct Written {
        QString name;
        Format format;
    };
    std::vector<Written> written;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        while (main.draw.CountPSeq() > 0)
            main.draw.DeletePseq(1);
        addDimension(name, 1, {{1, 1e5, -1e4, 0.1, -0.1}, {1, -1e4, 1e5, 0.1, -0.1}});
        core::PartData.PartName = QString::fromUtf8(c.partName);
        for (int f = Flr; f <= Qdas; ++f) {
            const QString path = workDir() + QStringLiteral("/case%1.%2").arg(i).arg(QLatin1String(formatNames[f]));
            boxes.clear();
            QString target = path;
            const bool ok = f == Flr ? exports::SaveFLR(path) : f == Pcl ? exports::SavePCL(path)
                          : f == Xstats ? exports::SaveXSTAT11(path) : exports::SaveQDAS(target);
            EXPECT_EQ(ok, !c.refused[f]) << formatNames[f] << ": " << boxes.lastPrompt().toStdString();
            if (c.refused[f]) {
                EXPECT_TRUE(boxes.lastPrompt().contains(QString::fromUtf8(c.says))) << formatNames[f] << ": " << boxes.lastPrompt().toStdString();
                EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("Nothing was written"))) << boxes.lastPrompt().toStdString();
                EXPECT_FALSE(QFileInfo::exists(path)) << formatNames[f];
                continue;
            }
            files << QLatin1String(formatNames[f]) << path;
            written.push_back({name, Format(f)});
        }
    }

    static const char* reader = R"py(import sys, csv
args = sys.argv[1:]
for fmt, path in zip(args[0::2], args[1::2]):
  text = open(path, encoding="latin-1", newline="").read()
  assert text.endswith("\r\n")
  lines = text.split("\r\n")[:-1]
  rows = []
  if fmt == "flr":
    body = lines[lines.index("$END$") + 1:-1]
    for r in csv.reader(body, skipinitialspace=True):
      assert len(r) == 10, r
      rows.append((r[1], r[3], r[4], r[5], r[6], r[7]))
  elif fmt == "pcl":
    for r in csv.reader(lines):
      if r[0].startswith("Define:Meas("):
        rows.append([r[1], "", r[2], r[3], r[4].rstrip(")")])
      elif r[0].startswith("Compute:Meas("):
        rows[-1].append(r[1].rstrip(")"))
  elif fmt == "xstats":
    for l in lines:
      if l.startswith("DIM2: "):
        name, again, rest = l[6:].split("\x03")
        f = rest.split()
        assert name == again and len(f) == 5, f
        rows.append([name] + f)
  else:
    keys = {}
    for l in open(path[:-4] + ".qdas", encoding="latin-1", newline="").read().split("\r\n"):
      if l:
        k, v = l.split(" ", 1)
        keys.setdefault(k, []).append(v)
    values = open(path, encoding="latin-1", newline="").read().rstrip("\r\n").split("\x0f")[:-1]
    for n in range(1, int(keys["K0100"][0]) + 1):
      name, label = keys["K2001/%d" % n][0].rsplit("-", 1)
      nominal = float(keys["K2101/%d" % n][0])
      upper = float(keys["K2111/%d" % n][0]) - nominal
      lower = float(keys["K2110/%d" % n][0]) - nominal
      rows.append([name, label, nominal, upper, lower, values[n - 1].split("\x14")[0]])
  for r in rows:
    print(fmt + "|" + "|".join(str(r[0:2][i]) for i in range(2)) + "|" + "|".join("%.4f" % float(v) for v in r[2:]))
)py";
    // The value file of the transfer pair holds the actual values.
    for (qsizetype k = 0; k < files.size(); k += 2)
        if (files[k] == QLatin1String("qdas"))
            files[k + 1] = files[k + 1].left(files[k + 1].size() - 5) + QStringLiteral(".dfx");
    QProcess python;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONIOENCODING", "utf-8");
    python.setProcessEnvironment(env);
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromLatin1(reader)} + files);
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList read = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList expected;
    for (const Written& w : written) {
        const QString fmt = QLatin1String(formatNames[w.format]);
        const QString x = w.format == Pcl ? QString() : QStringLiteral("X");
        const QString y = w.format == Pcl ? QString() : QStringLiteral("Y");
        const QString nameX = w.format == Pcl ? w.name + QStringLiteral("-X") : w.name;
        const QString nameY = w.format == Pcl ? w.name + QStringLiteral("-Y") : w.name;
        expected << fmt + "|" + nameX + "|" + x + "|100000.0000|0.1000|-0.1000|-10000.0000"
                 << fmt + "|" + nameY + "|" + y + "|-10000.0000|0.1000|-0.1000|100000.0000";
    }
    EXPECT_EQ(read, expected);
}

// XSTATS11 holds 15 characters of an element's name and 20 of the part name: a name written cut
// is named in a note, and two names with the same head, which would reach the statistics as one,
// are refused before anything is written.
TEST_F(ResultExportTest, XstatsNamesItCutsAndRefusesTwoThatWouldMeet)
{
    addDimension("BORE_DIAMETER_LEFT", 6, {{1, 25, 25.01, 0.1, -0.1}});
    core::PartData.PartName = "PUMP HOUSING 40-2207-A";
    const QString path = workDir() + "/X.TMP";
    ASSERT_TRUE(exports::SaveXSTAT11(path));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains("\"BORE_DIAMETER_LEFT\" as \"BORE_DIAMETER_L\"")) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().contains("the part name \"PUMP HOUSING 40-2207-A\" as \"PUMP HOUSING 40-2207\""))
        << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(readFile(path).contains("DIM2: BORE_DIAMETER_L\x03"));

    addDimension("BORE_DIAMETER_LOWER", 6, {{1, 25, 25.01, 0.1, -0.1}});
    const QByteArray before = readFile(path);
    boxes.clear();
    EXPECT_FALSE(exports::SaveXSTAT11(path));
    EXPECT_TRUE(boxes.lastPrompt().contains("\"BORE_DIAMETER_LEFT\" and \"BORE_DIAMETER_LOWER\" would both be written as "
                                            "\"BORE_DIAMETER_L\"")) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(readFile(path), before);
}

} // namespace
