// The labels of a curve: the largest and the smallest deviation, the deviation of every n-th
// point, and the upper and lower tolerance with green arrows at chosen points.
#include "CurveRenderer.h"

#include "Draw2D.h"
#include "DrawDevice.h"
#include "LabelSpace.h"
#include "PDF.h"

#include "common/textparser/Parser.h"
#include "platform/numtext/NumText.h"

#include <optional>
#include <utility>

namespace plotwerk {
namespace {

constexpr qint32 kRed = 255;
constexpr qint32 kGreen = 65280;
constexpr qint32 kBlue = 16711680;

// The point number of one entry of the label list: a number of the user's notation rounded to
// a whole one (halves to even); nothing when the entry is no number.
std::optional<double> listEntry(const QString& field)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(field, &ok);
    qint32 n = 0;
    if (!ok || !numtext::RoundToInt32(v, &n))
        return std::nullopt;
    return n;
}

} // namespace

void CurveRenderer::drawDeviationLabel(const View& v, double value, qint32 circleColor, LabelSpace* space)
{
    const QString text = QLatin1Char(' ') + control_.numberText(value);
    const QString h = v.nh * v.d > 0 ? QStringLiteral("left") : QStringLiteral("right");
    const QString w = v.nv * v.d > 0 ? QStringLiteral("up") : QStringLiteral("down");
    bool write = true;
    if (space) {
        // A value that would cover one written before is left out; its marker stays.
        frame_.widenEmptyWindow();
        frame_.applyFont(device_);
        write = frame_.inside(v.dh, v.dv)
                && space->claim(QRectF(frame_.textCorner(device_, v.dh, v.dv, text, h, w),
                                       QSizeF(device_.TextWidth(text), device_.TextHeight(text))));
    }
    if (write)
        frame_.DRAWSTR(device_, v.dh, v.dv, text, h, w, true);
    frame_.DRAWCIR(device_, 0.005 * s_, v.dh, v.dv, circleColor, true);
}

void CurveRenderer::drawWorstLabels(bool& DrawWorst, double DIMFontSize)
{
    if (curve_.a == 1)
        DrawWorst = true;
    if (!DrawWorst || equalDeviations_ || !axes_)
        return;
    control_.CharProp(QStringLiteral("Arial"), DIMFontSize * (control_.onScreen() ? 0.75 : 0.5), false, false);
    // In point order, as a walk over the points meets them.
    std::pair<int, bool> order[2] = {{maxN_, true}, {minN_, false}};
    if (minN_ < maxN_)
        std::swap(order[0], order[1]);
    for (const auto& [n, largest] : order)
        drawDeviationLabel(at(static_cast<size_t>(n) - 1), largest ? maxDev_ : minDev_, largest ? kRed : kBlue, nullptr);
    control_.CharProp(QStringLiteral("Arial"), 10, false, false);
}

void CurveRenderer::drawEachLabels(bool& DrawEach, double DIMFontSize)
{
    if (curve_.a == 2)
        DrawEach = true;
    if (!DrawEach || equalDeviations_ || !axes_)
        return;
    control_.CharProp(QStringLiteral("Arial"), DIMFontSize * (control_.onScreen() ? 0.75 : 0.55), false, false);
    frame_.applyFont(device_);
    LabelSpace space = textSpace();
    const int each = curve_.NumberingShowEach;
    int k = 1;
    for (size_t i = 0; i < count(); ++i) {
        ++k;
        if (!(k == each || each == 1 || i + 1 == count()))
            continue;
        k = 0;
        const View v = at(i);
        drawDeviationLabel(v, v.d, kRed, &space);
    }
    control_.CharProp(QStringLiteral("Arial"), 10, false, false);
}

void CurveRenderer::drawToleranceLabels(double DIMFontSize)
{
    if (!curve_.ShowTols || !(curve_.b > 0) || !axes_)
        return;
    // The element's own b is never changed: the list is worked through on a copy.
    const double n = static_cast<double>(count());
    double b = curve_.b > n ? n / 2 : curve_.b;
    textparser::Parser list;
    list.StringToParse = numtext::FileToUser(numtext::NumberText(b));
    if (!curve_.Rif1.isEmpty())
        list.StringToParse += QLatin1Char(';') + curve_.Rif1;
    const qint64 fields = list.CountString(QStringLiteral(";")) + 1;
    const double fontSize = DIMFontSize * (control_.onScreen() ? 0.85 : 0.65);
    for (qint64 f = 1; f <= fields; ++f) {
        // An entry that is no number labels the previous point again.
        if (const std::optional<double> entry = listEntry(list.GetField(static_cast<int>(f), QStringLiteral(";"))))
            b = *entry;
        if (b > n)
            b = n / 2;
        control_.CharProp(QStringLiteral("Arial"), fontSize, true, true);
        const double point = numtext::RoundHalfEven(b);
        drawToleranceLabelsAt(point <= 0 ? 0 : static_cast<size_t>(point) - 1);
    }
}

void CurveRenderer::drawToleranceLabelsAt(size_t i)
{
    const View v = at(i);
    const double amp = curve_.Amp, reach = 0.03 * s_;
    const bool right = v.nh > 0, above = v.nv > 0;
    // Upper: arrow from outside the band onto its upper edge, the value at the tail.
    double bx = v.px + v.nh * v.UT * amp, by = v.py + v.nv * v.UT * amp;
    double ax = bx + v.nh * reach, ay = by + v.nv * reach;
    control_.DRAWARROW(ax, ay, bx, by, 1, kGreen, 0.007, 45, true);
    control_.DRAWSTR(ax, ay, control_.numberText(v.UT), right ? QStringLiteral("left") : QStringLiteral("right"),
                     above ? QStringLiteral("up") : QStringLiteral("down"), true);
    // Lower: the same from the other side onto the lower edge.
    bx = v.px + v.nh * v.LT * amp;
    by = v.py + v.nv * v.LT * amp;
    ax = bx - v.nh * reach;
    ay = by - v.nv * reach;
    control_.DRAWARROW(ax, ay, bx, by, 1, kGreen, 0.007, 45, true);
    control_.DRAWSTR(ax, ay, control_.numberText(v.LT), v.nh >= 0 ? QStringLiteral("right") : QStringLiteral("left"),
                     v.nv >= 0 ? QStringLiteral("down") : QStringLiteral("up"), true);
}

} // namespace plotwerk
