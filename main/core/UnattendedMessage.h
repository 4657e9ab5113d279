#pragma once
// What a box would say when nobody is there to read it (a run started with /MACRO, or a
// message raised while a macro plays): one line on standard error and in the program's log
// ("log.log" in the user's state folder, emptied at start-up). Never waits.
//
//     core::TellUser(text);   // a box, or TellWithoutBox when nobody is there to click it
#include <QString>

namespace core {

// Writes `prefix` and the text (its line breaks kept, "\r\n" as "\n") to standard error and
// appends it with the time to the log. A log that cannot be written is passed over.
void TellWithoutBox(const QString& text, const QString& prefix = QStringLiteral("Zolvane: "));

// A note of a playing macro: TellWithoutBox with the prefix "Zolvane macro: ".
void TellMacroNote(const QString& text);

// Nobody is there to click a box: a run started with /MACRO, or a macro playing.
bool NobodyToClick();

// A warning for the user: a box, or TellWithoutBox when nobody is there to click it.
void TellUser(const QString& text);

// The log file this run appends to; empty when no log folder can be made.
QString RunLogFile();

} // namespace core
