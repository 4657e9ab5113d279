#include "VantrelVersion.h"

namespace vantrel {
const char* version() { return "1.0.0"; }
}
