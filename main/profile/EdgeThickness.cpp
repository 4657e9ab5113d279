#include "profile/EdgeThickness.h"

#include "airfoil/AirfoilGeometry.h"
#include "airfoil/AirfoilMeasure.h"
#include "airfoil/MeanLine.h"
#include "profile/BladePlane.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"

namespace blade {

EdgeThicknessOutcome CalculateEdgeTchk(const QString& SourceName, const QString& LEorTE, int /*LEDir*/,
                                       const QString& Dist, int CreateDim)
{
    EdgeThicknessOutcome out;
    const modOthers::ExpressionValue at = modOthers::EvaluateExpression(Dist);
    if (at.isError() || !(at.toDouble() > 0)) {
        engine::ReportFailure(QStringLiteral("Edge thickness: the distance \"%1\" is not a number above 0.").arg(Dist));
        return out;
    }
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    const QString wpl = core::CurrentWorkPlane;
    const QString meanLine = SourceName + airfoil::kSuffixMCL;
    const auto section = store.PeekPseqName(SourceName);
    const auto mcl = store.PeekPseqName(meanLine);
    if (!section || !mcl) {
        engine::ReportFailure(QStringLiteral("Edge thickness: the element \"%1\" is not in the document.")
                                  .arg(section ? meanLine : SourceName));
        return out;
    }
    const airfoil::EdgeCut cut =
        airfoil::CutThickness(airfoil::ElementPlanePoints(*section, wpl), airfoil::ElementPlanePoints(*mcl, wpl),
                              LEorTE == QLatin1String("LE"), at.toDouble());
    if (!cut.measured) {
        engine::ReportFailure(QStringLiteral("Edge thickness of \"%1\" at %2: the mean line does not reach that far, "
                                             "or the cut does not cross the section on both sides. Nothing was made.")
                                  .arg(SourceName, Dist));
        return out;
    }
    const QString base = SourceName + LEorTE + QStringLiteral("_Thck_");
    for (const auto& [suffix, p] : {std::pair{QStringLiteral("1"), cut.side1}, std::pair{QStringLiteral("2"), cut.side2}}) {
        store.InitPSeq();
        modOthers::SetNewElementDefaults(store);
        plotwerk::PSeq& e = *store.GetPSeq();
        e.EleType = QStringLiteral("PNT");
        SetPlaneCoordinates(e, wpl, p);
        store.SavePseq(base + suffix);
        out.made << base + suffix;
    }
    store.LoadPseqName(out.made.front());
    core::mainWindow()->ActiveName() = out.made.front();
    if (CreateDim == 1) {
        const QString dim = SourceName + QStringLiteral("_") + LEorTE + QStringLiteral("_Thck");
        store.DeletePseqName(dim);
        store.InitPSeq();
        plotwerk::PSeq& e = *store.GetPSeq();
        e.EleType = QStringLiteral("DIM");
        e.Rif = out.made[0];
        e.Rif1 = out.made[1];
        e.a = 10;
        SetPlaneCoordinates(e, wpl, cut.q);
        store.LoadLine(1, 0, 0, 0, 0, 1, 0, 0, 0);
        e.Visible = true;
        store.SavePseq(dim);
        store.LoadPseqName(dim);
        store.DrawPSEQ_DIM(wpl, true);   // writes the measured distance into the row
        store.LoadPseqName(dim);
        core::mainWindow()->ActiveName() = dim;
        out.made << dim;
    }
    out.thickness = cut.thickness;
    out.ok = true;
    return out;
}

} // namespace blade
