// Macro recording: blocks, line texts of the ".crm" file, the tree, reading and removing blocks.
#include "ZolvaneTest.h"

#include "MainWindowStub.h"
#include "core/clsMacro.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

class MacroTest : public ZolvaneTest {
protected:
    MainWindowStub main;

    static void recordIntPoint(clsMacro& m, const QString& result)
    {
        m.AddCommand(QStringLiteral("IntPoint"), QStringLiteral("Start"));
        m.AddCommand(QStringLiteral("  IntPoint"), QStringLiteral("Created"), result, QStringLiteral("LIN_1"),
                     QStringLiteral("CIR_1"));
        m.AddCommand(QStringLiteral("IntPoint"), QStringLiteral("End"));
    }
    static QStringList bufferLines(const clsMacro& m)
    {
        QStringList l = m.CmdBufr.split(kCrLf);
        EXPECT_EQ(l.takeLast(), QString()) << "every line ends with CR LF";
        return l;
    }
};

TEST_F(MacroTest, RecordedBlockGivesItsLinesAndTreeNode)
{
    clsMacro m;
    recordIntPoint(m, QStringLiteral("INT_1"));
    EXPECT_EQ(m.CmdBufr, QStringLiteral("IntPoint,Start\r\n  IntPoint,Created,INT_1,LIN_1,CIR_1\r\nIntPoint,End\r\n"));
    EXPECT_EQ(m.CountCommands(), 3);
    EXPECT_EQ(m.CountCommands1(), 1);
    EXPECT_EQ(m.Command(2).CommandName, QStringLiteral("  IntPoint")) << "recorded names keep their blanks";
    EXPECT_EQ(m.Command(2).Arg3, QStringLiteral("LIN_1"));
    EXPECT_EQ(main.macroWindow.nodes, (QStringList{"Macro|Macro", "Macro>IntPoint"}));
    EXPECT_EQ(main.macroWindow.caption, QStringLiteral("Macro (1)"));

    recordIntPoint(m, QStringLiteral("INT_2"));
    EXPECT_EQ(main.macroWindow.nodes, (QStringList{"Macro|Macro", "Macro>IntPoint", "Macro>IntPoint"}));
    EXPECT_EQ(main.macroWindow.caption, QStringLiteral("Macro (2)"));
}

TEST_F(MacroTest, AMacroBuiltForAWorkerStaysOutOfTheMacroWindowsTree)
{
    clsMacro own;
    own.ShowsInMacroWindow = false;
    recordIntPoint(own, QStringLiteral("INT_1"));
    EXPECT_EQ(own.CountCommands1(), 1);
    EXPECT_TRUE(main.macroWindow.nodes.isEmpty());
    EXPECT_TRUE(main.macroWindow.caption.isEmpty());
}

TEST_F(MacroTest, InnerCommandsOfAnOpenBlockAreDropped)
{
    clsMacro m;
    m.AddCommand(QStringLiteral("AutoSeg"), QStringLiteral("Start"), QStringLiteral("CRV_1"));
    recordIntPoint(m, QStringLiteral("INT_9")); // recorded by the worker while it runs
    m.AddCommand(QStringLiteral("  AutoSeg"), QStringLiteral("Created"), QStringLiteral("LIN_3"));
    m.AddCommand(QStringLiteral("AutoSeg"), QStringLiteral("End"));
    EXPECT_EQ(bufferLines(m), (QStringList{"AutoSeg,Start,CRV_1", "  AutoSeg,Created,LIN_3", "AutoSeg,End"}));
    EXPECT_EQ(main.macroWindow.nodes, (QStringList{"Macro|Macro", "Macro>AutoSeg"}));

    // The next command opens its own block.
    recordIntPoint(m, QStringLiteral("INT_1"));
    EXPECT_EQ(m.CountCommands1(), 2);
}

