#pragma once
// What a box would say when nobody is there to read it (a run started with /MACRO, or a
// message raised while a macro plays): one line on standard error and in the program's log
// ("log.log" in the user's state folder, emptied at start-up). Never waits.
//
//     if (core::MacroUnattendedFlag) core::TellWithoutBox(text); else platform::MsgBox(text);
#include <QString>

namespace core {

// Writes `prefix` and the text (its line breaks kept, "\r\n" as "\n") to standard error and
// appends it with the time to the log. A log that cannot be written is passed over.
void TellWithoutBox(const QString& text, const QString& prefix = QStringLiteral("Zolvane: "));

// The log file this run appends to; empty when no log folder can be made.
QString RunLogFile();

} // namespace core
