#pragma once
// The one way the main program has the engine calculate something:
//   0. take the lock of the exchange files (refused while another call holds them),
//   1. delete the old result and end flag (a stale result is never read as this run's),
//   2. write the parameter file and the input elements,
//   3. run the engine and wait (CurveRunner.h),
//   4. accept the run only when the end flag says "OK" and the exit code is 0,
//   5. read the result file.
// Nothing of the document changes on the way; the caller changes it only with a successful
// result in hand. On failure `error` says why, for the user (ReportFailure, EngineReport.h).
//
//   engine::EngineResult run = engine::CallEngine(
//       modCurveIFC::CurveLineFit(core::CurrentWorkPlane, true), {"CRV_1"});
//   if (!run.ok) { engine::ReportFailure(run.error); return false; }
//   ... run.result.blocks[0].rows, run.result.blocks[1] ...
//
// Curve operations that turn one element into a result curve use RunCurveOperation
// (CurveOperation.h), which adds the appearance snapshot and the storing.
#include "engine/CurveParameters.h"
#include "engine/CurveRunner.h"
#include "engine/ResultFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace plotwerk {
class ElementStore;
}

namespace engine {

struct EngineResult {
    bool ok = false;
    // Not ok because the engine ran and refused these data (its end flag "ERROR"): the points
    // admit no such result. A run that did not happen (no program, a crash, no end flag) is not.
    bool refused = false;
    QString error;
    ResultFile result;
    QStringList notes; // the engine's notes on the result (points it dropped, say)
};

// Writes the input file; false with the reason in `error`.
using InputWriter = std::function<bool(const QString& inputPath, QString& error)>;

// Inputs given by a writer; an empty writer means the caller has written the input file.
EngineResult CallEngine(const CurveParameters& parameters, const InputWriter& writeInput,
                        const CurveRunOptions& options = {});
// Inputs: elements of the document's drawing, one engine block each in this order (input 1,
// input 2, ...), named as the elements. A name the store lacks fails the call before anything
// is written.
EngineResult CallEngine(const CurveParameters& parameters, const QStringList& inputElements,
                        const CurveRunOptions& options = {});

// The writer of named elements of a store; `progress` as in CurveRunOptions.
InputWriter ElementsInput(plotwerk::ElementStore& store, const QStringList& names,
                          const std::function<bool(double)>& progress = {});

// The reason a call stopped by its progress (the user's Cancel) fails with.
QString EngineCallCancelledText();

// "There is no element named X." (the check every worker makes before it acts).
QString MissingElementText(const QString& name);
// The check after it: a worker reads an element only as the types its dialog lists. A replayed
// block names its elements unchecked, and a point read as a circle of diameter 0 or a
// dimension read as a point gives a result from the wrong thing. Empty when the element
// `name` is of one of `types` or the store lacks it (MissingElementText tells that); else
// "X is a PNT element: <what> takes only CIR elements." (`what`: "a distance dimension").
QString ElementTypeRefusal(const plotwerk::ElementStore& store, const QString& name, const QStringList& types,
                           const QString& what);
// The same for each of `names`, the first refusal reported (ReportFailure with the warning
// icon: the abort flag under a macro run); true when all pass.
bool ElementTypesListed(const plotwerk::ElementStore& store, std::initializer_list<QString> names,
                        const QStringList& types, const QString& what);

} // namespace engine
