#pragma once
// The start of the main program: the program-wide values, the decimal-separator check, the
// private exchange folder, the settings, the remembered printer, then the main window.
#include <QStringList>

#include <memory>

class frmMain;

namespace modMain {

// Everything before the main window exists. False when the user cancels the decimal-separator
// question: the program then ends without touching folders, settings or printers. A command line
// with "/MACRO=" sets core::MacroUnattendedFlag first: the start asks nothing and what it would
// show in a box (the settings not taken, an unusable exchange folder) goes to standard error and
// the log.
bool PrepareStart(const QStringList& arguments);

// Makes the printer named by the setting "PrinterName" current when such a printer exists.
void SelectRememberedPrinter();

// The program's entry: PrepareStart, then the main window loaded and shown. nullptr when the
// start was cancelled.
std::unique_ptr<frmMain> Main(const QStringList& arguments);

} // namespace modMain
