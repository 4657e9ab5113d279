#pragma once
// Reads the lines of a text file written on any system: a line ends at CR LF, at a lone CR or
// at a lone LF, and the line end is not part of the line (textparser::LineCursor). A UTF-8
// byte-order mark at the start is skipped (it is no part of the first line, nor of text()). A
// file in a form no reader takes (UTF-16, UTF-32, binary content) is refused by open() with
// what it is. The file is mapped (or read whole) once, so lines are views into it without
// copies; they stay valid while the object lives.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

#include "common/textparser/LineCursor.h"

#include <algorithm>
#include <string_view>

namespace document {

class TextLines {
public:
    // False with the reason ("path: why") when the file cannot be opened or read, or when it
    // is no text a reader takes (textparser::UnreadableTextReason).
    bool open(const QString& path, QString* error = nullptr);
    // The same over text held in memory (tests, buffers); the text must outlive the object.
    // Its form is not checked: textForm() tells it.
    void openText(std::string_view text);

    // The next line; false at the end of the file.
    bool next(std::string_view& line) { return cursor_.next(line); }
    // Whether no line follows the one returned last.
    bool atEnd() const { return cursor_.atEnd(); }
    // Number (from 1) of the line returned last.
    qint64 lineNumber() const { return cursor_.lineNumber(); }
    // The whole text and the part not returned yet (for sizing storage before a read).
    std::string_view text() const { return cursor_.text(); }
    std::string_view rest() const { return cursor_.rest(); }
    // Why open failed: the system's reason, or what the file is when it is no text.
    QString errorString() const { return reason_.isEmpty() ? file_.errorString() : reason_; }

private:
    QFile file_;
    QByteArray data_;
    QString reason_;
    textparser::LineCursor cursor_;
};

// Why the bytes are no text the readers take ("it is written in UTF-16 (little-endian) ..."),
// empty when they are.
QString UnreadableTextReason(std::string_view bytes);

// A line of a file as text: UTF-8 when it is valid UTF-8 holding other than ASCII characters,
// else Latin-1 (files written by older systems in an 8-bit code page).
QString decodeLine(std::string_view line);
// The beginning of a line as text: at most `maxBytes` of it, cut back to a whole UTF-8
// character, decoded as decodeLine does. A line of a billion characters costs its first bytes.
QString decodeLineStart(std::string_view line, size_t maxBytes);
// The text as written to the system's files: UTF-8 (plain ASCII stays as it is).
QByteArray encodeLine(const QString& text);

// Blanks (spaces and tabs) removed at both ends.
std::string_view trimmed(std::string_view text);
// One decimal number with "." and at most one sign and an exponent, blanks around it allowed
// (textparser::ReadDecimal), or a word of a value that is not finite ("nan", "inf"); false for
// anything else ("+-5", "1,5", an empty text).
bool parseNumber(std::string_view text, double& value);
// The same for coordinates and other values a reader takes from a file: "nan", "inf", numbers
// out of range and values beyond 1e150 (whose squares overflow) are refused.
bool parseFiniteNumber(std::string_view text, double& value);
// Why parseFiniteNumber refused a text: a number written too large for a double (1e999) or
// beyond 1e150 in size is out of range; a number written with a decimal comma ("1,25", which
// reads as one once the comma is a ".") says so; anything else ("nan", "inf", "abc") is not a
// number.
enum class NumberRefusal { NotANumber, OutOfRange, DecimalComma };
NumberRefusal whyNotFinite(std::string_view text);
// The same as the words of a message: "out of range", "not a number" or "not a number (written
// with a decimal comma; numbers are written with ".")".
QString refusalWords(std::string_view text);

} // namespace document
