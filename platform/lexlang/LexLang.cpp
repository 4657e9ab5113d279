#include "platform/lexlang/LexLang.h"

#include "platform/lexlang/CsvTable.h"

#include <QFile>

namespace platform {

bool LexLang::readRows(const QString& fileName, QList<QStringList>& rows)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    rows = parseSemicolonTable(QString::fromUtf8(f.readAll()));
    if (rows.isEmpty() || rows.front().size() < 2)
        return false;
    languageNames_ = rows.front().mid(1);
    for (QString& name : languageNames_)
        name = name.trimmed();
    return true;
}

int LexLang::CountLanguages(const QString& fileName)
{
    QList<QStringList> rows;
    if (!readRows(fileName, rows)) {
        languageNames_.clear();
        return 0;
    }
    return static_cast<int>(languageNames_.size());
}

QString LexLang::LanguageName(int n) const
{
    return n >= 1 && n <= languageNames_.size() ? languageNames_.at(n - 1) : QString();
}

bool LexLang::LoadTable(const QString& fileName, int language)
{
    texts_.clear();
    loaded_ = false;
    language_ = 0;
    QList<QStringList> rows;
    if (!readRows(fileName, rows))
        return false;
    if (language < 1 || language > languageNames_.size())
        language = 1;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows.at(r);
        const QString key = row.front().trimmed().toUpper();
        if (key.isEmpty())
            continue;
        QString text = language < row.size() ? row.at(language) : QString();
        if (text.isEmpty() && row.size() > 1)
            text = row.at(1);
        texts_.insert(key, text);
    }
    language_ = language;
    loaded_ = true;
    return true;
}

QString LexLang::GetText(const QString& key, const QString& fallback) const
{
    const auto it = texts_.constFind(key.trimmed().toUpper());
    if (it != texts_.constEnd())
        return *it;
    return fallback.isEmpty() ? key : fallback;
}

bool LexLang::HasText(const QString& key) const { return texts_.contains(key.trimmed().toUpper()); }

} // namespace platform
