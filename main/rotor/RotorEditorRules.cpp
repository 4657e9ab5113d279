#include "rotor/RotorEditorRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rotor {

std::string CleanRotorId(std::string id)
{
    for (char& c : id)
        if (c == '/' || c == '\\' || c == '?' || c == ':' || c == '*' || c == '"' || c == '|' || c == '.')
            c = '_';
    return id;
}

bool RotorIdHasControlCharacter(const std::string& id)
{
    return std::any_of(id.begin(), id.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

RotorCentring DefaultCentring(long long pointCount)
{
    // nearbyint rounds in the default mode: a half goes to the even neighbour.
    const auto near = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
    return {near(static_cast<double>(pointCount) * 0.333) + 1, near(static_cast<double>(pointCount) * 0.666) + 1};
}

RotorDiameters ProfileDiameters(const std::vector<core::Point>& profile)
{
    if (profile.empty())
        return {};
    double rMin = std::numeric_limits<double>::infinity();
    double rMax = 0;
    for (const core::Point& p : profile) {
        const double r = std::hypot(p.X, p.Y);
        rMin = std::min(rMin, r);
        rMax = std::max(rMax, r);
    }
    return {2 * rMin, 2 * rMax};
}

std::optional<int> LobeCountFromValue(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double n = std::nearbyint(value);
    if (n < kRotorFewestLobes || n > kRotorMostLobes)
        return std::nullopt;
    return static_cast<int>(n);
}

std::string LobeCountProblem(double value)
{
    if (LobeCountFromValue(value))
        return {};
    if (std::nearbyint(value) > kRotorMostLobes)
        return "The number of lobes must be " + std::to_string(kRotorMostLobes) + " or fewer.";
    return "The number of lobes must be 1 or more.";
}

} // namespace rotor
