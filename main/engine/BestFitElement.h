#pragma once
// The movement a best fit finds and the hidden line element that records it.
// Movement: A along the work plane's first axis, B along its second, then C degrees
// counter-clockwise about the plane's origin (the engine's "B$FIT" row).
// Best-fit element: "LIN", hidden, "Rif" the result's name; its position holds A and B on the
// plane's axes, its direction the unit vector at angle C from the first axis. Its readers take
// the angle back from both direction components, so any rotation (also beyond +-90 degrees)
// comes back as it was.
#include "engine/ResultFile.h"

#include <QString>

namespace plotwerk {
class ElementStore;
}

namespace engine {

struct BestFitMove {
    double A = 0, B = 0, C = 0;
    // False when the data leave the rotation open (a circle onto a circle): the engine then
    // took the turn nearest to 0 that fits as well, with its shift; C is 0 unless the part
    // needs a turn to lie on the nominal at all (an arc that slides along a longer one).
    bool rotationDetermined = true;
};

// The "B$FIT" row (block 2) of a best-fit result; false when the result has none, or when
// its block 2 bears another name. A fourth field "D" of 0 marks a rotation not determined.
bool BestFitOf(const ResultFile& result, BestFitMove& move);

// Writes the best-fit element `name` (an element of that name is replaced); it is stored, not
// current. An unknown plane word writes nothing and gives false.
bool WriteBestFitElement(plotwerk::ElementStore& store, const QString& name, const QString& rif,
                         const QString& plane, const BestFitMove& move);
// Reads the movement back; false when there is no such element or the plane is unknown.
bool ReadBestFitElement(plotwerk::ElementStore& store, const QString& name, const QString& plane, BestFitMove& move);

// Moves every point of the element `target` by the movement: the shift, then the rotation
// about the plane's origin (normals turn with the points). False when it is missing.
bool MoveByBestFit(plotwerk::ElementStore& store, const QString& target, const QString& plane, const BestFitMove& move);

} // namespace engine
