// The command line: keys without case, values with their case up to the next key.
#include <gtest/gtest.h>

#include "window/CommandLine.h"

using mainwindow::ParseCommandLine;

TEST(CommandLine, KeysAndValues)
{
    const auto k = ParseCommandLine("/TVX=/home/u/Parts/a b.tvx /P1=Blade Ring /P2=dwg-7 /MACRO=/home/u/Macro/Run.crm");
    EXPECT_TRUE(k.anyKey);
    EXPECT_EQ(k.TVX, "/home/u/Parts/a b.tvx");
    EXPECT_EQ(k.P[0], "Blade Ring");
    EXPECT_EQ(k.P[1], "dwg-7");
    EXPECT_EQ(k.MACRO, "/home/u/Macro/Run.crm");
    EXPECT_TRUE(k.Document.isEmpty());
}

TEST(CommandLine, EdgeCases)
{
    const struct {
        const char* line;
        const char* key; // "TVX", "P1".."P7", "MACRO" or "DOC"
        const char* value;
    } cases[] = {
        // keys match without case, values keep theirs
        {"/macro=/opt/Zolvane/Macro/Check.crm", "MACRO", "/opt/Zolvane/Macro/Check.crm"},
        {"/p7=Report Header", "P7", "Report Header"},
        // a value not followed by a blank keeps its last character
        {"/P1=abc/P2=def", "P1", "abc"},
        {"/P1=abc/P2=def", "P2", "def"},
        // quotes go, blanks around values go
        {"\"/TVX=/tmp/with space.tvx\"   /P3=  x  ", "TVX", "/tmp/with space.tvx"},
        {"\"/TVX=/tmp/with space.tvx\"   /P3=  x  ", "P3", "x"},
        // slashes inside a value are part of it
        {"/P6=a/b c/d", "P6", "a/b c/d"},
        // a key without value is not given
        {"/TVX= /P1=x", "TVX", ""},
        // the first occurrence counts
        {"/P4=one /P4=two", "P4", "one"},
        // a document path alone, in quotes, with its case
        {"\"/home/u/Docs/Part A.CRV\"", "DOC", "/home/u/Docs/Part A.CRV"},
        {"   ", "DOC", ""},
        // a line with keys is no document
        {"/P5=Operator Name", "DOC", ""},
    };
    for (const auto& c : cases) {
        const auto k = ParseCommandLine(QString::fromUtf8(c.line));
        const QString key = QString::fromLatin1(c.key);
        QString got;
        if (key == "TVX")
            got = k.TVX;
        else if (key == "MACRO")
            got = k.MACRO;
        else if (key == "DOC")
            got = k.Document;
        else
            got = k.P[static_cast<size_t>(key.mid(1).toInt() - 1)];
        EXPECT_EQ(got, QString::fromUtf8(c.value)) << c.line << " / " << c.key;
    }
}

TEST(CommandLine, JoinedArgumentsAreTheLine)
{
    EXPECT_EQ(mainwindow::JoinArguments({"/P1=A", "/P2=B"}), "/P1=A /P2=B");
    EXPECT_EQ(mainwindow::JoinArguments({}), "");
}
