#pragma once
// Copying a chosen subset of the points of the store's current element into new curves: by
// point numbers, cartesian window, polar window about the plane's origin, periodic split and
// field value range. The source is never changed.
//
// Each worker takes all its inputs as arguments (limits are expression texts, evaluated once at
// the start, in parameter order) and acts on the element current in the main window's store.
// A successful worker saves the result under its name (replacing an element of that name, the
// source too), with the source's appearance snapshot and the colour of a new element, makes it
// the active and the current element, and records nothing: the element tree and the redraw are
// the caller's. On failure (no element current, a limit that does not evaluate, no point
// passing, a count below 1) the reason is reported (under a macro run the abort flag is set
// instead of a box blocking) and nothing of the document changes.
//
//   d.LoadPseqName("SCAN1");
//   if (curveops::SLCPTS1("SEG", "0", "10", "-5", "5")) mainWindow()->List_UpDate();
#include <QString>

#include <vector>

namespace curveops {

// Field codes of the value range selection, in the order of the dialog's field list.
enum SelectionField { FieldX = 0, FieldY, FieldZ, FieldU, FieldV, FieldW, FieldD, FieldUT, FieldLT };

// Whether the polar angle a (degrees in [0, 360)) lies in the window from m to M; negative
// limits are shifted by 360 once, a lower limit not below the upper one runs through 0.
bool AngleInPolarWindow(double a, double m, double M);

// The points of the given numbers (1-based, in the order given; numbers outside the element are
// skipped). Nothing chosen gives a curve without points.
bool SLCPTS0(const QString& ResName, const std::vector<int>& chosen);
// Sxmin < c1 < Sxmax and Symin < c2 < Symax in the work plane's coordinates, all strict.
bool SLCPTS1(const QString& ResName, const QString& Sxmin, const QString& Sxmax, const QString& Symin,
             const QString& Symax);
// sRadMin < r < sRadMax about the plane's origin and the angle in the polar window.
bool SLCPTS2(const QString& ResName, const QString& sRadMin, const QString& sRadMax, const QString& sAngMin,
             const QString& sAngMax);
// N curves ResName_1 .. ResName_N (N rounded half to even): point p to curve ((p - 1) mod N) + 1.
// The last one is current and active afterwards.
bool SLCPTS3(const QString& ResName, const QString& sTotalNew);
// Sxmin <= value <= Sxmax of the field `iType` (SelectionField); another code reads 0.
bool SLCPTS4(const QString& ResName, int iType, const QString& Sxmin, const QString& Sxmax);

// The point numbers between the points of the current element nearest to two corners (model
// coordinates, taken in the work plane), lower first; {0, 0} when the element has no points.
struct PointRange {
    int first = 0;
    int last = 0;
};
PointRange NearestPointRange(double x1, double y1, double z1, double x2, double y2, double z2,
                             const QString& wplane);

} // namespace curveops
