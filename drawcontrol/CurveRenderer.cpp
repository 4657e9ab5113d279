// The figures of a curve: markers, numbers, normal vectors, tolerance band, deviations and links.
#include "CurveRenderer.h"

#include "ColorCodes.h"

#include "Draw2D.h"
#include "DrawDevice.h"
#include "LabelSpace.h"
#include "PlaneAxes.h"
#include "SegmentBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace plotwerk {

using colorcode::kGreen;
using colorcode::kRed;

CurveRenderer::CurveRenderer(Draw2D& control, const PSeq& curve, const QString& wplane)
    : control_(control), curve_(curve), axes_(planeAxes(wplane)), frame_(control.frame()),
      device_(control.currentDevice()), colors_(control.colorSchema(), curve.HighlightOut), pixels_(device_)
{
    control_.FindMaxErr(maxDev_, minDev_, maxN_, minN_);
    scaleHeight_ = device_.ScaleHeight();
    equalDeviations_ = maxDev_ == minDev_;
    double xoff, yoff, xsize, ysize;
    control_.GETPDFPos(xoff, yoff, xsize, ysize);
    s_ = control_.GetXScale() / xsize * (control_.onScreen() ? 10000 : 100);
}

size_t CurveRenderer::count() const { return curve_.points().size(); }

CurveRenderer::View CurveRenderer::at(size_t i) const
{
    const Point& p = curve_.points()[i];
    const PlaneAxes& a = *axes_;
    View v;
    v.UT = curve_.UseGenTols ? curve_.UT : p.UT;
    v.LT = curve_.UseGenTols ? curve_.LT : p.LT;
    v.d = p.d;
    v.px = p.*a.p;
    v.py = p.*a.q;
    v.nh = p.*a.m;
    v.nv = p.*a.n;
    const double amp = curve_.Amp;
    v.uh = v.px + v.UT * amp * v.nh;
    v.uv = v.py + v.UT * amp * v.nv;
    v.lh = v.px + v.LT * amp * v.nh;
    v.lv = v.py + v.LT * amp * v.nv;
    v.dh = v.px + v.d * amp * v.nh;
    v.dv = v.py + v.d * amp * v.nv;
    return v;
}

BandPosition CurveRenderer::band(size_t i, const View& v) const { return colors_.position(v.d, v.UT, v.LT, i > 0); }

qint32 CurveRenderer::lineColor(size_t i, const View& v) const
{
    // Judged as the drawing writes deviations (its decimals), as the point table judges them.
    return colors_.lineColor(band(i, v), DeviationColors::outOfTolerance(v.d, v.UT, v.LT, control_.decimals()));
}

qint32 CurveRenderer::linkColor(size_t i, const View& v) const { return colors_.linkColor(band(i, v)); }

void CurveRenderer::draw(bool& DrawWorst, bool& DrawEach, double DIMFontSize)
{
    if (axes_) {
        const double yAmp = control_.yAmp();
        const bool vectors = curve_.ShowVectors && yAmp != 0;
        vectorLength_ = vectors ? 0.03 * s_ / yAmp : 0;
        barb_ = vectors ? 0.007 / yAmp * (frame_.xmax - frame_.xmin) / yAmp : 0;
        frame_.widenEmptyWindow();
        blocks_.emplace(curve_, *axes_, vectorLength_, barb_);
        visible_ = blocks_->visible(frame_.xmin, frame_.xmax, frame_.ymin, frame_.ymax);
        if (curve_.ShowPoints)
            drawMarkers();
        if (curve_.Numbering)
            drawNumbers();
        if (curve_.ShowVectors)
            drawVectors();
        if (curve_.ShowTols)
            drawTolerances();
        if (curve_.ShowDev)
            drawDeviationLines();
        if (curve_.ConnectDev)
            drawDeviationLinks();
        if (curve_.ConnectPoints)
            drawPointLinks();
        if (curve_.Closed)
            drawClosing();
    }
    drawWorstLabels(DrawWorst, DIMFontSize);
    drawEachLabels(DrawEach, DIMFontSize);
    drawToleranceLabels(DIMFontSize);
}

void CurveRenderer::drawMarker(double x, double y, qint32 color, PixelMemo* memo)
{
    frame_.widenEmptyWindow();
    if (!frame_.inside(x, y))
        return;
    if (memo) {
        const PixelGrid::Pixel p = pixels_.at(frame_.marginMap(scaleHeight_, x, y));
        if (memo->seen(p, p))
            return;
    }
    frame_.DRAWCIR(device_, 0.005 * s_, x, y, color, true);
}

void CurveRenderer::drawMarkers()
{
    PixelMemo memo;
    forEachVisible([&](size_t i) {
        const View v = at(i);
        drawMarker(v.px, v.py, curve_.Color, &memo);
    });
}

