#include "profile/BladeTolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace blade {

namespace {

constexpr int kTolPictureWidth = 380, kTolPictureHeight = 280;
constexpr double kTolChordLeft = 40, kTolChord = 300, kTolBaseY = 170;

// A cambered section of 12 % thickness over the chord, nose at the left, y down on screen.
QPainterPath tolPictureSection()
{
    const int n = 60;
    QPolygonF upper, lower;
    for (int k = 0; k <= n; ++k) {
        const double t = 0.5 * (1 - std::cos(M_PI * k / n));   // denser near the edges
        const double half = 5 * 0.12 * (0.2969 * std::sqrt(t) - 0.126 * t - 0.3516 * t * t + 0.2843 * t * t * t
                                         - 0.1036 * t * t * t * t);
        const double camber = t < 0.4 ? 0.06 / 0.16 * (0.8 * t - t * t) : 0.06 / 0.36 * (0.2 + 0.8 * t - t * t);
        const double x = kTolChordLeft + kTolChord * t;
        upper << QPointF(x, kTolBaseY - kTolChord * (camber + half));
        lower << QPointF(x, kTolBaseY - kTolChord * (camber - half));
    }
    QPainterPath path(upper.first());
    for (const QPointF& p : upper)
        path.lineTo(p);
    for (int k = int(lower.size()) - 1; k >= 0; --k)
        path.lineTo(lower[k]);
    path.closeSubpath();
    return path;
}

void tolPictureBand(QPainter& p, const QPainterPath& section, double width, const QRectF& where)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    p.save();
    p.setClipRect(where);
    p.fillPath(stroker.createStroke(section), QColor(0, 160, 0));
    p.restore();
}

} // namespace

QPixmap BladeTolerancePicture(int number)
{
    if (number != 4001 && number != 4002)
        return {};
    QPixmap pm(kTolPictureWidth, kTolPictureHeight);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath section = tolPictureSection();
    const QRectF all(0, 0, kTolPictureWidth, kTolPictureHeight);
    if (number == 4001) {
        tolPictureBand(p, section, 20, all);
    } else {
        tolPictureBand(p, section, 8, all);
        tolPictureBand(p, section, 20, QRectF(kTolChordLeft + 0.12 * kTolChord, 0, 0.76 * kTolChord, kTolPictureHeight));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(section);
    p.setFont(QFont(QStringLiteral("Arial"), 11));
    p.drawText(QPointF(160, 100), QStringLiteral("0.100"));    // outside, above the section
    p.drawText(QPointF(150, 162), QStringLiteral("-0.100"));   // inside
    if (number == 4002)
        p.drawText(QPointF(300, 200), QStringLiteral("0.050"));  // at the trailing edge
    return pm;
}

} // namespace blade
