#include "curveops/AlignmentMacroReplay.h"

#include "core/AppSettings.h"
#include "curveops/frmAlign.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"

#include <QLineEdit>

#include <memory>

namespace curveops {
namespace {

// A recorded text for a box: a number gets the user's decimal sign, "P.X" stays as it is.
QString alignReplayText(const QString& recorded)
{
    bool number = false;
    numtext::ParseFileNumber(recorded, &number);
    return number ? numtext::FileToUser(recorded.trimmed()) : recorded;
}

} // namespace

engine::ReplayOutcome ReplayAlignmentBlock(const std::vector<clsCommand>& block)
{
    std::unique_ptr<frmAlign> dialog;
    for (const clsCommand& c : block) {
        const QString key = c.Arg1.trimmed();
        if (key == QLatin1String("Start")) {
            dialog = std::make_unique<frmAlign>();
            if (core::AppSettings.MacroRunIsVisible == 1)
                dialog->show();
            continue;
        }
        if (key == QLatin1String("End")) {
            dialog.reset();
            continue;
        }
        bool ok = dialog != nullptr;
        if (ok && key == QLatin1String("RotateSource"))
            ok = dialog->SelectRotation(c.Arg2, c.Arg3);
        else if (ok && key == QLatin1String("OriginSourceX"))
            ok = dialog->SelectOrigin(0, c.Arg2);
        else if (ok && key == QLatin1String("OriginSourceY"))
            ok = dialog->SelectOrigin(1, c.Arg2);
        else if (ok && key == QLatin1String("Rotate"))
            dialog->Text1->setText(alignReplayText(c.Arg2));
        else if (ok && key == QLatin1String("OriginX"))
            dialog->Text2->setText(alignReplayText(c.Arg2));
        else if (ok && key == QLatin1String("OriginY"))
            dialog->Text3->setText(alignReplayText(c.Arg2));
        else if (ok && key == QLatin1String("Created")) {
            if (!dialog->Command2_ClickMacro())
                return engine::ReplayOutcome::Failed;
        } else
            ok = false;
        if (!ok) {
            engine::ReportFailure(QStringLiteral("Error executing macro command Alignment"));
            return engine::ReplayOutcome::Failed;
        }
    }
    return engine::ReplayOutcome::Done;
}

} // namespace curveops
