#pragma once
// Replay of the document and import commands: "New", "LoadCRV", "SaveCRV", "LoadXYOnly",
// "LoadASCII", "ImportDXF", "ImportDXFPointsOnly" and "ImportTVX", and through
// ReplaySpecialImportBlock the scan, profile and XML imports. Each calls the worker its menu
// or dialog calls. "LoadCRV", "LoadXYOnly" and "LoadASCII" take a relative file name below the
// program folder; the other commands pass the recorded name on ("/" and "\" both separate
// folders). An empty "LoadCRV" name asks for the file; Cancel stops the run.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

namespace document {

// NotEngineBlock: not one of these commands. Failed: reported at its line.
engine::ReplayOutcome ReplayDocumentBlock(const std::vector<clsCommand>& block);

} // namespace document
