#pragma once
// The figures and texts of a device that paints with QPainter (the screen field and the
// printer). Subclasses say where the painter paints and how device units map to its pixels.
#include "DrawDevice.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

class QPaintDevice;

namespace plotwerk {

class PLOTWERK_EXPORT PainterDevice : public DrawDevice {
public:
    void Line(double x1, double y1, double x2, double y2, qint32 color) override;
    void Box(double x1, double y1, double x2, double y2, qint32 color) override;
    void Circle(double cx, double cy, double radius, qint32 color) override;
    void Dot(double x, double y, qint32 color) override;
    void Polyline(const QPointF* points, int count, qint32 color) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Print(const QString& text) override;
    void PrintRotated(double x, double y, const QString& text, const QString& face, double size,
                      int escapement) override;
    void PaintPicture(const QImage& picture, double x, double y, double width, double height) override;

protected:
    // The painter of the open picture or page, begun on demand; nullptr when it cannot begin.
    virtual QPainter* painter() = 0;
    // The paint device whose resolution the font metrics follow.
    virtual const QPaintDevice* metricsDevice() const = 0;
    // Device units per painter pixel.
    virtual double unitsPerPixelX() const = 0;
    virtual double unitsPerPixelY() const = 0;
    // Painter pixels that can show anything; figures far outside are cut before painting.
    virtual QRectF visiblePixels() const = 0;
    // The pen mix mode of lines and shapes (texts and pictures always copy).
    virtual QPainter::CompositionMode shapeMode() const { return QPainter::CompositionMode_SourceOver; }
    // Called after each figure, with the painter pixels it may have touched.
    virtual void painted() {}

    QFont deviceFont() const;
    // Subclasses call this after beginning a new painter, which starts with a default state.
    void painterBegun() { penValid_ = false; }

private:
    QPen figurePen(qint32 color) const;
    // Sets the pen and mix mode of figures, unless the painter has them already.
    void prepareFigure(QPainter* p, qint32 color);
    // Texts and pictures always copy.
    void prepareCopy(QPainter* p);
    void paintLine(QPainter* p, QPointF a, QPointF b);
    QPointF toPixels(double x, double y) const { return {x / unitsPerPixelX(), y / unitsPerPixelY()}; }

    bool penValid_ = false;
    qint32 penColor_ = 0;
    int penStyle_ = 0, penWidth_ = 0;
    QPainter::CompositionMode mode_ = QPainter::CompositionMode_SourceOver;

    mutable QFont font_;
    mutable QString fontKeyName_;
    mutable double fontKeySize_ = -1.0;
    mutable bool fontKeyBold_ = false, fontKeyItalic_ = false;
};

} // namespace plotwerk
