// The DXF import of the drawing's points only.
#include "FuzzSupport.h"
#include "document/DxfPointsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    QString error;
    document::LoadDXFPointsOnly(w.write(data, size, QStringLiteral("in.dxf")), 0.02, &error);
    return 0;
}
