#include "printing/PrintRoute.h"

#include "document/DocumentHost.h"
#include "printing/PrintDialog.h"
#include "printing/PrintTarget.h"
#include "reports/PrintPlace.h"

namespace printing {

PrintOutcome PrintAsAsked(QWidget* owner, bool attended, const std::function<bool()>& print,
                          const QString& suggestedPdf)
{
    if (!attended) {
        if (!print())
            return PrintOutcome::Failed;
        reports::TellPrinted(reports::CurrentPrintPlace());
        return PrintOutcome::Printed;
    }
    QString suggested = suggestedPdf;
    if (suggested.isEmpty()) {
        document::DocumentHost* host = document::documentHost();
        suggested = SuggestedPdfFile(host ? host->SavedFName() : QString());
    }
    PrintTarget target;
    if (!AskPrintTarget(owner, suggested, &target))
        return PrintOutcome::Cancelled;
    if (!PrintTo(target, print))
        return PrintOutcome::Failed;
    reports::TellPrinted(PrintTargetText(target));
    return PrintOutcome::Printed;
}

} // namespace printing
