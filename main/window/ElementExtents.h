#pragma once
// The box of one element for the automatic zoom and the scroll ranges, and a cache of the
// boxes of curves so that a redraw of a large document does not walk every point again.
// A curve's box is that of its points; a point, line, dimension or text contributes its
// position, a circle its centre widened by the radius; other types contribute nothing.
#include "window/ViewMath.h"

#include "drawcontrol/PSeq.h"

#include <QHash>

#include <memory>

namespace mainwindow {

// The element's box; `counted` is false when it contributes nothing (a curve without points,
// an element of another type).
Extents ElementBox(const plotwerk::PSeq& element);

class ExtentsCache {
public:
    // The box of the element, from the cache while the element looks unchanged: same object,
    // same point buffer and count, same first and last point.
    Extents box(const std::shared_ptr<const plotwerk::PSeq>& element);
    // Forgets every box (the document changed in a way the look-up may not see).
    void clear() { entries_.clear(); }
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::weak_ptr<const plotwerk::PSeq> element;
        const plotwerk::Point* data = nullptr;
        size_t count = 0;
        plotwerk::Point first, last;
        Extents box;
    };
    QHash<const plotwerk::PSeq*, Entry> entries_;
};

} // namespace mainwindow
