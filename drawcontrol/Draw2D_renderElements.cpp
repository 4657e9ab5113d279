// Drawing of the current point, line, circle and text element.
#include "Draw2D.h"

#include "PlaneAxes.h"
#include "common/geometry/DegMath.h"

#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"

namespace plotwerk {
namespace {

Point elementPoint(const PSeq& e) { return Point{e.x, e.y, e.z, e.U, e.V, e.w, 0, 0, 0, 0}; }

// A direction component as written with six decimals and read back.
double sixDecimals(double v) { return numtext::ParseFileNumber(numtext::Format(v, u"####0.000000")); }

} // namespace

void Draw2D::DrawPSEQ_PNT(const QString& wplane)
{
    const PlaneAxes* a = planeAxes(wplane);
    if (!a)
        return;
    const PSeq& e = current();
    const Point p = elementPoint(e);
    DRAWCIR1(0.01 * GetXScale(), p.*a->p, p.*a->q, e.Color);
}

void Draw2D::DrawPSEQ_LIN(const QString& wplane)
{
    const PlaneAxes* a = planeAxes(wplane);
    if (!a)
        return;
    const PSeq& e = current();
    Point p = elementPoint(e);
    p.U = sixDecimals(p.U);
    p.V = sixDecimals(p.V);
    p.w = sixDecimals(p.w);
    const double x = p.*a->p, y = p.*a->q, da = p.*a->m, db = p.*a->n;
    const double xmin = frame().xmin, xmax = frame().xmax, ymin = frame().ymin, ymax = frame().ymax;
    double X1, Y1, x2, y2;
    geom::LineAcrossWindow(x, y, da, db, xmin, xmax, ymin, ymax, X1, Y1, x2, y2);
    DRAWLINE(X1, Y1, x2, y2, e.Color);
}

void Draw2D::DrawPSEQ_CIR(const QString& wplane)
{
    const PlaneAxes* a = planeAxes(wplane);
    if (!a)
        return;
    const PSeq& e = current();
    const Point p = elementPoint(e);
    const double c1 = p.*a->p, c2 = p.*a->q, r = e.a / 2;
    const qint32 color = e.Color;
    // Seen along the normal: the circle with a cross at its centre; edge-on: a segment.
    auto alongView = [&] {
        if (p.*a->o == 1) {
            DRAWCIR(e.a, c1, c2, color, false);
            DRAWPNT(c1, c2, QStringLiteral("+"), 0.01, color);
        }
    };
    auto alongFirst = [&] {
        if (p.*a->m == 1)
            DRAWLINE(c1, c2 - r, c1, c2 + r, color);
    };
    auto alongSecond = [&] {
        if (p.*a->n == 1)
            DRAWLINE(c1 - r, c2, c1 + r, c2, color);
    };
    if (a == &kPlaneXY) {
        alongView();
        alongFirst();
        alongSecond();
    } else if (a == &kPlaneYZ) {
        alongFirst();
        alongView();
        alongSecond();
    } else {
        alongFirst();
        alongSecond();
        alongView();
    }
}

void Draw2D::DrawPSEQ_TXT(const QString& wplane, const QString& FontName, double FontSize, bool FontBold,
                          bool FontItalic)
{
    if (!onScreen())
        FontSize *= 0.85;
    CharProp(FontName, FontSize, FontBold, FontItalic);
    const PlaneAxes* a = planeAxes(wplane);
    const PSeq& e = current();
    const Point p = elementPoint(e);
    if (a && p.*a->o == 1) {
        const double x = p.*a->p, y = p.*a->q;
        const QString left = QStringLiteral("left"), center = QStringLiteral("center");
        if (e.Rif.startsWith(QLatin1String("IMG:"))) {
            PDF& f = frame();
            f.widenEmptyWindow();
            // Read only when it can show; a missing file or one that is no picture says so in place.
            if (f.inside(x, y)) {
                const QImage picture = PDF::readPicture(platform::normalizeSeparators(e.Rif.mid(4)));
                if (picture.isNull())
                    DRAWSTR(x, y, QStringLiteral("Not found"), left, center);
                else
                    f.DRAWPICTURE(currentDevice(), picture, x, y, 0, 0, true);
            }
        } else {
            DRAWSTR(x, y, e.Rif, left, center);
        }
    }
    CharProp(QStringLiteral("Arial"), 10, false, false);
}

} // namespace plotwerk
