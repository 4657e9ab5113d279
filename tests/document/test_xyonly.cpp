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
    const QString file = writeFile("scans/blade.scan.csv", "X;Y\r\n1.5;2\r\n3;4.25\r\n7\r\n");
    ASSERT_TRUE(LoadXYOnly(file, 1));
    EXPECT_EQ(main.active, "blade");
    ASSERT_TRUE(store().LoadPseqName("blade"));
    ASSERT_EQ(store().CountLines(), 3);
    double v[9];
    store().GetLine(2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 4.25);
    store().GetLine(3, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(v[1], 7);   // a line without separator repeats its only field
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

TEST_F(DocumentTest, VariableFileReadsNumbersWithAPointWhateverTheLocale)
{
    useLocale("de_DE");
    for (int k = 0; k < 10; ++k)
        main.vars[static_cast<size_t>(k)] = -1;
    ASSERT_TRUE(LoadVars(writeFile("v.txt", "1.5,2,,4, ,6,7,8,9,10.25,11,x\r\nignored\r\n")));
    EXPECT_EQ(main.vars[1], 1.5);
    EXPECT_EQ(main.vars[2], 2);
    EXPECT_EQ(main.vars[3], -1);   // empty field
    EXPECT_EQ(main.vars[4], 4);
    EXPECT_EQ(main.vars[5], -1);   // blank field
    EXPECT_EQ(main.vars[9], 9);
    EXPECT_EQ(main.vars[0], 10.25); // fields after the tenth are not read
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
