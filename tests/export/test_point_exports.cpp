// The Travex point file and the two CSV layouts, checked against texts written out by hand from
// the file layouts, read back through the document's Travex import, and driven through their
// dialogs and the macro replay.
#include "ZolvaneTest.h"
#include "ExportFileLines.h"
#include "../core/MainWindowStub.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "document/CommonDialog.h"
#include "document/TravexReader.h"
#include "engine/DialogSupport.h"
#include "export/PointExportCommands.h"
#include "export/PointExports.h"
#include "export/ResultExportCommands.h"
#include "export/ResultFileSupport.h"
#include "export/frmExportCSV.h"
#include "export/frmExportTVX.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>

#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct PointRowForExport {
    double x, y, z, i, j, k, d, ut, lt;
};

class PointExportTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::AppSettings = core::AppSettingsRecord::Defaults();
        core::AppSettings.Decimals = 3;
        exports::SetExportClock([] { return QDateTime(QDate(2009, 12, 31), QTime(14, 5, 9)); });
    }
    void TearDown() override
    {
        exports::SetExportClock({});
        core::MacroRecordingFlag = false;
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    void addElement(const QString& name, const std::vector<PointRowForExport>& rows, bool visible = true,
                    const QString& type = QStringLiteral("CRV"))
    {
        plotwerk::Draw2D& d = main.draw;
        d.InitPSeq();
        for (const PointRowForExport& r : rows)
            d.LoadLine(r.x, r.y, r.z, r.i, r.j, r.k, r.d, r.ut, r.lt);
        d.SetStringProp("EleType", type);
        d.SetBoolProp("Visible", visible);
        d.SavePseq(name);
    }
    // A, hidden H, B (curves of one point each, x = 1, 2, 3) and the line L.
    void addScopeDocument()
    {
        addElement("A", {{1, 0, 0, 0, 1, 0, 0, 0, 0}});
        addElement("H", {{2, 0, 0, 0, 1, 0, 0, 0, 0}}, false);
        addElement("B", {{3, 0, 0, 0, 1, 0, 0, 0, 0}});
        addElement("L", {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}}, true, "LIN");
    }
    // The header lines of a Travex file, "APT A" for "$ELE (NAM=A,TYP=APT, ...".
    static QStringList travexBlocks(const QByteArray& text)
    {
        QStringList out;
        for (const QByteArray& l : ExportFileLines(text))
            if (l.startsWith("$ELE (NAM=")) {
                const QString s = QString::fromLatin1(l);
                const qsizetype comma = s.indexOf(',');
                out << s.mid(comma + 5, 3) + ' ' + s.mid(10, comma - 10);
            }
        return out;
    }

    MainWindowStub main;
    platform::MsgBoxRecorder boxes;
};

TEST_F(PointExportTest, TravexRowsAreTheLayoutsBytesInEveryLocale)
{
    addElement("C1", {{12.5, -3.25, 0, 0.707, 0.707, 0, 0.012, 0.1, -0.1}, {2.00049, -0.5, 123456.7, 0, 0, -1, -0.0004, 0, 0}});
    main.draw.LoadPseqName("C1");
    const QByteArray expected = "$ELE (NAM=C1,TYP=APT, FLD=(X,Y,Z,U,V,W,A))\r\n"
                                "12.500, -3.250, 0.000, 0.707, 0.707, 0.000, 0.012\r\n"
                                "2.000, -0.500, 123456.700, 0.000, 0.000, -1.000, 0.000\r\n"
                                "$END\r\n"
                                "$ELE (NAM=C1,TYP=NPT, FLD=(X,Y,Z,U,V,W,T))\r\n"
                                "12.500, -3.250, 0.000, 0.707, 0.707, 0.000, PRB\r\n"
                                "2.000, -0.500, 123456.700, 0.000, 0.000, -1.000, PRB\r\n"
                                "$END\r\n";
    for (const char* locale : {"C", "de_DE"}) {
        SCOPED_TRACE(locale);
        useLocale(QString::fromLatin1(locale));
        const QString path = writeFile(QStringLiteral("t.dat"), "older content that must go\r\n");
        bool written = false;
        QString why;
        ASSERT_TRUE(exports::ExportTravex(main.draw, path, exports::ScopeCurrent, true, true, &written, &why))
            << why.toStdString();
        EXPECT_TRUE(written);
        EXPECT_EQ(readFile(path), expected);
    }
}

