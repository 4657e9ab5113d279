#pragma once
// Texts of printed pages kept inside their boxes. A text first keeps one line and is shrunk in
// steps of 0.25 pt down to a readable floor; where one line cannot hold it at the floor, it is
// wrapped at blanks (inside a word where no blank helps) at the largest size whose lines fit the
// box; what the box cannot hold even then is cut, its last line ending in "…". Widths are those
// of the device in the font itself, never an estimate. Boxes are in the current frame's user
// units (a frame without margin).
//
//     reports::DrawTextInBox(d, name, {3, 54, 34, 60}, {QStringLiteral("Arial"), 8, true}, "left", "up");
#include <QString>
#include <QStringList>

#include <memory>

namespace plotwerk {
class Draw2D;
}

namespace reports {

// The smallest size in points a printed text is shrunk to: below it, texts are wrapped or cut.
inline constexpr double kReadableFontFloor = 5;
// The floor of a table's cells, whose rows stand close: the point table's smallest size.
inline constexpr double kTableFontFloor = 4;
// The least room, in millimetres on paper, between the box of a table's text (a number above
// all) and a line of the table beside it: 0.4 mm (1.1 pt), so that no number touches a rule.
inline constexpr double kTextToLineGap = 0.4;

struct PrintedFont {
    QString name = QStringLiteral("Arial");
    double size = 8;
    bool bold = false;
    bool italic = false;
};

// A rectangle in the current frame's user units.
struct TextBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

enum class TextFit {
    OneLine, // shrink to the floor, then cut
    Wrap,    // shrink to the floor, then wrap, then cut
};

struct FittedText {
    double size = 0;     // the font size of every line
    QStringList lines;   // top to bottom; empty when nothing of the text is placed
    bool cut = false;    // the text did not fit whole: its last line ends in "…", or it is not placed
    bool placed = true;  // false: the box holds nothing of the text (too low for a line at the floor,
                         // or too narrow for a character and the mark); nothing is drawn
};

// How texts are measured: in a drawing control's current frame (its user units), or on paper
// (millimetres, in the printer's metrics) where no page is being drawn yet.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The font to measure in, at `size` points.
    virtual void setFont(const PrintedFont& font, double size) = 0;
    virtual double width(const QString& text) const = 0;
    virtual double lineHeight() const = 0;
};

// Measures on paper in millimetres, the units of a template's fields.
std::unique_ptr<TextMeasure> PaperMeasure();

// The mark that ends a cut text.
QString CutMark();

// The fit alone; afterwards the frame's font is the fitted one.
FittedText FitTextInBox(plotwerk::Draw2D& d, const QString& text, const TextBox& box, const PrintedFont& font,
                        TextFit fit = TextFit::Wrap, double floor = kReadableFontFloor);
// The same fit with any measure (the box in its units).
FittedText FitText(TextMeasure& m, const QString& text, const TextBox& box, const PrintedFont& font,
                   TextFit fit = TextFit::Wrap, double floor = kReadableFontFloor);

// Fits and draws, not suppressed: each line in horizontal mode `hmode` ("left", "center",
// "right") of the box; the block of lines stands on the box's bottom ("up"), hangs from its top
// ("down") or is centred in it ("center"). A text the box cannot hold (not placed) is not
// drawn. The frame's font is left at the fitted one.
FittedText DrawTextInBox(plotwerk::Draw2D& d, const QString& text, const TextBox& box, const PrintedFont& font,
                         const QString& hmode, const QString& vmode, TextFit fit = TextFit::Wrap,
                         double floor = kReadableFontFloor);

// The largest size, from font.size down in steps of 0.25 pt, at which the text is not wider
// than `width` user units of the current frame; `floor` when none above it is. The frame's font
// is left as it was.
double SizeFittingWidth(plotwerk::Draw2D& d, const QString& text, double width, const PrintedFont& font,
                        double floor = kReadableFontFloor);

// Width of the text in the font, in user units of the current frame.
double PrintedTextWidth(plotwerk::Draw2D& d, const QString& text, const PrintedFont& font);

// Height of a line in the font, in user units of the current frame (the device's line height).
double PrintedLineHeight(plotwerk::Draw2D& d, const PrintedFont& font);

} // namespace reports
