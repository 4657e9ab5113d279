#pragma once
// The viewer window of function 5 as the engine program and the automation objects open it.
#include "curve/Dat2dPar.h"
#include "curve/functions/F5Display.h"

#include <memory>

namespace curve::viewer {

// Function 5 of a batch run: shows the run's input curves and returns when the window is
// closed; false when the display pass fails. Starts the window system only now, so batch runs
// of every other function stay without it.
bool runViewer(Dat2dPar& run);

// The window alone, created and shown without a display pass, for an automation object that
// binds its display function to its own data; the caller's event loop keeps it alive. nullptr
// when the program runs no window system.
std::shared_ptr<F5Display> openViewer();

} // namespace curve::viewer
