#pragma once
// Curves of the document as commands of the active part program: one vector point per curve
// point, a defined scan (start, scan with one "Vector Hit" row per point, end), a scan from the
// first to the last point ending on a stop sphere, and a scan from 3 to 9 points whose points
// carry the speed (UT) and density (LT). The operations only append: they neither run nor save.
//
// The first three read the document's current element; CreateScanFromPoints loads the element
// by name. Each attaches to the active part program anew. A failing call into the measuring
// software throws meridel::MeridelError; the commands appended before it stay in the program.
// A defined scan sets the application's "rows done" flag back to True on every way out.
//
//   d.LoadPseqName("CRV_1");
//   modMRD::ExportCurveAsDefinedScan("CRV_1", true, 0);   // three commands, counted
#include "measuring/modMRD_features.h"

namespace modMRD {

// Vector points named name + 0, name + 1, ...; progress "Creating point i", then "Finished!".
void ExportCurveAsMeridelPoints(const QString& name, double avoidance, const ProgressText& progress = {});
void ExportCurveAsDefinedScan(const QString& name, bool probeComp, double avoidance);
// Needs at least 3 points (the direction runs from point 1 to point 3).
void ExportCurveAsScan(const QString& name, int crossings, double stopDiameter, bool probeComp, double avoidance);
// False, with a message and nothing appended, for fewer than 3 or more than 9 points, a missing
// element or a density (LT of point 1) that is not positive.
bool CreateScanFromPoints(const QString& name, int crossings, double stopDiameter, bool probeComp, double avoidance);

} // namespace modMRD
