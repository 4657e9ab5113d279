#include "DimContext.h"

#include "CurveStatsCache.h"
#include "DimKindTable.h"
#include "DimKinds.h"
#include "Draw2D_angles.h"
#include "PSeq.h"
#include "PlaneAxes.h"

#include "common/geometry/DegMath.h"

#include <cmath>

namespace plotwerk {
namespace {

Point placeOf(const PSeq& e) { return Point{e.x, e.y, e.z, e.U, e.V, e.w, 0, 0, 0, 0}; }

// Position and direction of point n (1-based; 0 reads point 1) of an element with points.
Point pointOf(const PSeq& e, int n)
{
    const Point& p = e.Item(n < 1 ? 1 : n);
    return Point{p.x, p.y, p.z, p.U, p.V, p.w, 0, 0, 0, 0};
}

int middleOf(const PSeq& e) { return e.Count() / 2; }

} // namespace

DimStyle DimContext::style() const
{
    if (showPoints)
        return DimStyle::Name;
    return connectPoints ? DimStyle::Tolerance : DimStyle::Plain;
}

void DimContext::derive(const PSeq& dim, const PSeq& rifElement, const PSeq* curve, const PSeq* rif1Element,
                        const CurveStats* stats)
{
    name = dim.PSeqName;
    A = dim.a;
    showPoints = dim.ShowPoints;
    connectPoints = dim.ConnectPoints;
    D = dim.d;
    E = dim.e;
    const PlaneAxes* ax = planeAxes(call.wplane);

    rifType = rifElement.EleType;
    rif = placeOf(rifElement);
    rifA = rifElement.a;
    RifRadius = rifA / 2;
    if (stats) {
        RifPerimeter = stats->perimeter;
        MeanDeviation = stats->mean;
        SixSigma = 6 * stats->sigma;
    }
    Values = dimtable::rowValues(A, rifElement, rif1Element, call.wplane, D, E, stats);
    const std::array<double, 7> position = dimtable::positionValues(rifElement, call.wplane);
    PolarRadius = position[3];
    PolarAngle = position[4];
    if (ax)
        RifDirAngle360 = geom::VectorAngleDeg(rif.*ax->m, rif.*ax->n);
    RifDirAngle = dimtable::lineAxisAngle(rifElement, call.wplane, false);
    RifNormalAngle = dimtable::lineAxisAngle(rifElement, call.wplane, true);
    angles::CalcAllAngles(ElementAxis{rif.U, rif.V, rif.w}, ElementAngles[1], ElementAngles[2], ElementAngles[3],
                          ElementAngles[4], call.wplane);

    if (dimkinds::isFormKind(A) && stats && stats->hasPoints) {
        MaxPosErr = stats->extremes.hi;
        MaxNegErr = stats->extremes.lo;
        MaxPosErrN = stats->extremes.hiN;
        MaxNegErrN = stats->extremes.loN;
        const dimtable::FormValues f = dimtable::formValues(*stats);
        FormRange = f.minMax;
        MaxAbsDeviation = f.maxAbs;
        TwoWorst = f.twoWorst;
        SupUT = f.supUT;
        InfLT = f.infLT;
        WorstPointNumber = std::abs(MaxPosErr) < std::abs(MaxNegErr) ? MaxNegErrN : MaxPosErrN;
        // The leader points at the curve point the value belongs to.
        const int n = A == 13 ? MaxNegErrN : A == 14 ? MaxPosErrN : A == 15 ? WorstPointNumber : middleOf(rifElement);
        rif = pointOf(rifElement, n);
    }

    if ((A == 4 || A == 5 || A == 8) && curve && curve->Count() > 0) {
        CurveFound = true;
        rif = pointOf(*curve, middleOf(*curve));
    }

    if (rif1Element) {
        rif1 = placeOf(*rif1Element);
        rif1A = rif1Element->a;
        angles::CalcAllAngles(ElementAxis{rif1.U, rif1.V, rif1.w}, ElementAngles[5], ElementAngles[6],
                              ElementAngles[7], ElementAngles[8], call.wplane);
        if (ax)
            Rif1DirAngle = geom::VectorAngleDeg(rif1.*ax->m, rif1.*ax->n);
        if (rif1Element->Count() > 1) {
            Rif1Middle = pointOf(*rif1Element, middleOf(*rif1Element));
            rif1.U = Rif1Middle.U;
            rif1.V = Rif1Middle.V;
            rif1.w = Rif1Middle.w;
        }
    }

    if (ax) {
        const Point label = placeOf(dim);
        lx = label.*ax->p;
        ly = label.*ax->q;
        const Point& ref = A == 19 ? Rif1Middle : rif;
        px = ref.*ax->p;
        py = ref.*ax->q;
        qx = rif1.*ax->p;
        qy = rif1.*ax->q;
        dx = qx - rif.*ax->p;
        dy = qy - rif.*ax->q;
    }
    LabelSide = lx > px ? 1 : -1;
    LabelAlign = LabelSide == 1 ? QStringLiteral("left") : QStringLiteral("right");
}

} // namespace plotwerk
