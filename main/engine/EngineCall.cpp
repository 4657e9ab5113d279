#include "engine/EngineCall.h"

#include "core/MainWindowLink.h"
#include "platform/progress/ProgressBox.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineLog.h"
#include "engine/EngineReport.h"
#include "engine/ExchangePaths.h"
#include "engine/PieceFile.h"
#include "engine/modCurveIFC_elementfile.h"
#include "engine/modCurveIFC_readers.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

bool removeOld(const QString& path, QString& error)
{
    if (!QFile::exists(path) || QFile::remove(path))
        return true;
    error = QStringLiteral("The old engine file %1 cannot be removed, so a new result could not be told from it.")
                .arg(path);
    return false;
}

EngineResult failed(const QString& why)
{
    EngineResult r;
    r.error = why;
    return r;
}

// The first line of the end flag.
QByteArray endFlag(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray line = f.readLine(64);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line.trimmed();
}

// The box of writing the input and of reading the result when the caller gave no progress:
// made at the first report of a phase and closed after it, so that it never stands beside the
// engine's own wait box.
class EnginePhaseBox {
public:
    bool pump(double share)
    {
        if (!box_) {
            QString text;
            if (core::MainWindowLink* main = core::mainWindow())
                text = main->GetText(QStringLiteral("WAI01"));
            box_ = std::make_unique<platform::ProgressBox>(text.isEmpty() ? QStringLiteral("Please wait...") : text,
                                                       QStringLiteral("curve"));
        }
        return !box_->pump(share);
    }
    void close() { box_.reset(); }

private:
    std::unique_ptr<platform::ProgressBox> box_;
};

EngineResult callEngine(const CurveParameters& parameters, const InputWriter& writeInput,
                        const CurveRunOptions& options, EnginePhaseBox& phases);

} // namespace

QString MissingElementText(const QString& name)
{
    return QStringLiteral("There is no element named \"%1\".").arg(name);
}

QString ElementTypeRefusal(const plotwerk::ElementStore& store, const QString& name, const QStringList& types,
                           const QString& what)
{
    const auto e = store.PeekPseqName(name);
    if (!e || types.contains(e->EleType))
        return {};
    return QStringLiteral("%1 is a %2 element: %3 takes only %4 elements.")
        .arg(name, e->EleType.isEmpty() ? QStringLiteral("typeless") : e->EleType, what, types.join(QStringLiteral(", ")));
}

bool ElementTypesListed(const plotwerk::ElementStore& store, std::initializer_list<QString> names,
                        const QStringList& types, const QString& what)
{
    for (const QString& name : names) {
        const QString why = ElementTypeRefusal(store, name, types, what);
        if (!why.isEmpty()) {
            ReportFailure(why, platform::vbExclamation);
            return false;
        }
    }
    return true;
}

QString EngineCallCancelledText() { return QStringLiteral("The calculation was cancelled."); }

namespace {

// Rows of an element put together as one piece of the input file at the most.
constexpr size_t kInputRowsPerPiece = 16384;

// A stretch of one element's block in the input file, and the share of the whole input to
// report once it is written (negative: no report).
struct InputPiece {
    const QString* name = nullptr;
    const std::vector<plotwerk::Point>* points = nullptr;
    size_t from = 0, to = 0;
    double report = -1;
};

// The pieces of the elements' blocks in order. A report falls where the one-by-one writing made
// it: before every ElementRowsPerProgress-th row of an element.
std::vector<InputPiece> inputPieces(const QStringList& names, const std::vector<std::shared_ptr<const plotwerk::PSeq>>& elements)
{
    std::vector<InputPiece> pieces;
    constexpr size_t every = modCurveIFC::ElementRowsPerProgress;
    for (size_t k = 0; k < elements.size(); ++k) {
        const std::vector<plotwerk::Point>& points = elements[k]->points();
        const size_t n = points.size();
        size_t from = 0;
        do {
            // Pieces end just before row `kInputRowsPerPiece * m` (counted from 1), so every
            // report, which stands before row `every * m`, falls between two pieces.
            const size_t cut = (from + 1) / kInputRowsPerPiece * kInputRowsPerPiece + kInputRowsPerPiece - 1;
            const size_t to = std::min(n, cut);
            InputPiece piece{&names[static_cast<qsizetype>(k)], &points, from, to};
            if (to == cut && to < n && (to + 1) % every == 0)
                piece.report = (static_cast<double>(k) + static_cast<double>(to + 1) / static_cast<double>(n))
                    / static_cast<double>(names.size());
            pieces.push_back(piece);
            from = to;
        } while (from < n);
    }
    return pieces;
}

} // namespace

