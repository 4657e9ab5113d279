#pragma once
// Geometry of the drawing import: the entity coordinate system that an extrusion direction
// defines (the format's arbitrary-axis rule), the two coordinates of a work plane, how an
// entity's own coordinates meet the work plane, and the points of entities that do not lie
// parallel to it, laid where the drawing puts them.
#include <QString>

#include <QtGlobal>

namespace plotwerk {
class ElementStore;
}

namespace document {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

struct Vec2 {
    double a = 0, b = 0;   // first and second coordinate of a work plane
};

// How the entity's own X and Y axes lie in a work plane whose normal is the extrusion (or its
// opposite): its X axis at `turn` degrees from the plane's first axis, its angles counted
// counter-clockwise in the plane (sense 1) or clockwise (sense -1, the entity seen from below).
struct PlaneFrame {
    double turn = 0;
    int sense = 1;
};

class Ocs {
public:
    // A null extrusion is taken as +Z.
    explicit Ocs(Vec3 extrusion);
    // A point, or a direction (linear: no translation), of the entity's own coordinates in the
    // drawing's (world) coordinates.
    Vec3 toWorld(Vec3 p) const;
    // False when the extrusion is not along the plane's normal: the entity is then tilted
    // against the plane, and laid into it as if it were not it would change its shape.
    bool inPlane(const QString& plane, PlaneFrame& frame) const;

private:
    Vec3 ax_, ay_, n_;
};

// "XY": (x, y); "YZ": (y, z); "ZX": (z, x).
Vec2 inPlane(Vec3 p, const QString& plane);

// Whether the segment from a to b lies parallel to the work plane: its length seen in the plane
// is within 1e-9 of its own length (a tilt below about 4e-5 rad, far below what a drawing's
// coordinates, written to 6 decimals or more, can carry as intended).
bool parallelToPlane(Vec3 a, Vec3 b, const QString& plane);

// The points of an arc of the entity's own coordinate system, in world coordinates, appended to
// the store's current element: `intervals` + 1 points from `from` over `sweep` degrees about
// `centre` (own coordinates), each with its outward normal in the arc's plane.
void appendArcInSpace(plotwerk::ElementStore& store, const Ocs& ocs, Vec3 centre, double radius, double from,
                      double sweep, qint64 intervals);
// The points of the segment from a to b (world coordinates): `intervals` + 1 evenly spaced,
// each with the normal left of the segment's direction seen in the work plane (none when the
// segment runs along the plane's normal).
void appendSegmentInSpace(plotwerk::ElementStore& store, Vec3 a, Vec3 b, qint64 intervals, const QString& plane);

} // namespace document
