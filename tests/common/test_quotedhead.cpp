// What a message shows of a value it refuses: the head, cut at a whole character and marked
// with the length, control characters escaped; checked against texts written out by hand. The
// expression parser's refusals keep to it for a name of a million letters.
#include "common/mathparser/clsMathParser.h"
#include "common/textparser/QuotedHead.h"

#include <gtest/gtest.h>

#include <string>

using textparser::QuotedHead;
using textparser::QuotedHeadUtf8;

TEST(QuotedHead, ShortTextsStandAsTheyAreAndControlsAreEscaped)
{
    const struct {
        const char* what;
        QString text;
        QString shown;
    } rows[] = {
        {"plain", QStringLiteral("1.5e400"), QStringLiteral("1.5e400")},
        {"empty", QString(), QString()},
        {"controls", QStringLiteral("a\tb\r\nc") + QChar(1) + QChar(0x7F) + QChar(0x85), QStringLiteral("a\\tb\\r\\nc\\x01\\x7f\\x85")},
        {"beyond Latin-1", QString::fromUtf8("Dist Δ Ωmega"), QString::fromUtf8("Dist Δ Ωmega")},
        // Invisible characters that format text: a byte-order mark, a zero-width blank, a
        // direction override that would turn the text after it around, a tag beyond the first
        // plane, a soft hyphen; printable ones beside them stay.
        {"invisible", QChar(0xFEFF) + QString::fromUtf8("1.25 a\u200Bb \u202Eevil\u202C ") + QString::fromUcs4(U"\U000E0041") +
                          QString::fromUtf8("x\u00ADy é"),
         QStringLiteral("\\ufeff1.25 a\\u200bb \\u202eevil\\u202c \\U000e0041x\\xady ") + QString::fromUtf8("é")},
        {"80 characters", QString(80, QLatin1Char('7')), QString(80, QLatin1Char('7'))},
        {"81 characters", QString(81, QLatin1Char('7')), QString(80, QLatin1Char('7')) + QStringLiteral("... [81 characters in all]")},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(QuotedHead(r.text), r.shown) << r.what;
        const QByteArray utf8 = r.text.toUtf8();
        EXPECT_EQ(QuotedHead(std::string_view(utf8.constData(), size_t(utf8.size()))),
                  r.shown.endsWith(QLatin1String("characters in all]")) ? QString(80, QLatin1Char('7')) + QStringLiteral("... [81 bytes in all]")
                                                                        : r.shown)
            << r.what;
    }
}

TEST(QuotedHead, LongValuesAreCutAtAWholeCharacterWhateverTheirEncoding)
{
    // A surrogate pair at the cut is not split: the head ends before it.
    const QString pairs = QString(79, QLatin1Char('a')) + QString::fromUtf8("𝄞𝄞");
    EXPECT_EQ(QuotedHead(pairs), QString(79, QLatin1Char('a')) + QStringLiteral("... [83 characters in all]"));

    // Bytes: UTF-8 when the head is UTF-8 (a character cut at the byte limit is left out whole),
    // else Latin-1; the length is the value's bytes.
    std::string greek = "xxx";
    for (int i = 0; i < 100; ++i)
        greek += "\xce\x94";   // U+0394
    const QString shown = QuotedHead(std::string_view(greek), 10);
    EXPECT_EQ(shown, QStringLiteral("xxx") + QString(7, QChar(0x394)) + QStringLiteral("... [203 bytes in all]"));
    const std::string latin1 = "J\xfcrgen \x01\x9a" + std::string(100, 'z');
    EXPECT_EQ(QuotedHead(std::string_view(latin1), 10),
              QString::fromUtf8("Jürgen \\x01\\x9az") + QStringLiteral("... [109 bytes in all]"));
    EXPECT_EQ(QString::fromStdString(QuotedHeadUtf8(latin1, 10)), QuotedHead(std::string_view(latin1), 10));

    // A value of ten million bytes costs its head: the text shown stays short.
    const std::string huge(10'000'000, '1');
    const QString head = QuotedHead(std::string_view(huge));
    EXPECT_EQ(head, QString(80, QLatin1Char('1')) + QStringLiteral("... [10000000 bytes in all]"));
}

TEST(QuotedHead, TheParserQuotesOnlyTheHeadOfANameItRefuses)
{
    const QString name = QStringLiteral("q") + QString(1'000'000, QLatin1Char('w'));
    for (const QString& text : {name + QStringLiteral("(2)"), QStringLiteral("2*") + name + QStringLiteral("#")}) {
        mathparser::clsMathParser parser;
        EXPECT_FALSE(parser.StoreExpression(text)) << text.left(20).toStdString();
        EXPECT_LT(parser.ErrorDescription().size(), 300) << parser.ErrorDescription().left(200).toStdString();
        EXPECT_TRUE(parser.ErrorDescription().contains(QStringLiteral("in all]"))) << parser.ErrorDescription().left(200).toStdString();
    }
}
