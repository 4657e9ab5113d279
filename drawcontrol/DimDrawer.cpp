#include "DimDrawer.h"

#include "Draw2D.h"

namespace plotwerk {

DimDrawer::DimDrawer(Draw2D& control, DimContext& context) : d_(control), c_(context) {}

void DimDrawer::line(double x1, double y1, double x2, double y2, qint32 color)
{
    d_.DRAWLINE(x1, y1, x2, y2, color, true);
}

void DimDrawer::text(double x, double y, const QString& s, const QString& hmode, const QString& vmode)
{
    d_.DRAWSTR(x, y, s, hmode, vmode, true);
}

void DimDrawer::arrow(double x1, double y1, double x2, double y2, int mode)
{
    d_.DRAWARROW(x1, y1, x2, y2, mode, 0, 0.01, 45, true);
}

void DimDrawer::arc(double diameter, double x, double y, double a, double b, bool head1, bool head2, double headSize)
{
    d_.DRAWARC(diameter, x, y, a, b, 0, true, head1, head2, headSize, 30);
}

void DimDrawer::blackPen() { d_.DrawProp(0, 0, 1); }
void DimDrawer::redPen() { d_.DrawProp(255, 0, 2); }

void DimDrawer::labelFont()
{
    d_.CharProp(c_.call.FontName, c_.call.FontSize, c_.call.FontBold, c_.call.FontItalic);
}

void DimDrawer::smallFont()
{
    d_.CharProp(c_.call.FontName, c_.call.FontSize * 0.7, c_.call.FontBold, c_.call.FontItalic);
}

QString DimDrawer::num(double v) const { return d_.numberText(v); }
QString DimDrawer::value(double v) const { return d_.numberText(v) + QLatin1Char(' '); }
QString DimDrawer::dms(double v, bool sign) const { return d_.ConvertToDMS(v, sign); }

DimRow DimDrawer::row(int i, double computed) { return d_.ReadDimRow(i, c_.call.AutoAdj, computed); }

bool DimDrawer::judge(bool inTolerance)
{
    if (inTolerance) {
        c_.Marker = QStringLiteral(" ");
        return true;
    }
    redPen();
    c_.Marker = QStringLiteral("*");
    return false;
}

} // namespace plotwerk
