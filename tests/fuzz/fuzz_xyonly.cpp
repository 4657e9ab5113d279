// The XY-only import and the macro-variable file.
#include "FuzzSupport.h"
#include "document/XyOnlyReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document::LoadXYOnly(w.write(data, size, QStringLiteral("in.txt")), 0);
    document::LoadVars(w.write(data, size, QStringLiteral("vars.txt")));
    return 0;
}
