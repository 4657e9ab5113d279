#pragma once
// What the result exports share besides the walk: the number texts, the clock and date separator,
// the checks of element names, the writing of whole files and whole appended blocks, and the
// progress marks and the restoring of the current element around an export.
#include "export/DimensionResultWalk.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace exports {

// The value with the pattern "####0." and `decimals` zeros: "." in every locale, halves away
// from zero, no "-0".
QString ResultNumber(double value, int decimals);
// The program's number of decimals (setting "Decimals").
int ProgramDecimals();

// The time the exports write; tests set their own clock (an empty function restores the real one).
QDateTime ExportNow();
void SetExportClock(std::function<QDateTime()> clock);
// The separator of the user's short date format ("/" for "M/d/yy", "." for "dd.MM.yy").
QChar ShortDateSeparator();

// The text as the files carry it: Latin-1, lines ended by CR LF.
void AppendLine(QByteArray& out, const QString& line);

// What a file format can carry in a name or text it writes: never a line break or another
// control character, only Latin-1 (the files are 8-bit text; a character outside it would be
// written as "?", so "Dist Δ" and "Dist Ω" would reach the reader as one name), and none of
// `separators` (characters that end the field in that format: a reader would take the rest for
// the next field). These formats have no escape of their own, so such a text is refused.
struct FileTextRule {
    QString format;       // "the FLR file", "the PCL script", ... for the message
    QString separators;   // characters the format's reader takes as the end of the field
};
// Whether the file can carry `text`; otherwise `error` names `what` (such as `the name of the
// element "P,1"`), the character and why, and says that nothing was written.
bool AcceptFileText(const QString& what, const QString& text, const FileTextRule& rule, QString* error);
// `what` for an element's name in these messages: `the name of the element "..."`.
QString ElementNameWhat(const QString& name);
// Refuses, before anything is written, a characteristic's element name the file cannot carry.
bool AcceptExportNames(const std::vector<Characteristic>& list, const FileTextRule& rule, QString* error);
// One text of the part data or the document a file writes, with what to call it in a message.
struct FileText {
    QString what;   // "the part name", "the drawing", ...
    QString text;
};
// The part data texts (part name, drawing, order number, part number, operator, note) and the
// document's date and time, as the result files may write them.
std::vector<FileText> PartDataFileTexts();

// Writes the file whole through a temporary file and a rename; a failure leaves the old file
// as it was and `error` gives the reason.
bool WriteWholeFile(const QString& path, const QByteArray& data, QString* error);
// Appends the block to the file (created when missing) in one step: either the whole block is
// added or the file stays as it was.
bool AppendWholeBlock(const QString& path, const QByteArray& block, QString* error);
// Writes the first file whole, then runs `second` (which writes its partner); when that fails
// the first file goes back to what it was (or is removed when it was new), so the pair never
// describes different exports.
bool WriteWholeFileThen(const QString& path, const QByteArray& data, const std::function<bool(QString*)>& second,
                        QString* error);
// The file's content, empty when it does not exist; false (with the reason) when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray* content, QString* error);

// One export from the document: notes the current element, collects the
// characteristics that `keep` accepts with their progress marks at `markY`, checks their names
// and the `texts` the file writes against `rule`, and hands them to `write`; a failure is reported with its reason and gives false. Afterwards,
// whether it succeeded or not, the drawing is redrawn without zooming and the noted element is
// current again.
bool RunResultExport(const std::function<bool(const Characteristic&)>& keep,
                     const std::function<double(const std::vector<Characteristic>&)>& markY, const FileTextRule& rule,
                     const std::vector<FileText>& texts,
                     const std::function<bool(const std::vector<Characteristic>&, QString*)>& write);
// The y of the marks of the exports that count from 1: one more than the characteristics so far.
double MarkAfterCount(const std::vector<Characteristic>& so);

} // namespace exports
