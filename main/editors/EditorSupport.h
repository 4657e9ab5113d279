#pragma once
// What every element editor shares: field texts that remember the value they were loaded from
// (a field the user leaves alone writes that value back whole, not its rounded text), the
// number formats of loading and picking, and the colour and file choosers behind hooks that
// tests answer instead of a person.
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QColor;
class QFrame;
class QLineEdit;
class QWidget;

namespace editors {

// A field as loaded: the text shown and the value behind it.
struct LoadedField {
    QString shown;
    double value = 0.0;
};

// The value of a field whose text is now `text`: the loaded value while the text is still the
// one shown, else the typed number (user's decimal sign or "."). False for no number.
bool FieldValue(const LoadedField& loaded, const QString& text, double* value);

// A value with one decimal more than the setting Decimals (the load format), user's sign.
QString LoadFormatText(double value);
// A value with Decimals decimals (the format of a picked position), user's sign.
QString PickFormatText(double value);
// A loaded field in the load format.
LoadedField LoadedNumber(double value);

// Colours are integers red + 256 green + 65536 blue.
QColor ColourOf(qint32 colour);
qint32 ColourNumber(const QColor& colour);

// The colour dialog, started at `start`; no value when the user cancels.
using ColourHook = std::function<std::optional<qint32>(qint32 start)>;
std::optional<qint32> ChooseColour(qint32 start, QWidget* parent);
ColourHook setColourHook(ColourHook hook);      // returns the previous hook

// The colour swatch of an editor, and the colour box (a decimal number) with its swatch: the
// colour dialog starts at the box's colour; Cancel changes nothing.
QFrame* MakeColourSwatch(QWidget* parent);
void ShowColour(QFrame* swatch, qint32 colour);
void ChooseColourInto(QLineEdit* box, QFrame* swatch, QWidget* parent);

// What every editor gives back when it closes: the element tree and element picks on the
// drawing; a redraw wipes its highlight and marks.
void ReleaseEditorLocks(bool redraw);

// A file-open dialog with a filter ("Name (*.ext)|*.ext|..." pairs); empty when cancelled.
using OpenFileHook = std::function<QString(const QString& filter)>;
QString ChooseOpenFile(const QString& filter, QWidget* parent);
OpenFileHook setOpenFileHook(OpenFileHook hook);

} // namespace editors
