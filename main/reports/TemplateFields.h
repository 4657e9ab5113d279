#pragma once
// The text, box and picture fields of a report template. Each painter defines its own frame
// exactly over the field (millimetres on the printer: left edge, bottom edge upwards, width,
// height) and draws into it: "DrawPDF" for texts and boxes, "ImagePDF" for pictures.
//
//     reports::TextFieldContext ctx = reports::TextFieldContextFromProgram(link);
//     reports::DrawTextF(d, text, 10, 250, 60, 8, QStringLiteral("left"), QString(), 0, ctx);
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace plotwerk {
class Draw2D;
}

namespace core {
class MainWindowLink;
}

namespace reports {

// What a text field's placeholders and translation keys are replaced by.
struct TextFieldContext {
    QDateTime now;                               // "_Date_" as "dd-MM-yyyy hh:mm"
    QString version;                             // "_Version_"
    QString savedFName;                          // "_File_"
    QString header;                              // the report header (for "_LangRes_DRLAB01")
    std::function<QString(const QString&)> text; // translation of a key
};

// The context of the running program: the export clock, the program's title and version, the
// document's path, the part data's header and the main window's language table.
TextFieldContext TextFieldContextFromProgram(core::MainWindowLink& link);

// The text with "_Date_", "_Version_" and "_File_" replaced, then, when it holds "_LangRes_",
// only the translation of the key after the first marker ("DRLAB01" gives the header when one
// is set).
QString ExpandTextField(const QString& text, const TextFieldContext& ctx);

// The colour of a background text: none for the empty text or a malformed "RGB(...)";
// "Blue", "Green", "Red" in any case; "RGB(r,g,b)"; else the text as a whole colour value
// (red + 256 green + 65536 blue), black when it is no number.
std::optional<qint32> FieldBackgroundColor(const QString& text);

// The size a text field's text starts at: its own, or for 0 the field's height in millimetres
// taken as points, not below the readable floor.
double TextFieldStartSize(double FontSize, double ysize);

// The text field: background, then the text (expanded in place) black and centred on the
// field's middle height, at its left edge, middle or right edge ("left", "center", "right";
// anything else counts as "center"). The text keeps inside 0.9 of the width and the field's
// height, from its start size (TextFieldStartSize) down to the
// readable floor, then wrapped, then cut with a mark (reports/PrintedText.h). The font is the
// default afterwards. False when the field is too small for a line of the text (not drawn).
bool DrawTextF(plotwerk::Draw2D& d, QString& att, double Xoff, double Yoff, double xsize, double ysize,
               const QString& TextHorAlign, const QString& BckCol, double FontSize, const TextFieldContext& ctx);

// The box field: the field's outline; a size of 0 becomes 0.01 (in the caller's variables too).
void DrawBoxF(plotwerk::Draw2D& d, double Xoff, double Yoff, double& xsize, double& ysize);

// The picture field: the picture scaled into the field keeping its proportions and centred.
// A path beginning with "\" that names no file is taken below the program folder (`path`
// changes in place); a missing picture is reported by the control and the field stays empty.
void DrawImageField(plotwerk::Draw2D& d, QString& path, double Xoff, double Yoff, double xsize, double ysize,
                    const QString& programFolder);

} // namespace reports
