#pragma once
// One drawing device of the control: the screen field, a printer or a recorder for tests.
// Positions and sizes are device units from the top-left corner of the drawable area, y down:
// twips on the screen field, the printer's scale unit on a printer. The pen and the font are
// plain state that the figures and texts read when they draw.
#include "PlotwerkExport.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QtGlobal>

namespace plotwerk {

class PLOTWERK_EXPORT DrawDevice {
public:
    virtual ~DrawDevice();

    // Outer size in twips (the field with its border, the printer's paper).
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // Drawable extent in device units.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // The device's own twips per pixel.
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;
    // Twips per device unit (1 on the screen field; the scale unit on a printer).
    virtual double twipsPerUnitX() const { return 1.0; }
    virtual double twipsPerUnitY() const { return 1.0; }

    // Figures; the colour is the figure's own, width and style are the device's pen.
    virtual void Line(double x1, double y1, double x2, double y2, qint32 color) = 0;
    virtual void Box(double x1, double y1, double x2, double y2, qint32 color) = 0; // outline
    virtual void Circle(double cx, double cy, double radius, qint32 color) = 0;     // radius in x units
    virtual void Dot(double x, double y, qint32 color) = 0;
    // Connected segments through `count` points in one colour; the same pixels as Line from each
    // point to the next, in fewer calls (long curves).
    virtual void Polyline(const QPointF* points, int count, qint32 color);

    // Text in the device's font and ForeColor, top-left corner at (CurrentX, CurrentY), over the
    // drawing; afterwards the current position is at the start of the next text line.
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    virtual void Print(const QString& text) = 0;
    // Turned text with its top-left corner at (x, y); escapement in tenths of a degree,
    // counter-clockwise on the page. Regular weight, upright, whatever the device's font says.
    virtual void PrintRotated(double x, double y, const QString& text, const QString& face, double size,
                              int escapement) = 0;
    // Picture with its top-left corner at (x, y), scaled to width x height device units, or
    // at its natural size when width <= 0.
    virtual void PaintPicture(const QImage& picture, double x, double y, double width, double height) = 0;

    // Screen-field operations; a printer ignores them.
    virtual void Cls() {}
    virtual void setBackColor(qint32) {}
    virtual void setDrawMode(int) {}

    // Pen, font and current text position of the device.
    qint32 ForeColor = 0;
    int DrawStyle = 0;
    int DrawWidth = 1;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10.0;
    bool FontBold = false;
    bool FontItalic = false;
    double CurrentX = 0.0;
    double CurrentY = 0.0;
};

} // namespace plotwerk
