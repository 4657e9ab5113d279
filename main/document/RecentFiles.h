#pragma once
// The list of the four most recently used document paths shown at the end of the File menu,
// the most recent first, kept in the settings (application "Quenby", section "MRUFiles",
// keys "0" to "3"). Paths are compared exactly: on this system two paths that differ only in
// letter case name two files.
#include <QStringList>

namespace document {

class RecentFiles {
public:
    static constexpr int kMaxEntries = 4;

    const QStringList& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    // FindMRU: the entry's position (0 the top), or -1.
    int FindMRU(const QString& path) const { return static_cast<int>(entries_.indexOf(path)); }
    // InsertMRU: the path on top; with four entries in use the oldest is dropped.
    void InsertMRU(const QString& path);
    // MoveMRUToTop: the entry at `position` moves on top, the ones above it one place down.
    void MoveMRUToTop(const QString& path, int position);
    // AddToMRU: moves a listed path on top, or inserts a new one.
    void AddToMRU(const QString& path);

    // LoadMRU: the list from the settings (keys "0", "1", ... up to the first empty value,
    // "0" on top; a repeated path is listed once; only the first four stay).
    void LoadMRU();
    // SaveMRU: every entry under the key of its position; keys beyond them stay as they are.
    void SaveMRU() const;

private:
    QStringList entries_;
};

// The list of the main window (one per program run).
RecentFiles& recentFiles();

} // namespace document
