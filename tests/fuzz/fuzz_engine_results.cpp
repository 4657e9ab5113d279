// The engine's result file "2dout.dat" as the program reads it: every row of every block it
// accepts holds nine finite numbers, and no block holds more rows than the file has lines.
#include "engine/ResultFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::ResultFile file;
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!file.parse(text))
        return 0;
    const size_t lines = static_cast<size_t>(text.count('\n')) + 1;
    size_t rows = 0;
    for (const engine::ResultBlock& b : file.blocks) {
        rows += b.rows.size();
        for (const engine::ResultRow& r : b.rows)
            for (double v : r)
                if (!std::isfinite(v))
                    std::abort();
    }
    if (rows > lines)
        std::abort();
    return 0;
}
