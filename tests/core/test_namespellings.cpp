// Where a text writes a name, exactly and in other capitals: against the comparison of the name
// with the text at every place, on texts of characters whose capitals are not plain ASCII ones.
#include "ZolvaneTest.h"

#include "core/NameSpellings.h"

#include <limits>
#include <random>

using modOthers::NameSpellings;
using modOthers::SpellingFinder;
using modOthers::TextWrites;

namespace {

// The name compared with the text at every place: the spellings as the comparison without case
// tells them apart.
NameSpellings atEveryPlace(const QString& text, const QString& name)
{
    NameSpellings s;
    for (qsizetype i = 0; i + name.size() <= text.size(); ++i) {
        const QStringView written = QStringView(text).mid(i, name.size());
        if (written == name)
            s.exact = true;
        else if (written.compare(name, Qt::CaseInsensitive) == 0 && !s.others.contains(written.toString()))
            s.others.append(written.toString());
    }
    return s;
}

void expectSame(const NameSpellings& found, const NameSpellings& expected, const QString& text, const QString& name)
{
    const std::string what = "name «" + name.toStdString() + "» in «" + text.toStdString() + "»";
    EXPECT_TRUE(found.listed) << what;
    EXPECT_EQ(found.exact, expected.exact) << what;
    EXPECT_EQ(found.others, expected.others) << what;
    EXPECT_EQ(TextWrites(text, name), expected.exact) << what;
}

} // namespace

TEST(NameSpellings, AsTheComparisonAtEveryPlaceFindsThem)
{
    // Pieces of text: letters whose other capital is another code (the Kelvin sign folds to k,
    // the long s to s, final sigma to sigma, the capital sharp s to ß), a dotted capital I that
    // folds to none, and letters beyond 16 bits as surrogate pairs (Deseret, Osage), with a lone
    // half of a pair too.
    const QStringList pieces = {
        QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("K"), QString(QChar(0x212A)),
        QStringLiteral("s"), QStringLiteral("S"), QString(QChar(0x017F)), QString(QChar(0x03C2)), QString(QChar(0x03C3)),
        QString(QChar(0x03A3)), QString(QChar(0x00DF)), QString(QChar(0x1E9E)), QString(QChar(0x0130)),
        QStringLiteral("i"), QStringLiteral("_"), QStringLiteral("1"), QStringLiteral("."),
        QString::fromUcs4(U"\U00010400"), QString::fromUcs4(U"\U00010428"), QString::fromUcs4(U"\U000104B0"),
        QString::fromUcs4(U"\U000104D8"), QString(QChar(0xDC00)),
    };
    std::mt19937 random(20240611);
    const auto piece = [&] { return pieces[static_cast<qsizetype>(random() % pieces.size())]; };
    const QString firsts = QStringLiteral("aAkKsS_");
    for (int round = 0; round < 3000; ++round) {
        QString name = firsts[static_cast<qsizetype>(random() % firsts.size())];
        for (int i = random() % 4; i > 0; --i)
            name += piece();
        // The text writes the name now and then, in capitals of its own.
        QString text;
        for (int i = random() % 30; i > 0; --i) {
            if (random() % 4 == 0) {
                for (QChar c : name)
                    text += random() % 2 ? c.toUpper() : c.toLower();
            } else {
                text += piece();
            }
        }
        qsizetype budget = 1 << 20;
        expectSame(SpellingFinder(text).find(name, budget), atEveryPlace(text, name), text, name);
    }

    // A text and a name that repeat themselves, where a search that restarts at each place
    // compares the name again and again.
    QString periodic;
    for (int i = 0; i < 8000; ++i)
        periodic += random() % 7 ? QLatin1Char('a') : QLatin1Char('A');
    for (const QString& name : {QString(500, QLatin1Char('a')), QString(499, QLatin1Char('a')) + QLatin1Char('b'),
                                QStringLiteral("aAa")}) {
        qsizetype budget = std::numeric_limits<qsizetype>::max();
        const NameSpellings found = SpellingFinder(periodic).find(name, budget);
        const NameSpellings expected = atEveryPlace(periodic, name);
        EXPECT_EQ(found.exact, expected.exact) << name.size();
        EXPECT_EQ(found.others, expected.others) << name.size();
        EXPECT_EQ(TextWrites(periodic, name), expected.exact) << name.size();
    }
}

// Listing the spellings in other capitals takes a character of the budget for each character of
// each place the text writes one; beyond it none is listed and the budget stays as it was.
TEST(NameSpellings, SpellingsBeyondTheBudgetAreNotListed)
{
    const QString text = QStringLiteral("p1+P1*p1-P1x+P10");
    const struct {
        qsizetype budget;
        bool listed;
        QStringList others;
        qsizetype left;
    } cases[] = {
        {100, true, {QStringLiteral("p1")}, 96},
        {4, true, {QStringLiteral("p1")}, 0},
        {3, false, {}, 3},
    };
    for (const auto& c : cases) {
        qsizetype budget = c.budget;
        const NameSpellings s = SpellingFinder(text).find(QStringLiteral("P1"), budget);
        EXPECT_TRUE(s.exact) << c.budget;
        EXPECT_EQ(s.listed, c.listed) << c.budget;
        EXPECT_EQ(s.others, c.others) << c.budget;
        EXPECT_EQ(budget, c.left) << c.budget;
    }
    qsizetype budget = 0;
    const NameSpellings none = SpellingFinder(text).find(QStringLiteral("P2"), budget);
    EXPECT_FALSE(none.exact);
    EXPECT_TRUE(none.listed); // nothing to list takes nothing
}
