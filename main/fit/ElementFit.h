#pragma once
// A line or a circle fitted through the engine to positions taken from chosen elements: of a
// point its position and vector, of a circle its centre and axis (deviation and tolerances 0),
// in the order of the names. The same steps as the fits of a run of curve points
// (SegmentFit.h): nothing is stored before the engine's result is good; then the hidden
// fitted-points curve (the result name followed by "_CRV") and the line or circle, each
// replacing an element of its name. The circle's fitted-points curve is ordered by angle about
// the new centre in the work plane, from the plane's first axis.
//
// Each worker first records its macro block ("CreateLine", "CreateCircle": "Start", a "Source"
// line per name, "Created" and the name, "End") while a macro is recorded, so the block is
// kept also when the fit fails. A name the document lacks is reported and nothing is built;
// under a macro run the abort flag is set. Afterwards the new element is the active one.
//
//   if (fit::CircleThroughElements({"PNT_1", "PNT_2", "CIR_4"}, "CIR_5", core::CurrentWorkPlane)) ...
#include "drawcontrol/Point.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace fit {

// The positions of the named elements; false (nothing reported) with `missing` the first name
// the document lacks.
bool ElementPositions(const QStringList& names, std::vector<plotwerk::Point>& positions, QString& missing);

// Records the block of a collection command while a macro is recorded: "Start", one "Source"
// line per chosen name, "Created" with `created` as its arguments, "End".
void RecordCollectBlock(const QString& command, const QStringList& names, const QStringList& created);

bool LineThroughElements(const QStringList& names, const QString& lineName, const QString& plane);
bool CircleThroughElements(const QStringList& names, const QString& circleName, const QString& plane);

} // namespace fit
