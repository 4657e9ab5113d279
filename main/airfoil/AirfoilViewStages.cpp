// The run's saved views of the whole profile and of each side, and the title of the whole
// profile evaluation.
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/AirfoilRunViews.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"

#include <cmath>

namespace airfoil {

namespace {

plotwerk::Draw2D& viewStore() { return core::mainWindow()->Draw2D1(); }

// Shows the element (in `colour` when given); false when the store lacks it.
bool viewShow(const QString& name, qint32 colour = -1)
{
    plotwerk::Draw2D& store = viewStore();
    if (!store.LoadPseqName(name))
        return false;
    store.SetBoolProp(QStringLiteral("Visible"), true);
    if (colour >= 0)
        store.SetLongProp(QStringLiteral("Color"), colour);
    return true;
}

// A shown result: visible, made active, open when asked; a negative amplification shows it
// without deviations at the absolute value.
void viewShowResult(const AirfoilRunContext& ctx, const QString& name, bool open, bool setAmp)
{
    plotwerk::Draw2D& store = viewStore();
    if (!store.LoadPseqName(name))
        return;
    core::mainWindow()->ActiveName() = name;
    store.SetBoolProp(QStringLiteral("Visible"), true);
    if (open)
        store.SetBoolProp(QStringLiteral("Closed"), false);
    if (setAmp)
        store.SetBoolProp(QStringLiteral("UseGenTols"), false);
    if (setAmp || ctx.ampG < 0)
        ShowAmplified(store, ctx.ampG);
}

constexpr qint32 kViewBlue = 16711680, kViewBlack = 0;

} // namespace

RunAxisSettings RunAxisSettings::Current()
{
    return {core::ShowAxis, core::AutoAxis, core::AxisXOri, core::AxisYOri, core::AxisXDiv, core::AxisYDiv};
}

void RunAxisSettings::Apply() const
{
    core::ShowAxis = ShowAxis, core::AutoAxis = AutoAxis;
    core::AxisXOri = XOri, core::AxisYOri = YOri, core::AxisXDiv = XDiv, core::AxisYDiv = YDiv;
}

RunAxisSettings RunViewAxes(RunAxisSettings kept, int axisMode, double width, bool roundWidthFirst)
{
    switch (axisMode) {
    case 0:
        kept.ShowAxis = kept.AutoAxis = true;
        kept.XOri = kept.YOri = -10000;
        break;
    case 1: {
        kept.ShowAxis = true;
        kept.AutoAxis = false;
        kept.XOri = kept.YOri = 0;
        // std::nearbyint rounds halves to the even neighbour under the default rounding mode.
        const double div = roundWidthFirst ? std::nearbyint(width) / 10 : std::nearbyint(width / 10);
        kept.XDiv = kept.YDiv = div;
        break;
    }
    case 2:
        kept.ShowAxis = false;
        break;
    default:
        break;
    }
    return kept;
}

void HideAllElements()
{
    plotwerk::Draw2D& store = viewStore();
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        store.LoadPseq(i);
        store.SetBoolProp(QStringLiteral("Visible"), false);
    }
}

void ShowAmplified(plotwerk::Draw2D& store, double amp)
{
    store.SetDoubleProp(QStringLiteral("Amp"), std::abs(amp));
    if (amp < 0) {
        store.SetBoolProp(QStringLiteral("ShowDev"), false);
        store.SetBoolProp(QStringLiteral("HighlightOut"), false);
    }
}

bool CopyRunElement(const QString& source, const QString& copy, bool updateList)
{
    plotwerk::Draw2D& store = viewStore();
    if (!store.LoadPseqName(source))
        return false;
    store.DeletePseqName(copy);
    store.LoadPseqName(source);
    return core::mainWindow()->CopyObject(copy, updateList);
}

void SaveRunView(const QString& name, const RunAxisSettings& axes, bool restoreAxes)
{
    const RunAxisSettings kept = RunAxisSettings::Current();
    axes.Apply();
    core::MainWindowLink& main = *core::mainWindow();
    main.DeleteView(name);
    main.CreateView(name);
    if (restoreAxes)
        kept.Apply();
}

void CreateEvaluationViews(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Create view..."));
    const QString n = ctx.s.N, m = ctx.measured();
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& store = viewStore();
    HideAllElements();
    main.ZoomToElement(n);
    main.ZoomToElement(n);
    if (ctx.s.showMCL) {
        viewShow(m + QStringLiteral("_MCL"), kViewBlue);
        viewShow(n + QStringLiteral("_MCL"));
    }
    if (ctx.s.showMaxDia) {
        viewShow(m + QStringLiteral("_MaxDia"), kViewBlue);
        viewShow(n + QStringLiteral("_MaxDia"), kViewBlack);
    }
    if (ctx.s.showContactLine) {
        viewShow(m + QStringLiteral("_CntctL_CRV"), kViewBlue);
        viewShow(n + QStringLiteral("_CntctL_CRV"));
    }
    const QString whole = QStringLiteral("Global_") + n;
    const QString cv = QStringLiteral("GlobalCV_") + n, cc = QStringLiteral("GlobalCC_") + n;
    if (ctx.s.wholeShow == 1) {
        viewShowResult(ctx, cc, true, false);
        viewShowResult(ctx, cv, true, false);
    } else
        viewShowResult(ctx, whole, ctx.s.wholeShow == 2, false);
    SaveRunView(whole, RunViewAxes(RunAxisSettings::Current(), ctx.s.wholeA, store.GetXScale(), false));
    ctx.wholeProfileTitle = QStringLiteral("Section %1 - %2 / Error Amp : %3x").arg(n, ctx.fitDescription, ctx.s.ampG);

    HideAllElements();
    viewShowResult(ctx, cv, false, true);
    main.ZoomToElement(cv);
    const RunAxisSettings kept = RunAxisSettings::Current();
    SaveRunView(cv, RunViewAxes(kept, ctx.s.wholeA, store.GetXScale(), false), false);
    if (store.LoadPseqName(cv))
        store.SetBoolProp(QStringLiteral("Visible"), false);
    viewShowResult(ctx, cc, false, true);
    main.ZoomToElement(cc);
    SaveRunView(cc, RunAxisSettings::Current(), false);   // with the convex view's axes
    kept.Apply();
}

} // namespace airfoil
