#pragma once
// The table of dimension kinds and the values of their rows, shared by everything that makes,
// draws or lists dimensions: how many rows a kind has and in which order, the word each row is
// printed with, which kinds need a second reference, the actual value of every row from the
// references as they are, and the one writer of a new dimension element.
//
// The values are plain computations on the reference elements (no store lookups): a creator
// computes them once when it writes the dimension, the drawing with AutoAdj recomputes them
// from the same functions, so the two always agree.
//
//   std::vector<double> v = dimtable::rowValues(1, *circle, nullptr, "XY");
//   dimtable::WriteDimension(store, "POS_1", spec);   // spec.rows from v and the show flags
#include "CurveStatsCache.h"
#include "PlotwerkExport.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace plotwerk {

class ElementStore;
class PSeq;

namespace dimtable {

// ---- The kinds --------------------------------------------------------------------------
struct KindInfo {
    int A;                        // the element's parameter A
    int rows;                     // fixed number of rows, in the order of `labels`
    bool twoReferences;           // Rif1 names a second element
    std::array<const char*, 7> labels;   // print label of each row
};

// The kind of that A, compared exactly; nullptr for a value that names no kind (9 among them).
PLOTWERK_EXPORT const KindInfo* kindOf(double A);
// Rows of the kind, 0 for no kind.
PLOTWERK_EXPORT int rowsOf(double A);
PLOTWERK_EXPORT bool needsSecondReference(double A);
// The print labels of the kind's rows in order; empty for no kind.
PLOTWERK_EXPORT QStringList printLabels(double A);

// ---- Values -----------------------------------------------------------------------------
// Kind 1: X, Y, Z, polar radius and angle of the plane coordinates ([0, 360)), A and A / 2.
PLOTWERK_EXPORT std::array<double, 7> positionValues(const PSeq& rif, const QString& plane);
// Kind 19: the two plane coordinates of the line's point and its in-plane direction angle in
// (-180, 180].
PLOTWERK_EXPORT std::array<double, 3> bestFitValues(const PSeq& line, const QString& plane);
// Kinds 4 and 5: the direction angle of a line in the plane to the first axis, in (-180, 180],
// and that less 90, folded the same way.
PLOTWERK_EXPORT double lineAxisAngle(const PSeq& line, const QString& plane, bool secondary);
// Kinds 6, 7 and 10: |difference| along the first or second plane axis, or the plane distance,
// of the two references' X, Y, Z, plus D x A(rif) / 2 plus E x A(rif1) / 2; not clamped.
PLOTWERK_EXPORT double distanceValue(double A, const PSeq& rif, const PSeq& rif1, const QString& plane, double D,
                                     double E);

// The form values of a curve from its statistics: the seven rows of kind 20 in order
// (MinMax, 2xWorst, Min, Max, MaxAbs, SupUT, InfLT), all 0 for a curve without points.
struct FormValues {
    double minMax = 0, twoWorst = 0, min = 0, max = 0, maxAbs = 0, supUT = 0, infLT = 0;
};
PLOTWERK_EXPORT FormValues formValues(const CurveStats& stats);
// The statistics of a curve computed now (what the drawing keeps in its cache).
PLOTWERK_EXPORT CurveStats curveStats(const PSeq& curve);
// Kinds 12 to 18, one value of a curve: the four deviation kinds read 0 unless the curve has
// more than one point.
PLOTWERK_EXPORT double curveValue(double A, const CurveStats& stats, int pointCount);

// Every row's actual value of kind A in row order (size rowsOf(A)); `rif1` may be null for the
// kinds with one reference, `stats` (of rif) may be null and is then computed. Kinds 8 and 11
// return their readings as the angle drawing computes them.
PLOTWERK_EXPORT std::vector<double> rowValues(double A, const PSeq& rif, const PSeq* rif1, const QString& plane,
                                              double D = 0, double E = 0, const CurveStats* stats = nullptr);

// ---- Writing a new dimension --------------------------------------------------------------
struct DimRowSpec {
    bool shown = true;            // the row's show flag X
    double actual = 0;            // W
};
struct DimensionSpec {
    int kind = 0;
    double x = 0, y = 0, z = 0;   // label position
    double u = 0, v = 0, w = 0;   // work plane's normal
    std::vector<DimRowSpec> rows;
    QString rif, rif1;
    double D = 0, E = 0;          // radius factors (distance kinds)
};
// The rows of a spec: show flag i from `shown`, the value from `values` (equal sizes expected).
PLOTWERK_EXPORT std::vector<DimRowSpec> rowsFrom(const std::vector<double>& values, const std::vector<bool>& shown);
// Builds the "DIM" element from scratch (nominal and tolerances 0, only Visible of the display
// flags set) and saves it under `name` at the end of the store, replacing an element of that
// name. No element is current afterwards.
PLOTWERK_EXPORT void WriteDimension(ElementStore& store, const QString& name, const DimensionSpec& spec);

// The unit normal of a work plane: "XY" (0, 0, 1), "YZ" (1, 0, 0), "ZX" (0, 1, 0); another word
// gives (0, 0, 1).
PLOTWERK_EXPORT void PlaneNormal(const QString& plane, double& u, double& v, double& w);

} // namespace dimtable
} // namespace plotwerk
