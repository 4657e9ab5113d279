#pragma once
// Everything the kinds of dimension share while one dimension element is drawn: the call's
// arguments, the quantities read and derived from the element and its references before any
// drawing, and the state of the label being written. Plane quantities are in the work plane
// ("XY" takes x, y; "YZ" y, z; "ZX" z, x); another plane word leaves them 0.
#include "Point.h"

#include <QString>

#include <vector>

namespace plotwerk {

class PSeq;
struct CurveStats;

struct DimCall {
    QString wplane;
    bool AutoAdj = false;          // recompute and store the actual values of the rows read
    QString FontName;
    double FontSize = 8;           // already scaled for a printer
    bool FontBold = false, FontItalic = true;
    bool DrawValue = true;         // false: lines and arrows only
};

// The label styles chosen by the dimension's own flags.
enum class DimStyle {
    Plain,       // word and actual value
    Tolerance,   // word with marker, value, nominal and tolerances; out of tolerance in red
    Name,        // the dimension's name instead of the values
};

struct DimContext {
    DimCall call;

    // ---- The dimension element
    QString name;
    double A = 0;                  // its kind as stored; the branches compare it exactly
    bool showPoints = false, connectPoints = false;
    double D = 0, E = 0;           // edge factors of the two references (distance kinds)
    DimStyle style() const;

    double LabelHeight = 0, LabelWidth = 0;

    // ---- The first reference (its position and direction may be replaced, see derive)
    QString rifType;
    Point rif;                     // x, y, z and the direction in U, V, w
    double rifA = 0, RifRadius = 0;
    double RifPerimeter = 0, MeanDeviation = 0, SixSigma = 0;
    double PolarRadius = 0, PolarAngle = 0;
    double RifDirAngle360 = 0, RifDirAngle = 0, RifNormalAngle = 0;
    double ElementAngles[9] = {};  // 1..4 of the first reference, 5..8 of the second
    bool CurveFound = false;       // its fitted curve (name & "_CRV") exists and has points

    // The actual value of every row by the kind table (dimtable::rowValues), in row order;
    // empty when a reference the kind needs is missing.
    std::vector<double> Values;
    double value(int i) const { return i >= 1 && i <= static_cast<int>(Values.size()) ? Values[i - 1] : 0; }

    // ---- Form values of the first reference (form kinds)
    double MaxPosErr = 0, MaxNegErr = 0;
    int MaxPosErrN = 0, MaxNegErrN = 0;
    double FormRange = 0, MaxAbsDeviation = 0, TwoWorst = 0, SupUT = 0, InfLT = 0;
    int WorstPointNumber = 0;

    // ---- The second reference
    Point rif1;                    // its direction replaced by that of its middle point
    double rif1A = 0, Rif1DirAngle = 0;
    Point Rif1Middle;

    // ---- In the plane
    double lx = 0, ly = 0;         // LabelPoint
    double px = 0, py = 0;         // RefPoint
    double qx = 0, qy = 0;         // RefPoint2
    double dx = 0, dy = 0;         // RefDelta
    QString LabelAlign;            // "left" with LabelSide +1, "right" with -1
    int LabelSide = -1;

    // ---- Label being written
    int LineCount = 0;
    bool InTolerance = true;
    QString Marker;

    // Reads the dimension and its references. `curve` (the fitted curve of a line) and `rif1`
    // may be null; `stats` holds the first reference's statistics for the form kinds.
    void derive(const PSeq& dim, const PSeq& rifElement, const PSeq* curve, const PSeq* rif1Element,
                const CurveStats* stats);
};

} // namespace plotwerk
