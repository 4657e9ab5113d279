#pragma once
// The engine process's heap for a large run. A run over a million points fills some hundred
// megabytes once; in the system's small pages each of them costs a page fault on first touch,
// which on a virtual machine is a good part of the run. Room made here ahead of the run lies in
// large pages: the arrays of the run come from the heap (not from separate mappings) and take
// a fault per 2 MB instead of per 4 KB.
#include <cstddef>
#include <string>

namespace curve {

// Makes room for about `bytes` of the run's arrays; small runs (under a few megabytes) keep the
// heap as it is. Call once, early, on the main thread of the engine program.
void prepareHeapFor(size_t bytes);

// The heap for a run on this input file (of a megabyte at least): its arrays take a few
// times the file's size.
void prepareHeapForInput(const std::string& inputPath);

} // namespace curve
