// The menu and toolbar tables, and the language table that captions them.
#include "ZolvaneTest.h"

#include "platform/lexlang/CsvTable.h"
#include "platform/lexlang/LexLang.h"
#include "window/MenuTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

using namespace mainwindow;

TEST(MenuTable, EveryCaptionKeyAndNameOnce)
{
    int keyed = 0;
    QSet<QString> names;
    for (const MenuEntryDef& e : MenuEntries()) {
        keyed += *e.key ? 1 : 0;
        const QString id = QString::fromLatin1(e.name) + ':' + QString::number(e.index);
        EXPECT_FALSE(names.contains(id)) << e.name;
        names << id;
    }
    for (const PanelCaptionDef& p : PanelCaptions()) {
        Q_UNUSED(p);
        ++keyed;
    }
    EXPECT_EQ(keyed, 182); // every caption StrLangMain overwrites
}

TEST(MenuTable, HiddenEntriesAndShortcuts)
{
    QStringList hidden;
    int shortcuts = 0;
    for (const MenuEntryDef& e : MenuEntries()) {
        if (e.hidden)
            hidden << QString::fromLatin1(e.name);
        shortcuts += *e.shortcut ? 1 : 0;
    }
    EXPECT_EQ(hidden, (QStringList{"mnuCurveGenSpecialISO606", "mnuCurveGenSpecialSprocketStraight", "mnuCurveGenerate"}));
    EXPECT_EQ(shortcuts, 23);
}

TEST(MenuTable, ToolbarSeparatorsStandWhereNoButtonIs)
{
    QList<int> gaps1, gaps2;
    const auto gaps = [](std::span<const ToolButtonDef> defs, int count, QList<int>& out) {
        int next = 1;
        for (const ToolButtonDef& d : defs) {
            for (; next < d.index; ++next)
                out << next;
            next = d.index + 1;
        }
        for (; next <= count; ++next)
            out << next;
    };
    gaps(Toolbar1Buttons(), kToolbar1Count, gaps1);
    gaps(Toolbar2Buttons(), kToolbar2Count, gaps2);
    EXPECT_EQ(gaps1, (QList<int>{5, 9, 14, 16, 21, 25, 29, 31, 34}));
    EXPECT_EQ(gaps2, (QList<int>{4, 12, 18, 23, 25, 31}));
}

TEST(LanguageTable, TheProgramsTableHoldsEveryCaptionKeyWithItsDesignText)
{
    platform::LexLang dl;
    ASSERT_TRUE(dl.LoadTable(programFile("c1.csv"), 1));
    for (const MenuEntryDef& e : MenuEntries()) {
        if (!*e.key)
            continue;
        EXPECT_TRUE(dl.HasText(QString::fromLatin1(e.key))) << e.key;
        // the Show All and Hide All arrays share keys; captions match the design trimmed
        EXPECT_EQ(dl.GetText(QString::fromLatin1(e.key)), QString::fromLatin1(e.caption).trimmed()) << e.key;
    }
    for (const PanelCaptionDef& p : PanelCaptions())
        EXPECT_EQ(dl.GetText(QString::fromLatin1(p.key)), QString::fromLatin1(p.caption)) << p.key;
    // messages the main window shows
    for (const char* key : {"G09", "G10", "G11", "G12", "G14", "G15", "G16", "G42", "MERRM01", "MERRM02", "MERRM16",
                            "MAC01", "WAI01", "ES13", "ES14", "PREF", "PREF0101", "PREF050202"})
        EXPECT_TRUE(dl.HasText(QString::fromLatin1(key))) << key;
}

