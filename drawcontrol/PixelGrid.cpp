#include "PixelGrid.h"

#include <cmath>

namespace plotwerk {

PixelGrid::PixelGrid(const DrawDevice& device)
{
    // Device units per pixel; 1 when the device does not say.
    const double px = device.twipsPerPixelX() / device.twipsPerUnitX();
    const double py = device.twipsPerPixelY() / device.twipsPerUnitY();
    kx_ = px > 0 && std::isfinite(px) ? 1 / px : 1;
    ky_ = py > 0 && std::isfinite(py) ? 1 / py : 1;
}

bool PixelMemo::seenInTable(const PixelGrid::Pixel& a, const PixelGrid::Pixel& b)
{
    if (table_.empty())
        table_.resize(kSize);
    const quint64 h = (static_cast<quint64>(a.x) * 0x9E3779B97F4A7C15ull) ^ (static_cast<quint64>(a.y) * 0xC2B2AE3D27D4EB4Full)
                      ^ (static_cast<quint64>(b.x) * 0x165667B19E3779F9ull) ^ (static_cast<quint64>(b.y) * 0x27D4EB2F165667C5ull);
    Entry& e = table_[(h ^ (h >> 32)) & (kSize - 1)];
    if (e.used && e.a == a && e.b == b)
        return true;
    e = Entry{a, b, true};
    return false;
}

} // namespace plotwerk
