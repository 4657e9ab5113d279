#pragma once
// Replay of the blocks of the report subsystem: "PartData" (the part data dialog, shown when
// the block asks to stop there), "PrinterSettings" (a printer made current, the PDF file being
// collected set aside until it is named again; or a PDF file started or continued, another
// being collected finished first) and "PrintWithTemplate"
// (a template's fields renamed by position, saved as the hand-over file and printed).
// `playing` is the macro being played, which holds the pending PDF file and the page count;
// without one, nothing is counted and no PDF is collected.
#include "core/clsCommand.h"
#include "engine/EngineMacroReplay.h"

#include <vector>

class clsMacro;

namespace core {
class MainWindowLink;
}

namespace reports {

engine::ReplayOutcome ReplayReportBlock(core::MainWindowLink& main, const std::vector<clsCommand>& block,
                                        clsMacro* playing);

// Counts a page that a command of `playing` prints, for the PDF file it collects: a page printed
// while no PDF file of the macro is open goes to a file or printer of its own and is not counted
// against a later one. Every command that prints calls it once per page, before printing.
void CountPageForPdf(clsMacro* playing);

} // namespace reports
