#include "curveops/PointTransform.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"

namespace curveops {

QString MacroValueText(double value)
{
    QString text = QString::number(value, 'f', 8);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString SubstituteMacroVars(const QString& expression)
{
    QString expr = expression;
    core::MainWindowLink* w = core::mainWindow();
    if (!w)
        return expr;
    for (int k = 1; k <= 5; ++k)
        expr.replace(QStringLiteral("MacroVar") + QString::number(k), MacroValueText(w->MacroVar(k)),
                     Qt::CaseSensitive);
    return expr;
}

bool GenPts(int iCode, const QString& Expression, QString* failure)
{
    return core::mainWindow()->Draw2D1().GENPTS(iCode, SubstituteMacroVars(Expression), failure);
}

} // namespace curveops
