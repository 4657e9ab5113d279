#pragma once
// File > Export Points entries of the result files: a save dialog, the macro block recorded
// before anything is written ("Start" with the path, "End"), then the worker. Cancel records
// and writes nothing. The replay plays a recorded block with its path, without a dialog.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

class QWidget;

namespace exports {

void mnuFileExportPCL_Click(QWidget* owner);
void mnuFileExportXSTAT11_Click(QWidget* owner);
void mnuFileExportFLR_Click(QWidget* owner);
void mnuFileExportQDAS_Click(QWidget* owner);

// "SavePCL", "SaveXSTATS11", "SaveFLR", "SaveQDAS", and the point exports' "ExportCSV" and
// "ExportCSV1" (ReplayPointExportBlock); NotEngineBlock for any other command.
engine::ReplayOutcome ReplayResultExportBlock(const std::vector<clsCommand>& block);

} // namespace exports
