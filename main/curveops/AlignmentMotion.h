#pragma once
// The rigid motion that aligns a whole document in the current work plane: a shift by (dA, dB)
// along the plane's two axes, then a turn by an angle (degrees, first axis toward the second)
// about the plane's origin. Every element takes part: its two plane position parameters and
// direction components, and for a curve all its points and normals.
#include <QString>

namespace plotwerk {
class ElementStore;
}

namespace curveops {

struct AlignmentMotion {
    double angle = 0;  // degrees
    double dA = 0;     // along the plane's first axis
    double dB = 0;     // along the plane's second axis
};

// The property names of the plane's two axes and direction components: "XY" gives X, Y, U, V;
// "YZ" Y, Z, V, W; "ZX" Z, X, W, U. Any other code counts as "XY".
struct AlignmentPlaneNames {
    QString a, b, na, nb;
};
AlignmentPlaneNames AlignmentPlaneOf(const QString& plane);

// The angle that brings a line of plane direction (na, nb) onto half axis k (0: +first axis,
// 1: +second, 2: -first, 3: -second), in [-180, 180); a null direction counts as the first axis.
double AlignmentAngleFromLine(double na, double nb, int k);

// Moves every element of the store by the motion (positions counted in 32 bits). The store's
// current element afterwards is the last one.
void AlignAllElements(plotwerk::ElementStore& store, const QString& plane, const AlignmentMotion& motion);

// A view offset pair moved like a point.
void AlignViewOffsets(double& movX, double& movY, const AlignmentMotion& motion);

} // namespace curveops
