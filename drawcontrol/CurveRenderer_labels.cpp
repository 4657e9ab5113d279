// The labels of a curve: the largest and the smallest deviation, the deviation of every n-th
// point, and the upper and lower tolerance with green arrows at chosen points.
#include "CurveRenderer.h"

#include "ColorCodes.h"

#include "Draw2D.h"
#include "DrawDevice.h"
#include "LabelSpace.h"
#include "PDF.h"

#include "common/textparser/Parser.h"
#include "platform/numtext/NumText.h"

#include <optional>
#include <utility>

namespace plotwerk {

using colorcode::kBlue;
using colorcode::kGreen;
using colorcode::kRed;

namespace {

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

void CurveRenderer::drawDeviationLabel(const View& v, double value, qint32 circleColor, LabelSpace* space,
                                       PixelMemo* memo)
{
    // Text and marker both stand at the deviation end and show only when it is in the window.
    frame_.widenEmptyWindow();
    if (!frame_.inside(v.dh, v.dv))
        return;
    const QString h = v.nh * v.d > 0 ? QStringLiteral("left") : QStringLiteral("right");
    const bool up = v.nv * v.d > 0;
    const QString w = up ? QStringLiteral("up") : QStringLiteral("down");
    bool write = true;
    if (space) {
        // A value that would cover one written before is left out; its marker stays. A box no
        // larger than its own tells most cases before the text is made.
        const QPointF anchor = frame_.marginMap(scaleHeight_, v.dh, v.dv);
        const double pw = probe_.width(), ph = probe_.height();
        write = space->isFree(QRectF(v.nh * v.d > 0 ? anchor.x() : anchor.x() - pw, up ? anchor.y() - ph : anchor.y(), pw, ph));
    }
    if (write) {
        const QString text = QLatin1Char(' ') + control_.numberText(value);
        if (space)
            write = space->claim(QRectF(frame_.textCorner(device_, v.dh, v.dv, text, h, w),
                                        QSizeF(device_.TextWidth(text), device_.TextHeight(text))));
        if (write)
            frame_.DRAWSTR(device_, v.dh, v.dv, text, h, w, true);
    }
    drawMarker(v.dh, v.dv, circleColor, memo);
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
        drawDeviationLabel(at(static_cast<size_t>(n) - 1), largest ? maxDev_ : minDev_, largest ? kRed : kBlue, nullptr,
                           nullptr);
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
    // No value is narrower than zero written in the number format (a little less for kerning).
    const QString zero = QLatin1Char(' ') + control_.numberText(0);
    probe_ = QSizeF(0.9 * device_.TextWidth(zero), device_.TextHeight(zero));
    PixelMemo memo;
    // Counted from a start of one at the first point: every point with each 1, the points
    // each - 1, 2 each - 1, ... and the last.
    const long long each = curve_.NumberingShowEach;
    const size_t n = count();
    forEachVisible([&](size_t i) {
        const size_t j = i + 1;
        if (each == 1 || j == n || (each > 1 && j % static_cast<size_t>(each) == static_cast<size_t>(each - 1))) {
            const View v = at(i);
            drawDeviationLabel(v, v.d, kRed, &space, &memo);
        }
    });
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
