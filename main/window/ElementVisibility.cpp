#include "window/ElementVisibility.h"

#include "drawcontrol/Draw2D.h"

namespace mainwindow {

void SetVisibleByType(plotwerk::Draw2D& d, const QString& code, bool visible)
{
    const QString keep = d.GetPSeqName();
    const bool any = code == QLatin1String("ANY");
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        d.LoadPseq(i);
        if (any || d.GetStringProp(QStringLiteral("EleType")) == code)
            d.SetBoolProp(QStringLiteral("Visible"), visible);
    }
    d.LoadPseqName(keep);
}

} // namespace mainwindow
