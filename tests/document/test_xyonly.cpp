// The XY-only import and the macro-variable file.
#include "DocumentTestHost.h"
#include "core/clsMacro.h"
#include "document/CommonDialog.h"
#include "document/XyOnlyReader.h"
#include "document/frmLoadXYOnly.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace document;

TEST_F(DocumentTest, XyFileSkipsItsHeaderAndIsNamedAfterTheFile)
{
    useLocale("de_DE");
    const QString file = writeFile("scans/blade.scan.csv", "X;Y\r\n1.5;2\r\n3;4.25\r\n");
    ASSERT_TRUE(LoadXYOnly(file, 1));
    EXPECT_EQ(main.active, "blade");
    ASSERT_TRUE(store().LoadPseqName("blade"));
    ASSERT_EQ(store().CountLines(), 2);
    double v[9];
    store().GetLine(2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 4.25);
    EXPECT_TRUE(store().GetBoolProp("Visible"));
    EXPECT_TRUE(store().GetBoolProp("ConnectPoints"));
    EXPECT_EQ(main.drawCalls.last(), true);
}

// A file the import cannot read is refused naming its line, the value and why; while a macro
// plays no box waits and the same text is the run's reason.
TEST_F(DocumentTest, AnXyFileItCannotReadNamesTheLineTheValueAndWhy)
{
    const struct {
        const char* what;
        const char* content;   // nullptr: no file
        const char* told;
    } cases[] = {
        {"a missing file", nullptr, "none.txt"},
        {"an empty file", "\r\n", "(the file holds no line)"},
        {"letters", "1;2\r\n3;abc\r\n", "(line 2: \"abc\" is not a number)"},
        {"nan", "1;2\r\nnan;4\r\n", "(line 2: \"nan\" is not a number)"},
        {"too large", "1;2\r\n3;1e400\r\n", "(line 2: \"1e400\" is out of range)"},
        {"beyond the coordinates", "1;-1.5e151\r\n", "(line 1: \"-1.5e151\" is out of range)"},
        {"control bytes", "1;\x02\x07x\r\n", "(line 1: \"\\x02\\x07x\" is not a number)"},
    };
    for (const bool macro : {false, true}) {
        for (const auto& c : cases) {
            const QString file = c.content ? writeFile("bad.txt", c.content) : workDir() + "/none.txt";
            platform::MsgBoxRecorder boxes;
            core::MacroRunningFlag = macro;
            core::MacroAbortFlag = false;
            engine::ClearLastFailure();
            EXPECT_FALSE(LoadXYOnly(file, 0)) << c.what;
            core::MacroRunningFlag = false;
            const QString said = macro ? engine::LastFailure() : boxes.lastPrompt();
            EXPECT_TRUE(said.contains(QLatin1String(c.told))) << c.what << ": " << said.toStdString();
            EXPECT_EQ(boxes.shown().isEmpty(), macro) << c.what;
            EXPECT_EQ(core::MacroAbortFlag, macro) << c.what;
        }
    }
    core::MacroAbortFlag = false;
}

