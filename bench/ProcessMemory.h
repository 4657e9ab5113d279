#pragma once
// The resident memory of this process as /proc/self/status tells it, for benchmarks that report
// what a run adds at its peak: note VmRSS, start a new peak, run, read VmHWM.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace benchmemory {

// A line of /proc/self/status ("VmRSS", "VmHWM") in bytes; -1 when it cannot be read.
inline double StatusBytes(const char* key)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    double bytes = -1;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':')
            bytes = std::atof(line + keyLength + 1) * 1024.0;
    std::fclose(status);
    return bytes;
}

// Starts a new peak of the resident size (VmHWM) at the size now.
inline void ResetPeak()
{
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

} // namespace benchmemory
