// The language table: languages by column, texts by key, quoting, and what a missing text gives.
#include "ZolvaneTest.h"

#include "platform/lexlang/CsvTable.h"
#include "platform/lexlang/LexLang.h"

using platform::LexLang;

class LexLangTest : public ZolvaneTest {
protected:
    QString table()
    {
        // UTF-8 with a byte-order mark, CR LF and LF rows, quoted texts with ";", quotes and a
        // line break, an empty Italian text and a row shorter than the header.
        return writeFile("c1.csv", "\xEF\xBB\xBF"
                                   "KEY;English;Deutsch;Italiano\r\n"
                                   "MF;File;Datei;\"File\"\r\n"
                                   "MF01;New;Neu;Nuovo\n"
                                   "G42;\"Exit; really?\";\"Wirklich \"\"beenden\"\"?\";\"Uscire\r\nadesso?\"\r\n"
                                   "ES06;Dev && Tols;Abw. && Tol.;\r\n"
                                   "\r\n"
                                   "PREF;Preferences\r\n"
                                   "EMPTY;;;\r\n");
    }
};

TEST_F(LexLangTest, CountsAndNamesLanguagesOfTheHeader)
{
    LexLang dl;
    EXPECT_EQ(dl.CountLanguages(table()), 3);
    EXPECT_EQ(dl.LanguageName(1), "English");
    EXPECT_EQ(dl.LanguageName(3), "Italiano");
    EXPECT_EQ(dl.LanguageName(4), QString());
    EXPECT_EQ(dl.CountLanguages(workDir() + "/missing.csv"), 0);
}

TEST_F(LexLangTest, TextsOfTheLoadedLanguageWithQuotingAndFallbacks)
{
    LexLang dl;
    ASSERT_TRUE(dl.LoadTable(table(), 2));
    EXPECT_EQ(dl.GetText("MF01"), "Neu");
    EXPECT_EQ(dl.GetText("mf01"), "Neu"); // keys compare without case
    EXPECT_EQ(dl.GetText("G42"), "Wirklich \"beenden\"?");
    EXPECT_EQ(dl.GetText("ES06"), "Abw. && Tol.");
    // a row without the German text takes the first language's
    EXPECT_EQ(dl.GetText("PREF"), "Preferences");
    // a text empty in every language stays empty: it is the table's text
    EXPECT_EQ(dl.GetText("EMPTY", "design"), QString());
    EXPECT_TRUE(dl.HasText("EMPTY"));

    ASSERT_TRUE(dl.LoadTable(table(), 3));
    EXPECT_EQ(dl.GetText("G42"), "Uscire\r\nadesso?");
    EXPECT_EQ(dl.GetText("ES06"), "Dev && Tols");
    ASSERT_TRUE(dl.LoadTable(table(), 1));
    EXPECT_EQ(dl.GetText("G42"), "Exit; really?");
}

TEST_F(LexLangTest, MissingKeyGivesTheControlsOwnTextOrTheKey)
{
    LexLang dl;
    // before any table is loaded
    EXPECT_EQ(dl.GetText("MF01", "New"), "New");
    ASSERT_TRUE(dl.LoadTable(table(), 1));
    EXPECT_EQ(dl.GetText("NOPE", "Design caption"), "Design caption");
    EXPECT_EQ(dl.GetText("NOPE"), "NOPE");
}

TEST_F(LexLangTest, LanguageOutsideTheTableLoadsTheFirst)
{
    LexLang dl;
    for (int language : {0, 4, -2}) {
        ASSERT_TRUE(dl.LoadTable(table(), language));
        EXPECT_EQ(dl.loadedLanguage(), 1);
        EXPECT_EQ(dl.GetText("MF01"), "New");
    }
}

TEST_F(LexLangTest, UnreadableFileLeavesAnEmptyTable)
{
    LexLang dl;
    ASSERT_TRUE(dl.LoadTable(table(), 1));
    EXPECT_FALSE(dl.LoadTable(workDir() + "/missing.csv", 1));
    EXPECT_FALSE(dl.isLoaded());
    EXPECT_EQ(dl.GetText("MF01", "New"), "New");
    EXPECT_FALSE(dl.LoadTable(writeFile("header-only.csv", "KEY\r\n"), 1));
}

TEST(SemicolonTable, LoneCarriageReturnsAndTrailingFieldWithoutNewline)
{
    const auto rows = platform::parseSemicolonTable(QStringLiteral("a;b\rc;\"d\"\"e\""));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{"a", "b"}));
    EXPECT_EQ(rows[1], (QStringList{"c", "d\"e"}));
}
