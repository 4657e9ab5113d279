#pragma once
// The private folder rule without Qt, for programs that load no Qt at all (the engine): the
// same rule and checks as Paths.h, which is built on these.
// ZOLVANE_TEMP when set, else $XDG_RUNTIME_DIR/zolvane, else /tmp/zolvane-<uid>; a folder is
// taken only when it is a real folder (no link) of this user that no other user may enter.
#include <string>

#include <sys/stat.h>

namespace platform {

// The path the rule gives (cleaned of "//", "." and ".."), without creating or checking it.
std::string privateFolderRulePath();

// The check of an existing folder given by an absolute path: the path with a trailing "/", or
// an empty text with the reason in *error. Nothing is created.
std::string checkedExistingPrivateFolder(const std::string& path, std::string* error = nullptr);

// The check on a folder just looked at with lstat (used by the Qt layer after creating it).
std::string checkedPrivateFolderStat(const std::string& path, const struct stat& st, std::string* error);

// The folder of the running executable, with a trailing "/".
std::string executableFolder();

// The folder of the logs: "<XDG_STATE_HOME or $HOME/.local/state>/Zolvane/" (cleaned, with a
// trailing "/"), nothing created. Empty when neither variable gives an absolute path.
std::string stateFolderRulePath();
// Creates the folder and its parents when missing (mode 0700 for new ones); false when it is
// not a folder afterwards.
bool makeFolders(const std::string& path);

// "a//b/./c/../d/" as "a/b/d": the path's own text, no look at the file system.
std::string cleanPathText(const std::string& path);

} // namespace platform