// Lines as inspectors' files hold them: decimal commas in X and in Y under either separator,
// values more and fewer than X and Y, a byte-order mark before the first line, every line end,
// under the C locale and a "," locale. A line that is no pair of numbers is refused naming its
// line and why; the document is as it was. Only the point file this program writes may carry
// more: nine values, those past X and Y 0. Under a "," locale a ";" file may write its numbers
// as the user does ("1,5"), which reads as meant.
TEST_F(DocumentTest, XyLinesTheReaderRefusesOrTakes)
{
    addCurve("Keep", 1);
    const struct {
        const char* what;
        const char* line;
        const char* told;   // empty: read as (1.5, -2.25)
        bool readUnderCommaLocale = false;
    } cases[] = {
        {"a decimal comma in X", "1,5;-2.25", "line 2: \"1,5\" is not a number", true},
        {"in Y", "1.5;-2,25", "line 2: \"-2,25\" is not a number", true},
        {"in both, split at commas", "1,5,-2,25", "line 2 holds 4 values; \"XY\" takes 2"},
        {"in X, split at commas", "1,5,-2.25", "line 2 holds 3 values"},
        {"X alone", "1.5", "line 2 holds 1 values"},
        {"X, Y and Z", "1.5;-2.25;3", "line 2 holds 3 values"},
        {"a trailing separator", "1.5;-2.25;", "line 2 holds 3 values"},
        {"nine values, Z not 0", "1.5;-2.25;3;0;0;0;0;0;0", "line 2: value 3 is \"3\", not 0"},
        {"nine values as the program writes them", "1.5;-2.25;0;0;0;0;0;0;0", ""},
        {"blanks around", " 1.5 ; -2.25 ", ""},
        {"a pair", "1.5;-2.25", ""},
    };
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(locale);
        for (const auto& c : cases) {
            const bool readable = c.told[0] == '\0' || (c.readUnderCommaLocale && locale == std::string("de_DE"));
            for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n")}) {
                for (const bool mark : {false, true}) {
                    SCOPED_TRACE(std::string(locale) + " " + c.what + " " + eol.toHex().toStdString() +
                                 (mark ? " with a mark" : ""));
                    // The first line decides the separator: the lines with "," hold no ";".
                    const QByteArray line(c.line);
                    const QByteArray first = line.contains(';') ? "0;0" : "0,0";
                    const QByteArray text = (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + first + eol + line + eol;
                    platform::MsgBoxRecorder boxes;
                    const bool read = LoadXYOnly(writeFile("xy.txt", text), 0);
                    ASSERT_EQ(read, readable) << boxes.lastPrompt().toStdString();
                    if (!read) {
                        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.told))) << boxes.lastPrompt().toStdString();
                        EXPECT_EQ(names(), QStringList{"Keep"});
                        continue;
                    }
                    ASSERT_TRUE(store().LoadPseqName("xy"));
                    ASSERT_EQ(store().CountLines(), 2);
                    EXPECT_EQ(store().GetValueFromLine(1, "x"), 0);
                    EXPECT_EQ(store().GetValueFromLine(2, "x"), 1.5);
                    EXPECT_EQ(store().GetValueFromLine(2, "y"), -2.25);
                    store().DeletePseqName("xy");
                }
            }
        }
    }
}

