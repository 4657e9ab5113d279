#include "PDF.h"

#include "DrawDevice.h"

#include "platform/numtext/NumText.h"

namespace plotwerk {

void PDF::GETPDFPos(double& xoffOut, double& yoffOut, double& xsizeOut, double& ysizeOut) const
{
    xoffOut = xoff;
    yoffOut = yoff;
    xsizeOut = xsize;
    ysizeOut = ysize;
}

void PDF::CharProp(const QString& FName, double FSize, bool FBold, bool FItalic)
{
    FontName = FName;
    FontSize = FSize;
    FontBold = FBold;
    FontItalic = FItalic;
}

void PDF::DrawProp(DrawDevice& prObj, qint32 FColor, int DStyle, int DWidth)
{
    ForeColor = FColor;
    DrawStyle = DStyle;
    DrawWidth = DWidth;
    prObj.ForeColor = ForeColor;
    prObj.DrawStyle = DrawStyle;
    prObj.DrawWidth = DrawWidth;
}

void PDF::CalcPos(const DrawDevice& prObj, double& Xpos, double& YPos, bool MouseDown)
{
    const double dx = Xpos - xoff;
    const double dy = (prObj.Height() - yoff) - YPos;
    // A frame without extent (such as a blank one) puts every position on its window's corner
    // instead of dividing by zero inside a mouse event.
    const double x = xsize != 0.0 ? xmin + (xmax - xmin) / xsize * dx : xmin;
    const double y = ysize != 0.0 ? ymin + (ymax - ymin) / ysize * dy : ymin;
    Xpos = x;
    YPos = y;
    if (MouseDown) {
        xmousedown = x;
        ymousedown = y;
        xmdown = dx;
        ymdown = dy;
    } else {
        xmouseup = x;
        ymouseup = y;
        xmup = dx;
        ymup = dy;
    }
}

void PDF::SETPSC(double x0, double x1, double y0, double y1)
{
    xmin = x0;
    xmax = x1;
    ymin = y0;
    ymax = y1;
}

bool PDF::SETPSC1(const DrawDevice&, double x0, double x1, double y0, double y1, double YAmp)
{
    if (ysize == 0.0 || y1 - y0 == 0.0)
        return false;
    const double k = xsize / ysize * YAmp;
    const double r = (x1 - x0) / (y1 - y0);
    if (k >= r) {
        ymin = y0;
        ymax = y1;
        const double c = (x0 + x1) * 0.5;
        const double h = (y1 - y0) * k;
        xmin = c - h * 0.5;
        xmax = c + h * 0.5;
        return true;
    }
    xmin = x0;
    xmax = x1;
    if (k == 0.0)
        return false;
    const double c = (y0 + y1) * 0.5;
    const double h = (x1 - x0) / k;
    ymin = c - h * 0.5;
    ymax = c + h * 0.5;
    return true;
}

void PDF::MOVPSC(double dxFraction, double dyFraction)
{
    const double w = xmax - xmin, h = ymax - ymin;
    xmin += w * dxFraction;
    xmax += w * dxFraction;
    ymin += h * dyFraction;
    ymax += h * dyFraction;
}

void PDF::MOVPSC1(double dx, double dy)
{
    xmin += dx;
    xmax += dx;
    ymin += dy;
    ymax += dy;
}

void PDF::SCALEPSC(double xsca, double ysca)
{
    double c = (xmin + xmax) * 0.5;
    double h = (xmax - xmin) * xsca * 0.5;
    xmin = c - h;
    xmax = c + h;
    c = (ymin + ymax) * 0.5;
    h = (ymax - ymin) * ysca * 0.5;
    ymin = c - h;
    ymax = c + h;
}

double PDF::GetXScale1(const DrawDevice& prObj) const
{
    const double twips = prObj.ScaleWidth() != 0.0 ? xsize / prObj.ScaleWidth() * prObj.Width() : 0.0;
    return twips != 0.0 ? (xmax - xmin) / twips : 0.0;
}

double PDF::GetYScale1(const DrawDevice& prObj) const
{
    const double twips = prObj.ScaleHeight() != 0.0 ? ysize / prObj.ScaleHeight() * prObj.Height() : 0.0;
    return twips != 0.0 ? (ymax - ymin) / twips : 0.0;
}

qint32 PDF::SafeDiv(double p, double q)
{
    qint32 out = 0;
    if (q == 0.0 || !numtext::RoundToInt32(p / q, &out))
        return 999999;
    return out;
}

void PDF::widenEmptyWindow()
{
    if (xmax - xmin == 0.0)
        xmax = xmin + 0.000001;
    if (ymax - ymin == 0.0)
        ymax = ymin + 0.000001;
}

QPointF PDF::frameMap(const DrawDevice& prObj, double x, double y) const { return frameMap(prObj.ScaleHeight(), x, y); }

QPointF PDF::marginMap(const DrawDevice& prObj, double x, double y) const { return marginMap(prObj.ScaleHeight(), x, y); }

QPointF PDF::frameMap(double scaleHeight, double x, double y) const
{
    return {xoff + (x - xmin) * xsize / (xmax - xmin), scaleHeight - yoff - (y - ymin) * ysize / (ymax - ymin)};
}

QPointF PDF::marginMap(double scaleHeight, double x, double y) const
{
    const double mx = saf * 0.01 * xsize, my = saf * 0.01 * ysize;
    const double sx = (xsize - 2 * mx) / (xmax - xmin), sy = (ysize - 2 * my) / (ymax - ymin);
    return {xoff + mx + (x - xmin) * sx, scaleHeight - yoff - my - (y - ymin) * sy};
}

void PDF::applyFont(DrawDevice& prObj)
{
    if (FontName.isEmpty()) {
        FontName = QStringLiteral("Arial");
        FontSize = 10;
        FontBold = false;
        FontItalic = false;
        ForeColor = 0;
    }
    prObj.FontName = FontName;
    prObj.FontSize = FontSize;
    prObj.FontBold = FontBold;
    prObj.FontItalic = FontItalic;
    prObj.ForeColor = ForeColor;
}

} // namespace plotwerk
