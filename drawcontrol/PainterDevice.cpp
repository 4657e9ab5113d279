#include "PainterDevice.h"

#include "ColorValue.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plotwerk {
namespace {

// Pen styles by code: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 solid;
// the broken styles apply to thin pens only, wider pens draw solid.
Qt::PenStyle penStyle(int code, int width)
{
    if (code == 5)
        return Qt::NoPen;
    if (width > 1)
        return Qt::SolidLine;
    switch (code) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Liang-Barsky: cuts the segment to the rectangle; false when nothing is left.
bool clipToRect(QPointF& a, QPointF& b, const QRectF& r)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF a0 = a;
    a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
    b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
    return true;
}

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

double pictureDpi(int dotsPerMeter) { return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0; }

} // namespace

QFont PainterDevice::deviceFont() const
{
    if (FontName != fontKeyName_ || FontSize != fontKeySize_ || FontBold != fontKeyBold_ || FontItalic != fontKeyItalic_) {
        // Missing families (such as "Arial") fall back to a metric-compatible font through fontconfig.
        font_ = QFont(FontName);
        font_.setPointSizeF(FontSize > 0.0 ? FontSize : 1.0);
        font_.setBold(FontBold);
        font_.setItalic(FontItalic);
        fontKeyName_ = FontName;
        fontKeySize_ = FontSize;
        fontKeyBold_ = FontBold;
        fontKeyItalic_ = FontItalic;
    }
    return font_;
}

