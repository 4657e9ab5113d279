// The engine's element file "2dinp.dat": parsed as the run parses it; every row it accepts
// holds finite coordinates.
#include "EngineFuzzSupport.h"
#include "common/geometry/InputLimits.h"
#include "curve/Dat2dInp.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::quietEngineLog();
    curve::Dat2dInp input;
    input.parseText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const curve::Element& e : input.elements)
        for (const curve::Row& r : e.rows)
            if (!geom::IsUsableCoordinate(r.x) || !geom::IsUsableCoordinate(r.y) || !geom::IsUsableCoordinate(r.z))
                std::abort();
    return 0;
}
