// The Travex import.
#include "FuzzSupport.h"
#include "document/TravexReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    QString error;
    document::LoadTVX(w.write(data, size, QStringLiteral("in.tvx")), &error);
    return 0;
}