void CurveRenderer::drawNumbers()
{
    control_.CharProp(QStringLiteral("Arial"), 8, false, false);
    frame_.applyFont(device_);
    const QString center = QStringLiteral("center"), up = QStringLiteral("up");
    const double h = device_.TextHeight(QStringLiteral("1"));
    LabelSpace space = textSpace();
    const QString last = QString::number(count());
    // No number can reach the frame from farther away than this.
    const double reach = device_.TextWidth(last + last) + h;
    const QRectF near = space.area().adjusted(-reach, -reach, reach, reach);
    auto boxOf = [&](const View& v, const QString& text) {
        const QPointF corner = frame_.textCorner(device_, v.px, v.py, text, center, up);
        return QRectF(corner, QSizeF(device_.TextWidth(text), device_.TextHeight(text)));
    };

    // No number of n digits is narrower than n of the narrowest digit (a little less for kerning).
    double digit = device_.TextWidth(QStringLiteral("0"));
    for (char c = '1'; c <= '9'; ++c)
        digit = std::min(digit, device_.TextWidth(QString(QLatin1Char(c))));
    digit *= 0.9;

    const View first = at(0);
    frame_.widenEmptyWindow();
    if (frame_.inside(first.px, first.py)) {
        const QString one = QStringLiteral("1");
        space.take(boxOf(first, one));
        frame_.DRAWSTR(device_, first.px, first.py, one, center, up, true);
    }
    // Numbered: every point with each 1, every each-th point from the first, and the last.
    const long long each = curve_.NumberingShowEach;
    const size_t n = count();
    auto numbered = [&](size_t j) { return each == 1 || j == n || (each > 1 && j % static_cast<size_t>(each) == 0); };
    // Numbers are written even outside the window, but only where they can show, and one that
    // would cover an earlier number is left out; a narrower box tells most cheaply.
    const double mx = std::abs(2 * reach * (frame_.xmax - frame_.xmin) / frame_.xsize);
    const double my = std::abs(2 * reach * (frame_.ymax - frame_.ymin) / frame_.ysize);
    for (const auto& [from, to] : blocks_->visible(frame_.xmin, frame_.xmax, frame_.ymin, frame_.ymax, mx, my)) {
        for (size_t i = std::max<size_t>(from, 1); i < to; ++i) {
            if (!numbered(i + 1))
                continue;
            const View v = at(i);
            const QPointF anchor = frame_.marginMap(scaleHeight_, v.px, v.py);
            if (!near.contains(anchor))
                continue;
            int digits = 1;
            for (size_t j = i + 1; j >= 10; j /= 10)
                ++digits;
            const double least = digit * digits;
            if (!space.isFree(QRectF(anchor.x() - least / 2, anchor.y() - h, least, h)))
                continue;
            const QString text = QString::number(i + 1);
            if (space.claim(boxOf(v, text)))
                frame_.DRAWSTR(device_, v.px, v.py, text, center, up, false);
        }
    }
    control_.CharProp(QStringLiteral("Arial"), 10, false, false);
}

void CurveRenderer::drawVectors()
{
    // Without a y amplification the vectors have no length.
    if (control_.yAmp() == 0)
        return;
    const double length = vectorLength_, barb = barb_, head = std::abs(barb_);
    SegmentBatch batch(frame_, device_);
    PixelMemo shafts;
    forEachVisible([&](size_t i) {
        const View v = at(i);
        const double tx = v.px + v.nh * length, ty = v.py + v.nv * length;
        // An arrow lies within its shaft's box widened by the barb length; one whose shaft ends
        // in the pixels of an arrow drawn before looks the same.
        if (!batch.mayShow(std::min(v.px, tx) - head, std::min(v.py, ty) - head, std::max(v.px, tx) + head,
                           std::max(v.py, ty) + head)
            || shafts.seen(pixels_.at(frame_.frameMap(scaleHeight_, v.px, v.py)),
                           pixels_.at(frame_.frameMap(scaleHeight_, tx, ty))))
            return;
        const angles::ArrowBarbs b = angles::arrowBarbs(v.px, v.py, tx, ty, barb, 45);
        batch.add(v.px, v.py, tx, ty, kRed);
        batch.add(tx, ty, b.x1, b.y1, kRed);
        batch.add(tx, ty, b.x2, b.y2, kRed);
    });
}

