#pragma once
// The features of the active part program: listed by kind into list controls, and imported as
// elements of the main window's document (scans and point sets as curves, lines and circles as
// "LIN" and "CIR" elements with a hidden curve of their hits).
//
// Kinds: 0 scans, 1 points, 2 lines, 3 circles, 10 alignments, 195 the texts of type-195
// commands. Point type 0 reads measured values, any other nominal ones. Import mode (setting
// MRDImportMode): 0 point by point with deviations, 1 all points at once without deviations,
// 2 all points at once with deviations.
//
// The listing procedures connect anew; the imports use the command list the link holds. A
// failing call into the measuring software throws meridel::MeridelError, except in the scan
// import, which reports the scans it could not read whole and imports the others.
//
//   modMRD::FillFeatureList(list, 0);
//   modMRD::ImportSelectedScans(list, 0, QString(), core::AppSettings.MRDImportMode);
#include "measuring/FeatureListControl.h"
#include "measuring/modMRD.h"

#include <functional>

namespace modMRD {

// Progress texts of a long import or export ("S1 - Importing point 3 of 10").
using ProgressText = std::function<void(const QString&)>;

// Items "name", character 11, "type" of every feature command; returns the number of items.
int ListPartProgramFeatures(FeatureListControl& list);
// Copies the names of one kind from such items into the target; returns the target's count.
int FilterFeatureList(const FeatureListControl& source, FeatureListControl& target, int kind, const QString& prefix);
void FillFeatureList(FeatureListControl& list, int kind);
// Kinds 0, 1, 2, 3 and 10 only.
void FillFeatureCombo(FeatureListControl& combo, int kind);

// Imports every selected scan as a visible curve named like the scan. A scan without points,
// or one that cannot be read whole, is not stored; one message names them all. Returns the
// names of the scans not imported.
QStringList ImportSelectedScans(const FeatureListControl& list, int pointType, const QString& alignment,
                                int importMode, const ProgressText& progress = {});
// Imports the scan of that name as the hidden curve name + "$M" (also when it holds no point);
// false when the program has no command of that name.
bool ImportScanByName(const QString& name, int pointType, const QString& alignment, int importMode);
// The same for a scan command the caller holds (a start-of-scan command it appended).
void ImportScanCommand(const meridel::MrdCommand& scan, const QString& name, int pointType,
                       const QString& alignment, int importMode);
// "CRV_n" with the first n naming no element; the current element stays current.
QString GetFreeCurveName();
void ImportSelectedPoints(const FeatureListControl& list, int pointType);
void ImportSelectedLines(const FeatureListControl& list, int pointType);
void ImportSelectedCircles(const FeatureListControl& list, int pointType);

} // namespace modMRD
