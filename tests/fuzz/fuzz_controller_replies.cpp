// The controller's reply lines, read as the controller link reads them under both protocols:
// every point and position taken is finite, and a probe diameter taken is finite and above 0.
#include "VantrelLine.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        for (int protocol : {0, 1}) {
            const vantrel::ControllerLine cl = vantrel::ParseControllerLine(line, protocol);
            if (cl.kind == vantrel::LineKind::Point || cl.kind == vantrel::LineKind::Pos)
                for (double v : {cl.x, cl.y, cl.z, cl.r})
                    if (!std::isfinite(v))
                        std::abort();
        }
    // The five lines of a "show prbpin" reply, as the link gathers them.
    for (qsizetype at = 0; at + 5 <= lines.size(); at += 5) {
        double d = -1;
        if (vantrel::ProbeDiameterFromReply(lines.mid(at, 5), &d) && !(std::isfinite(d) && d > 0))
            std::abort();
    }
    return 0;
}
