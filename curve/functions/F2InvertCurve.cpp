#include "curve/functions/F2InvertCurve.h"

#include "curve/Logger.h"

namespace curve {

bool F2InvertCurve::calculate()
{
    std::vector<Row>& out = output1().rows;
    out.clear();
    const Element* in = input(0);
    if (!in)
        return true;
    const std::vector<Row>& rows = in->rows;
    const size_t n = rows.size();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Row row = rows[par().invertsequence ? n - 1 - i : i];
        if (par().invertdirection) {
            switch (par().plane) {
            case PlaneXY:
                row.u = -row.u, row.v = -row.v;
                break;
            case PlaneYZ:
                row.v = -row.v, row.w = -row.w;
                break;
            case PlaneZX:
                row.w = -row.w, row.u = -row.u;
                break;
            default:
                logDebug("Unknown plane type: %d", par().plane);
                return false;
            }
        }
        out.push_back(row);
    }
    return true;
}

} // namespace curve
