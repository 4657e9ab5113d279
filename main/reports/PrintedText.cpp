#include "reports/PrintedText.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/DrawDevice.h"
#include "drawcontrol/PDF.h"

#include <algorithm>
#include <cmath>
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
    const plotwerk::PDF& f = d.frame();
    const double w = f.xsize * (1 - 0.02 * f.saf), h = f.ysize * (1 - 0.02 * f.saf);
    MeasureScale s;
    if (d.onScreen()) {
        const plotwerk::DrawDevice& dev = d.currentDevice();
        // A window running backwards measures negative there.
        if (w > 0)
            s.x = (f.xmax < f.xmin ? -1 : 1) * dev.Width() / w;
        if (h > 0)
            s.y = (f.ymax < f.ymin ? -1 : 1) * dev.Height() / h;
        return s;
    }
    if (w > 0 && f.xmax != f.xmin)
        s.x = std::abs(f.xmax - f.xmin) / w;
    if (h > 0 && f.ymax != f.ymin)
        s.y = std::abs(f.ymax - f.ymin) / h;
    return s;
}

class Measure {
public:
    Measure(plotwerk::Draw2D& d, const PrintedFont& font) : d_(d), font_(font), scale_(measureScale(d)) {}

    void setSize(double size)
    {
        if (size == size_)
            return;
        size_ = size;
        d_.CharProp(font_.name, size, font_.bold, font_.italic);
    }
    double width(const QString& text) const { return text.isEmpty() ? 0 : d_.GetStringSize(text, false) * scale_.x; }
    double lineHeight() const { return d_.GetStringSize(QStringLiteral("X"), true) * scale_.y; }
    // Height of a block of n lines.
    double blockHeight(int n) const { return n <= 0 ? 0 : lineHeight() * (1 + (n - 1) * (1 + kLineGap)); }

private:
    plotwerk::Draw2D& d_;
    PrintedFont font_;
    MeasureScale scale_;
    double size_ = -1;
};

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
QString cutToWidth(const Measure& m, const QString& text, double width)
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
    return text.left(lo).trimmed() + mark;
}

// Greedy lines of at most `width`: words joined by one blank; a word wider than a line is
// broken where the line ends. At most maxLines lines are made; `rest` takes what they leave.
QStringList wrapLines(const Measure& m, const QString& text, double width, int maxLines, QString* rest)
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
int linesInHeight(const Measure& m, double height)
{
    const double lineH = m.lineHeight();
    if (!(lineH > 0) || lineH > height)
        return 0;
    return static_cast<int>(std::floor((height - lineH) / (lineH * (1 + kLineGap)) + 1e-9)) + 1;
}

} // namespace

QString CutMark() { return QString(QChar(0x2026)); }

FittedText FitTextInBox(plotwerk::Draw2D& d, const QString& text, const TextBox& box, const PrintedFont& font,
                        TextFit fit, double floor)
{
    FittedText out;
    Measure m(d, font);
    const double width = box.right - box.left, height = box.top - box.bottom;
    const std::vector<double> sizes = triedSizes(font.size, floor);
    // One line, shrunk down to the floor: the start size stays when the text is as wide as the
    // box, a smaller one is taken when it is narrower.
    for (size_t k = 0; k < sizes.size(); ++k) {
        const double s = sizes[k];
        m.setSize(s);
        const double w = m.width(text);
        if ((k == 0 ? w <= width : w < width) && (m.lineHeight() <= height || k + 1 == sizes.size())) {
            out.size = s;
            out.lines = QStringList{text};
            if (m.lineHeight() <= height || fit == TextFit::OneLine)
                return out;
            break;
        }
        // Widths grow with the size: the sizes well above the one that would just fit are passed.
        if (w > width && w > 0)
            while (k + 2 < sizes.size() && sizes[k + 1] > s * width / w + 0.5)
                ++k;
    }
    if (fit == TextFit::Wrap) {
        // Wrapped, at the largest size whose lines the box holds.
        for (double s : sizes) {
            m.setSize(s);
            const int maxLines = linesInHeight(m, height);
            if (maxLines == 0)
                continue;
            QString rest;
            const QStringList lines = wrapLines(m, text, width, maxLines, &rest);
            if (rest.isEmpty()) {
                out.size = s;
                out.lines = lines;
                return out;
            }
        }
    }
    // Cut at the floor: as many lines as the box holds (one at least), the last with the mark.
    m.setSize(sizes.back());
    out.size = sizes.back();
    const int maxLines = fit == TextFit::Wrap ? std::max(1, linesInHeight(m, height)) : 1;
    QStringList lines;
    QString rest = text;
    if (maxLines > 1)
        lines = wrapLines(m, text, width, maxLines - 1, &rest);
    if (m.width(rest) <= width) {
        lines << rest;
    } else {
        lines << cutToWidth(m, rest, width);
        out.cut = true;
    }
    out.lines = lines;
    return out;
}

FittedText DrawTextInBox(plotwerk::Draw2D& d, const QString& text, const TextBox& box, const PrintedFont& font,
                         const QString& hmode, const QString& vmode, TextFit fit, double floor)
{
    const FittedText t = FitTextInBox(d, text, box, font, fit, floor);
    Measure m(d, PrintedFont{font.name, t.size, font.bold, font.italic});
    m.setSize(t.size);
    const double lineH = m.lineHeight(), pitch = lineH * (1 + kLineGap);
    const double block = m.blockHeight(static_cast<int>(t.lines.size()));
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

FittedText DrawFirstFitting(plotwerk::Draw2D& d, const QStringList& texts, const TextBox& box, const PrintedFont& font,
                            const QString& hmode, const QString& vmode, TextFit fit, double floor)
{
    QString chosen = texts.isEmpty() ? QString() : texts.last();
    for (const QString& t : texts)
        if (!FitTextInBox(d, t, box, font, fit, floor).cut) {
            chosen = t;
            break;
        }
    return DrawTextInBox(d, chosen, box, font, hmode, vmode, fit, floor);
}

double SizeFittingWidth(plotwerk::Draw2D& d, const QString& text, double width, const PrintedFont& font, double floor)
{
    const plotwerk::PDF& f = d.frame();
    const QString name = f.FontName;
    const double size = f.FontSize;
    const bool bold = f.FontBold, italic = f.FontItalic;
    Measure m(d, font);
    double fitted = floor;
    const std::vector<double> sizes = triedSizes(font.size, floor);
    for (double s : sizes) {
        m.setSize(s);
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
    Measure m(d, font);
    m.setSize(font.size);
    return m.width(text);
}

double PrintedLineHeight(plotwerk::Draw2D& d, const PrintedFont& font)
{
    Measure m(d, font);
    m.setSize(font.size);
    return m.lineHeight();
}

} // namespace reports
