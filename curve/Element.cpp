#include "curve/Element.h"

#include "curve/Logger.h"

namespace curve {

bool copyVecStruct3D(std::vector<Row>* target, const std::vector<Row>* source)
{
    if (!target || !source) {
        logError("Error  NULL pointer received in copyVecStruct3D");
        return false;
    }
    *target = *source;
    return true;
}

} // namespace curve
