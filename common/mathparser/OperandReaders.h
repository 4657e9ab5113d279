#pragma once
// Readers that turn one operand text of an expression into a number: decimal numerals,
// named constants ("pi", "e#"), values with units and decimal prefixes ("5mm", "2kHz")
// and angles in degrees, minutes and seconds ("12°30'"). Numbers are always read with "."
// as the decimal sign, whatever the user's locale.
#include <QString>
#include <QStringView>

namespace mathparser {

// pi as the system writes it (not the nearest double to pi).
constexpr double kPi = 3.14159265358979;

// A decimal numeral: optional sign, digits with at most one ".", optional exponent.
bool IsNumber(QStringView text);
// Reads a text that IsNumber accepts; false (value untouched) otherwise.
bool ReadNumber(QStringView text, double& value);
// At least two characters, the last "E" or "e", the rest a number: the next sign is the exponent's.
bool EndsWithExponent(QStringView text);
// "_" or an ASCII letter.
bool IsLetter(QChar c);

// Outcome of GetConstant.
enum class ConstantRead {
    NotConstant, // the text is no constant reference
    Known,       // value set
    Unknown,     // a constant reference to a name that is not in the table
};
// "pi" in any letter case, or a text ending in "#": a constant reference. `name` receives the
// name without its "#" (for the caller's message when it is unknown).
ConstantRead GetConstant(QStringView text, double& value, QString& name);

// A number followed by an optional decimal prefix and a unit ("5mPa"); false when it is not.
bool GetUnitValue(QStringView text, double& value);

// Degrees, minutes and seconds with "°", "'" and '"'; the value stays in degrees.
bool GetDMSValue(QStringView text, double& value);

} // namespace mathparser
