#pragma once
// The airfoil parameters of one section, measured on the results of its mean line construction
// (the elements base + "_MCL", "_TE", "_LE", "_MaxDia", "_CntctL", "_L1", "_L2") and on the
// section's own points, in the work plane. The store is only read: nothing is made, turned or
// deleted. A result element that is missing leaves the values that need it unmeasured, named
// in `missing`; it never falls back on another element.
//
//   const airfoil::AirfoilMeasures m = airfoil::MeasureAirfoil(store, "S1", "S1", "XY", inputs);
//   double v = 0;
//   if (airfoil::AirfoilRowValue(m, 6, 0, 1, v)) ...   // the direct chord
#include "airfoil/AirfoilGeometry.h"

#include <QString>
#include <QStringList>

namespace plotwerk {
class ElementStore;
class PSeq;
}

namespace airfoil {

// The row values that steer the measuring: the distances "At" of rows 7 and 8 and the arc
// angles of rows 9 and 10.
struct AirfoilMeasureInputs {
    double leAt = 0, teAt = 0;
    double leArc = 120, teArc = 120;
};

struct AirfoilMeasures {
    bool hasMaxDia = false;
    double D = 0;
    PlanePoint centre;               // XD, YD
    bool hasGravity = false;
    PlanePoint gravity;              // XS, YS: plain mean of the mean line's points
    bool hasA0 = false, hasA1 = false;
    double A0 = 0, A1 = 0;           // rotation by the bitangent, by LE-TE (RotationAngle)
    bool a0Undetermined = false;     // the contact line touches at one place: A0 and C0 are left unmeasured
    bool hasC0 = false, hasC1 = false, hasC2 = false;
    double C0 = 0, C1 = 0, C2 = 0;   // chords: bitangent reference, direct LE-TE, LE-TE reference
    PlanePoint te, le;               // the mean line's ends
    EdgeCut leCut, teCut;
    EdgeRadius leRadius, teRadius;
    QStringList missing;             // result elements that were not in the store
};

AirfoilMeasures MeasureAirfoil(const plotwerk::ElementStore& store, const QString& section, const QString& base,
                               const QString& wpl, const AirfoilMeasureInputs& inputs);

// The value of table row 0 to 10 (rows 5 and 6 by their algorithm index); false when it was not
// measured or the row has no such value.
bool AirfoilRowValue(const AirfoilMeasures& m, int row, int algorithm5, int algorithm6, double& value);

// Why an edge has no radius, for a progress line behind the row's caption: "the edge is sharp,
// no circle fits it", "the edge is a flat face, no circle fits it", or, for a round smaller
// than the search resolves, "the edge is round, smaller than the radius search's step of 0.05
// resolves (the search's nearest radius 0.0231)"; empty for any other edge.
QString NoRadiusReason(const EdgeRadius& edge);

// The plane coordinates of an element's position and of its direction, and of a curve's points.
PlanePoint ElementPlanePosition(const plotwerk::PSeq& e, const QString& wpl);
PlanePoint ElementPlaneDirection(const plotwerk::PSeq& e, const QString& wpl);
PlanePoints ElementPlanePoints(const plotwerk::PSeq& e, const QString& wpl);

} // namespace airfoil
