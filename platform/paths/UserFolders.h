#pragma once
// The user's folders and the shipped ones, in one place.
//
// What the user makes lives in the data folder: $XDG_DATA_HOME/Zolvane/ (~/.local/share/Zolvane/
// when the variable is unset), in the sub-folders "Macro", "SCRCOMP", "ProbeConfigurations" and
// "Reports". The program folder holds the same sub-folders with the shipped files: they are
// read beside the user's (the user's copy wins by name) and never written. Files that a user
// made in the program folder in earlier versions stay there and are listed like shipped ones,
// so nothing is moved and nothing is lost; a changed copy is saved into the data folder.
// Logs go to $XDG_STATE_HOME/Zolvane/ (~/.local/state/Zolvane/), or the private folder when
// that cannot be made.
//
//     platform::UserFolders files(core::ProgramFolder);
//     const QString path = files.find(QStringLiteral("Macro"), name);   // to read
//     const QString target = files.writable(QStringLiteral("Macro"), &error) + name;   // to write
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

// "<XDG_DATA_HOME or ~/.local/share>/Zolvane/", nothing created.
QString dataFolderPath();
// "<XDG_STATE_HOME or ~/.local/state>/Zolvane/", nothing created.
QString stateFolderPath();
// The folder of the logs, created when missing; the private folder when the state folder
// cannot be made; empty with the reason in *error when neither can.
QString logFolder(QString* error = nullptr);

// One file of a user folder or of the shipped one.
struct UserFile {
    QString name;     // the file name
    QString path;     // the path to read
    bool shipped;     // true: in the program folder (never written)
};

class UserFolders {
public:
    // programFolder: the program folder with or without a trailing "/".
    explicit UserFolders(const QString& programFolder);

    // The user's sub-folder ("<data folder><sub>/"), nothing created.
    QString userPath(const QString& sub) const;
    // The user's sub-folder, created when missing; empty with the reason in *error.
    QString writable(const QString& sub, QString* error = nullptr) const;
    // The program folder's sub-folder of shipped files ("<program folder><sub>/").
    QString shipped(const QString& sub) const;

    // The files of both folders whose names match the filters (QDir wildcards, all when empty),
    // sorted by name without regard to case; a name in both is the user's.
    std::vector<UserFile> list(const QString& sub, const QStringList& nameFilters = {}) const;
    // The same, names only.
    QStringList names(const QString& sub, const QStringList& nameFilters = {}) const;
    // The path to read a file by name: the user's copy, else the shipped one; a name found only
    // by letter case is taken too (the user's first). The user's path when neither exists.
    QString find(const QString& sub, const QString& name) const;
    // For a working folder whose files belong together (rotor files with their results): the
    // user's sub-folder, created when missing. When it did not exist yet, the files of the
    // program folder's sub-folder are copied into it first (the originals stay; hidden files
    // such as a placeholder are not copied) and their names are put in *copied, so the caller
    // can tell the user. Empty with the reason in *error when the folder cannot be made.
    QString adopt(const QString& sub, QStringList* copied = nullptr, QString* error = nullptr) const;
    // True when `path` lies in a shipped folder (below the program folder): it must not be
    // written, a save goes to the user's folder.
    bool isShipped(const QString& path) const;

private:
    QString program_;
};

} // namespace platform
