#pragma once
// Carrying the points of a curve measured on a cone along the cone's surface lines to one
// height: the section of that cone at the height, as a planar profile.
//
// The cone's axis is the direction named by the last letter of ConeDir ("Z": axis z, plane
// (x, y); "X": axis x, plane (y, z); "Y": axis y, plane (z, x)) through the centre (OriX, OriY)
// of that plane. With "+" the cone narrows towards the positive axis direction, with "-"
// towards the negative one. A point at axis coordinate h moves away from the axis by
// tan(ConeAngle / 2) × (h − height) and takes the height; a point on the axis only takes the
// height. Normals, deviations and tolerances stay; no point is added or removed.
//
// MyAdjCon evaluates every text first (the apex angle as an angle text, "30.0.0" meaning
// degrees, minutes and seconds), then copies OriName to ResName (an element of that name, also
// OriName itself, is replaced; the element tree is rebuilt) and projects the copy, which is
// current and active afterwards. A text that does not evaluate, an empty result name or a
// curve not in the store is reported (abort flag under a macro run) and changes nothing. It
// neither redraws nor records a macro block.
//
//   if (curveops::MyAdjCon("CONE", "CONE_ConProj", "90", "+Z", "0", "0", "0")) { /* redraw */ }
#include <QString>

namespace curveops {

bool MyAdjCon(const QString& OriName, const QString& ResName, const QString& ConeAngle, const QString& ConeDir,
              const QString& sHeight, const QString& OriX, const QString& OriY);

// The height the dialog proposes for a curve: the mean of its points' axis coordinate in the
// work plane ("XY": z, "YZ": x, "ZX": y), with the display decimals and "." as decimal sign.
// Empty when the curve is not in the store or the plane is unknown.
QString ConeSectionHeightText(const QString& curveName, const QString& workPlane);

// The cone directions offered in a work plane: "+Z", "-Z" in "XY"; "+X", "-X" in "YZ";
// "+Y", "-Y" in "ZX"; none for another plane.
QStringList ConeDirectionsFor(const QString& workPlane);

} // namespace curveops
