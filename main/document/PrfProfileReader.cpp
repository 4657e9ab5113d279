#include "document/PrfProfileReader.h"

#include "common/textparser/QuotedHead.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "engine/DialogSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace document {
namespace {

// Walks the lines of the file, one at a time (views into it: no copy of a long line).
class PrfLines {
public:
    explicit PrfLines(TextLines& lines) : lines_(lines) { advance(); }

    // Moves to the next line whose trimmed capitals begin with `word`; false at the end of the
    // file, or (with stopAtEof) at a line that is exactly "EOF".
    bool seek(const char* word, bool stopAtEof = false)
    {
        const std::string_view w(word);
        for (; !atEnd_; advance()) {
            if (stopAtEof && line_ == "EOF")
                return false;
            const std::string_view t = trimmed(line_);
            if (t.size() >= w.size() && std::equal(w.begin(), w.end(), t.begin(), [](char a, char b) {
                    return a == (b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : b);
                }))
                return true;
        }
        return false;
    }
    // The number in a part of the current line; reports the line when it is none.
    bool number(std::string_view part, double& value, QString& reason) const
    {
        if (parseFiniteNumber(part, value))
            return true;
        reason = ValueRefusalReason(lines_.lineNumber(), part.empty() ? line_ : part);
        return false;
    }
    // The number in the fixed field of `count` characters from `from` (counted from 0): it begins
    // and ends within the field, or the line is refused, as a value cut to its field would read as
    // another number ("9.9999999999999995e-07" as 9.9999999999999).
    bool fieldNumber(size_t from, size_t count, double& value, QString& reason) const
    {
        const auto numberChar = [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        };
        const std::string_view field = part(from, count);
        const bool cutAtStart = from > 0 && from < line_.size() && numberChar(line_[from - 1]) && numberChar(line_[from]);
        const size_t after = from + count;
        const bool cutAtEnd = after < line_.size() && numberChar(line_[after - 1]) && numberChar(line_[after]);
        if (cutAtStart || cutAtEnd) {
            reason = engine::KeyText(QStringLiteral("SIMP16"),
                                     QStringLiteral("Line %1: the value \"%2\" runs past its field (characters %3 to %4); "
                                                    "it would be read cut to the field."))
                         .arg(QString::number(lines_.lineNumber()), textparser::QuotedHead(valueAround(from, after)))
                         .arg(from + 1)
                         .arg(after);
            return false;
        }
        return number(field, value, reason);
    }
    std::string_view line() const { return line_; }
    // The characters of the line from `from` (counted from 0), at most `count` of them.
    std::string_view part(size_t from, size_t count = std::string_view::npos) const
    {
        return from < line_.size() ? line_.substr(from, count) : std::string_view();
    }
    bool atEnd() const { return atEnd_; }
    void next() { advance(); }

private:
    void advance() { atEnd_ = !lines_.next(line_); }

    // The whole run of non-blank characters that meets [from, to) of the line.
    std::string_view valueAround(size_t from, size_t to) const
    {
        const auto blank = [](char c) { return c == ' ' || c == '\t'; };
        size_t a = std::min(from, line_.size()), b = std::min(to, line_.size());
        while (a > 0 && !blank(line_[a - 1]))
            --a;
        while (a < b && blank(line_[a]))
            ++a;
        while (b < line_.size() && !blank(line_[b]))
            ++b;
        while (b > a && blank(line_[b - 1]))
            --b;
        return line_.substr(a, b - a);
    }

    TextLines& lines_;
    std::string_view line_;
    bool atEnd_ = false;
};

QString headerReason()
{
    return engine::KeyText(QStringLiteral("SIMP03"),
                           QStringLiteral("The file ends before the profile header (CX, CZ, SPACING CX and EOR) is complete."));
}

// The heights of the file as points; false with the reason.
bool readProfile(TextLines& lines, std::vector<ImportedPoint>& points, QString& reason)
{
    PrfLines f(lines);
    auto incomplete = [&reason] {
        reason = headerReason();
        return false;
    };
    double xScale = 0, zScale = 0, spacing = 0;
    if (!f.seek("CX"))
        return incomplete();
    if (!f.fieldNumber(21, 15, xScale, reason))
        return false;
    f.next();
    if (!f.seek("CZ"))
        return incomplete();
    if (!f.fieldNumber(21, 15, zScale, reason))
        return false;
    f.next();
    if (!f.seek("SPACING CX", true))
        return incomplete();
    if (!f.number(f.part(11), spacing, reason))
        return false;
    f.next();
    if (!f.seek("EOR"))
        return incomplete();
    f.next();

    const double xStep = spacing * xScale;
    for (int i = 1;; ++i, f.next()) {
        if (f.atEnd()) {
            reason = engine::KeyText(QStringLiteral("SIMP04"),
                                     QStringLiteral("The file ends before the line EOR that closes the profile data."));
            return false;
        }
        if (f.line() == "EOR")
            return true;
        double height = 0;
        if (!f.number(f.line(), height, reason))
            return false;
        points.push_back({i * xStep, height * zScale, 0});
    }
}

// The points farther than `density` from the previous point taken; the first point is measured
// from itself moved by 1000 along each axis.
std::vector<ImportedPoint> thinned(const std::vector<ImportedPoint>& points, double density)
{
    std::vector<ImportedPoint> taken;
    if (points.empty())
        return taken;
    ImportedPoint ref{points[0].x + 1000, points[0].y + 1000, points[0].z + 1000};
    for (const ImportedPoint& p : points) {
        const double dx = p.x - ref.x, dy = p.y - ref.y, dz = p.z - ref.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > density) {
            taken.push_back(p);
            ref = p;
        }
    }
    return taken;
}

} // namespace

bool LoadPFR(const QString& FName, double PDens)
{
    std::vector<ImportedPoint> heights;
    if (!ParseImportFile(FName, [&heights](TextLines& lines, QString& reason) {
            return readProfile(lines, heights, reason);
        }))
        return false;
    // A head without heights is no profile: nothing is made, as from any file without points.
    if (heights.empty()) {
        ReportNoPoints();
        return false;
    }
    SaveImportedCurve(thinned(heights, PDens), QStringLiteral("PRF_") + QString::number(heights.size()));
    return true;
}

} // namespace document
