#include "reports/PrintedText.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/DrawDevice.h"
#include "drawcontrol/PDF.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace reports {

namespace {

// Lines of a wrapped block stand this share of a line apart beyond the line height, so that the
// boxes of two lines never touch.
constexpr double kLineGap = 0.06;

// User units per unit that GetStringSize measures in: on the printer it measures device units;
// on the screen user units as if the frame covered the whole control, so a frame that covers a
// share of it scales by that share.
struct MeasureScale {
    double x = 1, y = 1;
};

MeasureScale measureScale(plotwerk::Draw2D& d)
{
    // A frame without width or height holds no text: every text measures as if endless there.
    constexpr double kNoRoom = 1e12;
    const plotwerk::PDF& f = d.frame();
    // A negative size (a field an older template holds that way) spans the other way.
    const double w = std::abs(f.xsize * (1 - 0.02 * f.saf)), h = std::abs(f.ysize * (1 - 0.02 * f.saf));
    MeasureScale s;
    if (d.onScreen()) {
        const plotwerk::DrawDevice& dev = d.currentDevice();
        // A window running backwards measures negative there.
        s.x = w > 0 ? (f.xmax < f.xmin ? -1 : 1) * dev.Width() / w : kNoRoom;
        s.y = h > 0 ? (f.ymax < f.ymin ? -1 : 1) * dev.Height() / h : kNoRoom;
        return s;
    }
    if (f.xmax != f.xmin)
        s.x = w > 0 ? std::abs(f.xmax - f.xmin) / w : kNoRoom;
    if (f.ymax != f.ymin)
        s.y = h > 0 ? std::abs(f.ymax - f.ymin) / h : kNoRoom;
    return s;
}

// A drawing control's current frame, in its user units.
class DeviceMeasure : public TextMeasure {
public:
    explicit DeviceMeasure(plotwerk::Draw2D& d) : d_(d), scale_(measureScale(d)) {}

