#pragma once
// The preparation of a gear's pitch measurement: a curve of one measured point per flank,
// counterclockwise and alternating between the two flank sides, is split into "PIT_1" (odd
// points) and "PIT_2" (even points), and every point is replaced by the point where its nominal
// flank, turned about the gear centre through it, crosses the reference circle D (engine
// function 17). Works on the document; leaves "Dummy", "PIT_1", "PIT_2", "ProfileLeft" and
// "ProfileRight" there, "PIT_2" current and active.
//
//   if (!gear::PreparePitchPoints(name, optTG[1]->isChecked(), gear, *page->Draw2D1)) ...
//
// The curve, the nominal flanks (from `flanks`, the gear preview's store) and the gear data are
// checked before anything is made; an engine run that fails or loses points leaves the document
// as it was (core/DocumentKeeper.h). Every failure is reported to the user (ReportFailure).
#include "gear/GearData.h"

#include <QString>

namespace plotwerk {
class ElementStore;
}

namespace gear {

// The nominal flank of the first ("PIT_1", side 1) or second ("PIT_2", side 2) side.
QString PitchSideFlank(bool external, bool startOnGap, int side);

bool PreparePitchPoints(const QString& curve, bool startOnGap, const GearData& gear, plotwerk::ElementStore& flanks);

} // namespace gear
