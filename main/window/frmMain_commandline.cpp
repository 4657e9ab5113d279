// The start-up timer's one tick: the command line read once, after the window is on screen.
#include "window/frmMain.h"

#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "document/DocumentState.h"
#include "engine/DialogSupport.h"
#include "window/CommandLine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <exception>

namespace {

// A named file that is there; a missing one is skipped without a message.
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

} // namespace

// The macro of the command line, played unattended. A macro that is missing, cannot be read or
// cannot be played is said on standard error and in the log and ends the program with code 1
// (a script that started it must not take it for a run that succeeded); the player ends it so
// after a run that failed.
void frmMain::playCommandLineMacro(const QString& path)
{
    const auto cannotPlay = [this](const QString& text) {
        core::TellWithoutBox(text);
        core::MacroUnattendedFlag = false;
        if (Services.EndProgram)
            Services.EndProgram(1);
    };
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
    if (!myMacro_->LoadFromFile(path)) { // nothing has been played yet: say why nothing will be
        cannotPlay(engine::KeyText(QStringLiteral("CMDL03"), QStringLiteral("The macro \"%1\" could not be read.")).arg(path));
        return;
    }
    const QString failure = guarded(path, [&] { Services.RunMacro(*myMacro_); });
    if (!failure.isEmpty())
        cannotPlay(failure);
}

void frmMain::Timer1_Timer()
{
    Timer1->stop();
    core::CommandLineText.remove(QLatin1Char('"'));
    const mainwindow::CommandLineKeys keys = mainwindow::ParseCommandLine(core::CommandLineText);

    if (!keys.TVX.isEmpty()) {
        if (isFile(keys.TVX)) {
            if (Services.LoadTVX)
                tell(guarded(keys.TVX, [&] { Services.LoadTVX(keys.TVX); }));
            else
                tell(notAvailable(engine::KeyText(QStringLiteral("CMDL04"), QStringLiteral("Reading Travex point files")), keys.TVX));
        }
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
        playCommandLineMacro(keys.MACRO);
        core::MacroRunningFlag = false;
        repaint();
        DrawP(false);
        return;
    }

    if (isFile(keys.Document)) {
        if (Services.LoadCRV) {
            tell(guarded(keys.Document, [&] { Services.LoadCRV(keys.Document); }));
            DrawP(true);
            List_UpDate();
            // The document read into the empty window is the file's, though not its path.
            document::MarkDocumentClean();
            RefreshChangedMark();
        } else {
            tell(notAvailable(engine::KeyText(QStringLiteral("CMDL06"), QStringLiteral("Opening documents")), keys.Document));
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
