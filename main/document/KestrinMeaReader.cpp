#include "document/KestrinMeaReader.h"

#include "document/ImportSupport.h"

#include <array>
#include <vector>

namespace document {

namespace {

// The complete points of the file; false with the reason for a coordinate that is no number.
bool readPoints(const QStringList& lines, std::vector<ImportedPoint>& points, QString& reason)
{
    std::array<double, 3> c{};
    std::array<bool, 3> given{};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty())
            continue;
        const int axis = t[0] == QLatin1Char('X') ? 0 : t[0] == QLatin1Char('Y') ? 1 : t[0] == QLatin1Char('Z') ? 2 : -1;
        if (axis < 0)
            continue;
        if (!ReadFileNumber(t.mid(2), c[axis])) {
            reason = NotANumberReason(static_cast<int>(i + 1), t);
            return false;
        }
        given[axis] = true;
        if (given[0] && given[1] && given[2]) {
            points.push_back({c[0], c[1], c[2]});
            given = {};
        }
    }
    return true;
}

} // namespace

int LoadKestrinMEA(const QString& FName)
{
    std::vector<ImportedPoint> points;
    if (!ParseImportFile(FName, [&points](const QStringList& lines, QString& reason) {
            return readPoints(lines, points, reason);
        }))
        return 0;
    if (points.empty()) {
        ReportNoPoints();
        return 0;
    }

    const int count = static_cast<int>(points.size());
    SaveImportedCurve(points, QStringLiteral("MEA_") + QString::number(count));
    return count;
}

} // namespace document
