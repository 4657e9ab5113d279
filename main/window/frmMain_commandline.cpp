// The start-up timer's one tick: the command line read once, after the window is on screen.
#include "window/frmMain.h"

#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "document/DocumentState.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "window/CommandLine.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <exception>

namespace {

// A named file that is there; a missing one is skipped without a message.
bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void notAvailable(const QString& what, const QString& path)
{
    if (core::MacroRunningFlag)
        return;
    platform::MsgBox(engine::KeyText(QStringLiteral("CMDL01"),
                                     QStringLiteral("%1 is not available in this version of the program; \"%2\" was "
                                                    "not read."))
                         .arg(what, path),
                     platform::vbExclamation);
}

// A reader that fails must not end the program: its failure is reported and start-up goes on.
template <typename F>
void guarded(const QString& path, F run)
{
    try {
        run();
    } catch (const std::exception& e) {
        if (!core::MacroRunningFlag)
            platform::MsgBox(engine::KeyText(QStringLiteral("CMDL02"), QStringLiteral("The file \"%1\" could not be read: %2"))
                                 .arg(path, QString::fromLocal8Bit(e.what())),
                             platform::vbExclamation);
    }
}

} // namespace

void frmMain::Timer1_Timer()
{
    Timer1->stop();
    core::CommandLineText.remove(QLatin1Char('"'));
    const mainwindow::CommandLineKeys keys = mainwindow::ParseCommandLine(core::CommandLineText);

    if (!keys.TVX.isEmpty()) {
        if (isFile(keys.TVX)) {
            if (Services.LoadTVX)
                guarded(keys.TVX, [&] { Services.LoadTVX(keys.TVX); });
            else
                notAvailable(engine::KeyText(QStringLiteral("CMDL04"), QStringLiteral("Reading Travex point files")), keys.TVX);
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
        if (isFile(keys.MACRO)) {
            if (Services.RunMacro) {
                core::MacroRunningFlag = true;
                myMacro_ = std::make_unique<clsMacro>();
                if (myMacro_->LoadFromFile(keys.MACRO))
                    guarded(keys.MACRO, [&] { Services.RunMacro(*myMacro_); });
                else // nothing has been played yet: say why nothing will be
                    platform::MsgBox(engine::KeyText(QStringLiteral("CMDL03"), QStringLiteral("The macro \"%1\" could not be read."))
                                         .arg(keys.MACRO),
                                     platform::vbExclamation);
            } else {
                notAvailable(engine::KeyText(QStringLiteral("CMDL05"), QStringLiteral("Playing macros")), keys.MACRO);
            }
        }
        core::MacroRunningFlag = false;
        repaint();
        DrawP(false);
        return;
    }

    if (isFile(keys.Document)) {
        if (Services.LoadCRV) {
            guarded(keys.Document, [&] { Services.LoadCRV(keys.Document); });
            DrawP(true);
            List_UpDate();
            // The document read into the empty window is the file's, though not its path.
            document::MarkDocumentClean();
            RefreshChangedMark();
        } else {
            notAvailable(engine::KeyText(QStringLiteral("CMDL06"), QStringLiteral("Opening documents")), keys.Document);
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