QPen PainterDevice::figurePen(qint32 color) const
{
    const int w = std::max(1, DrawWidth);
    QPen pen(colorFromValue(color), w, penStyle(DrawStyle, w), Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

void PainterDevice::prepareFigure(QPainter* p, qint32 color)
{
    const QPainter::CompositionMode mode = shapeMode();
    if (penValid_ && color == penColor_ && DrawStyle == penStyle_ && DrawWidth == penWidth_ && mode == mode_)
        return;
    p->setCompositionMode(mode);
    p->setPen(figurePen(color));
    p->setBrush(Qt::NoBrush);
    penValid_ = true;
    penColor_ = color;
    penStyle_ = DrawStyle;
    penWidth_ = DrawWidth;
    mode_ = mode;
}

void PainterDevice::prepareCopy(QPainter* p)
{
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    penValid_ = false;
}

void PainterDevice::paintLine(QPainter* p, QPointF a, QPointF b)
{
    if (!finite(a) || !finite(b))
        return;
    QRectF vis = visiblePixels();
    if (vis.isValid()) {
        const double m = std::max(1, DrawWidth) + 2.0;
        if (!clipToRect(a, b, vis.adjusted(-m, -m, m, m)))
            return;
    }
    p->drawLine(a, b);
}

void PainterDevice::Line(double x1, double y1, double x2, double y2, qint32 color)
{
    QPainter* p = painter();
    if (!p)
        return;
    prepareFigure(p, color);
    paintLine(p, toPixels(x1, y1), toPixels(x2, y2));
    painted();
}

void PainterDevice::Polyline(const QPointF* points, int count, qint32 color)
{
    if (count < 2)
        return;
    QPainter* p = painter();
    if (!p)
        return;
    prepareFigure(p, color);
    std::vector<QPointF> px(static_cast<size_t>(count));
    bool whole = true;
    for (int i = 0; i < count; ++i) {
        px[i] = toPixels(points[i].x(), points[i].y());
        whole = whole && finite(px[i]);
    }
    const QRectF vis = visiblePixels();
    if (whole && vis.isValid()) {
        double l = px[0].x(), r = l, t = px[0].y(), b = t;
        for (const QPointF& q : px) {
            l = std::min(l, q.x());
            r = std::max(r, q.x());
            t = std::min(t, q.y());
            b = std::max(b, q.y());
        }
        const double m = std::max(1, DrawWidth) + 2.0;
        const QRectF area = vis.adjusted(-m, -m, m, m);
        whole = l >= area.left() && r <= area.right() && t >= area.top() && b <= area.bottom();
    }
    // Stroked as single segments in one call, so the pixels at the corners are those of single
    // lines; points far outside the picture go through the cut of single lines.
    if (whole) {
        std::vector<QLineF> segments(static_cast<size_t>(count - 1));
        for (int i = 1; i < count; ++i)
            segments[static_cast<size_t>(i - 1)] = QLineF(px[i - 1], px[i]);
        p->drawLines(segments.data(), count - 1);
    } else
        for (int i = 1; i < count; ++i)
            paintLine(p, px[i - 1], px[i]);
    painted();
}

void PainterDevice::Box(double x1, double y1, double x2, double y2, qint32 color)
{
    QPainter* p = painter();
    if (!p)
        return;
    prepareFigure(p, color);
    const QPointF a = toPixels(x1, y1), b = toPixels(x2, y2);
    paintLine(p, a, QPointF(b.x(), a.y()));
    paintLine(p, QPointF(b.x(), a.y()), b);
    paintLine(p, b, QPointF(a.x(), b.y()));
    paintLine(p, QPointF(a.x(), b.y()), a);
    painted();
}

void PainterDevice::Circle(double cx, double cy, double radius, qint32 color)
{
    QPainter* p = painter();
    if (!p)
        return;
    const QPointF c = toPixels(cx, cy);
    const double r = std::abs(radius / unitsPerPixelX());
    if (!finite(c) || !std::isfinite(r))
        return;
    const QRectF vis = visiblePixels();
    prepareFigure(p, color);
    if (vis.isValid()) {
        const double m = std::max(1, DrawWidth) + 2.0;
        const QRectF area = vis.adjusted(-m, -m, m, m);
        if (!QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).intersects(area))
            return;
        // A huge circle (deep zoom) is drawn as short chords over the part facing the visible
        // area only, so the painter never strokes a giant path.
        if (r > 16384.0 && !area.contains(c)) {
            double far = 0.0;
            const QPointF corners[] = {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()};
            for (const QPointF& k : corners)
                far = std::max(far, std::hypot(k.x() - c.x(), k.y() - c.y()));
            if (far < r - m)
                return; // the visible area lies wholly inside the circle
            const double pi = 3.141592653589793;
            const QPointF mid = area.center();
            const double ref = std::atan2(mid.y() - c.y(), mid.x() - c.x());
            double lo = 0.0, hi = 0.0;
            for (const QPointF& k : corners) {
                double a = std::atan2(k.y() - c.y(), k.x() - c.x()) - ref;
                a = a > pi ? a - 2 * pi : a < -pi ? a + 2 * pi : a;
                lo = std::min(lo, a);
                hi = std::max(hi, a);
            }
            // Chords of an angle sqrt(4 / r) stay within half a pixel of the circle.
            const int n = static_cast<int>(std::clamp(std::ceil((hi - lo) / std::sqrt(4.0 / r)), 1.0, 100000.0));
            QPointF prev(c.x() + r * std::cos(ref + lo), c.y() + r * std::sin(ref + lo));
            for (int i = 1; i <= n; ++i) {
                const double a = ref + lo + (hi - lo) * i / n;
                const QPointF next(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
                paintLine(p, prev, next);
                prev = next;
            }
            painted();
            return;
        }
    }
    p->drawEllipse(c, r, r);
    painted();
}

void PainterDevice::Dot(double x, double y, qint32 color)
{
    QPainter* p = painter();
    if (!p)
        return;
    const QPointF c = toPixels(x, y);
    if (!finite(c))
        return;
    QPen pen = figurePen(color);
    pen.setStyle(Qt::SolidLine);
    p->setCompositionMode(shapeMode());
    p->setPen(pen);
    penValid_ = false;
    p->drawPoint(c);
    painted();
}

double PainterDevice::TextWidth(const QString& text) const
{
    return QFontMetricsF(deviceFont(), metricsDevice()).horizontalAdvance(text) * unitsPerPixelX();
}

double PainterDevice::TextHeight(const QString&) const
{
    return QFontMetricsF(deviceFont(), metricsDevice()).height() * unitsPerPixelY();
}

void PainterDevice::Print(const QString& text)
{
    QPainter* p = painter();
    if (p) {
        const QFont f = deviceFont();
        const QPointF at = toPixels(CurrentX, CurrentY);
        if (finite(at)) {
            prepareCopy(p);
            p->setFont(f);
            p->setPen(colorFromValue(ForeColor));
            p->drawText(QPointF(at.x(), at.y() + QFontMetricsF(f, metricsDevice()).ascent()), text);
            painted();
        }
    }
    CurrentY += TextHeight(text);
    CurrentX = 0.0;
}

void PainterDevice::PrintRotated(double x, double y, const QString& text, const QString& face, double size,
                                 int escapement)
{
    QPainter* p = painter();
    if (!p)
        return;
    const QPointF at = toPixels(x, y);
    if (!finite(at))
        return;
    QFont f(face);
    f.setPointSizeF(size > 0.0 ? size : 1.0);
    prepareCopy(p);
    p->save();
    p->setFont(f);
    p->setPen(colorFromValue(ForeColor));
    p->translate(at);
    p->rotate(-escapement / 10.0); // counter-clockwise on the page; the painter's y runs down
    p->drawText(QPointF(0.0, QFontMetricsF(f, metricsDevice()).ascent()), text);
    p->restore();
    painted();
}

void PainterDevice::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    QPainter* p = painter();
    if (!p || picture.isNull())
        return;
    if (width <= 0.0) {
        width = picture.width() / pictureDpi(picture.dotsPerMeterX()) * 1440.0 / twipsPerUnitX();
        height = picture.height() / pictureDpi(picture.dotsPerMeterY()) * 1440.0 / twipsPerUnitY();
    }
    const QPointF a = toPixels(x, y), b = toPixels(x + width, y + height);
    if (!finite(a) || !finite(b))
        return;
    prepareCopy(p);
    p->drawImage(QRectF(a, b), picture);
    painted();
}

} // namespace plotwerk
