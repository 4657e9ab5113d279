#include "autoconstruct/PatternSketch.h"

#include <QPainter>
#include <QtMath>

namespace autoconstruct {

PatternSketch::PatternSketch(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) { setFixedSize(64, 64); }

void PatternSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 1.5));
    const double w = width(), h = height(), m = 6;
    switch (shape_) {
    case Shape::ParallelLines:
    case Shape::Grid:
        for (int i = 0; i < 4; ++i) {
            const double x = m + i * (w - 2 * m) / 3;
            p.drawLine(QPointF(x, m), QPointF(x, h - m));
        }
        if (shape_ == Shape::Grid)
            for (int i = 1; i <= 2; ++i) {
                const double y = m + i * (h - 2 * m) / 3;
                p.drawLine(QPointF(m, y), QPointF(w - m, y));
            }
        break;
    case Shape::PencilOfLines: {
        const QPointF c(w / 2, h / 2);
        const double r = std::min(w, h) / 2 - m;
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(45.0 * i);
            const QPointF d(r * std::cos(a), r * std::sin(a));
            p.drawLine(c - d, c + d);
        }
        break;
    }
    }
}

} // namespace autoconstruct
