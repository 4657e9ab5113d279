#include "DrawDevice.h"

namespace plotwerk {

DrawDevice::~DrawDevice() = default;

void DrawDevice::Polyline(const QPointF* points, int count, qint32 color)
{
    for (int i = 1; i < count; ++i)
        Line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), color);
}

} // namespace plotwerk
