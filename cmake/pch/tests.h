// Test programs: the Widgets headers and GoogleTest.
#include "qtwidgets.h"

#include <gtest/gtest.h>
