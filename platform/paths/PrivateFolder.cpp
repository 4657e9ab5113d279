#include "platform/paths/PrivateFolder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::string envText(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string refusedFolder(const std::string& path, const std::string& why, std::string* error)
{
    if (error)
        *error = "The private folder " + path + " cannot be used: " + why;
    return {};
}

} // namespace

std::string cleanPathText(const std::string& path)
{
    if (path.empty())
        return path;
    const bool absolute = path.front() == '/';
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(pos, end - pos);
        if (part == "..") {
            // Above the top a ".." stays, as Qt's cleaning keeps it (the two must agree).
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = end + 1;
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += '/';
        out += parts[i];
    }
    return out.empty() ? std::string(".") : out;
}

std::string privateFolderRulePath()
{
    const std::string explicitPath = envText("ZOLVANE_TEMP");
    if (!explicitPath.empty())
        return cleanPathText(explicitPath);
    const std::string runtime = envText("XDG_RUNTIME_DIR");
    if (!runtime.empty())
        return cleanPathText(runtime + "/zolvane");
    return "/tmp/zolvane-" + std::to_string(static_cast<unsigned long long>(::getuid()));
}

std::string checkedPrivateFolderStat(const std::string& path, const struct stat& st, std::string* error)
{
    if (S_ISLNK(st.st_mode))
        return refusedFolder(path, "it is a symbolic link", error);
    if (!S_ISDIR(st.st_mode))
        return refusedFolder(path, "it is not a folder", error);
    if (st.st_uid != ::geteuid())
        return refusedFolder(path, "it belongs to another user", error);
    if ((st.st_mode & 077) != 0) {
        char mode[16];
        std::snprintf(mode, sizeof mode, "%03o", static_cast<unsigned>(st.st_mode & 0777));
        return refusedFolder(path, std::string("other users have access to it (mode ") + mode + ")", error);
    }
    return !path.empty() && path.back() == '/' ? path : path + '/';
}

std::string checkedExistingPrivateFolder(const std::string& path, std::string* error)
{
    if (path.empty() || path.front() != '/')
        return refusedFolder(path, "it is not an absolute path", error);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return refusedFolder(path, std::strerror(errno), error);
    return checkedPrivateFolderStat(path, st, error);
}

std::string executableFolder()
{
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t used = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::string exe = used > 0 ? std::string(buffer.data(), static_cast<size_t>(used)) : std::string();
    const size_t slash = exe.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : exe.substr(0, slash);
    if (dir.empty() && slash != std::string::npos)
        dir = "/";
    return !dir.empty() && dir.back() == '/' ? dir : dir + '/';
}

std::string stateFolderRulePath()
{
    const std::string state = envText("XDG_STATE_HOME");
    if (!state.empty() && state.front() == '/')
        return cleanPathText(state + "/Zolvane") + '/';
    const std::string home = envText("HOME");
    if (!home.empty() && home.front() == '/')
        return cleanPathText(home + "/.local/state/Zolvane") + '/';
    return {};
}

bool makeFolders(const std::string& path)
{
    if (path.empty())
        return false;
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace platform
