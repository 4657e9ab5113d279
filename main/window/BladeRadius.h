#pragma once
// The edge radius step lives with the application core, where the airfoil evaluation reaches it.
#include "core/BladeRadius.h"
