#include "window/modMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "core/modOthers_ui.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"
#include "window/CommandLine.h"
#include "window/frmMain.h"

#include <QFile>
#include <QLocale>

namespace modMain {

bool PrepareStart(const QStringList& arguments)
{
    platform::setDefaultMsgBoxTitle(QStringLiteral("Zolvane"));
    core::ResetProgramValues();
    core::ProgramFolder = platform::programFolder();
    // The program's log of this run starts empty; it lives in the user's state folder.
    const QString log = core::RunLogFile();
    if (!log.isEmpty() && QFile::exists(log))
        QFile::remove(log);
    core::CommandLineText = mainwindow::JoinArguments(arguments);

    // A run started with /MACRO is unattended from here on: nothing on the way to its macro
    // may wait for a click (what would be a box goes to standard error and the log).
    const bool unattended = !mainwindow::ParseCommandLine(core::CommandLineText).MACRO.isEmpty();
    core::MacroUnattendedFlag = unattended;

    // The program's own files always carry "."; the question only decides how this run shows
    // numbers. The user's locale and system settings are never changed.
    // An unattended macro run asks nothing: the run keeps the user's separator.
    if (!unattended && numtext::DecimalSeparator() != QLatin1Char('.')) {
        const int answer = platform::MsgBox(
            QStringLiteral("Your decimal point separator is not  \".\". This version supports it, but is non fully "
                           "tested!\r\n\r\nDo you want that ZL changes the decimal separator character for you?"),
            platform::vbYesNoCancel | platform::vbQuestion);
        if (answer == platform::vbCancel)
            return false;
        if (answer == platform::vbYes)
            QLocale::setDefault(QLocale::c()); // this run only: "." and "," as in the program's files
    }
    core::ShowCurrentDevFlag = true;

    QString error;
    if (platform::exchangeFolder(&error).isEmpty())
        core::TellUser(error + QStringLiteral("\r\nCalculations that need the engine will fail."));
    LoadSettings();
    if (core::AppSettings.RememberPrinter == 1)
        SelectRememberedPrinter();
    core::PickDoneFlag = true;
    core::PickDialogOpenFlag = false;
    return true;
}

void SelectRememberedPrinter()
{
    if (!core::AppSettings.PrinterName.isEmpty())
        modOthers::SelectPrinterByName(core::AppSettings.PrinterName);
}

std::unique_ptr<frmMain> Main(const QStringList& arguments)
{
    if (!PrepareStart(arguments))
        return nullptr;
    auto w = std::make_unique<frmMain>();
    w->Form_Load();
    w->show();
    return w;
}

} // namespace modMain
