#include "DrawDevice.h"

namespace plotwerk {

DrawDevice::~DrawDevice() = default;

} // namespace plotwerk
