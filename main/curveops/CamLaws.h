#pragma once
// Lift laws of a cam profile (the store's current element) about the work plane's origin: the
// radius of each point against its polar angle (pointed follower), the foot of the flat face
// against its angle (flat follower), and the development of a cylindrical cam.
//
// The angle coordinate h goes on the first axis of the work plane. For the two follower laws the
// radius goes on the second axis and the third coordinate stays; the development puts the
// point's third coordinate on the second axis and the radius on the third. Law points have a
// null normal and keep the profile point's deviation and tolerances. The law is stored under
// ResName (replacing an element of that name, the profile too, once built whole) with the
// derived-curve display set, made active, and the tree is rebuilt. Failures are reported (abort
// flag under a macro run) and change nothing. Nothing is recorded.
//
//   d.LoadPseqName("CAM");
//   curveops::CreateLow("CAM_DL", 360, 90);
#include <QString>

namespace curveops {

// phi = polar angle - StartAng (+360 once when negative); h = XExt / 360 * phi; r = radius.
bool CreateLow(const QString& ResName, double XExt, double StartAng);
// The face through each point across its normal; its foot from the origin gives r and the
// angle. A negative StartAng is raised by 360 first. The law is ordered by h. A point whose
// normal has no component in the plane fails the whole law.
bool CreateLowF(const QString& ResName, double XExt, double StartAng);
// h = R1 * phi in radians, R1 the radius of the first sorted point: the developed length along
// the circumference. Needs at least one point.
bool CreateCylLow(const QString& ResName, double StartAng);

} // namespace curveops
