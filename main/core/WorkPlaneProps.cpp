#include "core/WorkPlaneProps.h"

namespace core {

const WorkPlaneProps* workPlaneProps(const QString& plane)
{
    static const WorkPlaneProps xy{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("U"), QStringLiteral("V")};
    static const WorkPlaneProps yz{QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("V"), QStringLiteral("W")};
    static const WorkPlaneProps zx{QStringLiteral("Z"), QStringLiteral("X"), QStringLiteral("W"), QStringLiteral("U")};
    if (plane == QLatin1String("XY"))
        return &xy;
    if (plane == QLatin1String("YZ"))
        return &yz;
    if (plane == QLatin1String("ZX"))
        return &zx;
    return nullptr;
}

} // namespace core
