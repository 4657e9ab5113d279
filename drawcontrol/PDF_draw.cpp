// Primitives and text of a frame.
#include "PDF.h"

#include "DrawDevice.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace plotwerk {

bool PDF::clipToWindow(double& X1, double& Y1, double& x2, double& y2) const
{
    if ((X1 <= xmin && x2 <= xmin) || (X1 >= xmax && x2 >= xmax) || (Y1 <= ymin && y2 <= ymin)
        || (Y1 >= ymax && y2 >= ymax))
        return false;
    const bool vertical = (X1 == x2);
    double m = 0.0, q = 0.0;
    if (!vertical) {
        m = (y2 - Y1) / (x2 - X1);
        q = (x2 * Y1 - X1 * y2) / (x2 - X1);
    }
    // x first: the end with the smaller x to xmin, the one with the larger x to xmax.
    if (!vertical) {
        double& loX = X1 < x2 ? X1 : x2;
        double& loY = X1 < x2 ? Y1 : y2;
        double& hiX = X1 < x2 ? x2 : X1;
        double& hiY = X1 < x2 ? y2 : Y1;
        if (loX <= xmin) {
            loX = xmin;
            loY = m * xmin + q;
        }
        if (hiX >= xmax) {
            hiX = xmax;
            hiY = m * xmax + q;
        }
    }
    // Then y on the result; a vertical segment keeps its x.
    {
        double& loX = Y1 < y2 ? X1 : x2;
        double& loY = Y1 < y2 ? Y1 : y2;
        double& hiX = Y1 < y2 ? x2 : X1;
        double& hiY = Y1 < y2 ? y2 : Y1;
        if (loY <= ymin) {
            loY = ymin;
            if (!vertical)
                loX = (ymin - q) / m;
        }
        if (hiY >= ymax) {
            hiY = ymax;
            if (!vertical)
                hiX = (ymax - q) / m;
        }
    }
    // An end outside the window means the segment passes by a corner. Ends that miss an edge
    // only by rounding (a billionth of the window) count as on it, so no visible piece is lost.
    const double ex = std::abs(xmax - xmin) * 1e-9, ey = std::abs(ymax - ymin) * 1e-9;
    for (double* x : {&X1, &x2})
        if (!(*x >= xmin - ex && *x <= xmax + ex))
            return false;
    for (double* y : {&Y1, &y2})
        if (!(*y >= ymin - ey && *y <= ymax + ey))
            return false;
    X1 = std::clamp(X1, xmin, xmax);
    x2 = std::clamp(x2, xmin, xmax);
    Y1 = std::clamp(Y1, ymin, ymax);
    y2 = std::clamp(y2, ymin, ymax);
    return true;
}

void PDF::DRAWLINE(DrawDevice& prObj, double X1, double Y1, double x2, double y2, qint32 Color, bool Suppress)
{
    widenEmptyWindow();
    if (Suppress && !clipToWindow(X1, Y1, x2, y2))
        return;
    const QPointF a = frameMap(prObj, X1, Y1), b = frameMap(prObj, x2, y2);
    prObj.Line(a.x(), a.y(), b.x(), b.y(), Color);
}

void PDF::DRAWPNT(DrawDevice& prObj, double x, double y, const QString& ShowAs, double Dimension, qint32 BorderColor)
{
    widenEmptyWindow();
    if (!inside(x, y))
        return;
    const QPointF p = marginMap(prObj, x, y);
    const double X = p.x(), Y = p.y();
    const double h = Dimension * prObj.ScaleWidth() / 2;
    const QString kind = ShowAs.toLower();
    const bool circle = kind == u"o" || kind == u"ox" || kind == u"xo" || kind == u"o+" || kind == u"+o";
    const bool cross = kind == u"x" || kind == u"ox" || kind == u"xo";
    const bool plus = kind == u"+" || kind == u"o+" || kind == u"+o";
    if (circle)
        prObj.Circle(X, Y, h, BorderColor);
    if (plus) {
        prObj.Line(X - h, Y, X + h, Y, BorderColor);
        prObj.Line(X, Y - h, X, Y + h, BorderColor);
    }
    if (cross) {
        prObj.Line(X - h, Y - h, X + h, Y + h, BorderColor);
        prObj.Line(X - h, Y + h, X + h, Y - h, BorderColor);
    }
    if (!circle && !plus && !cross)
        prObj.Dot(X, Y, BorderColor);
}

void PDF::DRAWCIR(DrawDevice& prObj, double Diameter, double x, double y, qint32 BorderColor, bool Suppress)
{
    widenEmptyWindow();
    if (Suppress && !inside(x, y))
        return;
    const QPointF c = marginMap(prObj, x, y);
    const double sx = (xsize - 2 * saf * 0.01 * xsize) / (xmax - xmin);
    prObj.Circle(c.x(), c.y(), Diameter / 2 * sx, BorderColor);
}

