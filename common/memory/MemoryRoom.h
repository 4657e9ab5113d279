#pragma once
// How much more memory this process can have: the least of what the system has available
// (MemAvailable, which counts the cache it can give back), the room left under the process's
// address-space and data limits, and the room left under its control group's memory limit.
// A run (of the engine, or an operation of the main program that makes many points) checks
// what it will make against it before it allocates, instead of failing part way or pushing the
// machine into its out-of-memory killer.
#include <string>
#include <vector>

namespace sysmem {

// Bytes; infinity when nothing bounds it.
double memoryRoomBytes();

// A control group's memory limit and use, as the texts of its two files (memory.max and
// memory.current, or memory.limit_in_bytes and memory.usage_in_bytes of the older layout).
struct GroupMemory {
    std::string limit, used;
};

// The same from given texts (the contents of /proc/meminfo and /proc/self/status, empty when
// not there), control groups and limits (infinity for none).
double memoryRoomFrom(const std::string& meminfo, const std::string& status, const std::vector<GroupMemory>& groups,
                      double addressLimit, double dataLimit);

} // namespace sysmem
