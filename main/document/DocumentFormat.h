#pragma once
// The pieces of the ".CRV" document text that its writer and reader share: the marker lines,
// the element parameters, and the value forms (reals to 15 significant digits with ".",
// booleans "1"/"0", integers, texts on one line).
#include <QByteArray>
#include <QString>

#include <array>
#include <string_view>

namespace plotwerk {
class PSeq;
}

namespace document {

inline constexpr std::string_view kGeneral = "$GENERAL";
inline constexpr std::string_view kEndGeneral = "$END GENERAL";
inline constexpr std::string_view kView = "$VIEW";
inline constexpr std::string_view kEndView = "$END VIEW";
inline constexpr std::string_view kObjectPropsEnd = "$ObjectPropsEnd";
inline constexpr std::string_view kPointSettings = "$POINT SETTINGS";
inline constexpr std::string_view kStartPoints = "$START POINTS";
inline constexpr std::string_view kEndPoints = "$END POINTS";

// The element parameters "X" .. "F" in the order the document writes them.
inline constexpr std::array<const char*, 15> kParameterNames = {"X", "Y", "Z", "U", "V", "W", "L", "M",
                                                                  "N", "A", "B", "C", "D", "E", "F"};
double& parameter(plotwerk::PSeq& element, int index);
double parameter(const plotwerk::PSeq& element, int index);

// Key lines "key=value" ended by CR LF.
void appendText(QByteArray& out, const char* key, const QString& value);
void appendReal(QByteArray& out, const char* key, double value);
void appendBool(QByteArray& out, const char* key, bool value);
void appendInt(QByteArray& out, const char* key, qint64 value);
void appendMarker(QByteArray& out, std::string_view marker);

// A text that cannot stand on one key line: it holds a line break.
bool breaksLine(const QString& text);

// Value readers; false when the value does not convert.
bool readReal(const QString& value, double& out);
bool readBool(const QString& value, bool& out);   // any number (non-zero true), True, False
bool readInt32(const QString& value, qint32& out);

} // namespace document