TEST_F(MacroTest, LineTextsWriteArgumentsUpToTheLastNonEmptyOne)
{
    struct Case {
        QStringList args; // Arg1 .. Arg10, missing ones empty
        const char* text;
    } cases[] = {
        {{"Start"}, "Cmd,Start"},
        {{}, "Cmd,,,,,,,,,,"},
        {{"", "", "x"}, "Cmd,,,x"},
        {{"Created", "A", "", "", "", "", "", "", "", "J"}, "Cmd,Created,A,,,,,,,,J"},
        {{"Options", "2.5", "-3", "1,500"}, "Cmd,Options,2.5,-3,1,500"},
    };
    for (const Case& c : cases) {
        clsMacro m;
        QStringList a = c.args;
        while (a.size() < 10)
            a << QString();
        m.AddCommand(QStringLiteral("Cmd"), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
        EXPECT_EQ(m.CmdBufr, QLatin1String(c.text) + kCrLf);
    }
}

TEST_F(MacroTest, CommaLocaleWritesNumbersWithPointAndKeepsTheLine)
{
    useLocale(QStringLiteral("de_DE"));
    clsMacro m;
    m.AddCommand(QStringLiteral("Shift"), QStringLiteral("Start"));
    m.AddCommand(QStringLiteral("  Shift"), QStringLiteral("Options"), QStringLiteral("1,5"), QStringLiteral("-2,25"),
                 QStringLiteral("CRV_1"), QStringLiteral("A,B"));
    m.AddCommand(QStringLiteral("Shift"), QStringLiteral("End"));
    EXPECT_EQ(bufferLines(m).at(1), QStringLiteral("  Shift,Options,1.5,-2.25,CRV_1,A,B"));
    EXPECT_EQ(m.Command(2).Arg2, QStringLiteral("1,5")) << "the line object keeps the locale's separator";
    EXPECT_EQ(m.Command(2).Arg5, QStringLiteral("A,B"));
}

TEST_F(MacroTest, LoadedFileSavesToTheSameText)
{
    const QString src = testData(QStringLiteral("core/two_blocks.crm"));
    clsMacro m;
    ASSERT_TRUE(m.LoadFromFile(src));
    EXPECT_EQ(m.CountCommands(), 8) << "the empty last line counts";
    EXPECT_EQ(m.CountCommands1(), 2);
    EXPECT_EQ(m.Command(2).CommandName, QStringLiteral("IntPoint")) << "names read from a file are trimmed";
    EXPECT_EQ(m.Command(5).Arg2, QStringLiteral("1.5"));
    const clsCommand& source = m.Command(6);
    EXPECT_EQ(source.Arg1, QStringLiteral("Source"));
    EXPECT_EQ(source.Arg10, QStringLiteral("I")) << "fields after the eleventh are ignored";

    const QString out = workDir() + QStringLiteral("/Macro/copy.crm");
    QDir().mkpath(workDir() + QStringLiteral("/Macro"));
    ASSERT_TRUE(m.SaveToFile(out));
    EXPECT_EQ(readFile(out), readFile(src));

    m.FillTree(main.macroWindow);
    EXPECT_EQ(main.macroWindow.nodes, (QStringList{"Macro|Macro", "Macro>IntPoint", "Macro>Shift"}));
}

TEST_F(MacroTest, RecordedMacroReadsBackWithOneMoreLine)
{
    useLocale(QStringLiteral("de_DE"));
    clsMacro rec;
    recordIntPoint(rec, QStringLiteral("INT_1"));
    rec.AddCommand(QStringLiteral("Rotate"), QStringLiteral("Start"), QStringLiteral("12,5"));
    rec.AddCommand(QStringLiteral("Rotate"), QStringLiteral("End"));
    const QString path = workDir() + QStringLiteral("/rec.crm");
    ASSERT_TRUE(rec.SaveToFile(path));

    clsMacro back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.CountCommands(), rec.CountCommands() + 1);
    EXPECT_EQ(back.CountCommands1(), 2);
    EXPECT_EQ(back.Command(4).Arg2, QStringLiteral("12.5"));
    EXPECT_EQ(back.CmdBufr, rec.CmdBufr);
}

TEST_F(MacroTest, BareLineFeedsAndCarriageReturnsEndLinesToo)
{
    for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r")}) {
        const QByteArray text = "IntPoint,Start" + eol + "  IntPoint,Created,INT_1" + eol + "IntPoint,End" + eol;
        clsMacro m;
        ASSERT_TRUE(m.LoadFromFile(writeFile(QStringLiteral("lf.crm"), text)));
        EXPECT_EQ(m.CountCommands(), 3);
        EXPECT_EQ(m.CountCommands1(), 1);
        EXPECT_EQ(m.CmdBufr, QStringLiteral("IntPoint,Start\r\n  IntPoint,Created,INT_1\r\nIntPoint,End\r\n"));
    }
    clsMacro missing;
    EXPECT_FALSE(missing.LoadFromFile(workDir() + QStringLiteral("/none.crm")));
    EXPECT_EQ(missing.CountCommands(), 0);
}

