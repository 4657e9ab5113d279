// The start-up timer's one tick: the command line read once, after the window is on screen.
#include "window/frmMain.h"

#include "core/MacroRunFlags.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "document/DocumentState.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "window/CommandLine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <exception>
#include <functional>

namespace {

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// A message of the command line (core::TellUser); an empty text says nothing.
void tell(const QString& text)
{
    if (!text.isEmpty())
        core::TellUser(text);
}

QString notAvailable(const QString& what, const QString& path)
{
    return engine::KeyText(QStringLiteral("CMDL01"),
                           QStringLiteral("%1 is not available in this version of the program; \"%2\" was not read."))
        .arg(what, path);
}

// A reader that fails must not end the program: the reason of its failure, empty when it ran.
template <typename F>
QString guarded(const QString& path, F run)
{
    try {
        run();
    } catch (const std::exception& e) {
        return engine::KeyText(QStringLiteral("CMDL02"), QStringLiteral("The file \"%1\" could not be read: %2"))
            .arg(path, QString::fromLocal8Bit(e.what()));
    }
    return QString();
}

// An unattended run that cannot go on: its reason on standard error and in the log, and the
// program ends with 1 (a script that started it must not take it for a run that succeeded).
void endUnattendedRun(const QString& why, const std::function<void(int)>& endProgram)
{
    core::TellWithoutBox(why);
    core::MacroUnattendedFlag = false;
    if (endProgram)
        endProgram(1);
}

} // namespace

// The macro of the command line, played unattended. A macro that is missing, cannot be read or
// cannot be played ends the run (endUnattendedRun); the player ends it so after a run that
// failed.
void frmMain::playCommandLineMacro(const QString& path)
{
    const auto cannotPlay = [this](const QString& text) { endUnattendedRun(text, Services.EndProgram); };
    if (!isFile(path)) {
        cannotPlay(engine::KeyText(QStringLiteral("CMDL07"), QStringLiteral("The macro \"%1\" does not exist; nothing was played."))
                       .arg(path));
        return;
    }
    if (!Services.RunMacro) {
        cannotPlay(notAvailable(engine::KeyText(QStringLiteral("CMDL05"), QStringLiteral("Playing macros")), path));
        return;
    }
    core::MacroRunningFlag = true;
    myMacro_ = std::make_unique<clsMacro>();
    if (QString why; !myMacro_->LoadFromFile(path, &why)) { // nothing has been played yet: say why nothing will be
        cannotPlay(engine::KeyText(QStringLiteral("CMDL03"), QStringLiteral("The macro \"%1\" could not be read.")).arg(path) +
                   QLatin1Char(' ') + why.left(1).toUpper() + why.mid(1) + QLatin1Char('.'));
        return;
    }
    const QString failure = guarded(path, [&] { Services.RunMacro(*myMacro_); });
    if (!failure.isEmpty())
        cannotPlay(failure);
}

// A file named on the command line, read by its service; true when it was read. Why it was
// not is told: by hand in a box (a reader that fails shows its own); a run started with /MACRO
// ends (endUnattendedRun) before its macro plays, which would work on what is not there.
bool frmMain::readCommandLineFile(const QString& path, const std::function<void(const QString&)>& service,
                                  const QString& missing, const QString& unavailable)
{
    QString why;
    if (!isFile(path)) {
        why = missing;
    } else if (!service) {
        why = notAvailable(unavailable, path);
    } else if (!core::MacroUnattendedFlag) {
        tell(guarded(path, [&] { service(path); }));
        return true;
    } else {
        // Nobody is there to click a reader's box: its report becomes the run's reason.
        const bool abortBefore = core::MacroAbortFlag;
        core::MacroAbortFlag = false;
        engine::ClearLastFailure();
        {
            const core::MacroRunFlagsScope quiet(false);
            why = guarded(path, [&] { service(path); });
        }
        if (why.isEmpty() && core::MacroAbortFlag)
            why = engine::LastFailure();
        core::MacroAbortFlag = abortBefore;
    }
    if (why.isEmpty())
        return true;
    if (core::MacroUnattendedFlag)
        endUnattendedRun(why, Services.EndProgram);
    else
        tell(why);
    return false;
}

void frmMain::Timer1_Timer()
{
    Timer1->stop();
    core::CommandLineText.remove(QLatin1Char('"'));
    const mainwindow::CommandLineKeys keys = mainwindow::ParseCommandLine(core::CommandLineText);

    bool unread = false;   // a file of the line not read in an unattended run: it has ended
    if (!keys.TVX.isEmpty()) {
        const bool unattended = core::MacroUnattendedFlag;
        unread = !readCommandLineFile(
                     keys.TVX, Services.LoadTVX,
                     engine::KeyText(QStringLiteral("CMDL08"),
                                     QStringLiteral("The Travex point file \"%1\" does not exist; nothing was read."))
                         .arg(keys.TVX),
                     engine::KeyText(QStringLiteral("CMDL04"), QStringLiteral("Reading Travex point files")))
                 && unattended;
        DrawP(true);
        List_UpDate();
    }

    QString* part[7] = {&core::PartData.PartName, &core::PartData.Drawing,    &core::PartData.Order,
                        &core::PartData.PartNumber, &core::PartData.Operator, &core::PartData.Note,
                        &core::PartData.Header};
    for (size_t i = 0; i < keys.P.size(); ++i)
        if (!keys.P[i].isEmpty())
            *part[i] = keys.P[i];

    if (!keys.MACRO.isEmpty()) {
        if (!unread)
            playCommandLineMacro(keys.MACRO);
        core::MacroRunningFlag = false;
        repaint();
        DrawP(false);
        return;
    }

    if (!keys.Document.isEmpty()) {
        const bool read = readCommandLineFile(
            keys.Document, Services.LoadCRV,
            engine::KeyText(QStringLiteral("CMDL09"), QStringLiteral("The document \"%1\" does not exist; nothing was opened."))
                .arg(keys.Document),
            engine::KeyText(QStringLiteral("CMDL06"), QStringLiteral("Opening documents")));
        if (read) {
            DrawP(true);
            List_UpDate();
            // The document read into the empty window is the file's, though not its path.
            document::MarkDocumentClean();
            RefreshChangedMark();
        }
        Timer1->stop();
        return;
    }
    // Nothing to open: give the window a moment, serving events meanwhile.
    if (CommandLineWaitMs > 0) {
        QEventLoop wait;
        QTimer::singleShot(CommandLineWaitMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
}
