#pragma once
// Values of a recorded macro line, read alike by the player and by every subsystem's replay:
// numbers are written with "." whatever the locale, whole numbers are 32-bit with halves to the
// even neighbour, truth values are numbers or "True"/"False". Each answers nothing for a text it
// cannot read (engine/EngineMacroReplay.h has the reporting forms the replays use).
#include <QString>
#include <QtGlobal>

#include <optional>

namespace core {

// A number written with "." (surrounding blanks allowed); nothing for any other text.
std::optional<double> RecordedNumber(const QString& text);
// The recorded number rounded half to even; nothing when it is none or does not fit 32 bits.
std::optional<qint32> RecordedInt(const QString& text);
// A number that is not 0 is true; "True"/"False" in any letter case.
std::optional<bool> RecordedBool(const QString& text);

} // namespace core
