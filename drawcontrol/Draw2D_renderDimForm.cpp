// Form dimensions of a measured curve: one value (form range, lowest, highest or largest
// absolute deviation, length, mean deviation, six sigma; kinds 12 to 18) as a short text with
// a leader to the curve point it belongs to, and the table of form values (kind 20).
#include "DimDrawer.h"
#include "DimKinds.h"
#include "DimLabelBox.h"

namespace plotwerk {
namespace dimkinds {
namespace {

using namespace dimwords;

// The value a kind shows and its word.
struct FormKind {
    double value;
    QString word;
};

FormKind formKind(const DimContext& c)
{
    if (c.A == 12)
        return {c.value(1), QStringLiteral(" MinMax  ")};
    if (c.A == 13)
        return {c.value(1), QStringLiteral(" Min  ")};
    if (c.A == 14)
        return {c.value(1), QStringLiteral(" Max  ")};
    if (c.A == 15)
        return {c.value(1), QStringLiteral(" MaxAbs  ")};
    if (c.A == 16)
        return {c.value(1), QStringLiteral(" L  ")};
    if (c.A == 17)
        return {c.value(1), QStringLiteral(" Mean  ")};
    return {c.value(1), QStringLiteral(" 6S  ")};
}

// The deviation kinds name the tolerance they are judged by; the others show the whole band.
QString toleranceText(DimDrawer& dr, const DimRow& r)
{
    const double A = dr.ctx().A;
    auto one = [&](const char* head, double v) { return QLatin1String(head) + dr.num(v) + QStringLiteral(") "); };
    if (A == 12 || A == 15)
        return one("(Tol:", r.UpperTol);
    if (A == 13)
        return one("(Tol LT:", r.LowerTol);
    if (A == 14)
        return one("(Tol UT:", r.UpperTol);
    return QStringLiteral("(") + dr.num(r.Nominal) + QLatin1Char(' ') + dr.num(r.UpperTol) + QLatin1Char(' ')
           + dr.num(r.LowerTol) + QLatin1Char(')');
}

} // namespace

void formValue(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    const double h = dr.h();
    const double tx = c.lx + c.LabelSide * h * 0.5, ty = c.ly;
    const QString& hmode = c.LabelAlign;
    const FormKind k = formKind(c);
    const DimRow r = dr.row(1, k.value);
    const bool dv = c.call.DrawValue;
    if (r.exists && !c.connectPoints) {
        if (dv && c.showPoints)
            dr.text(tx, ty, QLatin1Char(' ') + c.name + QLatin1Char(' '), hmode, center);
        else if (dv)
            dr.text(tx, ty, k.word + dr.value(r.reading()), hmode, center);
    } else if (r.exists) {
        dr.judge(r.inTolerance());
        if (c.showPoints) {
            if (dv)
                dr.text(tx, ty, QLatin1Char(' ') + c.name + c.Marker + QLatin1Char(' '), hmode, center);
        } else {
            if (r.shown())
                dr.text(tx, ty, k.word + dr.num(r.reading()) + c.Marker, hmode, up);
            dr.smallFont();
            if (dv)
                dr.text(tx, ty, toleranceText(dr, r), hmode, down);
        }
        dr.labelFont();
        dr.blackPen();
    }
    dr.line(c.lx, c.ly, tx, ty);
    dr.arrow(c.lx, c.ly, c.px, c.py, 1);
}

void formTable(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    DimLabelBox(dr, c.LabelWidth * 1.2, false)
        .draw({{QStringLiteral(" MinMax"), c.value(1)},
               {QStringLiteral(" Form"), c.value(2)},
               {QStringLiteral(" Min"), c.value(3)},
               {QStringLiteral(" Max"), c.value(4)},
               {QStringLiteral(" MaxAbs"), c.value(5)},
               {QStringLiteral(" SupUT"), c.value(6)},
               {QStringLiteral(" InfLT"), c.value(7)}});
}

} // namespace dimkinds
} // namespace plotwerk
