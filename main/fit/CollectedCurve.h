#pragma once
// Chosen elements joined into one new curve, in the order of the names: every point of a
// chosen curve as it is (all nine values), a chosen point as its position with its vector and
// its "A" as deviation, a chosen circle as its centre with a null vector and deviation 0;
// tolerances of points and circles 0. Values keep full precision. The curve takes the
// appearance of the first chosen curve, or, with none chosen, a visible connected line without
// point marks, vectors and tolerances.
//
// The worker, in this order: records its "CurveCollect" block while a macro is recorded (the
// "Created" line holds the name and the two options as "0"/"1"); reads every chosen element
// (a name the document lacks is reported, nothing is built); with "Order Points" has the
// engine sort the points and compute their normals (function 1; fewer than 3 points or a
// failed run: the user is told and the curve stays as collected); stores the curve (an element
// of its name is replaced); with "Delete Segments" deletes the chosen elements, never the new
// curve, also when its name is one of them. The new curve is active afterwards.
//
//   fit::CollectRequest r;
//   r.names = {"CRV_1", "PNT_3", "CIR_2"}; r.resultName = "CRV_4"; r.plane = "XY";
//   if (fit::CollectCurve(r)) ...
#include "drawcontrol/Point.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace fit {

struct CollectRequest {
    QStringList names;        // the chosen elements, in order
    QString resultName;
    bool deleteSegments = true;
    bool orderPoints = false;
    QString plane = QStringLiteral("XY");
};

// The collected points of the named elements of a store; elements of other types give none.
// False with `missing` the first name the store lacks. `firstCurve` is the first chosen curve's
// name, empty when none is chosen.
bool CollectedPoints(const plotwerk::ElementStore& store, const QStringList& names,
                     std::vector<plotwerk::Point>& points, QString& firstCurve, QString& missing);

// False when nothing was made: an empty list (nothing recorded, nothing said) or a missing
// element (reported; abort flag under a macro run).
bool CollectCurve(const CollectRequest& request);

} // namespace fit
