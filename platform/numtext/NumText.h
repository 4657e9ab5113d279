#pragma once
// Number text of the system. Its own files always carry "." as decimal sign, whatever the
// locale; values kept in the settings store and in in-memory macro lines carry the user's
// separator, which is read from how the locale writes 1.1.
#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <string_view>

namespace numtext {

// Formats with a number pattern such as "#####0.000", "####0." or "#.00000000":
// '0' a digit always shown, '#' a digit shown when significant, '.' the decimal point (kept
// even with no decimals after it), ',' between integer placeholders groups thousands,
// '%' scales by 100; other characters are copied. Up to three sections "pos;neg;zero".
// The value is first taken to 15 significant digits, then rounded half away from zero.
// The decimal sign is always "."; a value that rounds to zero has no minus sign.
QString Format(double value, QStringView pattern);

// The most decimals Format shows; a pattern asking for more shows this many.
inline constexpr int kMaxPatternDecimals = 300;
// The pattern of a number of decimals: `head` (such as "####0.") followed by `decimals` zeros,
// none for 0 or less and at most kMaxPatternDecimals.
QString DecimalsPattern(QStringView head, int decimals);

// Right-aligns the text in `width` characters (longer text is kept whole).
QString PadLeft(const QString& text, int width);

// The value with `decimals` decimals and ".", right-aligned in `width` characters.
QString FormatFixed(double value, int decimals, int width = 0);

// The same appended to a byte buffer as Latin-1, for writers of large files.
void AppendFixed(QByteArray& out, double value, int decimals, int width = 0);
// A row of such values joined by `separator` and closed by `ending`, appended at once.
void AppendFixedFields(QByteArray& out, std::initializer_list<double> values, int decimals, int width,
                       std::string_view separator, std::string_view ending);

// The whole value with leading zeros up to `width` digits (a minus sign comes first).
QString FormatIntZeroPad(double value, int width);

// Text of a number as the platform's default conversion gives it: up to 15 significant
// digits, no trailing zeros, "." as decimal sign ("2.5", "-0.125", "1E-16").
QString NumberText(double value);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);
// The same as a 32-bit integer; false when the value is not finite or does not fit.
bool RoundToInt32(double value, qint32* out);

// The user's decimal separator: the second character of the locale's text for 1.1.
QChar DecimalSeparator();
// A text written with "." turned into the user's separator, and back.
QString FileToUser(const QString& fileText);
QString UserToFile(const QString& userText);

// Reads a number written with "." (surrounding blanks allowed). *ok tells success.
double ParseFileNumber(QStringView text, bool* ok = nullptr);
// Reads a number written with the user's separator; "." is accepted as well.
double ParseUserNumber(QStringView text, bool* ok = nullptr);
// The locale's conversion of a number text, with the system's rule for a number too small for
// a double («1e-400»): it reads as 0, being finite, where the conversion alone fails. "nan",
// "inf" and numbers beyond the double range fail. The readers above go through it.
double LocaleToDouble(const QLocale& locale, QStringView text, bool* ok = nullptr);

} // namespace numtext