// A macro in a form the program does not read is refused naming the form, never played as lines
// of odd letters; a UTF-8 byte-order mark is no part of the first line.
TEST_F(MacroTest, AFileInAnotherEncodingIsRefusedNamingItAndAByteOrderMarkIsSkipped)
{
    const QByteArray text = "IntPoint,Start\r\n  IntPoint,Created,INT_1\r\nIntPoint,End\r\n";
    const auto spread = [&text](const QByteArray& mark, int width, bool little) {
        QByteArray out = mark;
        for (const char c : text) {
            QByteArray unit(width, '\0');
            unit[little ? 0 : width - 1] = c;
            out += unit;
        }
        return out;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        const char* named; // empty: read
    } cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text, ""},
        {"UTF-16 with its mark", spread("\xFF\xFE", 2, true), "UTF-16 (little-endian)"},
        {"UTF-16 big-endian", spread("\xFE\xFF", 2, false), "UTF-16 (big-endian)"},
        {"UTF-16 without a mark", spread("", 2, true), "UTF-16 (little-endian)"},
        {"UTF-32", spread(QByteArray("\xFF\xFE\0\0", 4), 4, true), "UTF-32 (little-endian)"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + text, "binary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clsMacro m;
        QString why;
        const bool read = m.LoadFromFile(writeFile(QStringLiteral("form.crm"), c.bytes), &why);
        if (*c.named == 0) {
            ASSERT_TRUE(read) << why.toStdString();
            EXPECT_EQ(m.CmdBufr, QString::fromLatin1(text));
            EXPECT_EQ(m.Command(1).CommandName, QStringLiteral("IntPoint"));
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(why.contains(QLatin1String(c.named))) << why.toStdString();
        EXPECT_EQ(m.CountCommands(), 0);
        EXPECT_TRUE(m.CmdBufr.isEmpty());
    }
}

TEST_F(MacroTest, TreePositionsAddressBlocks)
{
    clsMacro m;
    ASSERT_TRUE(m.LoadFromFile(testData(QStringLiteral("core/two_blocks.crm"))));
    struct Case {
        int index;
        const char* name;
        const char* arg1;
    } cases[] = {
        {1, "IntPoint", "Start"}, {2, "IntPoint", "Start"}, {3, "Shift", "Start"}, {4, "", ""}, {9, "", ""},
    };
    for (const Case& c : cases) {
        const clsCommand cmd = m.GetMacroCommand(c.index);
        EXPECT_EQ(cmd.CommandName, QLatin1String(c.name)) << c.index;
        EXPECT_EQ(cmd.Arg1, QLatin1String(c.arg1)) << c.index;
    }
}

TEST_F(MacroTest, RemovedBlockStaysOutOfTreeAndSavedFile)
{
    clsMacro m;
    recordIntPoint(m, QStringLiteral("INT_1"));
    m.AddCommand(QStringLiteral("Shift"), QStringLiteral("Start"));
    m.AddCommand(QStringLiteral("Shift"), QStringLiteral("End"));
    recordIntPoint(m, QStringLiteral("INT_3"));

    EXPECT_EQ(m.RemoveMacroCommand(3), 0);
    EXPECT_EQ(m.CountCommands(), 6);
    m.FillTree(main.macroWindow);
    EXPECT_EQ(main.macroWindow.nodes, (QStringList{"Macro|Macro", "Macro>IntPoint", "Macro>IntPoint"}));
    EXPECT_FALSE(m.CmdBufr.contains(QStringLiteral("Shift")));
    EXPECT_TRUE(m.CmdBufr.contains(QStringLiteral("INT_3")));

    // Position 1 (the root) removes the first block like position 2.
    m.RemoveMacroCommand(1);
    EXPECT_EQ(bufferLines(m), (QStringList{"IntPoint,Start", "  IntPoint,Created,INT_3,LIN_1,CIR_1", "IntPoint,End"}));

    const QString path = workDir() + QStringLiteral("/after.crm");
    ASSERT_TRUE(m.SaveToFile(path));
    clsMacro back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.CountCommands1(), 1);
    EXPECT_EQ(back.Command(2).Arg2, QStringLiteral("INT_3"));
}

TEST_F(MacroTest, BlockWithoutEndIsNotRemoved)
{
    clsMacro m;
    ASSERT_TRUE(m.LoadFromFile(writeFile(QStringLiteral("open.crm"), "Fit,Start\r\n  Fit,Created,CIR_1\r\n")));
    m.RemoveMacroCommand(2);
    EXPECT_EQ(m.CountCommands(), 2);
    EXPECT_EQ(m.CmdBufr, QStringLiteral("Fit,Start\r\n  Fit,Created,CIR_1\r\n"));
}

TEST_F(MacroTest, ShortLineEndsTheMacroForTheTree)
{
    clsMacro m;
    ASSERT_TRUE(m.LoadFromFile(
        writeFile(QStringLiteral("short.crm"), "A1,Start\r\nA1,End\r\nX\r\nB1,Start\r\nB1,End\r\n")));
    EXPECT_EQ(m.CountCommands1(), 2);
    m.FillTree(main.macroWindow);
    EXPECT_EQ(main.macroWindow.nodes, (QStringList{"Macro|Macro", "Macro>A1"}));
    EXPECT_EQ(m.GetMacroCommand(3).CommandName, QStringLiteral("X"));
    m.RemoveMacroCommand(3);
    EXPECT_EQ(m.CountCommands(), 5) << "nothing beyond the end of the macro is removed";
}

} // namespace
