#pragma once
// The private per-user folder for engine exchange files and other temporary files, and the
// program folder. The main program and the engine find the private folder by the same rule:
// ZOLVANE_TEMP when set, else $XDG_RUNTIME_DIR/zolvane, else /tmp/zolvane-<uid>.
#include <QString>

namespace platform {

// The path the rule gives, without creating or checking it.
QString exchangeFolderPath();

// Creates the private folder (mode 0700) when missing and checks it: a link, a folder owned
// by another user or one that others may read or write is refused. Returns the path with a
// trailing "/", or an empty text with the reason in *error.
QString exchangeFolder(QString* error = nullptr);

// The same check on an explicit path (used by exchangeFolder and by tests).
QString ensurePrivateFolder(const QString& path, QString* error = nullptr);

// The check alone, for a program that finds the folder made by another (the engine): a folder
// that is missing or not given by an absolute path is refused too; nothing is created.
QString existingPrivateFolder(const QString& path, QString* error = nullptr);
QString existingExchangeFolder(QString* error = nullptr);

// The folder of the running executable, with a trailing "/".
QString programFolder();

// Joins a folder and a file name, accepting both "/" and "\" as separators in the name.
QString joinPath(const QString& folder, const QString& name);

// Turns "\" separators (paths read from files written on other systems) into "/".
QString normalizeSeparators(const QString& path);

} // namespace platform
