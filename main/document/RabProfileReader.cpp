#include "document/RabProfileReader.h"

#include "common/geometry/DegMath.h"
#include "engine/DialogSupport.h"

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

bool ReadRabProfile(const QStringList& lines, std::vector<ImportedPoint>& points, QString& reason)
{
    points.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.startsWith(QLatin1String("$IN")))
            break;
        if (t.size() <= 5)
            continue;
        const QStringList fields = t.simplified().split(QLatin1Char(' '));
        const int lineNumber = static_cast<int>(i + 1);
        if (fields.size() < 3) {
            reason = engine::KeyText(QStringLiteral("SIMP09"), QStringLiteral("Line %1 holds fewer than three values."))
                         .arg(lineNumber);
            return false;
        }
        double v[3] = {};
        for (int k = 0; k < 3; ++k) {
            if (!ReadFileNumber(fields[fields.size() - 3 + k], v[k])) {
                reason = NotANumberReason(lineNumber, t);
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
