// The milling-path import in its radius and centre formats.
#include "FuzzSupport.h"
#include "document/modSpecialImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    // The first byte picks the radius or the centre format.
    if (size == 0)
        return 0;
    const QString path = w.write(data + 1, size - 1, QStringLiteral("in.mtc"));
    if (data[0] & 1)
        modSpecialImport::LoadMTC_R(path, QStringLiteral("MTC_R"), 0.5);
    else
        modSpecialImport::LoadMTC_IJ(path, QStringLiteral("MTC_IJ"), 0.5);
    return 0;
}
