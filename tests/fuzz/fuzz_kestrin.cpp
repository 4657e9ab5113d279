// The MEA import.
#include "FuzzSupport.h"
#include "document/KestrinMeaReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document::LoadKestrinMEA(w.write(data, size, QStringLiteral("in.mea")));
    return 0;
}
