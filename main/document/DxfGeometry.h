#pragma once
// Geometry of the drawing import: the entity coordinate system that an extrusion direction
// defines (the format's arbitrary-axis rule), the two coordinates of a work plane, and the
// mirroring of a generated arc that is seen from below.
#include <QString>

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

class Ocs {
public:
    // A null extrusion is taken as +Z.
    explicit Ocs(Vec3 extrusion);
    Vec3 toWorld(Vec3 p) const;
    // Whether the entity is seen from below: its turning sense is reversed.
    bool mirrored() const { return n_.z < 0; }

private:
    Vec3 ax_, ay_, n_;
};

// "XY": (x, y); "YZ": (y, z); "ZX": (z, x).
Vec2 inPlane(Vec3 p, const QString& plane);

// Mirrors the points of the store's current element in the plane's first coordinate about
// `centre` (that coordinate and the matching normal component change sign around it).
void mirrorFirstCoordinate(plotwerk::ElementStore& store, const QString& plane, double centre);

} // namespace document
