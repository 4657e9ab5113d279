#include "curve/functions/F13GaussFilter.h"

#include "curve/Logger.h"
#include "curve/geometry/RealFft.h"

#include <cstdlib>
#include <strings.h>

namespace curve {

bool F13GaussFilter::calculate()
{
    logDebug("In F13GaussFilter::calculate");
    if (!copyInputToOutput())
        return false;
    logDebug("nam: %s, plane=%d", par().result.c_str(), par().plane);
    if (!inputTo2D() || !filterValues())
        return false;
    storeOutput();
    return true;
}

bool F13GaussFilter::parseFactorPair(const std::string& text, int& h1, int& h2)
{
    const size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    h1 = std::atoi(text.substr(0, comma).c_str());
    h2 = std::atoi(text.substr(comma + 1).c_str());
    return true;
}

// Clears positions first .. last of the spectrum, within its n values.
static void clearPositions(std::vector<double>& spectrum, long first, long last)
{
    const long n = static_cast<long>(spectrum.size());
    for (long i = std::max(first, 0L); i <= last && i < n; ++i)
        spectrum[static_cast<size_t>(i)] = 0;
}

bool F13GaussFilter::filterValues()
{
    const std::string& type = par().filterType;
    const bool low = strcasecmp(type.c_str(), "low_pass") == 0;
    const bool high = strcasecmp(type.c_str(), "high_pass") == 0;
    const bool band = strcasecmp(type.c_str(), "band") == 0;
    if (!low && !high && !band) {
        logError("Unknown filter_type: %s", type.c_str());
        return false;
    }
    const size_t n = points_.size();
    if (n == 0) {
        logError("No values to filter");
        return false;
    }
    std::vector<double> values(n);
    for (size_t i = 0; i < n; ++i)
        values[i] = points_[i].a;
    RealFft fft(n);
    if (!fft.valid() || !fft.forward(values.data())) {
        logError("The Fourier transform of %d values failed", static_cast<int>(n));
        return false;
    }
    const long last = static_cast<long>(n) - 1;
    if (low || high) {
        const long h = std::atoi(par().filterFactor.c_str());
        logDebug(low ? "Low Pass %d" : "High Pass %d", static_cast<int>(h));
        if (h == 0)
            logError("filter_factor is 0");
        if (low)
            clearPositions(values, 2 * h + 1, last);
        else
            clearPositions(values, 0, 2 * h);
    } else {
        int h1 = 0, h2 = 0;
        parseFactorPair(par().filterFactor, h1, h2);
        logDebug("Band Pass %d %d", h1, h2);
        if (h1 == 0)
            logError("filter_factor 1 is 0");
        if (h2 == 0)
            logError("filter_factor 2 is 0");
        clearPositions(values, 0, 2L * h1);
        clearPositions(values, 2L * h2 + 1, last);
    }
    if (!fft.inverse(values.data())) {
        logError("The inverse Fourier transform of %d values failed", static_cast<int>(n));
        return false;
    }
    for (size_t i = 0; i < n; ++i)
        points_[i].a = values[i];
    return true;
}

} // namespace curve
