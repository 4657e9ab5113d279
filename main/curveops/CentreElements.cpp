#include "curveops/CentreElements.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"

#include <QLineEdit>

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

void SetCentreFields(const QString& name, QLineEdit& x, QLineEdit& y)
{
    const QString plane = core::CurrentWorkPlane;
    x.setText(name + QLatin1Char('.') + plane.left(1));
    y.setText(name + QLatin1Char('.') + plane.mid(1, 1));
}

} // namespace curveops
