// The scan import.
#include "FuzzSupport.h"
#include "document/PivoraScanReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document::LoadPivoraScan(w.write(data, size, QStringLiteral("in.scn")));
    return 0;
}
