#include "autoconstruct/ConstructionDisplay.h"

#include "core/ProgramValues.h"
#include "drawcontrol/ElementStore.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineReport.h"

#include <utility>

namespace autoconstruct {

void SetConstructionDisplay(plotwerk::ElementStore& store)
{
    SetNewElementDisplay(store);
    store.SetBoolProp(QStringLiteral("ShowPoints"), false);
    store.SetBoolProp(QStringLiteral("ConnectPoints"), true);
}

void SetNewElementDisplay(plotwerk::ElementStore& store)
{
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetBoolProp(QStringLiteral("ShowPoints"), true);
    store.SetBoolProp(QStringLiteral("UseGenTols"), true);
    store.SetIntProp(QStringLiteral("NumberingShowEach"), 5);
    store.SetDoubleProp(QStringLiteral("Amp"), 20);
    store.SetDoubleProp(QStringLiteral("UT"), 0.02);
    store.SetDoubleProp(QStringLiteral("LT"), -0.02);
}

void SetSegmentCurveDisplay(plotwerk::ElementStore& store)
{
    SetConstructionDisplay(store);
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    store.SetBoolProp(QStringLiteral("Visible"), false);
    store.SetBoolProp(QStringLiteral("ShowDev"), true);
    store.SetBoolProp(QStringLiteral("ConnectDev"), true);
}

void SetElementPosition(plotwerk::ElementStore& store, const plotwerk::Point& at)
{
    const std::pair<const char*, double> values[] = {{"X", at.x}, {"Y", at.y}, {"Z", at.z},
                                                     {"U", at.U}, {"V", at.V}, {"W", at.w}};
    for (const auto& [key, value] : values)
        store.SetDoubleProp(QString::fromLatin1(key), value);
}

const plotwerk::PlaneAxes* CurrentPlaneAxes()
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (!ax)
        engine::ReportFailure(QStringLiteral("Unknown work plane \"%1\".").arg(core::CurrentWorkPlane));
    return ax;
}

void WorkPlaneNormal(const QString& plane, double& u, double& v, double& w)
{
    u = plane == QLatin1String("YZ") ? 1 : 0;
    v = plane == QLatin1String("ZX") ? 1 : 0;
    w = plane == QLatin1String("XY") ? 1 : 0;
}

} // namespace autoconstruct
