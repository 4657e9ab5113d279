// The frames of the measuring-software link as both ends take them off their socket buffer:
// every frame taken came whole out of the bytes, and nothing is reserved beyond what they hold
// (the address sanitizer's allocation limit stops a reservation from a count field).
#include "platform/meridel/MeridelWire.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool calls : {true, false}) {
        QByteArray buffer = bytes;
        for (;;) {
            const qsizetype before = buffer.size();
            bool broken = false;
            const bool taken = calls ? meridel::TakeCall(buffer, &broken).has_value()
                                     : meridel::TakeAnswer(buffer, &broken).has_value();
            if (!taken)
                break;
            if (buffer.size() >= before) // a frame taken consumes its bytes
                std::abort();
        }
    }
    return 0;
}
