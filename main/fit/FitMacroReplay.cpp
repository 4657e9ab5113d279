#include "fit/FitMacroReplay.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "fit/frmBLDCIR1.h"
#include "fit/frmBLDCIR_L.h"
#include "fit/frmBLDLIN.h"
#include "fit/frmBLDLIN1.h"
#include "fit/frmCurveCollect.h"

#include <QLineEdit>
#include <QLocale>

#include <memory>

namespace fit {
namespace {

// The six corner coordinates of a "Click" line, written with "."; false when one is no number.
bool corners(const clsCommand& c, double (&v)[6])
{
    const QLocale file = QLocale::c();
    for (int k = 0; k < 6; ++k) {
        bool ok = false;
        v[k] = file.toDouble(c.Arg(k + 2).trimmed(), &ok);
        if (!ok)
            return false;
    }
    return true;
}

template <typename Dialog>
engine::ReplayOutcome replay(const std::vector<clsCommand>& block)
{
    const clsCommand& start = block.front();
    const QString curve = start.Arg2.trimmed();
    core::MainWindowLink& main = *core::mainWindow();
    if (!main.Draw2D1().LoadPseqName(curve)) {
        engine::ReportFailure(engine::MissingElementText(curve));
        return engine::ReplayOutcome::Failed;
    }
    main.ActiveName() = curve;
    auto dialog = std::make_unique<Dialog>();
    if (core::AppSettings.MacroRunIsVisible == 1)
        dialog->show();
    for (size_t i = 1; i < block.size(); ++i) {
        const clsCommand& c = block[i];
        const QString what = c.Arg1.trimmed();
        if (what == QLatin1String("Click")) {
            double v[6];
            if (!corners(c, v)) {
                engine::ReportFailure(QStringLiteral("The macro line \"%1 Click\" holds a position that is no number.")
                                          .arg(start.CommandName.trimmed()));
                return engine::ReplayOutcome::Failed;
            }
            dialog->butSel_ClickMacro(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (what == QLatin1String("Invert")) {
            dialog->InvertMacro();
        } else if (what == QLatin1String("Deselect")) {
            dialog->DeselectMacro();
        } else if (what == QLatin1String("Advanced")) {
            QStringList args;
            for (int k = 2; k <= 10; ++k)
                args << c.Arg(k);
            if (!dialog->applyAdvanced(args)) {
                engine::ReportFailure(QStringLiteral("The macro line \"%1 Advanced\" holds a value that is no whole number.")
                                          .arg(start.CommandName.trimmed()));
                return engine::ReplayOutcome::Failed;
            }
        } else if (what == QLatin1String("Created")) {
            dialog->txtResName->setText(c.Arg2);
            if (!dialog->OKButton_ClickMacro())
                return engine::ReplayOutcome::Failed;
        } else if (what == QLatin1String("End")) {
            break;
        }
    }
    dialog->close();
    return engine::ReplayOutcome::Done;
}

// A block of a dialog of chosen elements: "Source" names into the chosen list, "Created" puts
// the name (and options) into the dialog and runs its OK, "End" closes it.
template <typename Dialog>
engine::ReplayOutcome replayChosen(const std::vector<clsCommand>& block)
{
    auto dialog = std::make_unique<Dialog>();
    if (core::AppSettings.MacroRunIsVisible == 1)
        dialog->show();
    for (size_t i = 1; i < block.size(); ++i) {
        const clsCommand& c = block[i];
        const QString what = c.Arg1.trimmed();
        if (what == QLatin1String("Source")) {
            dialog->AddChosenName(c.Arg2);
        } else if (what == QLatin1String("Created")) {
            if (!dialog->applyCreated(c)) {
                engine::ReportFailure(QStringLiteral("The macro line \"%1 Created\" holds an option that is no whole number.")
                                          .arg(block.front().CommandName.trimmed()));
                return engine::ReplayOutcome::Failed;
            }
            if (!dialog->OKButton_ClickMacro()) {
                if (!core::MacroAbortFlag) // an empty chosen list: nothing to make
                    engine::ReportFailure(QStringLiteral("The macro block \"%1\" names no element to use.")
                                              .arg(block.front().CommandName.trimmed()));
                return engine::ReplayOutcome::Failed;
            }
        } else if (what == QLatin1String("End")) {
            break;
        }
    }
    dialog->close();
    return engine::ReplayOutcome::Done;
}

} // namespace

engine::ReplayOutcome ReplayFitBlock(const std::vector<clsCommand>& block)
{
    if (block.empty() || block.front().Arg1.trimmed() != QLatin1String("Start"))
        return engine::ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (name == QLatin1String("CreateSegmCircle"))
        return replay<frmBLDCIR_L>(block);
    if (name == QLatin1String("CreateSegmLine"))
        return replay<frmBLDLIN>(block);
    if (name == QLatin1String("CreateLine"))
        return replayChosen<frmBLDLIN1>(block);
    if (name == QLatin1String("CreateCircle"))
        return replayChosen<frmBLDCIR1>(block);
    if (name == QLatin1String("CurveCollect"))
        return replayChosen<frmCurveCollect>(block);
    return engine::ReplayOutcome::NotEngineBlock;
}

} // namespace fit
