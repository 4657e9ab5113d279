#pragma once
// Splitting a curve into one segment per run of points that fall to the same tip of a star
// probe, and the tip for one measuring direction. A point falls to the tip whose offset
// direction in the plane is nearest the side the point is touched from (TipSectors.h): the
// polar angle of its position about the origin (polar selection) or of its normal (vector
// selection), in the plane's two coordinates.
#include <QString>

namespace plotwerk {
class ElementStore;
}

namespace modTipManagment {

enum SelectionMode { PolarSelection = 0, VectorSelection = 1 };

// Separates the curve `CurveName` of the main window's document on the tips of the
// configuration file `CfgFile` (in the configuration folder). Every point of the curve gets its
// tip number in its value a; segment k is stored at the end of the document as CurveName "_S"
// k "&" tip identifier, with the tip number in its parameter A (an element of that name is
// replaced). The last segment becomes the active and current element. Returns the number of
// segments, or 0 with the reason in `why` and nothing changed: the configuration does not load
// or has no tips, the curve is missing or has no points, or the delay is not a number
// (`sDelay`: "." or the user's decimal sign). `iOverlap` 1 starts every later segment with the
// last point of the one before.
// Polar selection: `iSideSign` 1 (Internal) touches the points from the origin's side, any other
// value (External) from outside, and the delay turns every tip's direction before the sectors are
// formed. Vector selection: the points are touched from where their normals point, whatever
// `iSideSign` says; a point whose tip differs from the point before keeps that one while it lies
// within the delay of its sector, measured across 0/360 degrees as well.
// `plane` is "XY", "YZ" or "ZX": the two coordinates of points, normals and tip centres used.
int SeparateCurveOnTips(const QString& CurveName, const QString& CfgFile, int iSideSign, const QString& sDelay,
                        int iOverlap, int iSelMode, QString* why = nullptr,
                        const QString& plane = QStringLiteral("XY"));

// The tip (1-based) whose sector holds the polar angle of the direction (XY), facing against it;
// 0 when the configuration cannot be read or has no tips.
int GetTipForDirection(const QString& CfgFile, double DirX, double DirY);

} // namespace modTipManagment
