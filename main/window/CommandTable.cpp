#include "window/CommandTable.h"

#include "drawcontrol/ElementStore.h"

namespace mainwindow {
namespace {

using G = Guard;
using F = FollowUp;

// clang-format off
constexpr CommandDef kCommands[] = {
    {"mnuFileExportTVX", G::QuietStore, F::None},
    {"mnuFileExportMRD", G::PartProgram, F::None},
    {"mnuImportMRD", G::PartProgram, F::None},
    {"mnuMeasureMRD", G::MeasuringSoftware, F::None},
    {"mnuFileExportDXF", G::QuietStore, F::None},
    {"mnuFileExportCSV", G::QuietStore, F::None},
    {"mnuFileExportG2", G::QuietStore, F::None},
    {"mnuFileMacroMessage", G::Recording, F::None},
    {"mnuFileMacroVar", G::Recording, F::None},
    {"mnuFileMacroPDF", G::Recording, F::None},
    {"mnuFileMacroShell", G::Recording, F::None},
    {"mnuCurveGenSpecialInvolute", G::None, F::Redraw},
    {"mnuCurveGenSpecialRoder", G::None, F::Redraw},
    {"mnuCurveFenSpecialSpiral", G::None, F::Redraw},
    {"mnuConstructTeoPNT", G::None, F::Redraw},
    {"mnuConstructFGEX2D", G::Curve, F::None},
    {"mnuConstructPNTE", G::VisibleCurve, F::None},
    {"mnuConstructTeoCir", G::None, F::Redraw},
    {"mnuConstructSegCir", G::VisibleCurve, F::None},
    {"mnuConstructAutoCen", G::Curve, F::None},
    {"mnuConstructAutoCenPattern", G::Curve, F::None},
    {"mnuConstructTeoLIN", G::None, F::Redraw},
    {"mnuConstructSegLin", G::VisibleCurve, F::None},
    {"mnuConstructAuto", G::VisibleCurve, F::None},
    {"mnuCurveCalculateVectors", G::QuietCurve, F::None},
    {"mnuCurveOffset", G::QuietCurve, F::None},
    {"mnuCurveACNO", G::QuietCurve, F::None},
    {"mnuCurveBFIT2D", G::QuietCurve, F::None},
    {"mnuCurveFilter", G::QuietCurve, F::None},
    {"mnuCurveSelect", G::Curve, F::None},
    {"mnuCurveAutoSep", G::Curve, F::None},
    {"mnuCurveTipSep", G::Curve, F::None},
    {"mnuCurveOffsetHelix", G::PlaneXY, F::None},
    {"mnuCurveConvDevtoPoints", G::QuietStore, F::Tree},
    {"mnuUtilsPattern", G::None, F::Tree},
    {"mnuUtilsLinePattern", G::None, F::Tree},
    {"mnuMeridelUtils1", G::MeasuringSoftware, F::None},
    {"mnuMeridelUtils2", G::MeasuringSoftware, F::None},
};
// clang-format on

GuardAnswer refuse(const char* key) { return {false, QString::fromLatin1(key), QString()}; }

} // namespace

std::span<const CommandDef> CommandDefs() { return kCommands; }

const CommandDef* FindCommandDef(const QString& name)
{
    for (const CommandDef& c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

GuardAnswer CheckGuard(Guard guard, plotwerk::ElementStore& store, const GuardFacts& facts)
{
    const auto type = [&store] { return store.GetStringProp(QStringLiteral("EleType")); };
    const bool curve = guard == Guard::Curve || guard == Guard::VisibleCurve || guard == Guard::QuietCurve;
    // An empty document answers with an empty type: no curve.
    const bool isCurve = curve && type() == QLatin1String("CRV");
    switch (guard) {
    case Guard::None:
        return {};
    case Guard::Curve:
        return isCurve ? GuardAnswer{} : refuse("MERRM01");
    case Guard::VisibleCurve:
        if (!isCurve)
            return refuse("MERRM01");
        return store.GetBoolProp(QStringLiteral("Visible")) ? GuardAnswer{} : refuse("MERRM02");
    case Guard::QuietCurve:
        return isCurve && store.CountPSeq() != 0 ? GuardAnswer{} : GuardAnswer{false, {}, {}};
    case Guard::QuietStore:
        return store.CountPSeq() != 0 ? GuardAnswer{} : GuardAnswer{false, {}, {}};
    case Guard::MeasuringSoftware:
    case Guard::PartProgram:
        if (!facts.measuringSoftware)
            return facts.measuringSoftwareFault.isEmpty() ? refuse("MERRM03")
                                                          : GuardAnswer{false, {}, facts.measuringSoftwareFault};
        if (guard == Guard::MeasuringSoftware)
            return {};
        return facts.partPrograms != 0 ? GuardAnswer{} : refuse("MERRM04");
    case Guard::PlaneXY:
        return facts.plane == QLatin1String("XY") ? GuardAnswer{}
                                                   : GuardAnswer{false, {}, QString::fromLatin1(kPlaneXYOnlyText)};
    case Guard::Recording:
        return facts.recording ? GuardAnswer{} : refuse("MAC01");
    }
    return {};
}

} // namespace mainwindow
