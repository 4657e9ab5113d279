#include "window/ElementExtents.h"

#include <algorithm>
#include <cmath>

namespace mainwindow {
namespace {

bool samePoint(const plotwerk::Point& a, const plotwerk::Point& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

Extents ElementBox(const plotwerk::PSeq& e)
{
    Extents box;
    if (e.EleType == QLatin1String("CRV")) {
        const auto& pts = e.points();
        if (pts.empty())
            return box;
        double x0 = pts.front().x, y0 = pts.front().y, z0 = pts.front().z;
        double x1 = x0, y1 = y0, z1 = z0;
        for (const plotwerk::Point& p : pts) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
        }
        box.fold(x0, y0, z0, x1, y1, z1);
    } else if (e.EleType == QLatin1String("CIR")) {
        const double r = std::abs(e.a) / 2;
        box.fold(e.x - r, e.y - r, e.z - r, e.x + r, e.y + r, e.z + r);
    } else if (e.EleType == QLatin1String("PNT") || e.EleType == QLatin1String("LIN")
               || e.EleType == QLatin1String("DIM") || e.EleType == QLatin1String("TXT")) {
        box.fold(e.x, e.y, e.z, e.x, e.y, e.z);
    }
    return box;
}

Extents ExtentsCache::box(const std::shared_ptr<const plotwerk::PSeq>& element)
{
    if (!element)
        return {};
    if (element->EleType != QLatin1String("CRV"))
        return ElementBox(*element); // constant time anyway
    const auto& pts = element->points();
    auto it = entries_.find(element.get());
    if (it != entries_.end()) {
        const Entry& e = *it;
        if (e.element.lock() == element && e.data == pts.data() && e.count == pts.size()
            && (pts.empty() || (samePoint(e.first, pts.front()) && samePoint(e.last, pts.back()))))
            return e.box;
    }
    Entry e;
    e.element = element;
    e.data = pts.data();
    e.count = pts.size();
    if (!pts.empty()) {
        e.first = pts.front();
        e.last = pts.back();
    }
    e.box = ElementBox(*element);
    entries_.insert(element.get(), e);
    return e.box;
}

} // namespace mainwindow
