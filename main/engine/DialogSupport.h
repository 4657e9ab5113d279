#pragma once
// What the engine dialogs share: captions from the language table, number fields, the macro
// block, the settings of section "Defaults", the proposed result name and the curve lists.
#include <QString>
#include <QStringList>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace plotwerk {
class ElementStore;
}

namespace engine {

// The text of a language key, or `fallback` when the table lacks it.
QString KeyText(const QString& key, const QString& fallback);
// The same with every "%" replaced by `name` (dialog captions).
QString KeyTextWithName(const QString& key, const QString& fallback, const QString& name);

// A number typed by the user: the user's decimal sign, or "." (no expression).
bool IsNumericText(const QString& text, double* value = nullptr);
// The user's decimal sign turned into "." (numbers recorded into macro blocks).
QString WithDecimalPoint(const QString& text);
// A number as text with the user's decimal sign ("0,25" under a "," locale).
QString UserNumberText(double value);

// Records one macro line while macro recording is on.
void RecordMacro(const QString& command, const QString& arg1, const QString& arg2 = QString(),
                 const QString& arg3 = QString(), const QString& arg4 = QString(), const QString& arg5 = QString(),
                 const QString& arg6 = QString(), const QString& arg7 = QString(), const QString& arg8 = QString(),
                 const QString& arg9 = QString(), const QString& arg10 = QString());
// The "WorkPlane" block with the current work plane.
void RecordWorkPlane();

// Settings of application "Quenby", section "Defaults".
QString DefaultsSetting(const QString& key);
void SaveDefaultsSetting(const QString& key, const QString& value);
// Key of the probe radius last typed in a radius correction, plane or helix.
inline const QString kRadCorValueKey = QStringLiteral("RadCorValue");

// The base ("CRV" when none), "_" and the first number that names no element of the document.
QString ProposeResultName(const QString& base = QString());
// Names of the document's "CRV" elements in store order, without `except`. The current
// element is current again afterwards.
QStringList CurveNames(const QString& except = QString());
// A name for a temporary element that names no element of the store and none of `avoid`:
// `base`, else `base` followed by "_1", "_2", ...
QString FreeElementName(const plotwerk::ElementStore& store, const QString& base, const QStringList& avoid = {});

// Whether a name for a new or renamed element (or a view) reads back as it was written: the
// document and macro readers drop blanks and other white space at either end of a value, a line
// break ends a line and a comma ends a macro field or an exchange file's name. So a name may not
// start or end with white space, nor hold a comma, a control character or a line separator.
// The empty text passes (callers refuse it with their own message). NewNameRefusal gives the
// message (key "NAME01") for a refused name, empty for a good one; AcceptNewName reports it
// (ReportFailure) and answers false. Every place where a name is entered checks it: dialogs,
// editors, macro replays and imports that name elements after a file's contents.
QString NewNameRefusal(const QString& name);
bool AcceptNewName(const QString& name);
// The same for a prefix that begins the names of several results ("Lin_1", ...): it may end
// with a blank, since a name goes on after it.
bool AcceptNamePrefix(const QString& prefix);

// Makes an element the main window's active one, shows its flags and redraws without a zoom
// change (a click in a dialog's list of curves).
void ShowAsActive(const QString& name);

// Cancel and OK on the right of a row.
QHBoxLayout* ButtonRow(QPushButton* cancel, QPushButton* ok);
// A frame with a right-aligned number field, an option pair under it (the first selected by
// the caller) and a 43 x 43 picture on the right. The grid is returned for more rows.
QGridLayout* FieldOptionsFrame(QGroupBox* frame, QLineEdit*& field, QRadioButton* (&options)[2], const QString& first,
                               const QString& second, QLabel*& picture);
// A frame of the two exclusive choices "Nominal" ("ACNO16") and "Measured" ("ACNO17") one above
// the other, the first chosen (an evaluation place or direction).
QGroupBox* NominalMeasuredFrame(const QString& title, QRadioButton* (&buttons)[2], QWidget* parent);

// Centres a dialog on its screen, or puts it at the top left corner.
void CentreOnScreen(QWidget& w);
void PlaceTopLeft(QWidget& w);

} // namespace engine
