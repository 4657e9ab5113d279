#pragma once
// File > Export Points entries of the point files (Travex, CSV, DXF, the CAM path) and the replay of the CSV
// blocks: "ExportCSV1" as the CSV dialog records it, "ExportCSV" (fixed columns) from macros
// written by hand. Each replay makes the recorded element current first; a scope-0 block whose
// element is not in the document says so and writes nothing.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

class QWidget;

namespace exports {

void mnuFileExportTVX_Click(QWidget* owner);
void mnuFileExportCSV_Click(QWidget* owner);
void mnuFileExportDXF_Click(QWidget* owner);
void mnuFileExportG2_Click(QWidget* owner);

// "ExportCSV" and "ExportCSV1"; NotEngineBlock for any other command.
engine::ReplayOutcome ReplayPointExportBlock(const std::vector<clsCommand>& block);

} // namespace exports