// Every key the program's sources ask the table for, with or without a text of their own to
// fall back on, is in the table: a caption or message never depends on the fallback. The
// rotor windows ask their own table "c2.csv" (the main table only through KeyText).
TEST(LanguageTable, HoldsEveryKeyTheProgramAsksFor)
{
    const QString sources = testData(QStringLiteral("../../main"));
    if (!QDir(sources).exists())
        GTEST_SKIP() << "sources not found";
    platform::LexLang dl;
    ASSERT_TRUE(dl.LoadTable(programFile("c1.csv"), 1));
    platform::LexLang rotorTable;
    ASSERT_TRUE(rotorTable.LoadTable(programFile("c2.csv"), 1));
    const QString key = QStringLiteral("([A-Z][A-Z0-9_]*[0-9][A-Z0-9_]*)");
    const QRegularExpression asked[] = {
        // GetText("K") and the helpers that take a key and the text to fall back on
        QRegularExpression(QStringLiteral(R"(\b(?:GetText|KeyText|KeyTextWithName|refuse|text|RotorText)\(\s*(?:QStringLiteral\()?")")
                           + key + QLatin1Char('"')),
        // {key, fallback} pairs
        QRegularExpression(QStringLiteral(R"(\{\s*QStringLiteral\(")") + key
                           + QStringLiteral(R"("\)\s*,\s*QStringLiteral\("[^"]*[a-z ][^"]*"\)\s*\})")),
    };
    QStringList missing;
    QSet<QString> reported;
    int seen = 0;
    QDirIterator it(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        const bool rotorWindow = path.contains(QStringLiteral("/main/rotor/"));
        for (const QRegularExpression& re : asked)
            for (auto m = re.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                const QString k = found.captured(1);
                const platform::LexLang& table =
                    rotorWindow && !found.captured(0).startsWith(QStringLiteral("KeyText")) ? rotorTable : dl;
                ++seen;
                if (!table.HasText(k) && !reported.contains(k)) {
                    reported << k;
                    missing << k + QStringLiteral(" (") + QFileInfo(path).fileName() + QLatin1Char(')');
                }
            }
    }
    EXPECT_GT(seen, 100);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

// The English column of every language table the program ships holds English: none of the
// Italian captions the windows once showed in English (those stay in the Italian column), and
// the gear windows find every caption key they ask for in both columns.
TEST(LanguageTable, EnglishColumnsHoldNoItalianCaptions)
{
    const QStringList italian{"Dati costrut", "Profilo", "Calcola", "Elaborare", "Rimuovi", "Stampa", "Tastatore",
                              "Parametri Ingr", "Ingranagg", "Chiudi", "Annulla", "Scartare", "Inizio su", "Esterno",
                              "Diritto", "Sinistra", "Destra", "Larghezza", "Posizione", "Valutazion", "Elica",
                              "Divisione", "rapporto", "Misurato", "Nominale", "Preparazione", "Riordina",
                              "Mostra", "olleranz", "Altri parametri", "Numero denti", "Angolo"};
    for (const char* name : {"c1.csv", "c2.csv", "c3.csv", "c4.csv"}) {
        QFile f(programFile(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QList<QStringList> rows = platform::parseSemicolonTable(QString::fromUtf8(f.readAll()));
        ASSERT_GT(rows.size(), 1) << name;
        EXPECT_EQ(rows[0].value(1), QStringLiteral("English")) << name;
        for (const QStringList& row : rows.mid(1))
            for (const QString& word : italian)
                EXPECT_FALSE(row.value(1).contains(word)) << name << " " << row.value(0).toStdString() << ": "
                                                          << row.value(1).toStdString();
    }
    platform::LexLang english, italianTable;
    ASSERT_TRUE(english.LoadTable(programFile("c1.csv"), 1));
    ASSERT_TRUE(italianTable.LoadTable(programFile("c1.csv"), 2));
    for (int k = 1; k <= 21; ++k) {
        const QString key = QStringLiteral("GEARM%1").arg(k, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(english.HasText(key)) << key.toStdString();
        EXPECT_NE(english.GetText(key), italianTable.GetText(key)) << key.toStdString();
    }
    EXPECT_EQ(italianTable.GetText("GEARD10"), QStringLiteral("Calcola"));
    EXPECT_EQ(english.GetText("GEARD10"), QStringLiteral("Calculate"));
}
