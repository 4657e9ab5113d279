#include "document/PrfProfileReader.h"

#include "document/ImportSupport.h"
#include "engine/DialogSupport.h"

#include <cmath>
#include <vector>

namespace document {
namespace {

// Walks the lines of the file; the position is the line index, so position + 1 is its number.
class PrfLines {
public:
    explicit PrfLines(const QStringList& lines) : lines_(lines) {}

    // Moves to the next line whose trimmed capitals begin with `word`; false at the end of the
    // file, or (with stopAtEof) at a line that is exactly "EOF".
    bool seek(const char* word, bool stopAtEof = false)
    {
        for (; at_ < lines_.size(); ++at_) {
            if (stopAtEof && lines_[at_] == QLatin1String("EOF"))
                return false;
            if (lines_[at_].trimmed().toUpper().startsWith(QLatin1String(word)))
                return true;
        }
        return false;
    }
    // The number in a part of the current line; reports the line when it is none.
    bool number(const QString& part, double& value, QString& reason) const
    {
        if (ReadFileNumber(part, value))
            return true;
        reason = NotANumberReason(static_cast<int>(at_ + 1), lines_[at_]);
        return false;
    }
    const QString& line() const { return lines_[at_]; }
    bool atEnd() const { return at_ >= lines_.size(); }
    void next() { ++at_; }

private:
    const QStringList& lines_;
    qsizetype at_ = 0;
};

QString headerReason()
{
    return engine::KeyText(QStringLiteral("SIMP03"),
                           QStringLiteral("The file ends before the profile header (CX, CZ, SPACING CX and EOR) is complete."));
}

// The heights of the file as points; false with the reason.
bool readProfile(const QStringList& lines, std::vector<ImportedPoint>& points, QString& reason)
{
    PrfLines f(lines);
    auto incomplete = [&reason] {
        reason = headerReason();
        return false;
    };
    double xScale = 0, zScale = 0, spacing = 0;
    if (!f.seek("CX"))
        return incomplete();
    if (!f.number(f.line().mid(21, 15), xScale, reason))
        return false;
    f.next();
    if (!f.seek("CZ"))
        return incomplete();
    if (!f.number(f.line().mid(21, 15), zScale, reason))
        return false;
    f.next();
    if (!f.seek("SPACING CX", true))
        return incomplete();
    if (!f.number(f.line().mid(11), spacing, reason))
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
        if (f.line() == QLatin1String("EOR"))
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
    if (!ParseImportFile(FName, [&heights](const QStringList& lines, QString& reason) {
            return readProfile(lines, heights, reason);
        }))
        return false;
    SaveImportedCurve(thinned(heights, PDens), QStringLiteral("PRF_") + QString::number(heights.size()));
    return true;
}

} // namespace document
