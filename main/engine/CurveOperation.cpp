#include "engine/CurveOperation.h"

#include "core/MainWindowLink.h"
#include "core/ObjProps.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_readers.h"

namespace engine {

void StoreResultCurve(plotwerk::ElementStore& store, const ResultBlock& block, const ObjProps& props,
                      const QString& name, const std::function<void(plotwerk::ElementStore&)>& finish)
{
    modCurveIFC::LoadBlockAsCurrent(store, block);
    props.WriteTo(store);
    if (finish)
        finish(store);
    store.SavePseq(name);
    store.LoadPseqName(name);
    core::mainWindow()->ActiveName() = name;
}

bool RunCurveOperation(const CurveOperation& operation, EngineResult* run)
{
    if (!AcceptNewName(operation.result))
        return false;
    plotwerk::ElementStore& store = core::mainWindow()->Draw2D1();
    const QString appearance = operation.appearanceOf.isEmpty() ? operation.source : operation.appearanceOf;
    const QStringList inputs = QStringList{operation.source} + operation.otherInputs;
    for (const QString& name : inputs + QStringList{appearance}) {
        if (!store.HasPseqName(name)) {
            ReportFailure(MissingElementText(name));
            return false;
        }
    }
    ObjProps props;
    store.LoadPseqName(appearance);
    props.ReadFrom(store);

    EngineResult answer = CallEngine(operation.parameters, inputs);
    QString why = answer.ok ? QString() : answer.error;
    if (why.isEmpty() && operation.check)
        why = operation.check(answer);
    if (!why.isEmpty()) {
        store.LoadPseqName(operation.source);
        ReportFailure(why);
        return false;
    }
    StoreResultCurve(store, answer.result.blocks.front(), props, operation.result, operation.finish);
    if (run)
        *run = std::move(answer);
    return true;
}

} // namespace engine
