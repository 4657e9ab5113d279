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

// The step by which the edge-radius search widens, and the reach over which an edge's sides are
// looked at (EdgeEndShape); a face's corners are looked at over half the face, at most this.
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
// face (FlatEdge) have no radius: they are not measured and `sharp` or `flat` says why. A round
// smaller than the first search radius takes in alone (EdgeEndShape SmallRound) is not measured
// either: `smallRound` says so, and the circle the search came to stands in the values.
struct EdgeRadius {
    bool measured = false;
    bool sharp = false;
    bool flat = false;
    bool smallRound = false;
    double xc = 0, yc = 0, radius = 0;
    double arcAngle = 0;        // the angle the last fitted points span
    double searchRadius = 0;    // the search radius of the last fit
};
EdgeRadius SearchEdgeRadius(const PlanePoints& section, PlanePoint edge, double arcAngle);

// How the closed section ends at `edge` (EdgeFace.cpp), seen from the edge over the first search
// radius (or to the next point when that lies farther) along its two sides, parted at the
// stretch of the outline nearest the edge. Sides that stand a right angle apart or more (2
// degrees of rounding and scatter aside) leave the edge Open: round, flat or blunt, for the
// other tests. Sides that part by less come to a point (Pointed) when the outline passes as near
// the crossing of the sides' lines as a measured tip lies to it: within 0.002 and four standard
// errors of the crossing, each line fitted to eight or more of its side's points from one search
// radius out (two, when that holds more), its standard error from their scatter about it.
// Otherwise they are joined by a round smaller than the first search radius takes in alone
// (SmallRound): a circle fitted there takes in the sides as well.
// No circle fits a pointed edge: one fitted to its points only follows the size of the
// neighbourhood taken.
enum class EdgeEnd { Open, Pointed, SmallRound };
EdgeEnd EdgeEndShape(const PlanePoints& section, PlanePoint edge);
// Whether the edge is Pointed.
bool SharpEdge(const PlanePoints& section, PlanePoint edge);

// Whether the closed section ends at `edge` in a flat face (EdgeFace.cpp): a straight row of the
// section's points between two corners, with the edge inside it, clear of the corners. The row
// holds the stretch of the outline nearest the edge and grows, a point at a time on the end that
// keeps it the straighter, while every point lies within a tenth of its length of the line
// through its two ends (0.003 at least, 0.01 at most: measured points scatter by up to 0.001).
// It is 0.02 long or longer and holds a point of its own between its ends (a single segment
// tells nothing of what lies between its points); it bends by no more than that scatter can make
// it bend; beyond either end the outline turns away from the row's own way there (the tangent of
// its points' parabola) by 35 degrees or more, seen half the row's length on (0.01 to 0.05); and
// the row with those two points beyond it lies on no circle as closely as measured points do.
// An arc, however densely or sparsely measured, turns on past a straight row of its points as it
// turned along it, and lies on its circle. A circle fitted to a face is a line in all but its
// scatter, and one fitted wider takes in the face's corners and sides: neither is the radius of
// the edge.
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
