#include "DocumentTestHost.h"
