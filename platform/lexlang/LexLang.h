#pragma once
// The translation control: a language table holds, for every key of a caption or message,
// its text in each language; a window loads the table for the user's language and asks for
// the text of a key.
//
// Table file: semicolon-separated, UTF-8 (see CsvTable.h). The first row is "KEY" followed by
// the name of each language, numbered from 1 in column order; every further row is a key
// followed by its texts. A text that is empty in the chosen language is taken from language 1.
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

class LexLang {
public:
    // Number of languages of a table file (0 when it cannot be read); the names become those
    // that LanguageName returns.
    int CountLanguages(const QString& fileName);
    // Name of language n (from 1) of the table last counted or loaded; empty outside the range.
    QString LanguageName(int n) const;

    // Loads the texts of one language; a number outside the table's languages loads
    // language 1. False, and an empty table, when the file cannot be read.
    bool LoadTable(const QString& fileName, int language);
    bool isLoaded() const { return loaded_; }
    int loadedLanguage() const { return language_; }

    // The text of a key (keys compare without case). A key the table lacks, or any key before
    // a table is loaded, gives `fallback` -- the caption the control shows by design -- or,
    // when that is empty, the key itself, so that a missing message still says which it is.
    QString GetText(const QString& key, const QString& fallback = QString()) const;
    bool HasText(const QString& key) const;

private:
    // Reads the rows of the file; false when it cannot be read or has no header row.
    bool readRows(const QString& fileName, QList<QStringList>& rows);

    QStringList languageNames_;
    QHash<QString, QString> texts_;   // upper-cased key -> text
    int language_ = 0;
    bool loaded_ = false;
};

} // namespace platform
