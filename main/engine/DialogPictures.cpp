#include "engine/DialogPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace engine {
namespace {

constexpr int kSize = 43;
const QColor kArrow(200, 0, 0);

void hatch(QPainter& p, const QPainterPath& area)
{
    p.save();
    p.setClipPath(area);
    p.setPen(QPen(Qt::darkGray, 1));
    for (int k = -kSize; k < 2 * kSize; k += 5)
        p.drawLine(k, kSize, k + kSize, 0);
    p.restore();
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath a;
    a.addRect(x, y, w, h);
    return a;
}

QPainterPath disc(double cx, double cy, double r)
{
    QPainterPath a;
    a.addEllipse(QPointF(cx, cy), r, r);
    return a;
}

void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.save();
    p.setPen(QPen(kArrow, 1.5));
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (double s : {-0.5, 0.5})
        p.drawLine(to, to - QPointF(5 * std::cos(a + s), 5 * std::sin(a + s)));
    p.restore();
}

void probe(QPainter& p, bool materialLeft)
{
    hatch(p, materialLeft ? rect(0, 0, 14, kSize) : rect(29, 0, 14, kSize));
    p.drawLine(materialLeft ? 14 : 29, 0, materialLeft ? 14 : 29, kSize);
    const double cx = materialLeft ? 21 : 22;
    p.drawEllipse(QPointF(cx, 30), 6, 6);
    arrow(p, QPointF(cx, 22), QPointF(cx, 4));
}

// Arrows across a circle of radius r: outwards (from r to r + len) or inwards.
void radialArrows(QPainter& p, double cx, double cy, double r, bool outwards, double from, double to, int count)
{
    for (int k = 0; k < count; ++k) {
        const double a = from + (to - from) * (count == 1 ? 0.5 : double(k) / (count - 1));
        const QPointF dir(std::cos(a), -std::sin(a));
        const QPointF onArc = QPointF(cx, cy) + r * dir;
        if (outwards)
            arrow(p, onArc, onArc + 8 * dir);
        else
            arrow(p, onArc, onArc - 8 * dir);
    }
}

void helix(QPainter& p, bool left)
{
    p.drawRect(8, 4, 27, 35);
    for (int k = 0; k < 5; ++k) {
        const int y = 4 + 7 * k;
        if (left)
            p.drawLine(8, y, 35, y + 10 > 39 ? 39 : y + 10);
        else
            p.drawLine(8, y + 10 > 39 ? 39 : y + 10, 35, y);
    }
}

// The movements of a best fit: an arrow along x or y, or a turning arc; held ones crossed out.
void movement(QPainter& p, int which, bool held)
{
    if (held)
        p.setOpacity(0.45);
    const double c = kSize / 2.0;
    if (which == 0)
        arrow(p, QPointF(6, c), QPointF(37, c));
    else if (which == 1)
        arrow(p, QPointF(c, 37), QPointF(c, 6));
    else {
        p.save();
        p.setPen(QPen(kArrow, 1.5));
        p.drawArc(QRectF(8, 8, 27, 27), 0, 270 * 16);
        p.restore();
        arrow(p, QPointF(34, 26), QPointF(35.5, 20.5));
    }
    p.setOpacity(1);
    if (held) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(8, 8, 35, 35);
        p.drawLine(35, 8, 8, 35);
    }
}

} // namespace

QPixmap DialogPicture(int number)
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const double c = kSize / 2.0;
    switch (number) {
    case 1101:
    case 1102:
        helix(p, number == 1101);
        break;
    case 1104:
    case 1105:
        probe(p, number == 1104);
        break;
    case 1106:
        hatch(p, disc(c, c, 16));
        p.drawEllipse(QPointF(c, c), 16, 16);
        break;
    case 1107:
        hatch(p, rect(0, 0, kSize, kSize).subtracted(disc(c, c, 14)));
        p.drawEllipse(QPointF(c, c), 14, 14);
        break;
    case 1108:
        p.drawPolyline(QPolygonF({QPointF(4, 36), QPointF(14, 12), QPointF(26, 28), QPointF(39, 6)}));
        break;
    case 1109:
        p.drawEllipse(QPointF(c, c), 16, 16);
        break;
    case 1110:
        hatch(p, rect(0, 0, kSize, kSize).subtracted(disc(c, c, 17)));
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawEllipse(QPointF(c, c), 17, 17);
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(QPointF(c, c), 9, 9);
        radialArrows(p, c, c, 9, true, 0, 2 * M_PI * 7 / 8, 8);
        break;
    case 1111:
        hatch(p, disc(c, c, 9));
        p.drawEllipse(QPointF(c, c), 18, 18);
        radialArrows(p, c, c, 18, false, 0, 2 * M_PI * 7 / 8, 8);
        break;
    case 1112:
    case 1113: {
        const double cx = 21, cy = 34, r = 18;
        const bool away = number == 1112;
        if (away)
            hatch(p, rect(0, 0, kSize, kSize).subtracted(disc(cx, cy, r + 6)));
        else
            hatch(p, disc(cx, cy, r - 6));
        p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), 20 * 16, 140 * 16);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 6));
        p.drawText(QPointF(36, 42), QStringLiteral("1"));
        p.drawText(QPointF(0, 42), QStringLiteral("N"));
        radialArrows(p, cx, cy, r, away, M_PI * 0.25, M_PI * 0.75, 3);
        break;
    }
    case 1201:
    case 1202:
    case 1203:
    case 1204:
    case 1205:
    case 1206:
        movement(p, (number - 1201) % 3, number >= 1204);
        break;
    case 1207: // a curve and the same curve moved
        p.drawPolyline(QPolygonF({QPointF(3, 30), QPointF(14, 14), QPointF(26, 22), QPointF(36, 8)}));
        p.setPen(QPen(kArrow, 1, Qt::DashLine));
        p.drawPolyline(QPolygonF({QPointF(7, 38), QPointF(18, 22), QPointF(30, 30), QPointF(40, 16)}));
        break;
    default:
        break;
    }
    return pm;
}

} // namespace engine
