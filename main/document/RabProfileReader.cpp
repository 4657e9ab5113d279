#include "document/RabProfileReader.h"

#include "common/geometry/DegMath.h"
#include "engine/DialogSupport.h"

#include <algorithm>

namespace document {

double RabNormalAngle(double B, double C)
{
    double phi = B >= 0 ? 180.0 - C - B : -B - C;
    if (phi < 0)
        phi += phi >= -180.0 ? 180.0 : 360.0;
    if (phi > 180.0)
        phi -= 180.0;
    return phi;
}

namespace {

// Whether the trimmed line is blank-separated numbers and nothing else.
bool onlyNumbers(std::string_view t)
{
    if (t.empty())
        return false;
    for (size_t at = 0; at < t.size();) {
        const size_t end = std::min(t.find_first_of(" \t", at), t.size());
        double v = 0;
        if (!parseNumber(t.substr(at, end - at), v))
            return false;
        at = t.find_first_not_of(" \t", end);
        if (at == std::string_view::npos)
            break;
    }
    return true;
}

} // namespace

bool ReadRabProfile(TextLines& lines, std::vector<ImportedPoint>& points, QString& reason)
{
    points.clear();
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.substr(0, 3) == "$IN")
            break;
        // Short lines (a title, a blank line) are passed over; one of numbers only is a point
        // line, read or refused as such, never dropped without a word.
        if (t.size() <= 5 && !onlyNumbers(t))
            continue;
        // The last three blank-separated fields, found from the end without splitting the line.
        std::string_view fields[3];
        std::string_view rest = t;
        int found = 0;
        for (; found < 3 && !rest.empty(); ++found) {
            const size_t blank = rest.find_last_of(" \t");
            fields[2 - found] = blank == std::string_view::npos ? rest : rest.substr(blank + 1);
            rest = blank == std::string_view::npos ? std::string_view() : trimmed(rest.substr(0, blank));
        }
        const qint64 lineNumber = lines.lineNumber();
        if (found < 3) {
            reason = engine::KeyText(QStringLiteral("SIMP09"), QStringLiteral("Line %1 holds fewer than three values."))
                         .arg(lineNumber);
            return false;
        }
        double v[3] = {};
        for (int k = 0; k < 3; ++k) {
            if (!parseFiniteNumber(fields[k], v[k])) {
                reason = ValueRefusalReason(lineNumber, fields[k]);
                return false;
            }
        }
        const double A = v[0], B = v[1], C = v[2];
        const double phi = RabNormalAngle(B, C);
        points.push_back({A * geom::SinDeg(B), A * geom::CosDeg(B), 0, geom::CosDeg(phi), geom::SinDeg(phi), 0});
    }
    return true;
}

} // namespace document
