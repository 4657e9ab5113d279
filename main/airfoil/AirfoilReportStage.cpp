// The printing stage: the run's views and captions written into the chosen template's fields,
// then the filled copy printed.
#include "airfoil/AirfoilRunStages.h"
#include "core/MainWindowLink.h"
#include "printing/PrintRoute.h"
#include "reports/TemplateFill.h"
#include "reports/TemplatePrint.h"

#include <QApplication>

namespace airfoil {

QPair<QString, QString> RunReportField(const QString& key, const QString& value)
{
    return qMakePair(key, key + QStringLiteral(" & ") + value);
}

void PrintRunReport(const QString& templatePath, const reports::TemplateFieldNames& fields, QString& failure,
                    AirfoilRunView* view, bool attended)
{
    QString error;
    if (!reports::FillTemplateFields(templatePath, fields, &error)) {
        failure = error;
        if (view)
            view->AddProgressLine(QLatin1Char(' ') + error);
        return;
    }
    core::MainWindowLink& main = *core::mainWindow();
    const printing::PrintOutcome printed = printing::PrintAsAsked(QApplication::activeWindow(), attended, [&main] {
        return reports::DrawP_T(main, QString());
    });
    if (printed == printing::PrintOutcome::Cancelled && view)
        view->AddProgressLine(QStringLiteral(" Not printed: the print dialog was cancelled"));
}

reports::TemplateFieldNames AirfoilReportFields(const QString& N, const QString& title, const QString& leCaption,
                                                const QString& teCaption, const QString& bestFitValues)
{
    const auto named = RunReportField;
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
    PrintRunReport(ctx.s.templatePath,
                   AirfoilReportFields(ctx.s.N, ctx.wholeProfileTitle, ctx.leCaption, ctx.teCaption, ctx.bestFitValues),
                   ctx.printFailure, ctx.view, ctx.s.printAttended);
}

} // namespace airfoil
