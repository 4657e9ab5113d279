#include "document/KestrinMeaReader.h"

#include "common/textparser/QuotedHead.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QStringList>

#include <array>
#include <vector>

namespace document {

namespace {

// Whether the character can begin or continue a number: one the reader must not drop.
bool kestrinNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

// What the reader did not take as written: coordinates given again before their point was
// complete (the later one counts, the earlier is named), and a point the file ends inside.
struct KestrinNotes {
    static constexpr qsizetype kListed = 10;
    qint64 count = 0;
    QStringList first;

    void add(const QString& text)
    {
        if (first.size() < kListed)
            first << text;
        ++count;
    }
};

// Whether the trimmed line is a coordinate line in its form, whatever the letter's case: X, Y or
// Z, a separator and one number ("X 10.5", "y=2").
bool coordinateForm(std::string_view t)
{
    if (t.size() < 3 || (t[0] != 'X' && t[0] != 'Y' && t[0] != 'Z' && t[0] != 'x' && t[0] != 'y' && t[0] != 'z') ||
        kestrinNumberChar(t[1]) || (t[1] >= 'A' && t[1] <= 'Z') || (t[1] >= 'a' && t[1] <= 'z'))
        return false;
    double v = 0;
    return parseFiniteNumber(t.substr(2), v);
}

// The complete points of the file; false with the reason for a coordinate that is no number.
bool readPoints(TextLines& lines, std::vector<ImportedPoint>& points, KestrinNotes& notes, QString& reason)
{
    std::array<double, 3> c{};
    std::array<qint64, 3> givenAt{};   // line of each coordinate of the point begun, 0 none yet
    // The order of the letters of the point begun, of the first point, and the line of the
    // first point given in another order: where a coordinate went missing, if one did.
    std::string order, firstOrder;
    qint64 begun = 0, firstBegun = 0, otherOrderAt = 0;
    std::string otherOrder;
    std::string_view line;
    // The first line is never data; one that has the form of a coordinate is looked at again
    // if the file ends inside a point.
    const std::string_view first = lines.next(line) ? trimmed(line) : std::string_view();
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.empty())
            continue;
        const int axis = t[0] == 'X' ? 0 : t[0] == 'Y' ? 1 : t[0] == 'Z' ? 2 : -1;
        if (axis < 0) {
            // "x 4" is no line to pass over: the point would take its X from the next line.
            if (coordinateForm(t)) {
                reason = engine::KeyText(QStringLiteral("SIMP14"),
                                         QStringLiteral("Line %1: \"%2\" is written with a small letter; the "
                                                        "coordinates of this format are given as X, Y and Z."))
                             .arg(QString::number(lines.lineNumber()), textparser::QuotedHead(t));
                return false;
            }
            continue;
        }
        if (t.size() > 1 && kestrinNumberChar(t[1])) {
            reason = engine::KeyText(QStringLiteral("SIMP13"),
                                     QStringLiteral("Line %1: \"%2\" has no separator between its letter and its number."))
                         .arg(QString::number(lines.lineNumber()), textparser::QuotedHead(t));
            return false;
        }
        const std::string_view value = t.size() > 2 ? t.substr(2) : std::string_view();
        const size_t k = static_cast<size_t>(axis);
        if (!parseFiniteNumber(value, c[k])) {
            reason = ValueRefusalReason(lines.lineNumber(), value.empty() ? t : value);
            return false;
        }
        if (givenAt[k] != 0)
            notes.add(QStringLiteral("line %1 gives %2 again before its point is complete (the %2 of line %3 is replaced)")
                          .arg(lines.lineNumber())
                          .arg(QLatin1Char("XYZ"[k]))
                          .arg(givenAt[k]));
        if (givenAt[k] == 0)
            order += "XYZ"[k];
        if (order.size() == 1 && givenAt[k] == 0)
            begun = lines.lineNumber();
        givenAt[k] = lines.lineNumber();
        if (givenAt[0] != 0 && givenAt[1] != 0 && givenAt[2] != 0) {
            points.push_back({c[0], c[1], c[2]});
            givenAt = {};
            if (firstOrder.empty()) {
                firstOrder = order;
                firstBegun = begun;
            }
            else if (order != firstOrder && otherOrderAt == 0) {
                otherOrderAt = begun;
                otherOrder = order;
            }
            order.clear();
        }
    }
    // A file without its header line: its first coordinate was passed over as the header, so
    // every point took a coordinate of the point before and the last one is cut short.
    if ((givenAt[0] != 0 || givenAt[1] != 0 || givenAt[2] != 0) && coordinateForm(first) &&
        givenAt[static_cast<size_t>((first[0] & ~0x20) - 'X')] == 0) {
        reason = engine::KeyText(QStringLiteral("SIMP15"),
                                 QStringLiteral("Line 1: \"%1\" is a coordinate, where the file begins with its header "
                                                "line: without it each point would be built of coordinates of two "
                                                "points (the file ends inside a point). Add the header line."))
                     .arg(textparser::QuotedHead(first));
        return false;
    }
    // A coordinate missing in the first point: every point takes a coordinate of the next, all in
    // the same order other than X, Y, Z, and the last one is cut short.
    if ((givenAt[0] != 0 || givenAt[1] != 0 || givenAt[2] != 0) && !firstOrder.empty() && firstOrder != "XYZ") {
        reason = engine::KeyText(QStringLiteral("SIMP18"),
                                 QStringLiteral("Line %1: the first point gives its coordinates in the order %2, and the "
                                                "file ends inside a point: a coordinate of the first point is missing, "
                                                "and every point would be built of coordinates of two points."))
                     .arg(QString::number(firstBegun), QString::fromStdString(firstOrder));
        return false;
    }
    // A coordinate missing inside the file: from there on each point takes a coordinate of the
    // next, which shows as points given in another order and a last point cut short.
    if ((givenAt[0] != 0 || givenAt[1] != 0 || givenAt[2] != 0) && otherOrderAt != 0) {
        reason = engine::KeyText(QStringLiteral("SIMP17"),
                                 QStringLiteral("Line %1: the point that begins here gives its coordinates in the order "
                                                "%2, the first point in the order %3, and the file ends inside a point: a "
                                                "coordinate is missing before line %1, and the points from there on would "
                                                "be built of coordinates of two points."))
                     .arg(QString::number(otherOrderAt), QString::fromStdString(otherOrder),
                          QString::fromStdString(firstOrder));
        return false;
    }
    if (givenAt[0] != 0 || givenAt[1] != 0 || givenAt[2] != 0) {
        QStringList given, lacks;
        for (size_t k = 0; k < 3; ++k) {
            const QChar letter = QLatin1Char("XYZ"[k]);
            if (givenAt[k] != 0)
                given << QStringLiteral("%1 (line %2)").arg(letter).arg(givenAt[k]);
            else
                lacks << QString(letter);
        }
        notes.add(QStringLiteral("the file ends inside a point: %1 given, no %2; the point was not imported")
                      .arg(given.join(QStringLiteral(", ")), lacks.join(QStringLiteral(", "))));
    }
    return true;
}

} // namespace

int LoadKestrinMEA(const QString& FName)
{
    std::vector<ImportedPoint> points;
    KestrinNotes notes;
    if (!ParseImportFile(FName, [&points, &notes](TextLines& lines, QString& reason) {
            return readPoints(lines, points, notes, reason);
        }))
        return 0;
    const QString noteText = notes.count == 0 ? QString()
                                              : QStringLiteral("%1: %2%3")
                                                    .arg(FName, notes.first.join(QStringLiteral("; ")))
                                                    .arg(notes.count > notes.first.size()
                                                             ? QStringLiteral("; and %1 more").arg(notes.count - notes.first.size())
                                                             : QString());
    if (points.empty()) {
        if (!noteText.isEmpty())
            ShowNote(noteText, platform::vbExclamation);
        ReportNoPoints();
        return 0;
    }

    const int count = static_cast<int>(points.size());
    SaveImportedCurve(points, QStringLiteral("MEA_") + QString::number(count));
    if (!noteText.isEmpty())
        ShowNote(noteText, platform::vbExclamation);
    return count;
}

} // namespace document
