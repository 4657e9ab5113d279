#pragma once
// What the document commands and the imports share: the points read from a file, the
// appearance of an imported curve, names that never replace an earlier import silently, the
// reading of numbers written with "." and the messages of a file that cannot be imported.
//
// Every reader reads and checks the whole file first and changes the document only once the
// file has proved good, so a failing file leaves the document as it was.
#include "drawcontrol/Point.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <string_view>
#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace document {

class TextLines;

// One point read from a file: position and normal; deviation and tolerances are 0.
struct ImportedPoint {
    double x = 0, y = 0, z = 0;
    double u = 0, v = 0, w = 0;
};

// The appearance of an element made by an import, on the store's current element: visible,
// points connected and not shown, numbering off with the step 5, amplification 20, general
// tolerances +0.02 / -0.02, tolerances, deviations and vectors not shown, not closed, the type.
void SetImportAppearance(plotwerk::ElementStore& store, const QString& eleType = QStringLiteral("CRV"));

// Appends the point x, y, z, u, v, w, d, ut, lt given in this order.
void AppendPoint(std::vector<plotwerk::Point>& points, const double (&v)[9]);

// Appends the points to the store's current element.
void AppendPoints(plotwerk::ElementStore& store, const std::vector<ImportedPoint>& points);

// Saves the points as a new curve with the import appearance under FreeImportName(name), makes
// it the active element and rebuilds the element tree; returns the name used.
QString SaveImportedCurve(const std::vector<ImportedPoint>& points, const QString& name);

// `name` when no element has it, else the next free "name_n": a name made from a count (points
// or scans read) must not replace the element of an earlier import.
QString FreeImportName(const plotwerk::ElementStore& store, const QString& name);

// The points an import makes without asking (a drawing or a milling path of real parts makes
// far fewer).
inline constexpr double kImportAskAbovePoints = 1'000'000;

// Whether an import may make `points` in all, counted before any point is made: up to
// `askAbove` it may; beyond it the user is asked (key "MTCIMP02", Yes/No) and a macro run is
// refused, as nobody is there to answer; beyond the limit for one element (setting
// MaxPointsPerElement) it is refused whatever the answer, and so it is when `bytes` (what the
// points will take, when the caller gives it) exceed the memory this process can still have.
// `refusal` then says why, beginning with the count ("123456789 points, more than ..."); the
// caller names the file.
struct PointCountCheck {
    bool accepted = false;
    bool declined = false;   // the user answered No
    QString refusal;         // refused without a question
    bool unanswered = false; // refused only as a macro run cannot answer the question
};
PointCountCheck CheckImportPointCount(double points, double askAbove, double bytes = 0);

// A number written with "." (blanks around it allowed), whatever the user's locale; false for
// "nan", "inf", numbers out of range and values beyond 1e150.
bool ReadFileNumber(QStringView text, double& value);

// Opens the file for reading line by line (one buffer, no copy per line); false after telling
// the user (key "MERRM06") when it cannot be read.
bool OpenImportFile(const QString& path, TextLines& lines);
// Opens the file and hands its lines to `parse`, which returns false with the reason for a
// malformed file; false after telling the user ("MERRM06") when either step fails. The lines are
// views into the file: a line of a billion characters costs no copy.
bool ParseImportFile(const QString& path, const std::function<bool(TextLines& lines, QString& reason)>& parse);

// Tells why a file cannot be imported: the text of key "MERRM06", a blank line and the reason,
// with the error icon. Under a macro run no box blocks: the macro error flag is set instead.
void ReportImportFailure(const QString& reason);

// Tells that the file holds no point (key "MERRM18", OK button only); under a macro run the
// macro error flag is set instead.
void ReportNoPoints();

// The text of key "MERRM06", `separator` and the description in parentheses, with the critical
// icon; the macro error flag is set. While a macro runs no box is shown: the text is the run's
// reason (engine::ReportFailure).
void ReportFileFailure(const QString& description, const QString& separator = QStringLiteral("\n\n"));

// What an import tells the user beside its result (entities left out, lines skipped): a box
// when someone is there to read it; in an unattended run or while a macro plays, standard
// error and the log (core::TellWithoutBox), as no box may hold the run.
void ShowNote(const QString& text, int style);

// Reasons, from the language table with an English fallback; lines counted from 1. A value or
// line is quoted by its head only (textparser::QuotedHead), control characters escaped.
// Why `value` of a line is no number a reader takes: "out of range" for a number written too
// large for the programs (1e400, 1e151), "written with a decimal comma" for "1,25", "not a
// number" for anything else ("abc", "nan").
QString ValueRefusalReason(qint64 lineNumber, std::string_view value);
QString FileNotReadableReason(const QString& path, const QString& why);
// A reason of a line of the file, with the file named in front: "path: Line 3: ...".
QString FileReason(const QString& path, const QString& reason);

} // namespace document
