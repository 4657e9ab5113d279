#pragma once
// The closed nominal outline of one tooth (external gear) or one gap (internal gear) in the
// document, from the flanks "ProfileLeft" and "ProfileRight" already copied into it:
//   1. three arcs of 10 points close the flanks: "RAD1" across their outer ends, "RAD2" and
//      "RAD3" from their inner ends to the middle of the neighbouring gaps (at +-180 / Z);
//   2. the arcs and flanks go, in outline order, into one engine input block "Collect";
//   3. the engine (normal vectors, sorted) makes one sequence with normals of them;
//   4. only a run whose end flag says "OK" is stored, as "Tooth" or "Gap" (replacing one of
//      that name), made current and active; the arcs are removed whatever happened.
// On failure the user is told why (ReportFailure) and no "Tooth", "Gap" or "DUMMY" changes.
//
//   if (gear::GenerateToothGap(record, tipRadius)) ... "Tooth" is in the document
#include "gear/GearData.h"

#include <QByteArray>

namespace plotwerk {
class ElementStore;
}

namespace gear {

// The input file of the run: the "Collect" header, the rows of "RAD3", "ProfileRight", "RAD1",
// "ProfileLeft", "RAD2" (layout of engine rows) and "$END". The elements must exist.
QByteArray ToothGapInput(plotwerk::ElementStore& store);

// Builds the three arcs in the document from its flanks and the record (they must exist).
void AddToothGapArcs(const GearData& gear);

// The whole generation on the document; a tip radius other than 0 on an external gear adds the
// circle "DUMMY" of that radius halfway between tip and root. True when the outline is stored.
bool GenerateToothGap(const GearData& gear, double tipRadius);

} // namespace gear
