#pragma once
// The drawings of a rotor's transverse profile "PROF_TR" held by a drawing control, shared by
// the rotor window and the rotor editor, and the editor's side view of the alignment journals.
// Each routine redraws the control's current frame completely.
//
// The whole section is drawn as turned copies of the profile: the stored profile is never
// turned by a drawing (turning it there once per lobe and back would leave it off by rounding
// after every redraw). Only TurnStoredProfile changes it, by one angle from the profile as
// loaded, so any number of small turns adds no error.
//   rotor::DrawRotorSection(*preview, 4);   // four lobes, the profile unchanged
#include <QString>

namespace plotwerk {
class Draw2D;
class PSeq;
}

namespace rotor {

inline const QString kRotorProfileName = QStringLiteral("PROF_TR");

// Axes, the profile in its present position and, for 1 to kRotorMostLobes lobes, one copy
// turned by 360 / lobes degrees per lobe (the last covers the profile). Any other count: the
// profile alone.
// Nothing but the cleared picture when the control holds no profile with points.
void DrawRotorSection(plotwerk::Draw2D& d, int lobes);

// The profile framed at equal scales with its two marked points (1-based point numbers; a
// number outside the profile marks nothing): a red and a blue dot, each labelled with its
// distance from the axis (RadiusLabel).
void DrawProfileWithPoints(plotwerk::Draw2D& d, int first, int second);

// "R " and the radius with three decimals and no leading zero below 1 ("R .500"), in the
// user's decimal separator.
QString RadiusLabel(double radius);

// Side view of the rotor body (outer diameter, length, upper face at Z 0) with its two
// journals and the two alignment diameters as red bars at their heights.
struct AlignmentSketch {
    double upperDia = 0, lowerDia = 0, upperZ = 0, lowerZ = 0, outerDia = 0, length = 0;
};
void DrawAlignmentSketch(plotwerk::Draw2D& d, const AlignmentSketch& s);

// The pointer's turn about the axis from (fromX, fromY) to (toX, toY), in degrees, as the
// difference of the two polar angles (between -360 and 360).
double PointerTurn(double fromX, double fromY, double toX, double toY);
// A net angle brought to [-180, 180] (a turn by -340 is a turn by +20).
double NetTurn(double angle);

// Replaces the control's "PROF_TR" by `asLoaded` turned counter-clockwise about the axis by
// `angle` degrees; it stays the current element.
void TurnStoredProfile(plotwerk::Draw2D& d, const plotwerk::PSeq& asLoaded, double angle);

} // namespace rotor
