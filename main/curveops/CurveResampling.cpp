#include "curveops/CurveResampling.h"

#include "core/ExpressionEval.h"
#include "core/ProgramValues.h"
#include "drawcontrol/ElementStore.h"
#include "engine/CurveOperation.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"

namespace curveops {

bool NormalizePoints(const QString& OriName, const QString& Suffix, const QString& sClosed, const QString& sExternal,
                     const QString& sMaterial, const QString& sMode, const QString& sValue)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(sValue);
    if (v.isError() || v.toDouble() <= 0) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!")) +
                                  QStringLiteral(" (") + sValue + QLatin1Char(')'),
                              platform::vbExclamation);
        return false;
    }
    const QString result = OriName + Suffix;
    if (!engine::AcceptNewName(result))
        return false;
    engine::CurveOperation op;
    op.source = OriName;
    op.result = result;
    op.parameters =
        modCurveIFC::CurveUniformPoints(core::CurrentWorkPlane, sClosed, sExternal, sMaterial, sMode, v.toDouble());
    // A closed result does not repeat its first point: it is closed only by its flag, which
    // follows what was asked for, not the source's.
    const bool closed = sClosed.trimmed().startsWith(QLatin1Char('Y'), Qt::CaseInsensitive);
    op.finish = [closed](plotwerk::ElementStore& store) { store.SetBoolProp(QStringLiteral("Closed"), closed); };
    return engine::RunCurveOperation(op);
}

} // namespace curveops
