// A probe configuration file, read as the probe windows and the tip separation read it; every
// tip it accepts has finite numbers within the largest coordinate and a diameter that is not
// negative (0: no "D" line).
#include "FuzzSupport.h"
#include "common/geometry/InputLimits.h"
#include "measuring/probe/ProbeConfiguration.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    clsPRBCFG cfg;
    QString why;
    const bool read = cfg.Load(w.write(data, size, QStringLiteral("in.prbcfg")), &why);
    // Whole or in part, the tips kept are finite; a refusal names its line.
    for (int i = 1; i <= cfg.CountTips(); ++i) {
        const clsPRBTIP& t = cfg.Tip(i);
        for (double v : {t.xc, t.yc, t.zc, t.uc, t.vc, t.wc, t.a, t.b, t.d})
            if (!geom::IsUsableCoordinate(v))
                std::abort();
        if (t.d < 0)
            std::abort();
    }
    if (!read && why.isEmpty())
        std::abort();
    return 0;
}
