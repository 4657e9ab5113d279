#include "window/ElementValues.h"

#include "drawcontrol/PSeq.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace mainwindow {

namespace {

QString line(const char* name, double v, const QString& pattern)
{
    return QString::fromLatin1(name) + QLatin1Char(' ') + numtext::FileToUser(numtext::Format(v, pattern));
}

} // namespace

QStringList ElementValueLines(const plotwerk::PSeq& e, const QString& pattern)
{
    const bool circle = e.EleType == QLatin1String("CIR"), lineType = e.EleType == QLatin1String("LIN");
    if (!circle && !lineType && e.EleType != QLatin1String("PNT"))
        return {};
    QStringList out{line("X", e.x, pattern), line("Y", e.y, pattern), line("Z", e.z, pattern)};
    if (circle) {
        out << line("D", e.a, pattern);
        return out;
    }
    // A fitted line keeps its direction as the engine gave it; the panel shows it as a unit vector.
    const double length = std::sqrt(e.U * e.U + e.V * e.V + e.w * e.w);
    if (!(length > 0) || !std::isfinite(length))
        return out;
    const QString unit = QStringLiteral("0.000000");
    out << line("U", e.U / length, unit) << line("V", e.V / length, unit) << line("W", e.w / length, unit);
    return out;
}

} // namespace mainwindow