    void setFont(const PrintedFont& font, double size) override
    {
        if (size == size_ && font.name == font_.name && font.bold == font_.bold && font.italic == font_.italic)
            return;
        font_ = font;
        size_ = size;
        d_.CharProp(font.name, size, font.bold, font.italic);
    }
    double width(const QString& text) const override
    {
        return text.isEmpty() ? 0 : d_.GetStringSize(text, false) * scale_.x;
    }
    double lineHeight() const override { return d_.GetStringSize(QStringLiteral("X"), true) * scale_.y; }

private:
    plotwerk::Draw2D& d_;
    MeasureScale scale_;
    PrintedFont font_;
    double size_ = -1;
};

// Paper in millimetres: the font's own metrics at the printer's resolution, not hinted.
class PaperTextMeasure : public TextMeasure {
public:
    void setFont(const PrintedFont& font, double size) override
    {
        QFont f(font.name);
        f.setPointSizeF(size > 0 ? size : 1);
        f.setBold(font.bold);
        f.setItalic(font.italic);
        f.setHintingPreference(QFont::PreferNoHinting);
        metrics_.emplace(f, &device_);
    }
    double width(const QString& text) const override
    {
        return text.isEmpty() || !metrics_ ? 0 : metrics_->horizontalAdvance(text) * kMmPerDot;
    }
    double lineHeight() const override { return metrics_ ? metrics_->height() * kMmPerDot : 0; }

private:
    static constexpr int kDotsPerInch = 1200;
    static constexpr double kMmPerDot = 25.4 / kDotsPerInch;
    static QImage makeDevice()
    {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(static_cast<int>(kDotsPerInch / 0.0254 + 0.5));
        image.setDotsPerMeterY(static_cast<int>(kDotsPerInch / 0.0254 + 0.5));
        return image;
    }
    QImage device_ = makeDevice();
    std::optional<QFontMetricsF> metrics_;
};

// Height of a block of n lines.
double blockHeight(const TextMeasure& m, int n) { return n <= 0 ? 0 : m.lineHeight() * (1 + (n - 1) * (1 + kLineGap)); }

// The sizes tried, from the start down to the floor (the floor itself always last).
std::vector<double> triedSizes(double start, double floor)
{
    std::vector<double> sizes;
    if (!(start > floor)) {
        sizes.push_back(start > 0 ? start : floor);
        return sizes;
    }
    for (int k = 0; start - 0.25 * k > floor; ++k)
        sizes.push_back(start - 0.25 * k);
    sizes.push_back(floor);
    return sizes;
}

// The longest start of `text` that, followed by the cut mark, fits `width`.
QString cutToWidth(const TextMeasure& m, const QString& text, double width)
{
    const QString mark = CutMark();
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) { // the largest n with width(text.left(n) + mark) <= width
        const qsizetype mid = (lo + hi + 1) / 2;
        if (m.width(text.left(mid).trimmed() + mark) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    // Nothing of the text beside the mark says nothing: no line at all then.
    return text.left(lo).trimmed().isEmpty() ? QString() : text.left(lo).trimmed() + mark;
}

// Greedy lines of at most `width`: words joined by one blank; a word wider than a line is
// broken where the line ends. At most maxLines lines are made; `rest` takes what they leave.
QStringList wrapLines(const TextMeasure& m, const QString& text, double width, int maxLines, QString* rest)
{
    QStringList lines;
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString line;
    rest->clear();
    const auto restFrom = [&](qsizetype w, const QString& partOfWord) {
        QStringList left = words.mid(w + 1);
        if (!partOfWord.isEmpty())
            left.prepend(partOfWord);
        return left.join(QLatin1Char(' '));
    };
    for (qsizetype w = 0; w < words.size(); ++w) {
        QString word = words.at(w);
        for (;;) {
            const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (m.width(joined) <= width) {
                line = joined;
                break;
            }
            if (!line.isEmpty()) {
                lines << line;
                line.clear();
                if (lines.size() == maxLines) {
                    *rest = restFrom(w, word);
                    return lines;
                }
                continue;
            }
            // A word no line holds: as many of its characters as one line takes (one at least).
            qsizetype n = 1;
            while (n < word.size() && m.width(word.left(n + 1)) <= width)
                ++n;
            lines << word.left(n);
            word = word.mid(n);
            if (lines.size() == maxLines) {
                *rest = restFrom(w, word);
                return lines;
            }
            if (word.isEmpty())
                break;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// How many lines of the font a box `height` high holds.
int linesInHeight(const TextMeasure& m, double height)
{
    const double lineH = m.lineHeight();
    if (!(lineH > 0) || lineH > height)
        return 0;
    return static_cast<int>(std::floor((height - lineH) / (lineH * (1 + kLineGap)) + 1e-9)) + 1;
}

} // namespace

std::unique_ptr<TextMeasure> PaperMeasure() { return std::make_unique<PaperTextMeasure>(); }

QString CutMark() { return QString(QChar(0x2026)); }

FittedText FitTextInBox(plotwerk::Draw2D& d, const QString& text, const TextBox& box, const PrintedFont& font,
                        TextFit fit, double floor)
{
    DeviceMeasure m(d);
    return FitText(m, text, box, font, fit, floor);
}

FittedText FitText(TextMeasure& m, const QString& text, const TextBox& box, const PrintedFont& font, TextFit fit,
                   double floor)
{
    FittedText out;
    const double width = box.right - box.left, height = box.top - box.bottom;
    const std::vector<double> sizes = triedSizes(font.size, floor);
    const auto setSize = [&](double s) { m.setFont(font, s); };
    // A text with nothing to show needs no room.
    if (text.trimmed().isEmpty()) {
        setSize(sizes.front());
        out.size = sizes.front();
        out.lines = QStringList{text};
        return out;
    }
    // One line, shrunk down to the floor: the start size stays when the text is as wide as the
    // box, a smaller one is taken when it is narrower; the line's height must fit the box too.
    for (size_t k = 0; k < sizes.size(); ++k) {
        const double s = sizes[k];
        setSize(s);
        const double w = m.width(text);
        if ((k == 0 ? w <= width : w < width) && m.lineHeight() <= height) {
            out.size = s;
            out.lines = QStringList{text};
            return out;
        }
        // Widths grow with the size: the sizes well above the one that would just fit are passed.
        if (w > width && w > 0)
            while (k + 2 < sizes.size() && sizes[k + 1] > s * width / w + 0.5)
                ++k;
    }
    if (fit == TextFit::Wrap) {
        // Wrapped, at the largest size whose lines the box holds.
        for (double s : sizes) {
            setSize(s);
            const int maxLines = linesInHeight(m, height);
            if (maxLines == 0)
                continue;
            QString rest;
            const QStringList lines = wrapLines(m, text, width, maxLines, &rest);
            const bool inside = std::all_of(lines.begin(), lines.end(),
                                            [&](const QString& l) { return m.width(l) <= width; });
            if (rest.isEmpty() && inside) {
                out.size = s;
                out.lines = lines;
                return out;
            }
        }
    }
    // Cut at the floor: as many lines as the box holds, the last with the mark. A box too low
    // for one line, or too narrow for a character and the mark, holds nothing.
    setSize(sizes.back());
    out.size = sizes.back();
    out.cut = true;
    const int fitting = linesInHeight(m, height);
    const int maxLines = fit == TextFit::Wrap ? fitting : std::min(1, fitting);
    if (maxLines == 0) {
        out.placed = false;
        return out;
    }
    QStringList lines;
    QString rest = text;
    if (maxLines > 1)
        lines = wrapLines(m, text, width, maxLines - 1, &rest);
    if (!rest.isEmpty()) {
        const QString last = m.width(rest) <= width ? rest : cutToWidth(m, rest, width);
        out.cut = last != rest;
        lines << last;
    }
    const bool inside = std::all_of(lines.begin(), lines.end(),
                                    [&](const QString& l) { return !l.isEmpty() && m.width(l) <= width; });
    if (lines.isEmpty() || !inside) {
        out.placed = false;
        out.cut = true;
        return out;
    }
    out.lines = lines;
    return out;
}

FittedText DrawTextInBox(plotwerk::Draw2D& d, const QString& text, const TextBox& box, const PrintedFont& font,
                         const QString& hmode, const QString& vmode, TextFit fit, double floor)
{
    const FittedText t = FitTextInBox(d, text, box, font, fit, floor);
    if (!t.placed)
        return t;
    DeviceMeasure m(d);
    m.setFont(font, t.size);
    const double lineH = m.lineHeight(), pitch = lineH * (1 + kLineGap);
    const double block = blockHeight(m, static_cast<int>(t.lines.size()));
    double top = box.top;
    if (vmode == QLatin1String("up"))
        top = box.bottom + block;
    else if (vmode == QLatin1String("center"))
        top = (box.bottom + box.top + block) / 2;
    double x = box.left;
    if (hmode == QLatin1String("right"))
        x = box.right;
    else if (hmode == QLatin1String("center"))
        x = (box.left + box.right) / 2;
    for (qsizetype i = 0; i < t.lines.size(); ++i)
        d.DRAWSTR(x, top - i * pitch, t.lines.at(i), hmode, QStringLiteral("down"), false);
    return t;
}

double SizeFittingWidth(plotwerk::Draw2D& d, const QString& text, double width, const PrintedFont& font, double floor)
{
    const plotwerk::PDF& f = d.frame();
    const QString name = f.FontName;
    const double size = f.FontSize;
    const bool bold = f.FontBold, italic = f.FontItalic;
    DeviceMeasure m(d);
    double fitted = floor;
    const std::vector<double> sizes = triedSizes(font.size, floor);
    for (double s : sizes) {
        m.setFont(font, s);
        const double w = m.width(text);
        if (s == sizes.front() ? w <= width : w < width) {
            fitted = s;
            break;
        }
    }
    if (!name.isEmpty())
        d.CharProp(name, size, bold, italic);
    return fitted;
}

double PrintedTextWidth(plotwerk::Draw2D& d, const QString& text, const PrintedFont& font)
{
    DeviceMeasure m(d);
    m.setFont(font, font.size);
    return m.width(text);
}

double PrintedLineHeight(plotwerk::Draw2D& d, const PrintedFont& font)
{
    DeviceMeasure m(d);
    m.setFont(font, font.size);
    return m.lineHeight();
}

} // namespace reports
