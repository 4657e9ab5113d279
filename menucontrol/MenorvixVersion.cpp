#include "MenorvixVersion.h"

namespace menorvix {
const char* version() { return "1.0.0"; }
}
