#include "autoconstruct/ConstructionDisplay.h"

#include "drawcontrol/ElementStore.h"

namespace autoconstruct {

void SetConstructionDisplay(plotwerk::ElementStore& store)
{
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetBoolProp(QStringLiteral("ConnectPoints"), true);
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

void WorkPlaneNormal(const QString& plane, double& u, double& v, double& w)
{
    u = plane == QLatin1String("YZ") ? 1 : 0;
    v = plane == QLatin1String("ZX") ? 1 : 0;
    w = plane == QLatin1String("XY") ? 1 : 0;
}

} // namespace autoconstruct
