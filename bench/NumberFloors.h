#pragma once
// The floors the file benchmarks are measured against, in the same binary and the same run:
// every number of a file parsed with std::from_chars from one mapped buffer and nothing
// stored, and numbers written with std::to_chars into a file. A reader or writer of the
// system does at least this much work.
#include <QFile>
#include <QString>

#include <charconv>
#include <string>
#include <vector>

namespace benchfloor {

// The sum of every number in the file (any other text is skipped), read as a reader would.
inline double ParseNumbers(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const char* p = reinterpret_cast<const char*>(file.map(0, file.size()));
    const char* const end = p + file.size();
    double sum = 0;
    while (p < end) {
        while (p < end && !((*p >= '0' && *p <= '9') || *p == '-' || *p == '.'))
            ++p;
        double v = 0;
        const auto r = std::from_chars(p, end, v);
        if (r.ec != std::errc()) {
            ++p;
            continue;
        }
        sum += v;
        p = r.ptr;
    }
    return sum;
}

// Writes the values, `perLine` a line separated by ", ", with `decimals` fixed decimals.
inline bool WriteNumbers(const QString& path, const std::vector<double>& values, int perLine, int decimals)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::string out;
    out.reserve(1 << 20);
    char buf[64];
    for (size_t i = 0; i < values.size(); ++i) {
        const auto r = std::to_chars(buf, buf + sizeof buf, values[i], std::chars_format::fixed, decimals);
        out.append(buf, r.ptr);
        out.append((i + 1) % static_cast<size_t>(perLine) ? ", " : "\r\n");
        if (out.size() > (1 << 20) - 128) {
            file.write(out.data(), static_cast<qint64>(out.size()));
            out.clear();
        }
    }
    return file.write(out.data(), static_cast<qint64>(out.size())) == static_cast<qint64>(out.size());
}

} // namespace benchfloor