InputWriter ElementsInput(plotwerk::ElementStore& store, const QStringList& names,
                          const std::function<bool(double)>& progress)
{
    return [&store, names, progress](const QString& path, QString& error) {
        // Each element is made current in turn, as the callers expect to find the store after.
        std::vector<std::shared_ptr<const plotwerk::PSeq>> elements;
        for (const QString& name : names) {
            if (!store.LoadPseqName(name)) {
                error = MissingElementText(name);
                return false;
            }
            elements.push_back(store.PeekPseqName(name));
        }
        const std::vector<InputPiece> pieces = inputPieces(names, elements);
        // A scratch file rewritten for every run: no rename and no flush to disk are needed, and
        // a large curve should not wait for them. The pieces are put together side by side and
        // written at their places, so a million points neither wait on one thread nor first
        // fill (and fault in) a buffer of their own.
        PieceFileJob job;
        job.pieces = pieces.size();
        job.format = [&pieces](size_t k, QByteArray& out) {
            const InputPiece& p = pieces[k];
            modCurveIFC::AppendEngineBlockPiece(out, *p.name, *p.points, p.from, p.to);
        };
        if (progress)
            job.written = [&pieces, &progress](size_t k) { return pieces[k].report < 0 || progress(pieces[k].report); };
        QString why;
        switch (WritePieceFile(path, job, why)) {
        case PieceFileOutcome::Written:
            return true;
        case PieceFileOutcome::Stopped:
            error = EngineCallCancelledText();
            return false;
        case PieceFileOutcome::Failed:
            break;
        }
        error = QStringLiteral("The engine input file %1 cannot be written: %2").arg(path, why);
        return false;
    };
}

EngineResult CallEngine(const CurveParameters& parameters, const InputWriter& writeInput, const CurveRunOptions& options)
{
    EnginePhaseBox phases;
    CurveRunOptions run = options;
    if (!run.progress)
        run.progress = [&phases](double share) { return phases.pump(share); };
    return callEngine(parameters, writeInput, run, phases);
}

EngineResult CallEngine(const CurveParameters& parameters, const QStringList& inputElements,
                        const CurveRunOptions& options)
{
    plotwerk::ElementStore& store = core::mainWindow()->Draw2D1();
    for (const QString& name : inputElements)
        if (!store.HasPseqName(name))
            return failed(MissingElementText(name));
    EnginePhaseBox phases;
    CurveRunOptions run = options;
    if (!run.progress)
        run.progress = [&phases](double share) { return phases.pump(share); };
    return callEngine(parameters, ElementsInput(store, inputElements, run.progress), run, phases);
}

namespace {

EngineResult callEngine(const CurveParameters& parameters, const InputWriter& writeInput,
                        const CurveRunOptions& options, EnginePhaseBox& phases)
{
    ExchangePaths paths;
    paths.folder = options.exchangeFolder;
    QString why;
    if (paths.folder.isEmpty() && !exchangePaths(paths, &why))
        return failed(why);
    why = parameters.problem();
    if (!why.isEmpty())
        return failed(why);
    // The four files have fixed names: a second Zolvane of this user, or a call started while
    // the wait box lets events run, would overwrite this run's files. Such a call is refused.
    // The owner's process id decides a stale lock, never its age: a run may take long.
    QLockFile lock(paths.lockFile());
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return failed(QStringLiteral("Another calculation of the engine is still running (in this or another Zolvane "
                                     "window). Please try again when it has ended."));
    if (!removeOld(paths.outputFile(), why) || !removeOld(paths.endFile(), why))
        return failed(why);
    if (!parameters.write(paths.parameterFile(), &why))
        return failed(why);
    if (writeInput && !writeInput(paths.inputFile(), why))
        return failed(why);
    phases.close();

    CurveRunOptions run = options;
    run.exchangeFolder = paths.folder;
    if (run.program.isEmpty())
        run.program = curveProgramPath();
    const EngineLog log(run.program, paths.folder);
    const CurveRunResult ran = RunCurveAndWait(run);
    if (!ran.ended())
        return failed(ran.error);
    const QByteArray flag = endFlag(paths.endFile());
    if (flag != "OK" || (ran.exitCode != 0 && ran.exitCode != -1)) {
        if (flag == "ERROR" || ran.exitCode > 0) {
            QString text = QStringLiteral("The engine could not calculate function %1 with these data and parameters.")
                               .arg(parameters.functionNumber());
            const QStringList reasons = log.newErrors();
            if (!reasons.isEmpty())
                text += QStringLiteral("\n\n") + reasons.join(QLatin1Char('\n'));
            EngineResult r = failed(text);
            r.refused = flag == "ERROR";
            return r;
        }
        return failed(QStringLiteral("The engine ended without a result (no end flag \"OK\")."));
    }
    EngineResult r;
    if (!r.result.load(paths.outputFile(), &why, options.progress)) {
        if (why == QLatin1String(ResultFile::kReadCancelled))
            return failed(EngineCallCancelledText());
        return failed(modCurveIFC::ReadErrorText(why));
    }
    r.notes = log.newNotes();
    r.ok = true;
    return r;
}

} // namespace

} // namespace engine
