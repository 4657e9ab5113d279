// The DXF import of lines, arcs, circles, polylines and points into curves.
#include "FuzzSupport.h"
#include "document/DxfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document::LoadDXF(w.write(data, size, QStringLiteral("in.dxf")));
    return 0;
}
