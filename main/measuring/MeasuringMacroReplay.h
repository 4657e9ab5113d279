#pragma once
// Replay of the macro block the load dialog records: "LoadFromMRD" ("Start" connects to the
// active part program, "EleType" the kind, "DataType" the point type and alignment, one "Load"
// line per feature, "Created" imports them, "End"). The names go into a hidden list of their
// own, so exactly the recorded features are imported; the work plane is replayed by the
// "WorkPlane" block recorded after it.
#include "engine/EngineMacroReplay.h"

namespace modMRD {

engine::ReplayOutcome ReplayMeasuringBlock(const std::vector<clsCommand>& block);

} // namespace modMRD
