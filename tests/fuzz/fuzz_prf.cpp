// The PRF profile import.
#include "FuzzSupport.h"
#include "document/PrfProfileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document::LoadPFR(w.write(data, size, QStringLiteral("in.prf")), 0.1);
    return 0;
}
