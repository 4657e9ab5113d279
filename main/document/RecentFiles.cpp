#include "document/RecentFiles.h"

#include "platform/settings/Settings.h"

namespace document {
namespace {
const QString kApp = QStringLiteral("Quenby");
const QString kSection = QStringLiteral("MRUFiles");
} // namespace

void RecentFiles::InsertMRU(const QString& path)
{
    entries_.prepend(path);
    while (entries_.size() > kMaxEntries)
        entries_.removeLast();
}

void RecentFiles::MoveMRUToTop(const QString& path, int position)
{
    if (position < 0 || position >= entries_.size())
        return;
    entries_.removeAt(position);
    entries_.prepend(path);
}

void RecentFiles::AddToMRU(const QString& path)
{
    const int p = FindMRU(path);
    if (p >= 0)
        MoveMRUToTop(path, p);
    else
        InsertMRU(path);
}

void RecentFiles::LoadMRU()
{
    QStringList stored;
    for (int k = 0;; ++k) {
        const QString value = platform::GetSetting(kApp, kSection, QString::number(k));
        if (value.isEmpty())
            break;
        stored << value;
    }
    for (qsizetype i = stored.size(); i-- > 0;)
        AddToMRU(stored.at(i));
}

void RecentFiles::SaveMRU() const
{
    for (qsizetype i = 0; i < entries_.size(); ++i)
        platform::SaveSetting(kApp, kSection, QString::number(i), entries_.at(i));
}

RecentFiles& recentFiles()
{
    static RecentFiles list;
    return list;
}

} // namespace document
