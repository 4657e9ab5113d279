#include "engine/modCurveIFC_parameters.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_readers.h"

namespace modCurveIFC {

bool CurveProfileShift(const QString& firstElement, const QString& secondElement, const QString& resultName,
                       double diameter, const QString& sortZ)
{
    if (!engine::AcceptNewName(resultName))
        return false;
    const engine::EngineResult run =
        engine::CallEngine(CurveProfileShiftParameters(diameter, sortZ), {firstElement, secondElement});
    if (!run.ok) {
        engine::ReportFailure(run.error);
        return false;
    }
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    LoadBlockAsCurrent(d, run.result.blocks.front());
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SavePseq(resultName);
    core::mainWindow()->ActiveName() = resultName;
    d.LoadPseqName(resultName);
    return true;
}

} // namespace modCurveIFC
