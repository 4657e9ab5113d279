#pragma once
// The plane geometry of the airfoil parameters, on plane points (a, b) of the work plane, with no
// element store: the inclination fold of the rotation angle, the three chords, the thickness
// cut at a distance from an edge, the bounded edge-radius search and the nearest point.
// The nominal parameters, the evaluation run and the edge tool all measure through these, so a
// nominal and its measured value are always worked out the same way.
//
//   const airfoil::EdgeCut te = airfoil::CutThickness(section, meanLine, false, 5.0);
//   if (te.measured) use(te.thickness);
#include <cstddef>
#include <vector>

namespace airfoil {

// The step by which the edge-radius search widens; the shortest flat face and the reach over which
// an edge's sides and a face's corners are looked at.
inline constexpr double kEdgeRadiusStep = 0.05;

struct PlanePoint {
    double a = 0, b = 0;
};
using PlanePoints = std::vector<PlanePoint>;

// The inclination of a line of direction angle `deg` (degrees), in [-90, 90]: above 180
// subtract 360, then above 90 subtract 180, then below -90 add 180. A direction exactly along
// the second axis stays 90 or -90 as it points.
double FoldInclination(double deg);
// The folded direction angle of the vector (da, db).
double Inclination(double da, double db);

// The rotation of a section is the direction angle of a line through it (its contact line, or
// the line through the mean line's ends) taken from the leading edge towards the trailing edge,
// in (-180, 180]: a section turned by any angle gives an angle turned by as much, where the
// inclination of the line alone would repeat every half turn. Whether the direction `dir`
// points from `le` towards `te` (a direction square to the chord counts as pointing so), and
// the rotation angle of the line along `dir`, degrees.
bool PointsTowardsTrailingEdge(PlanePoint dir, PlanePoint le, PlanePoint te);
double RotationAngle(PlanePoint dir, PlanePoint le, PlanePoint te);

// The foot of the perpendicular from p on the line through `on` along `dir` (not null).
PlanePoint FootOnLine(PlanePoint p, PlanePoint on, PlanePoint dir);

// Chord by bitangent reference: the distance between the feet of the two length points on the
// contact line. Direct: the distance between the mean line's ends. By LE-TE reference: the
// extent of the section along the direction angle `deg` (the section turned by -deg, largest
// first coordinate minus smallest).
double ChordBitangent(PlanePoint L1, PlanePoint L2, PlanePoint linePoint, PlanePoint lineDir);
double ChordDirect(PlanePoint te, PlanePoint le);
double ChordExtent(const PlanePoints& section, double deg);

// Whether a contact line fixes the section's orientation: it must touch the section at two
// places apart, as a line laid across a concave side does. On a section without a concave side
// the line can only touch at one place, its two contact points run together, and its angle is
// left to chance. Rule: the contact points are at least half the section's extent along the
// line apart.
bool ContactLineDetermined(const PlanePoints& section, PlanePoint contact1, PlanePoint contact2);

// The thickness of the section at the straight distance `At` from one end of the mean line
// (the first point when atLastEnd is false, the last otherwise): Q is the first point of the
// mean line, walking in from that end, at the distance At; the section is cut by the line
// through Q at right angles to the chord from Q to the end, and the crossings nearest to Q on
// either side give the thickness. Not measured (never a stale crossing) when At is not above 0,
// the mean line never gets that far, or the line does not cross the section on both sides.
struct EdgeCut {
    bool measured = false;
    PlanePoint end, q, side1, side2;
    double thickness = 0;
};
EdgeCut CutThickness(const PlanePoints& section, const PlanePoints& meanLine, bool atLastEnd, double At);

// The radius of the edge at `edge` of the closed section: the circle fitted to the section
// points within a search radius of it (the blade-radius step), the search radius starting at
// 0.05 and growing by 0.05 until a circle is fitted, then, one more step further, until the
// points span `arcAngle` degrees around it. The span is the angle the points sweep about the
// centre as they run along the section, so neither where the point list starts nor which way
// it runs changes it. Bounded: once the search radius holds every point and still finds no
// circle or no arc that large, the radius is not measured. A sharp edge (SharpEdge) and a flat
// face (FlatEdge) have no radius: they are not measured and `sharp` or `flat` says why.
struct EdgeRadius {
    bool measured = false;
    bool sharp = false;
    bool flat = false;
    double xc = 0, yc = 0, radius = 0;
    double arcAngle = 0;        // the angle the last fitted points span
    double searchRadius = 0;    // the search radius of the last fit
};
EdgeRadius SearchEdgeRadius(const PlanePoints& section, PlanePoint edge, double arcAngle);

// Whether the closed section comes to a point at `edge` (EdgeFace.cpp): its two sides, parted at
// the stretch of the outline nearest the edge, leave the edge less than a right angle apart,
// seen from the edge over the first search radius (or to the next point when that lies farther). No circle fits such an edge: one fitted to its points only follows
// the size of the neighbourhood taken.
bool SharpEdge(const PlanePoints& section, PlanePoint edge);

// Whether the closed section ends at `edge` in a flat face (EdgeFace.cpp): a straight row of the
// section's points between two corners, with the edge inside it. The row holds the stretch of the
// outline nearest the edge and grows while every point lies within 0.01 of the line through its
// two ends (measured points scatter by up to 0.001); it is a search step (0.05) long or longer,
// holds a point of its own between its ends (a face of two segments or more: a single segment
// tells nothing of what lies between its points), bends by no more than that scatter can make it
// bend, and beyond either end the outline turns away by 35 degrees or more within a search step.
// An arc stays within 0.01 of one line only over a short row and turns on gently past it: a
// radius of 0.3 turns by under 27 degrees there, however densely it is measured. A circle fitted
// to a face is a line in all but its scatter, and one fitted wider takes in the face's corners
// and sides: neither is the radius of the edge.
bool FlatEdge(const PlanePoints& section, PlanePoint edge);

// Twice the signed area of the closed outline through the points, positive when it runs
// counter-clockwise; taken about its first point, where the digits are small.
double TwiceSignedArea(const PlanePoints& outline);

// Whether `side` of a closed section, walked from its end at the trailing edge `te` to its end
// at the leading edge `le`, is the way a counter-clockwise walk round the section goes; `other`
// is the section's other side. Unlike its name from the engine (the convex side of a symmetric
// section is a matter of chance) or its place along an axis, this survives any turn and move of
// the section, wherever its point list starts and whichever way it runs. False when either side
// has no points.
bool SideRunsCounterClockwise(const PlanePoints& side, const PlanePoints& other, PlanePoint te, PlanePoint le);

// The angle in degrees that the points of the closed section at `indexes` (in ascending order)
// sweep about `centre` as they run along the section, the run starting after the widest gap
// between them.
double SweptAngle(const PlanePoints& section, const std::vector<size_t>& indexes, PlanePoint centre);

// The position of the point of `points` nearest to p (the first of equals); -1 when empty.
std::ptrdiff_t NearestPointIndex(const PlanePoints& points, PlanePoint p);

} // namespace airfoil
