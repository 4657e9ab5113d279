// Drawing of the current dimension element: the set-up every kind shares, the dispatch on the
// kind and the rows.
#include "Draw2D.h"

#include "CurveStatsCache.h"
#include "DimDrawer.h"
#include "DimKindTable.h"
#include "DimKinds.h"
#include "DrawStateGuard.h"

#include <utility>

namespace plotwerk {
namespace {

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

} // namespace

CurveStatsCache& Draw2D::dimCurveStats()
{
    if (!curveStats_)
        curveStats_ = std::make_unique<CurveStatsCache>();
    return *curveStats_;
}

DimStatus Draw2D::DrawPSEQ_DIM(const QString& wplane, bool AutoAdj, const QString& FontName, double FontSize,
                               bool FontBold, bool FontItalic, bool DrawValue)
{
    using Code = DimStatus::Code;
    DrawStateGuard keepPenAndFont(frame(), screenDevice(), currentDevice());
    const std::shared_ptr<PSeq> dim = currentElement();
    const QString name = quoted(dim->PSeqName);
    if (!dim->Visible)
        return {Code::NotVisible, QStringLiteral("Dimension ") + name + QStringLiteral(" is hidden")};
    const int rowsNeeded = dimtable::rowsOf(dim->a);
    if (rowsNeeded == 0)
        return {Code::UnknownKind,
                QStringLiteral("Dimension ") + name + QStringLiteral(" has no known kind (") + QString::number(dim->a)
                    + QLatin1Char(')')};

    // The references are read where they are; a missing one is never stood in for by another.
    const std::shared_ptr<PSeq> rif = savedElement(dim->Rif);
    const std::shared_ptr<PSeq> rif1 = savedElement(dim->Rif1);
    const QString missing = !rif ? dim->Rif : (!rif1 && dimtable::needsSecondReference(dim->a)) ? dim->Rif1 : QString();
    if (!rif || (!rif1 && dimtable::needsSecondReference(dim->a)))
        return {Code::MissingReference, QStringLiteral("Dimension ") + name + QStringLiteral(": reference element ")
                                            + quoted(missing) + QStringLiteral(" not found")};
    const std::shared_ptr<PSeq> curve =
        dim->a == 4 || dim->a == 5 || dim->a == 8 ? savedElement(dim->Rif + QStringLiteral("_CRV")) : nullptr;
    const CurveStats* stats = dimkinds::isFormKind(dim->a) ? &dimCurveStats().of(rif) : nullptr;

    DimContext c;
    c.call = DimCall{wplane, AutoAdj, FontName, onScreen() ? FontSize : FontSize * 0.65, FontBold, FontItalic,
                     DrawValue};
    double xoff, yoff, xsize, ysize;
    GETPDFPos(xoff, yoff, xsize, ysize);
    CharProp(FontName, c.call.FontSize, FontBold, FontItalic);
    c.LabelHeight = GetStringSize(QStringLiteral("X"), true);
    // On a printer the height comes in printer units.
    if (!onScreen())
        c.LabelHeight = ysize != 0 ? c.LabelHeight / ysize * GetYScale() : 0;
    c.LabelWidth = c.LabelHeight * 6 * yAmp_;
    c.derive(*dim, *rif, curve.get(), rif1.get(), stats);

    DimDrawer dr(*this, c);
    const double A = dim->a;
    if (A == 1)
        dimkinds::position(dr);
    else if (A == 2)
        dimkinds::radius(dr);
    else if (A == 3)
        dimkinds::diameter(dr);
    else if (A == 4 || A == 5)
        dimkinds::lineAngle(dr);
    else if (A == 6 || A == 7 || A == 10)
        dimkinds::distance(dr);
    else if (A == 8)
        dimkinds::axisAngle(dr);
    else if (A == 11)
        dimkinds::twoLineAngle(dr);
    else if (A == 19)
        dimkinds::bestFit(dr);
    else if (A == 20)
        dimkinds::formTable(dr);
    else
        dimkinds::formValue(dr);

    if (dim->Count() < rowsNeeded)
        return {Code::FewerRows, QStringLiteral("Dimension ") + name + QStringLiteral(" has ")
                                     + QString::number(dim->Count()) + QStringLiteral(" of ")
                                     + QString::number(rowsNeeded) + QStringLiteral(" rows")};
    return {};
}

DimRow Draw2D::ReadDimRow(int i, bool AutoAdj, double computed)
{
    PSeq& e = current();
    DimRow r;
    if (i >= 1 && i <= e.Count()) {
        const Point& p = std::as_const(e).Item(i);
        r = DimRow::Of(e.a, i, p.x, p.y, p.w, p.UT, p.LT, false, {});
        r.z = p.z, r.u = p.U, r.v = p.V, r.d = p.d;
    }
    r.Kind = e.a;
    r.Row = i;
    r.RadiusFactors = e.d != 0 || e.e != 0;
    // Judged as written here: the line angles in degrees, minutes, seconds where the degree
    // format asks for them, everything else in the number format.
    const bool dms = (e.a == 4 || e.a == 5 || e.a == 8 || e.a == 11) && degreeFormat_ != 0;
    r.Shown = ReadingPrecision{decimals_, dms};
    if (AutoAdj) {
        // Only a changed value is written: an unchanged document is not touched.
        if (r.exists && !(r.Actual == computed))
            e.Item(i).w = computed;
        r.Actual = computed;
    }
    return r;
}

} // namespace plotwerk