void PDF::DRAWBORDER(DrawDevice& prObj, qint32 BorderColor)
{
    const double h = prObj.ScaleHeight();
    prObj.Box(xoff, h - yoff, xoff + xsize, h - yoff - ysize, BorderColor);
}

void PDF::DRAWSTR(DrawDevice& prObj, double x, double y, const QString& sText, const QString& HMode,
                  const QString& VMode, bool Suppress)
{
    applyFont(prObj);
    widenEmptyWindow();
    if (Suppress && !inside(x, y))
        return;
    const QPointF corner = textCorner(prObj, x, y, sText, HMode, VMode);
    prObj.CurrentX = corner.x();
    prObj.CurrentY = corner.y();
    prObj.Print(sText);
}

QPointF PDF::textCorner(const DrawDevice& prObj, double x, double y, const QString& sText, const QString& HMode,
                        const QString& VMode) const
{
    const QPointF p = marginMap(prObj, x, y);
    double cx = prObj.CurrentX, cy = prObj.CurrentY;
    const QString v = VMode.toLower(), h = HMode.toLower();
    if (v == u"up")
        cy = p.y() - prObj.TextHeight(sText);
    else if (v == u"center")
        cy = p.y() - prObj.TextHeight(sText) / 2;
    else if (v == u"down")
        cy = p.y();
    if (h == u"left")
        cx = p.x();
    else if (h == u"center")
        cx = p.x() - prObj.TextWidth(sText) / 2;
    else if (h == u"right")
        cx = p.x() - prObj.TextWidth(sText);
    return {cx, cy};
}

void PDF::DRAWSTR1(DrawDevice& prObj, double x, double y, const QString& sText, double Ang, bool Suppress)
{
    applyFont(prObj);
    widenEmptyWindow();
    if (Suppress && !inside(x, y))
        return;
    const QPointF p = marginMap(prObj, x, y);
    const int escapement = static_cast<int>(numtext::RoundHalfEven(-10.0 * Ang));
    prObj.PrintRotated(p.x(), p.y(), sText, FontName, FontSize, escapement);
}

double PDF::GetStringSize(DrawDevice& prObj, const QString& Stringa, bool Vertical)
{
    applyFont(prObj);
    return Vertical ? prObj.TextHeight(Stringa) : prObj.TextWidth(Stringa);
}

void PDF::DRAWPICTURE(DrawDevice& prObj, const QString& FName, double x, double y, double pWidth, double pHeight,
                      bool Suppres)
{
    widenEmptyWindow();
    if (Suppres && !inside(x, y))
        return;
    const QString path = platform::normalizeSeparators(FName);
    if (!QFileInfo(path).isFile())
        return;
    QString error;
    const QImage picture = readPicture(path, &error);
    if (picture.isNull()) {
        platform::MsgBox(QStringLiteral("Error while drawing image ") + FName + QStringLiteral(" !") + QLatin1Char('\n')
                             + QStringLiteral("Error description : ") + error,
                         platform::vbExclamation);
        return;
    }
    DRAWPICTURE(prObj, picture, x, y, pWidth, pHeight, false);
}

QImage PDF::readPicture(const QString& path, QString* error)
{
    // Only regular files: a device or a pipe named as a picture must not block the drawing.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("not a file");
        return {};
    }
    QImageReader reader(path);
    // Pictures are recognised by their content, never by the name a document gives them.
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull() && error)
        *error = reader.errorString();
    return picture;
}

void PDF::DRAWPICTURE(DrawDevice& prObj, const QImage& picture, double x, double y, double pWidth, double pHeight,
                      bool Suppres)
{
    widenEmptyWindow();
    if (Suppres && !inside(x, y))
        return;
    const QPointF p = marginMap(prObj, x, y);
    double X = p.x(), Y = p.y();
    if (pWidth == 0.0) {
        prObj.PaintPicture(picture, X, Y, 0.0, 0.0);
        return;
    }
    // The box keeps the picture's proportions, judged against the frame's (not the box's) shape.
    const double fr = ysize / xsize;
    const double pr = static_cast<double>(picture.height()) / picture.width();
    if (fr >= pr)
        pHeight = pWidth * pr;
    else
        pWidth = pHeight / pr;
    const double mx = saf * 0.01 * xsize, my = saf * 0.01 * ysize;
    const double sx = (xsize - 2 * mx) / (xmax - xmin), sy = (ysize - 2 * my) / (ymax - ymin);
    if (x == -1.0 && y == -1.0) {
        double Q;
        if (fr >= pr) {
            X = xoff + mx - xmin * sx;
            Q = (ymax + ymin) / 2 + (ymax - ymin) * pHeight / ysize / 2;
        } else {
            X = xoff + mx + sx * ((xmin + xmax) / 2 - (xmax - xmin) * pWidth / xsize / 2 - xmin);
            Q = ymax;
        }
        Y = prObj.ScaleHeight() - yoff - my - (Q - ymin) * sy;
    }
    prObj.PaintPicture(picture, X, Y, pWidth * sx, pHeight * sy);
}

} // namespace plotwerk
