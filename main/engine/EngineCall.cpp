#include "engine/EngineCall.h"

#include "core/MainWindowLink.h"
#include "core/ProgressBox.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineLog.h"
#include "engine/ExchangePaths.h"
#include "engine/modCurveIFC_elementfile.h"
#include "engine/modCurveIFC_readers.h"

#include <QFile>
#include <QLockFile>

#include <future>
#include <memory>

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
            box_ = std::make_unique<core::ProgressBox>(text.isEmpty() ? QStringLiteral("Please wait...") : text,
                                                       QStringLiteral("curve"));
        }
        return !box_->pump(share);
    }
    void close() { box_.reset(); }

private:
    std::unique_ptr<core::ProgressBox> box_;
};

EngineResult callEngine(const CurveParameters& parameters, const InputWriter& writeInput,
                        const CurveRunOptions& options, EnginePhaseBox& phases);

} // namespace

QString MissingElementText(const QString& name)
{
    return QStringLiteral("There is no element named \"%1\".").arg(name);
}

QString EngineCallCancelledText() { return QStringLiteral("The calculation was cancelled."); }

namespace {

// The element file written stretch by stretch: a stretch is written on a thread of its own
// while the next one is put together; one is in writing at a time, in order.
class InputStretchWriter {
public:
    explicit InputStretchWriter(const QString& path) : file_(path)
    {
        ok_ = file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    ~InputStretchWriter() { wait(); }
    InputStretchWriter(const InputStretchWriter&) = delete;
    InputStretchWriter& operator=(const InputStretchWriter&) = delete;

    bool ok() const { return ok_; }
    // Takes what `text` holds for writing and gives it back empty, with room for a stretch.
    bool hand(QByteArray& text)
    {
        if (!wait())
            return false;
        std::swap(text, inWriting_);
        text.resize(0);
        if (text.capacity() < inWriting_.size())
            text.reserve(inWriting_.size());
        pending_ = std::async(std::launch::async, [this] { return file_.write(inWriting_) == inWriting_.size(); });
        return true;
    }
    // Writes the last stretch and waits until all is written.
    bool finish(QByteArray& text) { return hand(text) && wait() && file_.flush(); }
    QString errorString() const { return file_.errorString(); }

private:
    bool wait()
    {
        if (pending_.valid())
            ok_ = pending_.get() && ok_;
        return ok_;
    }
    QFile file_;
    QByteArray inWriting_;
    std::future<bool> pending_;
    bool ok_ = false;
};

} // namespace

InputWriter ElementsInput(plotwerk::ElementStore& store, const QStringList& names,
                          const std::function<bool(double)>& progress)
{
    return [&store, names, progress](const QString& path, QString& error) {
        // A scratch file rewritten for every run: no rename and no flush to disk are needed,
        // and a large curve should not wait for them. The rows go out in stretches, so a million
        // points do not first fill (and fault in) a buffer of their own.
        InputStretchWriter file(path);
        bool written = file.ok();
        const auto writeOut = [&file, &written](QByteArray& text) { return written = file.hand(text); };
        const auto cannotWrite = [&] {
            error = QStringLiteral("The engine input file %1 cannot be written: %2").arg(path, file.errorString());
            return false;
        };
        if (!written)
            return cannotWrite();
        QByteArray text;
        for (qsizetype k = 0; k < names.size(); ++k) {
            const QString& name = names[k];
            if (!store.LoadPseqName(name)) {
                error = MissingElementText(name);
                return false;
            }
            std::function<bool(double)> share;
            if (progress)
                share = [&](double s) { return progress((static_cast<double>(k) + s) / static_cast<double>(names.size())); };
            if (!modCurveIFC::AppendElementLines(text, store, modCurveIFC::LayoutEngineBlock, name, share, writeOut)) {
                if (!written)
                    return cannotWrite();
                error = EngineCallCancelledText();
                return false;
            }
        }
        if (!file.finish(text))
            return cannotWrite();
        return true;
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
            return failed(text);
        }
        return failed(QStringLiteral("The engine ended without a result (no end flag \"OK\")."));
    }
    EngineResult r;
    if (!r.result.load(paths.outputFile(), &why, options.progress)) {
        if (why == QLatin1String(ResultFile::kReadCancelled))
            return failed(EngineCallCancelledText());
        return failed(modCurveIFC::ReadErrorText(why));
    }
    r.ok = true;
    return r;
}

} // namespace

} // namespace engine
