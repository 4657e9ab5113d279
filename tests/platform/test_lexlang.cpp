// The language table: languages by column, texts by key, quoting, and what a missing text gives.
#include "ZolvaneTest.h"

#include "platform/lexlang/CsvTable.h"
#include "platform/lexlang/LexLang.h"

#include <QFile>
#include <QRegularExpression>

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

// A text holding the table's separator unquoted was cut there: the rest of an English message
// became its Italian text, or a third and fourth column nobody reads ("EDTA15", "DOCNF01"). Each
// shipped table is read here apart from the loader, field by field with a pattern of its own,
// and every text the loader gives is compared with it, in every language.
TEST(ShippedLanguageTables, EveryTextReadsWholeInEveryLanguage)
{
    // A field: quoted (a doubled quote stands for one, line breaks kept) or plain up to ";".
    static const QRegularExpression field(QStringLiteral(R"re(\G(?:"((?:[^"]|"")*)"|([^;"\r\n][^;\r\n]*|)))re"));
    for (const char* name : {"c1.csv", "c2.csv", "c3.csv", "c4.csv"}) {
        SCOPED_TRACE(name);
        QFile f(programFile(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        // Rows of fields; a row ends at a line break outside quotes.
        QList<QStringList> rows;
        QStringList row;
        qsizetype at = 0;
        while (at < text.size()) {
            const QRegularExpressionMatch m = field.match(text, at, QRegularExpression::NormalMatch,
                                                          QRegularExpression::AnchorAtOffsetMatchOption);
            ASSERT_TRUE(m.hasMatch()) << "at " << at << ": " << text.mid(at, 40).toStdString();
            row << (m.capturedStart(1) >= 0 ? m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""))
                                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                                  .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                                            : m.captured(2));
            at = m.capturedEnd(0);
            if (at < text.size() && text.at(at) == QLatin1Char(';')) {
                ++at;
                continue;
            }
            ASSERT_TRUE(at >= text.size() || text.at(at) == QLatin1Char('\r') || text.at(at) == QLatin1Char('\n'))
                << "a quote inside a plain text at " << at << ": " << text.mid(at - 20, 40).toStdString();
            at += text.mid(at, 2) == QStringLiteral("\r\n") ? 2 : 1;
            if (!(row.size() == 1 && row.front().isEmpty()))
                rows << row;
            row.clear();
        }
        if (!row.isEmpty())
            rows << row;
        ASSERT_FALSE(rows.isEmpty());
        const int languages = static_cast<int>(rows.front().size()) - 1;
        ASSERT_GE(languages, 1);

        for (int language = 1; language <= languages; ++language) {
            LexLang dl;
            ASSERT_TRUE(dl.LoadTable(f.fileName(), language));
            for (qsizetype r = 1; r < rows.size(); ++r) {
                const QStringList& texts = rows[r];
                const QString key = texts.front().trimmed();
                if (key.isEmpty())
                    continue;
                SCOPED_TRACE(key.toStdString());
                // A key is a word: anything else is the rest of a text broken by a line break.
                static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_]+$"));
                EXPECT_TRUE(word.match(key).hasMatch());
                // No text runs on into a column of its own, nor starts with the blank that
                // follows a cut.
                ASSERT_LE(texts.size(), languages + 1);
                for (qsizetype k = 1; k < texts.size(); ++k)
                    EXPECT_FALSE(!texts[k].isEmpty() && texts[k].front().isSpace()) << texts[k].toStdString();
                QString expected = language < texts.size() ? texts[language] : QString();
                if (expected.isEmpty() && texts.size() > 1)
                    expected = texts[1];
                EXPECT_EQ(dl.GetText(key), expected);
            }
        }
    }
}
