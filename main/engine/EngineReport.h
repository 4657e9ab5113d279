#pragma once
// How the engine operations tell the user why nothing happened: a message box; under a macro
// run no box blocks: the macro error flag is set (the player stops after the command) and the
// text is kept for the player's own message.
#include <QString>

namespace engine {

void ReportFailure(const QString& text, int style = 16 /* vbCritical */);

// A macro argument holding an expression, evaluated now; false (reported as above) when it
// cannot be evaluated.
bool EvaluateMacroValue(const QString& text, double& value);

// A note on a result that was made (points the engine dropped, say): shown in the main window's
// status bar for a while, never in a box; also on standard error and in the log when nobody is
// there to read it (core::NobodyToClick). The last one is kept for LastStatusNote().
void ShowStatusNote(const QString& text);
QString LastStatusNote();

// The last text reported while a macro ran; empty when none.
QString LastFailure();
void ClearLastFailure();

} // namespace engine
