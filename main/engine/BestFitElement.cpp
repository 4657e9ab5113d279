#include "engine/BestFitElement.h"

#include "common/geometry/DegMath.h"
#include "core/WorkPlaneProps.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/ElementStore.h"

#include <cmath>

namespace engine {

bool BestFitOf(const ResultFile& result, BestFitMove& move)
{
    // Only the engine's own record of a fit: block 2 of another function's result (a line fit's
    // "LINE$FIT") has numbers in the same places.
    if (result.blocks.size() < 2 || result.blocks[1].name != QLatin1String("B$FIT") || result.blocks[1].rows.empty())
        return false;
    const ResultBlock& block = result.blocks[1];
    const ResultRow& r = block.rows.front();
    move = BestFitMove{r[ColX], r[ColY], r[ColZ]};
    move.rotationDetermined = !(block.fields.split(QLatin1Char(',')).size() >= 4 && r[ColUT] == 0);
    return true;
}

bool WriteBestFitElement(plotwerk::ElementStore& store, const QString& name, const QString& rif,
                         const QString& plane, const BestFitMove& move)
{
    const core::WorkPlaneProps* wp = core::workPlaneProps(plane);
    if (!wp)
        return false;
    store.InitPSeq();
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("LIN"));
    store.SetStringProp(QStringLiteral("Rif"), rif);
    store.SetDoubleProp(wp->first, move.A);
    store.SetDoubleProp(wp->second, move.B);
    store.SetDoubleProp(wp->dirFirst, geom::CosDeg(move.C));
    store.SetDoubleProp(wp->dirSecond, geom::SinDeg(move.C));
    modOthers::SetNewElementDefaults(store);
    store.SetBoolProp(QStringLiteral("Visible"), false);
    store.SavePseq(name);
    return true;
}

bool ReadBestFitElement(plotwerk::ElementStore& store, const QString& name, const QString& plane, BestFitMove& move)
{
    const core::WorkPlaneProps* wp = core::workPlaneProps(plane);
    if (!wp || !store.LoadPseqName(name))
        return false;
    move.A = store.GetDoubleProp(wp->first);
    move.B = store.GetDoubleProp(wp->second);
    move.C = geom::RadToDeg(std::atan2(store.GetDoubleProp(wp->dirSecond), store.GetDoubleProp(wp->dirFirst)));
    return true;
}

bool MoveByBestFit(plotwerk::ElementStore& store, const QString& target, const QString& plane, const BestFitMove& move)
{
    const core::WorkPlaneProps* wp = core::workPlaneProps(plane);
    if (!wp || !store.LoadPseqName(target))
        return false;
    double shift[3] = {0, 0, 0};
    auto axis = [](const QString& coordinate) { return coordinate == QLatin1String("X") ? 0 : coordinate == QLatin1String("Y") ? 1 : 2; };
    shift[axis(wp->first)] = move.A;
    shift[axis(wp->second)] = move.B;
    store.ShiftPoints(shift[0], shift[1], shift[2]);
    store.RotatePoints(plane, move.C);
    return true;
}

} // namespace engine
