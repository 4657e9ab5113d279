// Drawing of the current curve element, and the number text of drawn values.
#include "Draw2D.h"

#include "CurveRenderer.h"

#include "platform/numtext/NumText.h"

#include <QFontInfo>

namespace plotwerk {

void Draw2D::DrawPSEQ(const QString& wplane, bool& DrawWorst, bool& DrawEach, double DIMFontSize)
{
    const PSeq& curve = current();
    if (curve.EleType != QLatin1String("CRV") || !curve.Visible)
        return;
    CurveRenderer renderer(*this, curve, wplane);
    double xoff, yoff, xsize, ysize;
    GETPDFPos(xoff, yoff, xsize, ysize);
    // A frame without width has no size unit and shows nothing.
    if (xsize == 0)
        return;
    renderer.draw(DrawWorst, DrawEach, DIMFontSize);
    // The control's own font again.
    const QFont own = font();
    const double size = own.pointSizeF() > 0 ? own.pointSizeF() : QFontInfo(own).pointSizeF();
    CharProp(own.family(), size, own.bold(), own.italic());
}

void Draw2D::DrawPSEQ(const QString& wplane, const bool& DrawWorst, const bool& DrawEach, double DIMFontSize)
{
    bool worst = DrawWorst, each = DrawEach;
    DrawPSEQ(wplane, worst, each, DIMFontSize);
}

QString Draw2D::numberText(double value) const
{
    return numtext::FileToUser(numtext::Format(value, numberFormat_));
}

} // namespace plotwerk
