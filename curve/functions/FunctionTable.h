#pragma once
// The numeric functions by number.
#include "curve/geometry/Function.h"

#include <memory>

namespace curve {

// A new object of the function with this number, or nullptr when this engine has none.
std::unique_ptr<Function> createFunction(int number);

} // namespace curve
