#pragma once
// Services around windows and devices: choosing the printer by name, fitting a text to a width
// (by its font size or by cutting it), selecting a file in a file list and creating nested folders.
#include <QString>

class QListWidget;

namespace plotwerk {
class Draw2D;
}

namespace modOthers {

// Makes the printer of that exact device name the program's current printer; false (printer
// unchanged) when none has it. Also notes whether the PDF printer is in the list.
bool SelectPrinterByName(const QString& name);

// Sets the control's font and lowers its size in steps of 0.25 until the text, estimated as
// its length in "X" widths, is narrower than `width`; returns that size, or 0 when the given
// size fits. Sizes do not go down to 0: the smallest step above it is the last tried.
double FitTextFontSize(plotwerk::Draw2D& d, const QString& text, double width, const QString& fontName,
                       double fontSize, bool bold, bool italic);

// The font size at which the text fits `space` (units of the control's GetStringSize): the
// given size when the estimate is not wider, else the FitTextFontSize step. The control's font
// is left at (fontName, the returned size, bold, italic), so the caller draws the text next.
float SetFontSize(plotwerk::Draw2D& d, const QString& text, double space, const QString& fontName, float fontSize,
                  bool bold, bool italic);

// Keeps the font at (fontName, fontSize, bold, italic) and cuts `text` at its end, in place,
// until its estimate (length times the width of "X") fits `space`: not wider for the whole
// text, narrower for a cut one. Returns the text as cut, at the latest the empty text.
QString SetFontSize1(plotwerk::Draw2D& d, QString& text, double space, const QString& fontName, float fontSize,
                     bool bold, bool italic);

// Selects the first entry equal to the name without case; other selections stay. False when
// none is equal.
bool SelectFileInListBox(QListWidget& list, const QString& name);

// Creates the missing folders of the path up to its last separator, for at most 29 separators.
bool MakeNestedDirs29(const QString& path);

} // namespace modOthers
