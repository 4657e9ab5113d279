#include "engine/PointOrder.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOperation.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"

namespace engine {

bool InvertPointOrder(const QString& name)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(name)) {
        ReportFailure(MissingElementText(name));
        return false;
    }
    const int n = d.CountLines();
    CurveOperation op;
    op.source = name;
    op.result = name;
    op.parameters = modCurveIFC::CurveInvert(core::CurrentWorkPlane, false, true);
    op.check = [n](const EngineResult& r) {
        const auto rows = static_cast<int>(r.result.blocks.front().rows.size());
        return rows == n ? QString()
                         : QStringLiteral("The engine returned %1 points for a curve of %2 points.").arg(rows).arg(n);
    };
    return RunCurveOperation(op);
}

} // namespace engine
