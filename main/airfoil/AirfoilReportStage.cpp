// The printing stage: the run's views and captions written into the chosen template's fields,
// then the filled copy printed.
#include "airfoil/AirfoilRunStages.h"
#include "core/MainWindowLink.h"
#include "reports/TemplateFill.h"
#include "reports/TemplatePrint.h"

namespace airfoil {

reports::TemplateFieldNames AirfoilReportFields(const QString& N, const QString& title, const QString& leCaption,
                                                const QString& teCaption, const QString& bestFitValues)
{
    const auto named = [](const QString& key, const QString& value) {
        return qMakePair(key, key + QStringLiteral(" & ") + value);
    };
    return {named(QStringLiteral("GraphGlobal"), QStringLiteral("Global_") + N),
            named(QStringLiteral("GraphGlobalLinear"), QStringLiteral("GlobalLinear_") + N),
            named(QStringLiteral("GraphGlobalCV"), QStringLiteral("GlobalCV_") + N),
            named(QStringLiteral("GraphGlobalCC"), QStringLiteral("GlobalCC_") + N),
            named(QStringLiteral("GraphLE"), QStringLiteral("LE_") + N),
            named(QStringLiteral("GraphTE"), QStringLiteral("TE_") + N),
            named(QStringLiteral("TextGlobal_1"), title),
            named(QStringLiteral("TextGlobal_2"), bestFitValues),
            named(QStringLiteral("TextLE_1"), leCaption),
            named(QStringLiteral("TextTE_1"), teCaption)};
}

void PrintAirfoilReport(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Printing..."));
    if (!ctx.s.print)
        return;
    QString error;
    const auto fields =
        AirfoilReportFields(ctx.s.N, ctx.wholeProfileTitle, ctx.leCaption, ctx.teCaption, ctx.bestFitValues);
    if (!reports::FillTemplateFields(ctx.s.templatePath, fields, &error)) {
        ctx.printFailure = error;   // told after the run; nothing printed
        if (ctx.view)
            ctx.view->AddProgressLine(QLatin1Char(' ') + error);
        return;
    }
    reports::DrawP_T(*core::mainWindow(), QString());
}

} // namespace airfoil
