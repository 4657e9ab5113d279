#pragma once
// The engine-backed curve operation: the pattern of normals, radius correction, comparison,
// best fit and every later operation that turns document elements into one result curve.
//   - every named element must exist (else the user is told and nothing happens);
//   - the appearance snapshot of the source (or `appearanceOf`) is taken;
//   - the engine runs over the inputs (CallEngine: fresh files, end flag "OK", result read);
//   - only then block 1 becomes a new element with the snapshot and the operation's own
//     changes, stored under `result` (an element of that name is replaced and the result goes
//     last), made current and the main window's ActiveName.
// On any failure the user sees why (ReportFailure) and the document is as it was.
#include "engine/EngineCall.h"

#include <functional>

class ObjProps;

namespace engine {

struct CurveOperation {
    QString source;             // engine input 1
    QStringList otherInputs;    // inputs 2, 3, ...
    QString appearanceOf;       // the snapshot's element; empty: the source
    QString result;             // the name the result is stored under
    CurveParameters parameters;
    // Refuses a result: returns the reason, or an empty text to accept it. It sees the
    // engine's notes on the run too (what it dropped, say), to tell what it found.
    std::function<QString(const EngineResult&)> check;
    // Changes to the new element (current, not yet stored) after the snapshot is assigned.
    std::function<void(plotwerk::ElementStore&)> finish;
};

// True when the result is stored; `run` (optional) receives the engine's answer, which later
// blocks of the result (a best fit's movement) are read from.
bool RunCurveOperation(const CurveOperation& operation, EngineResult* run = nullptr);

// Block 1 of a result as a new element with the snapshot, then `finish`, stored under the name,
// made current and ActiveName.
void StoreResultCurve(plotwerk::ElementStore& store, const ResultBlock& block, const ObjProps& props,
                      const QString& name, const std::function<void(plotwerk::ElementStore&)>& finish = {});

} // namespace engine
