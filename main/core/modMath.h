#pragma once
#include <stdexcept>
// The main program's shared routines of geometry and number text: degree trigonometry, the
// 2D rotation, intersections with the program's failure messages, point generators that append
// to the current element of the document's drawing, fixed-point and degree-minute-second text,
// and a few services (token cutting, array extremes, a wait, nested folders).
//
// The computations themselves live in the shared geometry (geom::) and number text (numtext::);
// this module adds what the main program wants around them: messages, the macro flags and the
// document's store.
#include "common/geometry/DegMath.h"

#include <QChar>
#include <QString>

#include <span>

namespace modMath {

// ---- Angles and trigonometry (degrees; pi written 3.1415926536)
using geom::AcosDeg;
using geom::AsinDeg;
using geom::AtnDeg;
using geom::CosDeg;
using geom::Hypot2;
using geom::RadToDeg;
using geom::SinDeg;
using geom::TanDeg;
using geom::TanDegMinusRadians;

// ---- Vectors, lines and circles
using geom::DistancePointToLine;
using geom::LineFromPointDirection;
using geom::VectorAngleDeg;

// Unit length when not null; always 0.
int NormalizeVector3(double& i, double& j, double& k);

// Shifts (x, y), then turns it and the normal (u, v) counter-clockwise by `angle` degrees.
// A result that is not a number says "Some Error in Rot2D" and leaves the outputs.
void Rot2D(double x, double y, double u, double v, double& xo, double& yo, double& uo, double& vo,
           double shiftX, double shiftY, double angle);

// y = m1 x + q1 with y = m2 x + q2. Parallel lines: false, outputs unchanged; "No intersection!"
// outside a macro run, the abort flag inside one.
bool IntersectLines(double q1, double m1, double q2, double m2, double& x, double& y);

// Failures show the circles (or line and circle) in a message, then set the abort flag when a
// macro is running; the outputs stay. The first point of two circles lies left of the
// direction from centre 1 to centre 2.
bool IntersectCircles(double x1, double y1, double r1, double x2, double y2, double r2,
                      double& X1, double& Y1, double& X2, double& Y2);
bool IntersectLineCircle(double xc, double yc, double r, double xl1, double yl1, double xl2, double yl2,
                         double& X1, double& Y1, double& X2, double& Y2);

// ---- Point generators: append to the current element of the document's drawing, one point
// per LoadLine, positions and normals on the axes of the plane ("XY", "YZ", "ZX"; another
// word appends nothing). skipFirst leaves out the start point so segments chain; the end point
// is always made. normalSign 1 turns the normal left of the travel (lines) or away from the
// centre (arcs), -1 the other way. A count beyond the setting MaxPointsPerElement (or not
// finite) throws TooManyPoints before any point is appended.
struct TooManyPoints : std::overflow_error {
    TooManyPoints(double wanted, double limit);
    double wanted, limit;
};
// The points each generator makes (skipFirst counted in), as a double so no count overflows.
double LinePointCount(double x1, double y1, double x2, double y2, double density);
double ArcPointCountWithSense(double radius, double startAngle, double endAngle, double density, int sense);
// The limit on points per element: the setting MaxPointsPerElement (10^8 by default).
double MaxPointsPerElement();
void GenerateLinePoints(double x1, double y1, double x2, double y2, double density, int normalSign,
                        bool skipFirst, const QString& plane);
void GenerateLinePointsByCount(double x1, double y1, double x2, double y2, double count, int normalSign,
                               bool skipFirst, const QString& plane);
void GenerateArcPoints(double xc, double yc, double radius, double startAngle, double endAngle, double density,
                       int normalSign, bool skipFirst, const QString& plane);
// sense 1 counter-clockwise (equal angles: a full circle), any other clockwise.
void GenerateArcPointsWithSense(double xc, double yc, double radius, double startAngle, double endAngle,
                                double density, int normalSign, bool skipFirst, const QString& plane, int sense);
void GenerateArcPointsByCount(double xc, double yc, double radius, double startAngle, double endAngle,
                              double count, int normalSign, bool skipFirst, const QString& plane);

// ---- Texts
// Five (six) decimals with ".", right-aligned in `width` characters (longer text kept whole).
QString FormatFixed5(double value, int width);
QString FormatFixed6(double value, int width);
// Leading zeros up to `width` digits.
QString FormatIntZeroPad(double value, int width);
// 12.5 -> "12°30'00''", -0.5 -> "-00°30'00''"; "+" before positive angles when showPlus.
QString FormatDegMinSec(double angle, bool showPlus);
// The user's decimal separator: the second character of the locale's text of 1.1.
QChar GetDecimalSeparator();
// The text before the first separator; the text keeps what follows it. No separator: the
// whole text, which becomes empty.
QString CutToken(QString& text, const QString& separator);

// ---- Others
// Moves a point and its normal along a helix about Z to the height newZ; hand "R" (exact) is
// a right-hand helix. w stays. Pitch 0 turns nothing.
void SpiralRotatePoint(double& x, double& y, double& z, double& u, double& v, double& w, double pitch,
                       const QString& hand, double newZ);
// The largest (smallest) element; 0 for an empty array.
double MaxOfArray(std::span<const double> values);
double MinOfArray(std::span<const double> values);
// Waits about seconds - 0.5 seconds while window events go on; seconds <= 0 returns at once.
void WaitSeconds(int seconds);
// Whether the measuring software answers (the simulator program, or a server installed in
// this process) within 2 s; nothing is started. When not, *why says whether it is not running,
// answered with an error (which) or did not answer in time.
bool IsMeridelRunning(QString* why = nullptr);
// Creates the missing folders of each prefix of the path that ends at a "\" or "/", from the
// left, for at most maxSeparators separators; the part after the last one is not created.
// False when a folder cannot be created.
bool MakeNestedDirs(const QString& path, int maxSeparators = 49);

} // namespace modMath
