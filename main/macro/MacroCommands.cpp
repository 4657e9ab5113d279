#include "macro/MacroCommands.h"

#include <QHash>

#include <algorithm>

namespace macro {
namespace {

// clang-format off
constexpr const char* kNames[] = {
    "SelectPoints", "GenerateLine", "AutoCenter", "AutoCenterPattern", "GenerateCircle", "CreateTheoPoint",
    "CreateTheoLine", "CreateTheoCir", "CreateSegmLine", "CreateSegmCircle", "CreateLine", "CreateCircle",
    "GenerateParametric", "Visible", "ShowOptions", "ShowVectors", "New", "LoadCRV", "SaveCRV", "InsertDim",
    "InsertDimDis", "InsertDimPos", "InsertDimForm", "InsertBFPos", "InsertDimAng", "InsertDimAng2", "Print",
    "View", "IntPoint", "ViewAdjust", "Exit", "ShowMessage", "Alignment", "WorkPlane", "Delete", "Delete_",
    "LoadFromMRD", "LoadXMLExpDim", "PerPnt", "MidPnt", "TangentPointCircle", "TangentCircleCircle",
    "FindExtPntREF", "FindExtPntCSY", "Activate", "Rename", "PartData", "AxisSetup", "Calc2D", "RadCor2D",
    "RadCorHelix", "Comp2D", "BestFit2D", "FFilter", "InvertNormals", "InvertDevs", "InvertSequence",
    "CurveCollect", "EditDim", "ShiftCurves", "ShiftCurves1", "ShiftCurves2", "ScaleCurves", "ScaleCurves1",
    "RotateCurves", "RotateCurves1", "RotateCurves2", "LoadXYOnly", "LoadASCII", "ParallelLine", "CopyObj",
    "MirrorObj", "MirrorObj1", "InvertAxis", "ConvDevToPoints", "SetAllDims", "AutoSavePDF", "SavePCL",
    "ExportCSV", "ExportCSV1", "SaveQDAS", "SaveFLR", "SaveXSTATS11", "AutoConstruct", "GenPts",
    "ImportKestrinScan", "ImportPRF", "ImportDXFPointsOnly", "ImportDXF", "ImportTVX", "ImportPivoraScan",
    "RectPattern", "PolarPattern", "InsertText", "Runout", "Pitch", "PitchLinear", "AutoSeparate",
    "AssignMacroVar", "BuildPointExtracted", "BuildPointExtracted1", "NormalizeLead", "RotateToPlane",
    "PrinterSettings", "CalcAirfoil", "LinesPattern", "ExecuteShellCommand", "CreateView", "RecallView",
    "RemoveView", "MedianLine", "PerpLine", "LoadVars", "PrintWithTemplate", "SortToAngle", "ZoomToCurrent",
    "HideAll", "ShowAll", "ConicalProjection", "Airfoil", "CopyTolBand", "CollectCross", "ZoomInOut",
    "CalcAirfoilEdge", "Profile2D", "SortDim", "MoveDimToEnd", "NormalizePoints",
};
// clang-format on

QHash<QString, ReplayFunction>& registry()
{
    static QHash<QString, ReplayFunction> r;
    return r;
}

PdfFinisher& pdfFinisher()
{
    static PdfFinisher f;
    return f;
}

} // namespace

std::span<const char* const> KnownCommandNames() { return kNames; }

bool IsKnownCommand(const QString& name)
{
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [&name](const char* known) { return name == QLatin1String(known); });
}

QStringList RegisterReplay(const QStringList& names, ReplayFunction play)
{
    QStringList refused;
    for (const QString& n : names) {
        if (!play || !IsKnownCommand(n) || registry().contains(n))
            refused << n;
        else
            registry().insert(n, play);
    }
    return refused;
}

const ReplayFunction* FindReplay(const QString& name)
{
    const auto it = registry().constFind(name);
    return it == registry().cend() ? nullptr : &it.value();
}

void ClearReplayRegistry() { registry().clear(); }

void SetPdfFinisher(PdfFinisher finish) { pdfFinisher() = std::move(finish); }

QString FinishPdf(const QString& pdfFile, int printJobs)
{
    // Called whatever was counted: a file still collecting is closed at the end of every run.
    if (pdfFinisher())
        return pdfFinisher()(pdfFile, printJobs);
    return QString();
}

} // namespace macro