// The point file the program writes, read back: XY-only takes X and Y of each point; a file of
// X, Y and Z is refused, as its Z would be lost.
TEST_F(DocumentTest, TheProgramsPointFileReadsBack)
{
    store().InitPSeq();
    for (int i = 0; i < 5; ++i)
        store().LoadLine(0.5 * i - 1, 1.25 * i * i, 0, 0, 0, 0, 0, 0, 0);
    store().SavePseq("Src");
    const QString file = workDir() + "/back.txt";
    ASSERT_TRUE(store().ExportFile(file, "Src", "XY"));
    ASSERT_TRUE(LoadXYOnly(file, 0));
    ASSERT_TRUE(store().LoadPseqName("back"));
    ASSERT_EQ(store().CountLines(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(store().GetValueFromLine(i + 1, "x"), 0.5 * i - 1);
        EXPECT_EQ(store().GetValueFromLine(i + 1, "y"), 1.25 * i * i);
    }
    store().InitPSeq();
    store().LoadLine(1, 2, 3, 0, 0, 0, 0, 0, 0);
    store().SavePseq("Src3");
    ASSERT_TRUE(store().ExportFile(file, "Src3", "XYZ"));
    platform::MsgBoxRecorder boxes;
    EXPECT_FALSE(LoadXYOnly(file, 0));
    EXPECT_TRUE(boxes.lastPrompt().contains("line 1: value 3 is \"3.0000000\", not 0")) << boxes.lastPrompt().toStdString();
}

TEST_F(DocumentTest, VariableFileReadsNumbersWithAPointWhateverTheLocale)
{
    useLocale("de_DE");
    for (int k = 0; k < 10; ++k)
        main.vars[static_cast<size_t>(k)] = -1;
    ASSERT_TRUE(LoadVars(writeFile("v.txt", "1.5,2,,4, ,6,7,8,9,10.25\r\nignored\r\n")));
    EXPECT_EQ(main.vars[1], 1.5);
    EXPECT_EQ(main.vars[2], 2);
    EXPECT_EQ(main.vars[3], -1);   // empty field
    EXPECT_EQ(main.vars[4], 4);
    EXPECT_EQ(main.vars[5], -1);   // blank field
    EXPECT_EQ(main.vars[9], 9);
    EXPECT_EQ(main.vars[0], 10.25);
    EXPECT_FALSE(LoadVars(workDir() + "/none.txt"));
}

// A file that cannot be read or a field that is no number once left the variables as they were
// (or 0) and the run went on: now the file is refused with its name, line and field, and no
// variable changes, not even those of the fields before.
TEST_F(DocumentTest, VariableFileWithAFieldThatIsNoNumberChangesNoVariable)
{
    for (int k = 0; k < 10; ++k)
        main.vars[static_cast<size_t>(k)] = -1;
    const struct {
        const char* what;
        const char* content; // nullptr: no file
        const char* told;
    } cases[] = {
        {"a missing file", nullptr, "cannot be read"},
        {"an empty file", "", "has no line 1"},
        {"letters", "1.5,2,x,4\r\n", "line 1, field 3: \"x\" is not a number"},
        {"nan", "nan,2\n", "line 1, field 1: \"nan\""},
        {"inf", "1,2,-inf\n", "field 3"},
        {"a number beyond the doubles", "1,1e400\n", "field 2: \"1e400\" is out of range"},
        {"a decimal comma", "1,5;2\n", "field 2: \"5;2\""},
        {"a number and more", "1,2 3\n", "field 2"},
        // At most ten values: an eleventh would be lost; "1,5, 2,5" is two numbers written
        // with decimal commas, not four values; "+-5" is no number.
        {"eleven values", "1,2,3,4,5,6,7,8,9,10,11\n", "line 1 holds 11 values; it holds at most ten"},
        {"decimal commas among blanks", "1,5, 2,5\n", "separates its values by \", \" and by \",\""},
        {"a doubled sign", "1,+-5\n", "field 2: \"+-5\" is not a number"},
        {"an empty line", "\r\n1,2\r\n", "line 1 holds no value"},
    };
    for (const auto& c : cases) {
        const QString file = c.content ? writeFile("bad.txt", c.content) : workDir() + "/absent.txt";
        QString why;
        EXPECT_FALSE(LoadVars(file, &why)) << c.what;
        EXPECT_TRUE(why.contains(file)) << c.what << ": " << why.toStdString();
        EXPECT_TRUE(why.contains(QLatin1String(c.told))) << c.what << ": " << why.toStdString();
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(main.vars[static_cast<size_t>(k)], -1) << c.what << " MacroVar" << k;
    }
}

TEST_F(DocumentTest, XyDialogAsksForANumberOfLinesAndRecordsTheImport)
{
    const QString file = writeFile("s.txt", "a\nb\n1,2\n3,4\n");
    core::MacroRecordingFlag = true;
    frmLoadXYOnly dlg;
    FileDialogRecorder dialogs;
    dialogs.queueCancel();
    dlg.Command1_Click();
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    dialogs.queuePath(file);
    dlg.Command1_Click();
    EXPECT_TRUE(dlg.OKButton->isEnabled());
    EXPECT_EQ(dlg.labFileName->text(), file);

    platform::MsgBoxRecorder boxes;
    dlg.Text2->setText("two");
    dlg.OKButton_Click();
    EXPECT_EQ(boxes.shown().size(), 1);   // "G35"; nothing read
    EXPECT_EQ(store().CountPSeq(), 0);

    dlg.Text2->setText("2.5");            // a half goes to the even neighbour
    dlg.OKButton_Click();
    ASSERT_TRUE(store().LoadPseqName("s"));
    EXPECT_EQ(store().CountLines(), 2);
    ASSERT_TRUE(main.macro);
    ASSERT_EQ(main.macro->CountCommands(), 2);
    const clsCommand& c = main.macro->Command(1);
    EXPECT_EQ(c.CommandName + "|" + c.Arg1 + "|" + c.Arg2 + "|" + c.Arg3 + "|" + c.Arg4,
              "LoadXYOnly|Start|" + file + "|2|0");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}
