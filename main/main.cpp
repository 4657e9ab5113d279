// Entry point of the main program.
#include "airfoil/AirfoilMacroReplay.h"
#include "autoconstruct/AutoConstructMacroReplay.h"
#include "profile/BladeMacroReplay.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "derived/DerivedMacroReplay.h"
#include "dimensions/DimensionMacro.h"
#include "document/DocumentMacroReplay.h"
#include "engine/EngineMacroReplay.h"
#include "export/ResultExportCommands.h"
#include "fit/FitMacroReplay.h"
#include "gear/PitchRunoutReplay.h"
#include "generate/GenerateMacroReplay.h"
#include "macro/ControlCommands.h"
#include "core/clsMacro.h"
#include "macro/MacroCommands.h"
#include "macro/MacroPlayer.h"
#include "macro/MacroSetup.h"
#include "measuring/MeasuringMacroReplay.h"
#include "printing/FixedPages.h"
#include "reports/ReportMacroReplay.h"
#include "reports/TemplatePrint.h"
#include "reports/frmDefineReportTemplate.h"
#include "reports/modPDFCreator.h"
#include "window/WindowMacroReplay.h"
#include "window/frmMain.h"
#include "window/modMain.h"

#include <QApplication>

namespace {

// A registration the player refuses (a name it does not know, or one already served) is a
// mistake of this file: say so at start-up.
void serve(const QStringList& names, const macro::ReplayFunction& play)
{
    for (const QString& refused : macro::RegisterReplay(names, play))
        qWarning("macro command %s: not registered (unknown name or served twice)", qPrintable(refused));
}

// Who plays which macro command: one line per subsystem.
void RegisterMacroCommands(frmMain& main)
{
    serve(macro::ControlCommandNames(), macro::ReplayControlBlock);
    serve({"Calc2D", "RadCor2D", "Comp2D", "RadCorHelix", "BestFit2D", "RotateToPlane", "NormalizeLead"},
          engine::ReplayEngineBlock);
    serve({"CopyObj", "Delete", "Rename", "InvertNormals", "InvertDevs", "InvertSequence", "InvertAxis", "AutoSeparate",
           "InsertDim", "AxisSetup", "CreateView", "RecallView", "RemoveView", "Visible", "ShowOptions", "ShowVectors",
           "HideAll", "ShowAll", "Delete_", "WorkPlane", "View", "ViewAdjust", "ZoomToCurrent", "ZoomInOut"},
          [&main](const std::vector<clsCommand>& block) { return mainwindow::ReplayWindowBlock(main, block); });
    serve({"New", "LoadCRV", "SaveCRV", "LoadXYOnly", "LoadASCII", "ImportDXF", "ImportDXFPointsOnly", "ImportTVX",
           "ImportKestrinScan", "ImportPRF", "ImportPivoraScan", "LoadXMLExpDim"},
          document::ReplayDocumentBlock);
    serve({"CreateSegmCircle", "CreateSegmLine", "CreateLine", "CreateCircle", "CurveCollect"}, fit::ReplayFitBlock);
    serve({"SavePCL", "SaveXSTATS11", "SaveFLR", "SaveQDAS", "ExportCSV", "ExportCSV1"}, exports::ReplayResultExportBlock);
    serve({"GenPts", "SelectPoints", "SortToAngle", "FFilter", "NormalizePoints", "ConvDevToPoints",
           "CopyTolBand", "Alignment", "ConicalProjection"},
          curveops::ReplayCurveOpsBlock);
    serve({"AutoConstruct", "TangentCircleCircle", "LinesPattern", "PolarPattern", "RectPattern", "AutoCenter",
           "AutoCenterPattern", "ScaleCurves1", "ScaleCurves"},
          autoconstruct::ReplayAutoConstructBlock);
    serve({"PerPnt", "MidPnt", "Activate", "FindExtPntCSY", "FindExtPntREF", "ParallelLine", "BuildPointExtracted",
           "BuildPointExtracted1", "TangentPointCircle", "MedianLine", "PerpLine"},
          derived::ReplayDerivedBlock);
    serve({"InsertDimPos", "InsertBFPos", "InsertDimForm", "InsertDimDis", "InsertText", "InsertDimAng", "InsertDimAng2",
           "EditDim", "SortDim", "MoveDimToEnd"},
          dimensions::ReplayDimensionBlock);
    serve({"GenerateCircle", "GenerateLine", "CreateTheoPoint", "CreateTheoCir", "ShiftCurves1", "ShiftCurves",
           "RotateCurves1", "RotateCurves", "MirrorObj", "IntPoint", "CreateTheoLine", "ShiftCurves2", "RotateCurves2",
           "MirrorObj1", "GenerateParametric"},
          generate::ReplayGenerateBlock);
    serve({"CalcAirfoil", "Airfoil"}, airfoil::ReplayAirfoilBlock);
    serve({"CalcAirfoilEdge", "CollectCross"}, blade::ReplayBladeToolBlock);
    serve({"PartData", "PrinterSettings", "PrintWithTemplate"}, [&main](const std::vector<clsCommand>& block) {
        return reports::ReplayReportBlock(main, block, macro::PlayingMacro());
    });
    macro::SetPdfFinisher([](const QString&, int printJobs) { modPDFCreator::PDFCreatorFinish(printJobs); });
    serve({"LoadFromMRD"}, modMRD::ReplayMeasuringBlock);
    serve({"Runout", "Pitch", "PitchLinear"}, gearpitch::ReplayPitchRunoutBlock);
    serve({"Print"}, [&main](const std::vector<clsCommand>& block) {
        return printing::ReplayPrintBlock(main, block, [] {
            if (clsMacro* m = macro::PlayingMacro())
                ++m->PrintJobCount;
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zolvane"));
    const auto window = modMain::Main(QApplication::arguments().mid(1));
    if (!window)
        return 0;
    macro::InstallMacroPlayer(*window);
    RegisterMacroCommands(*window);
    window->Services.DefineReportTemplate = [w = &*window] {
        frmDefineReportTemplate designer(w);
        designer.exec();
        if (designer.PrintRequested())
            w->TemplatePrint() = true;
    };
    window->Services.PrintWithTemplate = [w = &*window](const QString& name) { reports::DrawP_T(*w, name); };
    window->EnableServiceEntries();
    return QApplication::exec();
}
