#include "measuring/MeridelDialogSupport.h"

#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"
#include "platform/msgbox/MsgBox.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace modMRD {

QString DialogText(const char* key, const char* fallback)
{
    return engine::KeyText(QString::fromLatin1(key), QString::fromLatin1(fallback));
}

void ReportMeridelFailure(const meridel::MeridelError& e, const QString& step)
{
    // Not running, answered with an error, no answer in time, connection lost or cancelled:
    // each said as such, with the failure itself.
    QString text = meridel::FailureMessage(e);
    if (!step.isEmpty())
        text += QStringLiteral("\nStep: ") + step;
    engine::ReportFailure(text, platform::vbExclamation);
}

QHBoxLayout* DialogButtonRow(QPushButton* cancel, QPushButton* ok)
{
    auto* row = new QHBoxLayout;
    row->addWidget(cancel);
    row->addStretch();
    row->addWidget(ok);
    return row;
}

} // namespace modMRD
