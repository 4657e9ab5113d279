#include "common/memory/MemoryRoom.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace sysmem {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "key:" in a "key: 123 kB" listing, in bytes; infinity when it is missing.
double listedBytes(const std::string& text, const std::string& key)
{
    const std::string wanted = key + ":";
    size_t at = text.find(wanted);
    while (at != std::string::npos && at != 0 && text[at - 1] != '\n')
        at = text.find(wanted, at + 1);
    if (at == std::string::npos)
        return kNone;
    char* end = nullptr;
    const double kb = std::strtod(text.c_str() + at + wanted.size(), &end);
    if (end == text.c_str() + at + wanted.size() || !(kb >= 0))
        return kNone;
    return kb * 1024;
}

// A control group file's number ("max" and anything else but a number: infinity).
double groupBytes(const std::string& text)
{
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return end == text.c_str() || !(v >= 0) ? kNone : v;
}

double limitOf(int resource)
{
    rlimit limit {};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kNone;
    return static_cast<double>(limit.rlim_cur);
}

// The memory files of this process's control groups: "0::/path" in /proc/self/cgroup for the
// unified layout, "N:memory:/path" for the older one.
std::vector<GroupMemory> groupFiles()
{
    std::vector<GroupMemory> groups;
    std::istringstream lines(fileText("/proc/self/cgroup"));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find(':');
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (line.compare(0, first, "0") == 0 && controllers.empty())
            groups.push_back({fileText("/sys/fs/cgroup" + path + "/memory.max"),
                              fileText("/sys/fs/cgroup" + path + "/memory.current")});
        else if (controllers == "memory")
            groups.push_back({fileText("/sys/fs/cgroup/memory" + path + "/memory.limit_in_bytes"),
                              fileText("/sys/fs/cgroup/memory" + path + "/memory.usage_in_bytes")});
    }
    return groups;
}

} // namespace

double memoryRoomFrom(const std::string& meminfo, const std::string& status, const std::vector<GroupMemory>& groups,
                      double addressLimit, double dataLimit)
{
    double room = listedBytes(meminfo, "MemAvailable");
    auto bound = [&room](double limit, double used) {
        if (limit < kNone)
            room = std::min(room, limit - (used < kNone ? used : 0));
    };
    bound(addressLimit, listedBytes(status, "VmSize"));
    bound(dataLimit, listedBytes(status, "VmData"));
    for (const GroupMemory& g : groups)
        bound(groupBytes(g.limit), groupBytes(g.used));
    return std::max(room, 0.0);
}

double memoryRoomBytes()
{
    return memoryRoomFrom(fileText("/proc/meminfo"), fileText("/proc/self/status"), groupFiles(), limitOf(RLIMIT_AS),
                          limitOf(RLIMIT_DATA));
}

} // namespace sysmem
