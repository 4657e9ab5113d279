#include "curveops/CentreElements.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"

namespace curveops {

QStringList CentreElementNames()
{
    QStringList names;
    const plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (e && (e->EleType == QLatin1String("PNT") || e->EleType == QLatin1String("CIR")))
            names << e->PSeqName;
    }
    return names;
}

} // namespace curveops