void CurveRenderer::drawToleranceCircles()
{
    const std::optional<int> chords = control_.circleChords();
    // A polygon lies outside its inner circle; one that holds the whole window shows nothing.
    const double inner = chords && *chords >= 3 ? std::cos(std::numbers::pi / *chords) : 0;
    // Pixels per user unit, the larger of the two directions.
    const double perUnit = std::max(std::abs(frame_.xsize / (frame_.xmax - frame_.xmin)) * pixels_.perUnitX(),
                                    std::abs(frame_.ysize / (frame_.ymax - frame_.ymin)) * pixels_.perUnitY());
    SegmentBatch batch(frame_, device_);
    PixelMemo drawn;
    std::vector<QPointF> polygon;
    forEachVisible([&](size_t i) {
        const View v = at(i);
        const double d = 2 * v.UT * curve_.Amp, r = std::abs(d / 2);
        // A circle wholly outside the window leaves no chord in it.
        if (v.px + r < frame_.xmin || v.px - r > frame_.xmax || v.py + r < frame_.ymin || v.py - r > frame_.ymax)
            return;
        const double fx = std::max(std::abs(frame_.xmin - v.px), std::abs(frame_.xmax - v.px));
        const double fy = std::max(std::abs(frame_.ymin - v.py), std::abs(frame_.ymax - v.py));
        if (std::hypot(fx, fy) < inner * r)
            return;
        // One whose centre and extent fall in the pixels of a circle drawn before looks the same.
        if (drawn.seen(pixels_.at(frame_.marginMap(scaleHeight_, v.px, v.py)),
                       pixels_.at(frame_.marginMap(scaleHeight_, v.px + r, v.py + r))))
            return;
        if (!chords) {
            frame_.DRAWCIR(device_, d, v.px, v.py, kGreen, true);
            return;
        }
        // Only as many of the polygon's corners as keep every chord within half a pixel of
        // the full polygon; the chords join into one polyline.
        const double radius = r * perUnit;
        int every = *chords;
        if (radius > 0.5) {
            const double arc = 2 * std::acos(1 - 0.5 / radius);
            every = static_cast<int>(std::clamp(arc * *chords / (2 * std::numbers::pi), 1.0, double(*chords)));
        }
        Draw2D::circlePolygon(d, v.px, v.py, *chords, polygon, every);
        for (size_t k = 1; k < polygon.size(); ++k)
            batch.add(polygon[k - 1].x(), polygon[k - 1].y(), polygon[k].x(), polygon[k].y(), kGreen);
    });
}

void CurveRenderer::drawTolerances()
{
    if (curve_.C == 1) {
        drawToleranceCircles();
        return;
    }
    if (curve_.C != 0)
        return;
    SegmentBatch upper(frame_, device_), lower(frame_, device_);
    forEachVisibleSegment([&](const View& prev, const View& v, size_t) {
        upper.add(prev.uh, prev.uv, v.uh, v.uv, kGreen);
        lower.add(prev.lh, prev.lv, v.lh, v.lv, kGreen);
    });
    upper.flush();
    lower.flush();
}

void CurveRenderer::drawDeviationLines()
{
    SegmentBatch batch(frame_, device_);
    forEachVisible([&](size_t i) {
        const View v = at(i);
        batch.addLazy(v.px, v.py, v.dh, v.dv, [&] { return lineColor(i, v); });
    });
}

void CurveRenderer::drawDeviationLinks()
{
    SegmentBatch batch(frame_, device_);
    forEachVisibleSegment([&](const View& prev, const View& v, size_t i) {
        batch.addLazy(prev.dh, prev.dv, v.dh, v.dv, [&] { return linkColor(i, v); });
    });
}

void CurveRenderer::drawPointLinks()
{
    SegmentBatch batch(frame_, device_);
    forEachVisibleSegment(
        [&](const View& prev, const View& v, size_t) { batch.add(prev.px, prev.py, v.px, v.py, curve_.Color); });
}

void CurveRenderer::drawClosing()
{
    const size_t lastIndex = count() - 1;
    const View first = at(0), last = at(lastIndex);
    if (curve_.ShowTols && curve_.C == 0) {
        frame_.DRAWLINE(device_, last.uh, last.uv, first.uh, first.uv, kGreen, true);
        frame_.DRAWLINE(device_, last.lh, last.lv, first.lh, first.lv, kGreen, true);
    }
    if (curve_.ConnectDev)
        frame_.DRAWLINE(device_, last.dh, last.dv, first.dh, first.dv, linkColor(lastIndex, last), true);
    if (curve_.ConnectPoints)
        frame_.DRAWLINE(device_, last.px, last.py, first.px, first.py, curve_.Color, true);
}

LabelSpace CurveRenderer::textSpace() const
{
    const double top = device_.ScaleHeight() - frame_.yoff;
    QRectF area = QRectF(QPointF(frame_.xoff, top - frame_.ysize), QPointF(frame_.xoff + frame_.xsize, top)).normalized();
    // The slack lets neighbouring texts touch and reach a quarter line into each other.
    const double slack = device_.TextHeight(QStringLiteral("1")) / 4;
    return LabelSpace(area, slack);
}

} // namespace plotwerk
