#pragma once
// The entry of the benchmarks that need a QApplication. Widgets a benchmark keeps for the whole
// run (a document's drawing control) must go while the application still exists: a static one
// would be destroyed after it, with the fonts and the print engine already gone.
#include <functional>

// Runs `release` after the last benchmark, before the application ends (the last given first).
void AtQtBenchEnd(std::function<void()> release);
