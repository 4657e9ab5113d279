#include "curveops/TransformPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace curveops {
namespace {

constexpr int kPicW = 96;
constexpr int kPicH = 72;

void picArrow(QPainter& p, QPointF from, QPointF to, const QString& label)
{
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (double s : {-0.5, 0.5})
        p.drawLine(to, to - QPointF(5 * std::cos(a + s), 5 * std::sin(a + s)));
    p.drawText(to + QPointF(2, -2), label);
}

// A cam: an eccentric closed profile about (cx, cy) and the follower on top of it.
void picCam(QPainter& p, double cx, double cy, bool flat)
{
    p.drawEllipse(QPointF(cx + 3, cy), 14, 12);
    p.drawPoint(QPointF(cx, cy));
    if (flat)
        p.drawLine(QPointF(cx - 8, cy - 12), QPointF(cx + 14, cy - 12));
    else
        p.drawLine(QPointF(cx + 3, cy - 12), QPointF(cx + 3, cy - 30));
    p.drawText(QPointF(cx + 8, cy - 16), QStringLiteral("H"));
}

// The lift curve H over A in the right half.
void picLaw(QPainter& p)
{
    picArrow(p, QPointF(50, 62), QPointF(92, 62), QStringLiteral("A"));
    QPainterPath law;
    for (int k = 0; k <= 36; ++k) {
        const QPointF q(52 + k, 46 - 12 * std::sin(k * 3.14159265 / 36));
        k == 0 ? law.moveTo(q) : law.lineTo(q);
    }
    p.drawPath(law);
}

void picPlane(QPainter& p, const QString& right, const QString& up)
{
    picArrow(p, QPointF(8, 60), QPointF(40, 60), right);
    picArrow(p, QPointF(8, 60), QPointF(8, 28), up);
    p.drawArc(QRectF(14, 34, 20, 20), 0, 180 * 16);
    picArrow(p, QPointF(44, 44), QPointF(54, 44), QString());
    picArrow(p, QPointF(58, 60), QPointF(90, 60), QStringLiteral("X"));
    picArrow(p, QPointF(58, 60), QPointF(58, 28), QStringLiteral("Y"));
    p.drawArc(QRectF(64, 34, 20, 20), 0, 180 * 16);
}

} // namespace

QPixmap TransformPicture(int code)
{
    QPixmap pm(kPicW, kPicH);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    switch (code) {
    case 0:
        p.drawText(QRectF(0, 0, kPicW, kPicH), Qt::AlignCenter, QStringLiteral("X=Y*SIN(..."));
        break;
    case 1:
        p.drawEllipse(QPointF(40, 36), 26, 20);
        p.drawPoint(QPointF(40, 36));
        p.drawLine(QPointF(40, 36), QPointF(84, 36));
        p.drawLine(QPointF(40, 36), QPointF(64, 18));
        p.drawArc(QRectF(28, 24, 24, 24), 0, 37 * 16);
        p.drawText(QPointF(56, 32), QStringLiteral("A"));
        break;
    case 2:
    case 3:
        picCam(p, 22, 44, code == 3);
        picLaw(p);
        break;
    case 4:
    case 5:
    case 6: {
        const QString axis = code == 4 ? QStringLiteral("X") : code == 5 ? QStringLiteral("Y") : QStringLiteral("Z");
        for (int k = 0; k < 6; ++k)
            p.drawEllipse(QPointF(12 + 14 * k, 48 - 4 * (k % 2)), 2, 2);
        picArrow(p, QPointF(10, 20), QPointF(86, 20), axis);
        break;
    }
    case 7:
        picPlane(p, QStringLiteral("Y"), QStringLiteral("Z"));
        break;
    case 8:
        picPlane(p, QStringLiteral("Z"), QStringLiteral("X"));
        break;
    case 9:
        p.drawEllipse(QRectF(6, 8, 32, 10));
        p.drawLine(QPointF(6, 13), QPointF(6, 58));
        p.drawLine(QPointF(38, 13), QPointF(38, 58));
        p.drawArc(QRectF(6, 53, 32, 10), 180 * 16, 180 * 16);
        picArrow(p, QPointF(22, 66), QPointF(22, 4), QStringLiteral("Z"));
        p.drawText(QPointF(30, 48), QStringLiteral("A"));
        picLaw(p);
        break;
    default:
        break;
    }
    return pm;
}

} // namespace curveops
