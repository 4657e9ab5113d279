#include "macro/ProgramCommands.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "derived/DerivedMacroReplay.h"
#include "document/DocumentMacroReplay.h"
#include "engine/EngineMacroReplay.h"
#include "export/ResultExportCommands.h"
#include "fit/FitMacroReplay.h"
#include "generate/GenerateMacroReplay.h"
#include "macro/ControlCommands.h"
#include "measuring/MeasuringMacroReplay.h"
#include "window/WindowMacroReplay.h"
#include "window/frmMain.h"

namespace macro {

void Serve(const QStringList& names, const ReplayFunction& play)
{
    for (const QString& refused : RegisterReplay(names, play))
        qWarning("macro command %s: not registered (unknown name or served twice)", qPrintable(refused));
}

// One line per subsystem; the families with files of their own at the end.
void RegisterProgramCommands(frmMain& main)
{
    Serve(ControlCommandNames(), ReplayControlBlock);
    Serve({"Calc2D", "RadCor2D", "Comp2D", "RadCorHelix", "BestFit2D", "RotateToPlane", "NormalizeLead"},
          engine::ReplayEngineBlock);
    Serve({"CopyObj", "Delete", "Rename", "InvertNormals", "InvertDevs", "InvertSequence", "InvertAxis", "AutoSeparate",
           "AxisSetup", "CreateView", "RecallView", "RemoveView", "Visible", "ShowOptions", "ShowVectors", "HideAll",
           "ShowAll", "Delete_", "WorkPlane", "View", "ViewAdjust", "ZoomToCurrent", "ZoomInOut"},
          [&main](const std::vector<clsCommand>& block) { return mainwindow::ReplayWindowBlock(main, block); });
    Serve({"New", "LoadCRV", "SaveCRV", "LoadXYOnly", "LoadASCII", "ImportDXF", "ImportDXFPointsOnly", "ImportTVX",
           "ImportKestrinScan", "ImportPRF", "ImportPivoraScan", "LoadXMLExpDim"},
          document::ReplayDocumentBlock);
    Serve({"CreateSegmCircle", "CreateSegmLine", "CreateLine", "CreateCircle", "CurveCollect"}, fit::ReplayFitBlock);
    Serve({"SavePCL", "SaveXSTATS11", "SaveFLR", "SaveQDAS", "ExportCSV", "ExportCSV1"}, exports::ReplayResultExportBlock);
    Serve({"GenPts", "SelectPoints", "SortToAngle", "FFilter", "NormalizePoints", "ConvDevToPoints", "CopyTolBand",
           "Alignment", "ConicalProjection"},
          curveops::ReplayCurveOpsBlock);
    Serve({"AutoConstruct", "TangentCircleCircle", "LinesPattern", "PolarPattern", "RectPattern", "AutoCenter",
           "AutoCenterPattern", "ScaleCurves1", "ScaleCurves"},
          autoconstruct::ReplayAutoConstructBlock);
    Serve({"PerPnt", "MidPnt", "Activate", "FindExtPntCSY", "FindExtPntREF", "ParallelLine", "BuildPointExtracted",
           "BuildPointExtracted1", "TangentPointCircle", "MedianLine", "PerpLine"},
          derived::ReplayDerivedBlock);
    Serve({"GenerateCircle", "GenerateLine", "CreateTheoPoint", "CreateTheoCir", "ShiftCurves1", "ShiftCurves",
           "RotateCurves1", "RotateCurves", "MirrorObj", "IntPoint", "CreateTheoLine", "ShiftCurves2", "RotateCurves2",
           "MirrorObj1", "GenerateParametric"},
          generate::ReplayGenerateBlock);
    Serve({"LoadFromMRD"}, modMRD::ReplayMeasuringBlock);
    RegisterDimensionCommands(main);
    RegisterEvaluationCommands(main);
    RegisterAirfoilCommands();
    RegisterPrintCommands(main);
}

} // namespace macro
