#include "curveops/CurveFilter.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOperation.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace curveops {
namespace {

bool filterLimitValue(const QString& text, double& wholePart)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(text.trimmed(), &ok);
    wholePart = std::floor(v);
    return ok && std::isfinite(v);
}

} // namespace

QString FilterLimitProblem(const QString& iFilter_Type, const QString& sUpperLimit, const QString& sLowerLimit)
{
    const QString notNumeric = engine::KeyText(QStringLiteral("FILTM01"), QStringLiteral("The limit is not a number!"));
    const QString notAbove = engine::KeyText(QStringLiteral("FILTM02"), QStringLiteral("The limit must be 1 or more!"));
    const QString type = iFilter_Type.trimmed();
    double upper = 0, lower = 0;
    if (type == QLatin1String("0") || type == QLatin1String("1")) {
        if (!filterLimitValue(type == QLatin1String("0") ? sUpperLimit : sLowerLimit, type == QLatin1String("0") ? upper : lower))
            return notNumeric;
        return (type == QLatin1String("0") ? upper : lower) > 0 ? QString() : notAbove;
    }
    if (type == QLatin1String("2")) {
        if (!filterLimitValue(sUpperLimit, upper) || !filterLimitValue(sLowerLimit, lower))
            return notNumeric;
        if (upper < 0 || lower < 0)
            return QStringLiteral("The limits of a band must not be negative!");
        if (lower < upper)
            return engine::KeyText(QStringLiteral("FILTM03"),
                                   QStringLiteral("The lower limit must not be below the upper limit!"));
        return QString();
    }
    return QStringLiteral("The filter type \"%1\" is not known.").arg(iFilter_Type);
}

bool CurveFFilter(const QString& InitCurve, const QString& ResCurve, const QString& sClosed, const QString& SFilter,
                  const QString& iFilter_Type, const QString& sUpperLimit, const QString& sLowerLimit)
{
    const QString problem = FilterLimitProblem(iFilter_Type, sUpperLimit, sLowerLimit);
    if (!problem.isEmpty()) {
        engine::ReportFailure(problem, platform::vbCritical);
        return false;
    }
    if (ResCurve.trimmed().isEmpty()) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("G23"), QStringLiteral("Please enter a name!")),
                              platform::vbExclamation);
        return false;
    }
    if (!engine::AcceptNewName(ResCurve))
        return false;
    const QString type = iFilter_Type.trimmed();
    const QString upper = numtext::UserToFile(sUpperLimit.trimmed());
    const QString lower = numtext::UserToFile(sLowerLimit.trimmed());
    QString word, factor;
    if (type == QLatin1String("0")) {
        word = QStringLiteral("low_pass");
        factor = upper;
    } else if (type == QLatin1String("1")) {
        word = QStringLiteral("high_pass");
        factor = lower;
    } else {
        word = QStringLiteral("band");
        factor = upper + QLatin1Char(',') + lower;
    }
    engine::CurveOperation op;
    op.source = InitCurve;
    op.result = ResCurve;
    op.parameters = modCurveIFC::CurveFilter(core::CurrentWorkPlane, sClosed, SFilter, word, factor);
    return engine::RunCurveOperation(op);
}

} // namespace curveops
