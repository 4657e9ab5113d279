#include "DeviationColors.h"

#include "DimRow.h"

#include "platform/numtext/NumText.h"

#include <cmath>
#include <utility>

namespace plotwerk {
namespace {

double sgn(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

int channel(double v)
{
    if (!(v > 0))
        return 0;
    const double r = numtext::RoundHalfEven(v);
    return r > 255 ? 255 : static_cast<int>(r);
}

} // namespace

BandPosition DeviationColors::position(double d, double UT, double LT, bool withInside) const
{
    BandPosition b;
    if (UT - LT != 0) {
        b.t = (d - (UT + LT) / 2) / ((UT - LT) * 0.5);
        if (std::abs(b.t) < 0.1)
            b.t = 0;
        if (std::abs(b.t) > 1)
            b.t = sgn(b.t);
        if (std::isnan(b.t))
            b.t = 0;
    } else {
        b.t = sgn(d - UT);
    }
    // (sgn + 1) / 2 and (1 - sgn) / 2 rounded with halves to even: 1 only above (below) the middle.
    b.wU = b.t > 0 ? 1 : 0;
    b.wL = b.t < 0 ? 1 : 0;
    if (withInside)
        b.inside = std::abs(b.t) < 1 ? 1 : 0;
    switch (schema_) {
    case 1:
        b.t = 0;
        break;
    case 2:
        if (std::abs(b.t) < 1)
            b.t *= 0.5;
        break;
    case 3:
        std::swap(b.wU, b.wL);
        break;
    default:
        break;
    }
    return b;
}

double DeviationColors::outOfTolerance(double d, double UT, double LT)
{
    if (d > UT)
        return d - UT;
    if (d < LT)
        return d - LT;
    return 0;
}

double DeviationColors::outOfTolerance(double d, double UT, double LT, int decimals)
{
    // Only a deviation within a last place of a limit can be judged otherwise when written: the
    // rest is decided on the values themselves, without writing a text for each point.
    const double place = std::pow(10.0, -decimals);
    const bool nearLimit = std::abs(d - UT) <= place || std::abs(d - LT) <= place;
    if (!nearLimit || !std::isfinite(d))
        return outOfTolerance(d, UT, LT);
    const ReadingPrecision shown{decimals, false};
    return outOfTolerance(WrittenValue(d, shown), WrittenValue(UT, shown), WrittenValue(LT, shown));
}

qint32 DeviationColors::lineColor(const BandPosition& b, double outAmount) const
{
    if (!highlightOut_)
        return 255;
    if (outAmount != 0)
        return rgb(b.wU * 256.0, 0, b.wL * 256.0);
    return graded(b);
}

qint32 DeviationColors::linkColor(const BandPosition& b) const
{
    if (!highlightOut_)
        return 16711680;
    if (schema_ == 1) {
        const int wU = b.inside == 1 ? 0 : b.wU, wL = b.inside == 1 ? 0 : b.wL;
        return rgb(wU * 256.0, b.inside * 256.0, wL * 256.0);
    }
    return graded(b);
}

qint32 DeviationColors::graded(const BandPosition& b)
{
    const double t = std::abs(b.t);
    return rgb(t * 256 * b.wU, (1 - t) * 256, t * 256 * b.wL);
}

qint32 DeviationColors::rgb(double red, double green, double blue)
{
    return channel(red) + 256 * channel(green) + 65536 * channel(blue);
}

} // namespace plotwerk
