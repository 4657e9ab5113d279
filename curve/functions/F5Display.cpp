#include "curve/functions/F5Display.h"

#include "curve/Logger.h"
#include "curve/geometry/PlaneMapping.h"

namespace curve {

bool F5Display::calculate()
{
    logDebug("in calculate F5");
    if (!inputTo2D())
        return false;
    list2_.clear();
    if (inputs().size() == 2 && !curve::inputTo2D(list2_, inputs()[1].rows, par().plane))
        return false;
    scale_ = par().scale;
    magnification_ = par().magnification;
    closed_ = par().closed;
    loaded_ = true;
    if (redraw_)
        redraw_();
    return true;
}

} // namespace curve
