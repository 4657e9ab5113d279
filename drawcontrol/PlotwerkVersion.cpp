#include "PlotwerkVersion.h"

namespace plotwerk {
const char* version() { return "1.0.0"; }
}
