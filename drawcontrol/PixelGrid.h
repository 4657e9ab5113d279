#pragma once
// The pixels of a drawing device: which pixel holds a point given in device units. Figures that
// fall into the same pixels cannot be told apart on the picture, so long drawings skip them.
#include "DrawDevice.h"
#include "PlotwerkExport.h"

#include <QPointF>
#include <QtGlobal>

#include <cmath>
#include <utility>
#include <vector>

namespace plotwerk {

class PLOTWERK_EXPORT PixelGrid {
public:
    struct Pixel {
        qint64 x = 0, y = 0;
        bool operator==(const Pixel&) const = default;
    };

    explicit PixelGrid(const DrawDevice& device);
    // For points on or near the device (figures cut to a window); far ones saturate.
    Pixel at(const QPointF& p) const { return {toIndex(p.x() * kx_), toIndex(p.y() * ky_)}; }
    // Pixels per device unit.
    double perUnitX() const { return kx_; }
    double perUnitY() const { return ky_; }
    // The pixel of a device position given as pixel coordinates.
    static Pixel ofPixels(double x, double y) { return {toIndex(x), toIndex(y)}; }

private:
    static qint64 toIndex(double v)
    {
        constexpr double kLimit = 4e18;
        if (v > -kLimit && v < kLimit)
            return static_cast<qint64>(std::floor(v));
        return v > 0 ? static_cast<qint64>(kLimit) : -static_cast<qint64>(kLimit); // also for NaN
    }

    double kx_ = 1, ky_ = 1; // pixels per device unit
};

// Figures already drawn in one pass, known by the pixels of their two defining points (the ends
// of a line, in either order; a marker's centre twice). A table of fixed size: it may forget a
// figure (which is then drawn again) but never takes one figure for another.
class PLOTWERK_EXPORT PixelMemo {
public:
    // True when a figure with these pixels was noted before; otherwise notes it.
    bool seen(PixelGrid::Pixel a, PixelGrid::Pixel b)
    {
        if (b.x < a.x || (b.x == a.x && b.y < a.y))
            std::swap(a, b);
        // Neighbouring figures of a dense curve mostly repeat the one just noted.
        if (hasLast_ && a == lastA_ && b == lastB_)
            return true;
        lastA_ = a;
        lastB_ = b;
        hasLast_ = true;
        return seenInTable(a, b);
    }

private:
    bool seenInTable(const PixelGrid::Pixel& a, const PixelGrid::Pixel& b);

    struct Entry {
        PixelGrid::Pixel a, b;
        bool used = false;
    };
    static constexpr size_t kSize = size_t(1) << 12; // small enough to stay in the cache
    std::vector<Entry> table_; // made on first use
    PixelGrid::Pixel lastA_, lastB_;
    bool hasLast_ = false;
};

} // namespace plotwerk
