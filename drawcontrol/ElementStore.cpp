#include "ElementStore.h"

namespace plotwerk {

ElementStore::ElementStore() = default;
ElementStore::~ElementStore() = default;

bool ElementStore::frameWindow(double& xmin, double& xmax, double& ymin, double& ymax) const
{
    xmin = xmax = ymin = ymax = 0.0;
    return false;
}

} // namespace plotwerk