TEST_F(PointExportTest, TravexScopesPickTheirCurvesAndKeepTheCurrentElement)
{
    addScopeDocument();
    struct Case {
        const char* shows;
        const char* current;
        int scope;
        bool apt, npt;
        QStringList blocks; // empty: no file written
    } cases[] = {
        {"visible curves, both kinds, hidden one skipped", "L", 1, true, true, {"APT A", "NPT A", "APT B", "NPT B"}},
        {"all curves, APT only", "B", 2, true, false, {"APT A", "APT H", "APT B"}},
        {"current curve, NPT only starts the file", "H", 0, false, true, {"NPT H"}},
        {"current element not a curve", "L", 0, true, true, {}},
        {"no kind checked", "A", 2, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const QString path = writeFile(QStringLiteral("scope.dat"), "old\r\n");
        main.draw.LoadPseqName(c.current);
        bool written = true;
        QString why;
        ASSERT_TRUE(exports::ExportTravex(main.draw, path, c.scope, c.apt, c.npt, &written, &why)) << why.toStdString();
        EXPECT_EQ(written, !c.blocks.isEmpty());
        if (c.blocks.isEmpty())
            EXPECT_EQ(readFile(path), "old\r\n");
        else
            EXPECT_EQ(travexBlocks(readFile(path)), c.blocks);
        EXPECT_EQ(main.draw.GetPSeqName(), c.current);
    }
}

TEST_F(PointExportTest, AptFileReadsBackThroughTheTravexImport)
{
    // 40000 points on a circle of radius 50 with normals and deviations of more than three places.
    const int count = 40000;
    std::vector<PointRowForExport> rows;
    rows.reserve(count);
    for (int n = 0; n < count; ++n) {
        const double a = 2 * M_PI * n / count;
        rows.push_back({50 * std::cos(a), 50 * std::sin(a), 0.25, std::cos(a), std::sin(a), 0, 0.0001 * (n % 97) - 0.004, 0.1, -0.1});
    }
    addElement(QStringLiteral("Zähne"), rows);
    addElement("Blade_1", {{1, 2, 3, 0, 0, 1, 0.005, 0, 0}}, false);
    const QString path = workDir() + "/back.dat";
    bool written = false;
    QString why;
    ASSERT_TRUE(exports::ExportTravex(main.draw, path, exports::ScopeAll, true, false, &written, &why)) << why.toStdString();
    EXPECT_TRUE(readFile(path).startsWith("$ELE (NAM=Z\xe4hne,")); // Latin-1

    useLocale("de_DE");
    main.draw.DeletePseq(1);
    main.draw.DeletePseq(1);
    QString lastName;
    ASSERT_TRUE(document::LoadTVX(path, &why, &lastName)) << why.toStdString();
    EXPECT_EQ(lastName, "Blade_1");
    ASSERT_TRUE(main.draw.LoadPseqName(QStringLiteral("Zähne")));
    ASSERT_EQ(main.draw.CountLines(), count);
    auto thousandths = [](double v) { return std::round(v * 1000) / 1000; };
    double worst = 0;
    for (int n = 1; n <= count; n += 37) {
        const PointRowForExport& r = rows[size_t(n - 1)];
        double x, y, z, i, j, k, d, ut, lt;
        main.draw.GetLine(n, x, y, z, i, j, k, d, ut, lt);
        for (auto [got, want] : std::initializer_list<std::pair<double, double>>{
                 {x, r.x}, {y, r.y}, {z, r.z}, {i, r.i}, {j, r.j}, {k, r.k}, {d, r.d}})
            worst = std::max(worst, std::abs(got - thousandths(want)));
        EXPECT_EQ(ut, 0);
        EXPECT_EQ(lt, 0);
    }
    EXPECT_LT(worst, 1e-9);
    ASSERT_TRUE(main.draw.LoadPseqName("Blade_1"));
    double x, y, z, i, j, k, d, ut, lt;
    main.draw.GetLine(1, x, y, z, i, j, k, d, ut, lt);
    EXPECT_EQ((std::vector<double>{x, y, z, i, j, k, d}), (std::vector<double>{1, 2, 3, 0, 0, 1, 0.005}));
}

// A name a file cannot carry is refused before anything is written, naming the element: a line
// break, a character outside Latin-1 (written as "?"), and each format's separator: the Travex
// header ends the name at its first comma (the import read "A,B" back as "A"), the CSV lines
// split at ";".
TEST_F(PointExportTest, NamesTheFilesCannotCarryAreRefusedBeforeWriting)
{
    const struct {
        QString name;
        bool travex, csv;   // refused by the writer
    } cases[] = {
        {QStringLiteral("LINE\nBREAK"), true, true},
        {QStringLiteral("TAB\tNAME"), true, true},
        {QStringLiteral("曲線"), true, true},
        {QStringLiteral("A,B"), true, false},
        {QStringLiteral("A;B"), false, true},
        {QStringLiteral("Zähne \"1\""), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        addElement("GOOD", {{1, 1, 1, 0, 0, 1, 0, 0, 0}});
        addElement(c.name, {{1, 1, 1, 0, 0, 1, 0, 0, 0}});
        const QString path = writeFile(QStringLiteral("names.dat"), "old\r\n");
        bool written = false;
        QString why;
        EXPECT_EQ(exports::ExportTravex(main.draw, path, exports::ScopeAll, true, false, &written, &why), !c.travex);
        if (c.travex) {
            EXPECT_TRUE(why.contains("Nothing was written")) << why.toStdString();
            EXPECT_TRUE(why.contains("the name of the element")) << why.toStdString();
            EXPECT_EQ(readFile(path), "old\r\n");
        } else {
            QString last;
            ASSERT_TRUE(document::LoadTVX(path, &why, &last)) << why.toStdString();
            EXPECT_EQ(last, c.name) << "the import reads the name back whole";
        }
        const QString csv = writeFile(QStringLiteral("names.csv"), "old\r\n");
        EXPECT_EQ(exports::ExportCsvFixed(main.draw, csv, exports::ScopeAll, &written, &why), !c.csv);
        EXPECT_EQ(exports::ExportCsvChosen(main.draw, csv, exports::ScopeAll, exports::DefaultCsvColumns(), &written, &why),
                  !c.csv);
        if (c.csv) {
            EXPECT_EQ(readFile(csv), "old\r\n");
        }
        main.draw.DeletePseqName(c.name);
        main.draw.DeletePseqName("GOOD");
    }
    // A heading that holds the CSV separator is refused too.
    addElement("GOOD", {{1, 1, 1, 0, 0, 1, 0, 0, 0}});
    exports::CsvColumns columns = exports::DefaultCsvColumns();
    columns[1].heading = QStringLiteral("X;mm");
    bool written = false;
    QString why;
    EXPECT_FALSE(exports::ExportCsvChosen(main.draw, workDir() + "/h.csv", exports::ScopeAll, columns, &written, &why));
    EXPECT_TRUE(why.contains("the heading \"X;mm\"")) << why.toStdString();
}

TEST_F(PointExportTest, ChosenColumnsAsTheLayoutShowsThemInBothLocales)
{
    addElement("Curve1", {{12.5, 3.25, 1, 0, 0, 1, 0.01, 0.1, -0.1}, {-1, 0.00004, 2, 0, 0, 1, 0, 0, 0}});
    main.draw.LoadPseqName("Curve1");
    auto columnsWith = [](std::initializer_list<int> on) {
        exports::CsvColumns c = exports::DefaultCsvColumns();
        for (auto& col : c)
            col.on = false;
        for (int k : on)
            c[size_t(k)].on = true;
        return c;
    };
    struct Case {
        const char* shows;
        const char* locale;
        exports::CsvColumns columns;
        QList<QByteArray> lines;
    } cases[] = {
        {"X and Y", "C", columnsWith({1, 2}), {"Curve1;2", "X-coord.;Y-coord;", "12.5000;3.2500;", "-1.0000;0.0000;"}},
        {"X and Y, comma locale", "de_DE", columnsWith({1, 2}), {"Curve1;2", "X-coord.;Y-coord;", "12,5000;3,2500;", "-1,0000;0,0000;"}},
        {"number only", "C", columnsWith({0}), {"Curve1;2", "Number;", "1;", "2;"}},
        {"no column", "C", columnsWith({}), {"Curve1;2", "", "", ""}},
        {"number, deviation and tolerances", "C", columnsWith({0, 7, 8, 9}),
         {"Curve1;2", "Number;Deviation;Upp. Tol.;Low. Tol.;", "1;0.0100;0.1000;-0.1000;", "2;0.0000;0.0000;0.0000;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        useLocale(QString::fromLatin1(c.locale));
        const QString path = workDir() + "/chosen.csv";
        bool written = false;
        QString why;
        ASSERT_TRUE(exports::ExportCsvChosen(main.draw, path, exports::ScopeCurrent, c.columns, &written, &why));
        EXPECT_EQ(ExportFileLines(readFile(path)), c.lines);
    }
}

TEST_F(PointExportTest, FixedTableTakesTheLocaleSeparator)
{
    useLocale("de_DE");
    addElement("C1", {{12.5, -3.25, 0, 0, 1, 0, 0.012, 0.02, -0.02}});
    main.draw.LoadPseqName("C1");
    const QString path = workDir() + "/fixed.csv";
    bool written = false;
    QString why;
    ASSERT_TRUE(exports::ExportCsvFixed(main.draw, path, exports::ScopeCurrent, &written, &why));
    EXPECT_EQ(readFile(path), "Name:;C1;Points:;1\r\n"
                              "X Value;Y Value;Z Value;I Value;J Value;K Value;Deviation;UT;LT\r\n"
                              "12,500;-3,250;0,000;0,000;1,000;0,000;0,012;0,020;-0,020\r\n");
}

// An element that uses general tolerances has those in its tolerance columns, not its points'
// own (zero here), in both layouts.
TEST_F(PointExportTest, TolerancesInForceAreExported)
{
    addElement("G", {{1, 2, 0, 0, 1, 0, 0.01, 0, 0}});
    main.draw.LoadPseqName("G");
    main.draw.SetBoolProp("UseGenTols", true);
    main.draw.SetDoubleProp("UT", 0.05);
    main.draw.SetDoubleProp("LT", -0.03);
    main.draw.SavePseq("G");
    main.draw.LoadPseqName("G");
    exports::CsvColumns columns = exports::DefaultCsvColumns();
    for (size_t k = 0; k < columns.size(); ++k)
        columns[k].on = k >= 7;
    const QString path = workDir() + "/tols.csv";
    bool written = false;
    QString why;
    ASSERT_TRUE(exports::ExportCsvChosen(main.draw, path, exports::ScopeCurrent, columns, &written, &why));
    EXPECT_EQ(ExportFileLines(readFile(path)).back(), "0.0100;0.0500;-0.0300;");
    ASSERT_TRUE(exports::ExportCsvFixed(main.draw, path, exports::ScopeCurrent, &written, &why));
    EXPECT_TRUE(ExportFileLines(readFile(path)).back().endsWith(";0.010;0.050;-0.030")) << readFile(path).toStdString();
}

TEST_F(PointExportTest, CsvScopesInBothLayouts)
{
    addScopeDocument();
    struct Case {
        const char* shows;
        const char* current;
        int scope;
        bool hideAll;
        QStringList chosenNames;  // first lines of the chosen-column sections; "-" no file
        QStringList fixedNames;   // "Name:" lines of the fixed layout; "-" file untouched
    } cases[] = {
        {"current line: neither writes", "L", 0, false, {"-"}, {"-"}},
        {"visible curves", "L", 1, false, {"A;1", "B;1"}, {"Name:;A;Points:;1", "Name:;B;Points:;1"}},
        {"no visible curve: empty file, untouched file", "A", 1, true, {}, {"-"}},
        {"all curves, hidden ones too", "H", 2, true, {"A;1", "H;1", "B;1"},
         {"Name:;A;Points:;1", "Name:;H;Points:;1", "Name:;B;Points:;1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        for (const char* name : {"A", "B"}) {
            main.draw.LoadPseqName(name);
            main.draw.SetBoolProp("Visible", !c.hideAll);
        }
        main.draw.LoadPseqName(c.current);
        for (bool chosen : {true, false}) {
            const QString path = writeFile(QStringLiteral("scope.csv"), "old\r\n");
            bool written = false;
            QString why;
            const bool ok = chosen ? exports::ExportCsvChosen(main.draw, path, c.scope, exports::DefaultCsvColumns(), &written, &why)
                                   : exports::ExportCsvFixed(main.draw, path, c.scope, &written, &why);
            ASSERT_TRUE(ok) << why.toStdString();
            const QStringList& want = chosen ? c.chosenNames : c.fixedNames;
            if (want == QStringList{"-"}) {
                EXPECT_FALSE(written);
                EXPECT_EQ(readFile(path), "old\r\n");
                continue;
            }
            QStringList got;
            for (const QByteArray& l : ExportFileLines(readFile(path)))
                if (chosen ? (!l.isEmpty() && std::isalpha(l[0]) && l.count(';') == 1) : l.startsWith("Name:"))
                    got << QString::fromLatin1(l);
            EXPECT_EQ(got, want);
            EXPECT_EQ(main.draw.GetPSeqName(), c.current);
        }
    }
}

TEST_F(PointExportTest, ChosenPathDropsTheExtensionAndAddsTheDate)
{
    const QDateTime at(QDate(2009, 3, 7), QTime(8, 5, 9));
    EXPECT_EQ(exports::CsvChosenPath(R"(C:\data\part.rev.txt)", false, at), "C:/data/part.csv");
    EXPECT_EQ(exports::CsvChosenPath(R"(C:\data\part.rev.txt)", true, at), "C:/data/part_20090307-080509.csv");
    EXPECT_EQ(exports::CsvChosenPath("/tmp/a.b/curve", true, QDateTime(QDate(2026, 12, 14), QTime(23, 59, 0))),
              "/tmp/a.b/curve_20261214-235900.csv");
}

TEST_F(PointExportTest, CsvDialogRecordsAndReplayWritesTheSameFile)
{
    addScopeDocument();
    main.draw.LoadPseqName("A");
    core::MacroRecordingFlag = true;
    document::FileDialogRecorder dialogs;
    const QString chosen = workDir() + "/out.txt";
    const QString dated = workDir() + "/out_20091231-140509.csv";
    {
        frmExportCSV dialog;
        EXPECT_EQ(dialog.Combo1->currentIndex(), 0);
        dialogs.queueCancel();
        EXPECT_FALSE(dialog.OKButton_Click());
        dialog.Combo1->setCurrentIndex(2);
        dialog.Check1[3]->setChecked(false);
        dialog.Text1[1]->setText("Xs");
        dialog.Check2->setChecked(true);
        // the dated name differs from the confirmed one and exists: asked, kept on "No"
        writeFile("out_20091231-140509.csv", "keep me");
        dialogs.queuePath(chosen);
        boxes.queueButton(platform::vbNo);
        EXPECT_FALSE(dialog.OKButton_Click());
        EXPECT_EQ(readFile(dated), "keep me");
        dialogs.queuePath(chosen);
        boxes.queueButton(platform::vbYes);
        EXPECT_TRUE(dialog.OKButton_Click());
    }
    EXPECT_EQ(boxes.shown().size(), 2);
    const QByteArray once = readFile(dated);
    EXPECT_TRUE(once.startsWith("A;1\r\nNumber;Xs;Y-coord;Vector I;")) << once.toStdString();
    EXPECT_EQ(main.draw.GetPSeqName(), "A");
    {
        frmExportCSV again; // the scope is remembered
        EXPECT_EQ(again.Combo1->currentIndex(), 2);
    }
    const QStringList lines = main.recordedLines();
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.front(), "ExportCSV1|Start|" + chosen + "|2|A|1");
    EXPECT_EQ(lines[2], "  ExportCSV1|ColX|1|Xs");
    EXPECT_EQ(lines[3], "  ExportCSV1|ColY|1|Y-coord");
    EXPECT_EQ(lines[4], "  ExportCSV1|ColZ|0|Z-coord.");
    EXPECT_EQ(lines.back(), "ExportCSV1|End");

    core::MacroRecordingFlag = false;
    QFile::remove(dated);
    main.draw.LoadPseqName("L");
    std::vector<clsCommand> block;
    for (int i = 1; i <= main.macro->CountCommands(); ++i)
        block.push_back(main.macro->Command(i));
    EXPECT_EQ(exports::ReplayResultExportBlock(block), engine::ReplayOutcome::Done);
    EXPECT_EQ(readFile(dated), once);
    EXPECT_EQ(main.draw.GetPSeqName(), "A");

    // a column without its line is not written
    block.erase(block.begin() + 1, block.begin() + 3);
    ASSERT_EQ(exports::ReplayResultExportBlock(block), engine::ReplayOutcome::Done);
    EXPECT_TRUE(readFile(dated).startsWith("A;1\r\nY-coord;Vector I;"));
}

TEST_F(PointExportTest, FixedReplayAndItsFailures)
{
    addScopeDocument();
    const QString path = workDir() + "/fixed.csv";
    auto replay = [](const QString& command, const QString& file, const QString& scope, const QString& element) {
        clsCommand start, end;
        start.CommandName = command;
        start.Arg1 = "Start";
        start.Arg2 = file;
        start.Arg3 = scope;
        start.Arg4 = element;
        end.CommandName = command;
        end.Arg1 = "End";
        return exports::ReplayResultExportBlock({start, end});
    };
    EXPECT_EQ(replay("ExportCSV", path, "0", "B"), engine::ReplayOutcome::Done);
    EXPECT_TRUE(readFile(path).startsWith("Name:;B;Points:;1\r\n"));
    EXPECT_TRUE(boxes.shown().isEmpty());

    // scope 0 on an element that is not there: said, nothing written
    QFile::remove(path);
    EXPECT_EQ(replay("ExportCSV", path, "0", "GONE"), engine::ReplayOutcome::Failed);
    EXPECT_EQ(replay("ExportCSV1", path, "0", "GONE"), engine::ReplayOutcome::Failed);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.lastPrompt().contains("GONE"));

    // a file that cannot be written
    boxes.clear();
    EXPECT_EQ(replay("ExportCSV", workDir() + "/no/such/folder/f.csv", "2", "A"), engine::ReplayOutcome::Failed);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().startsWith("Some error saving data!\n")) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(boxes.shown().front().style & 0x70, platform::vbCritical);
}

TEST_F(PointExportTest, TravexDialogWritesOrSaysWhyAndKeepsTheProbeSetting)
{
    addScopeDocument();
    main.draw.LoadPseqName("B");
    engine::SaveDefaultsSetting("UseProbeConfiguration", "1");
    frmExportTVX dialog;
    EXPECT_TRUE(dialog.chkUsePrbCfg->isChecked());
    EXPECT_TRUE(dialog.chkAPT->isChecked());
    EXPECT_FALSE(dialog.chkNPT->isChecked());
    EXPECT_FALSE(dialog.chkScanNPT->isEnabled());
    EXPECT_TRUE(dialog.Combo1->itemText(0).contains("B"));
    dialog.chkUsePrbCfg->click();
    EXPECT_EQ(engine::DefaultsSetting("UseProbeConfiguration"), "0");
    dialog.chkNPT->click();
    EXPECT_TRUE(dialog.Frame2->isHidden());

    document::FileDialogRecorder dialogs;
    dialogs.queuePath(workDir() + "/missing/x.dat");
    EXPECT_FALSE(dialog.OKButton_Click());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().startsWith("Some error saving data!"));

    dialogs.queuePath(workDir() + "/x.dat");
    ASSERT_TRUE(dialog.OKButton_Click());
    EXPECT_EQ(travexBlocks(readFile(workDir() + "/x.dat")), (QStringList{"APT B", "NPT B"}));
    EXPECT_TRUE(main.recordedLines().isEmpty());
}

} // namespace
