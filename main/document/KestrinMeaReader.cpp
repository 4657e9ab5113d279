#include "document/KestrinMeaReader.h"

#include "common/textparser/QuotedHead.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "engine/DialogSupport.h"

#include <array>
#include <vector>

namespace document {

namespace {

// Whether the character can begin or continue a number: one the reader must not drop.
bool kestrinNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

// The complete points of the file; false with the reason for a coordinate that is no number.
bool readPoints(TextLines& lines, std::vector<ImportedPoint>& points, QString& reason)
{
    std::array<double, 3> c{};
    std::array<bool, 3> given{};
    std::string_view line;
    lines.next(line);   // the first line is never data
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.empty())
            continue;
        const int axis = t[0] == 'X' ? 0 : t[0] == 'Y' ? 1 : t[0] == 'Z' ? 2 : -1;
        if (axis < 0)
            continue;
        if (t.size() > 1 && kestrinNumberChar(t[1])) {
            reason = engine::KeyText(QStringLiteral("SIMP13"),
                                     QStringLiteral("Line %1: \"%2\" has no separator between its letter and its number."))
                         .arg(QString::number(lines.lineNumber()), textparser::QuotedHead(t));
            return false;
        }
        const std::string_view value = t.size() > 2 ? t.substr(2) : std::string_view();
        if (!parseFiniteNumber(value, c[axis])) {
            reason = ValueRefusalReason(lines.lineNumber(), value.empty() ? t : value);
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
    if (!ParseImportFile(FName, [&points](TextLines& lines, QString& reason) {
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
