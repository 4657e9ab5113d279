// Primitives, text, pictures and axes of the control, on the current device in the current frame.
#include "Draw2D.h"

#include "DrawDevice.h"

#include "common/geometry/DegMath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"

#include <QFileInfo>

#include <algorithm>

namespace plotwerk {

void Draw2D::DRAWPNT(double x, double y, const QString& ShowAs, double Dimension, qint32 BorderColor)
{
    frame().DRAWPNT(currentDevice(), x, y, ShowAs, Dimension, BorderColor);
}

void Draw2D::DRAWBORDER(qint32 BorderColor) { frame().DRAWBORDER(currentDevice(), BorderColor); }

void Draw2D::DRAWSTR(double x, double y, const QString& sText, const QString& HMode, const QString& VMode,
                     bool Suppress)
{
    frame().DRAWSTR(currentDevice(), x, y, sText, HMode, VMode, Suppress);
}

void Draw2D::DRAWSTR1(double x, double y, const QString& sText, double Ang, bool Suppress)
{
    frame().DRAWSTR1(currentDevice(), x, y, sText, Ang, Suppress);
}

void Draw2D::DRAWLINE(double X1, double Y1, double x2, double y2, qint32 Color, bool Suppress)
{
    frame().DRAWLINE(currentDevice(), X1, Y1, x2, y2, Color, Suppress);
}

void Draw2D::DRAWCIR(double Diameter, double x, double y, qint32 BorderColor, bool Suppress)
{
    PDF& f = frame();
    DrawDevice& dev = currentDevice();
    const std::optional<int> chords = circleChords();
    if (!chords) {
        f.DRAWCIR(dev, Diameter, x, y, BorderColor, Suppress);
        return;
    }
    // The chords are always clipped.
    std::vector<QPointF> ends;
    circlePolygon(Diameter, x, y, *chords, ends);
    for (size_t i = 1; i < ends.size(); ++i)
        f.DRAWLINE(dev, ends[i - 1].x(), ends[i - 1].y(), ends[i].x(), ends[i].y(), BorderColor, true);
}

std::optional<int> Draw2D::circleChords()
{
    if (onScreen() && yAmp_ == 1)
        return std::nullopt;
    // A polygon of user points follows unequal x and y scales. An empty window is widened
    // first, as every frame member does, instead of failing.
    PDF& f = frame();
    f.widenEmptyWindow();
    const double ratio = (f.xmax - f.xmin) / (f.ymax - f.ymin);
    const double n = std::min(numtext::RoundHalfEven(ratio * 1000),
                              double(onScreen() ? kMaxCircleChordsScreen : kMaxCircleChordsPrinter));
    return n >= 1 ? static_cast<int>(n) : 0;
}

void Draw2D::circlePolygon(double Diameter, double x, double y, int chords, std::vector<QPointF>& ends, int every)
{
    ends.clear();
    if (chords < 1)
        return;
    every = std::max(every, 1);
    const double r = Diameter / 2, step = 360.0 / chords;
    ends.reserve(static_cast<size_t>(chords / every) + 2);
    ends.emplace_back(x + r * geom::CosDeg(0), y + r * geom::SinDeg(0));
    for (int i = 0; i < chords; ++i) {
        if ((i + 1) % every != 0 && i + 1 != chords)
            continue;
        const double a = step + i * step;
        ends.emplace_back(x + r * geom::CosDeg(a), y + r * geom::SinDeg(a));
    }
}

void Draw2D::DRAWCIR1(double Diameter, double x, double y, qint32 BorderColor, bool Suppress)
{
    frame().DRAWCIR(currentDevice(), Diameter, x, y, BorderColor, Suppress);
}

void Draw2D::DRAWARC(double Diameter, double x, double y, double SA, double EA, qint32 BorderColor, bool,
                     bool ArrowEnd1, bool ArrowEnd2, double ArrowSize, double ArrowAngle)
{
    if (SA > EA)
        std::swap(SA, EA);
    if (std::abs(EA - SA) < 0.01)
        return;
    PDF& f = frame();
    DrawDevice& dev = currentDevice();
    // An empty window is widened instead of failing; the chord count has an upper bound so a
    // deep zoom cannot stall the drawing.
    f.widenEmptyWindow();
    const double want = numtext::RoundHalfEven(Diameter * 3.1415 / (f.xmax - f.xmin) * 60);
    const int n = !(want > 60) ? 60 : want > kMaxArcChords ? kMaxArcChords : static_cast<int>(want);
    const double d = (EA - SA) / n, r = Diameter / 2;
    auto px = [&](double a) { return x + r * geom::CosDeg(a); };
    auto py = [&](double a) { return y + r * geom::SinDeg(a); };
    for (int i = 0; i < n; ++i) {
        const double a0 = SA + i * d, a1 = SA + (i + 1) * d;
        if (i == 0 && ArrowEnd1)
            DRAWARROW(px(SA + d), py(SA + d), px(SA), py(SA), 1, BorderColor, ArrowSize, ArrowAngle, true);
        if (i == n - 1 && ArrowEnd2)
            DRAWARROW(px(a0), py(a0), px(a1), py(a1), 1, BorderColor, ArrowSize, ArrowAngle, true);
        f.DRAWLINE(dev, px(a0), py(a0), px(a1), py(a1), BorderColor, true);
    }
}

void Draw2D::DRAWPICTURE(const QString& imgFName, double x, double y, double pWidth, double pHeight, bool Suppress)
{
    if (!QFileInfo(platform::normalizeSeparators(imgFName)).isFile()) {
        platform::MsgBox(QStringLiteral("Image file ") + imgFName + QStringLiteral(" not found!"),
                         platform::vbExclamation);
        return;
    }
    frame().DRAWPICTURE(currentDevice(), imgFName, x, y, pWidth, pHeight, Suppress);
}

double Draw2D::GetStringSize(const QString& Stringa, bool Vertical)
{
    PDF& f = frame();
    DrawDevice& dev = currentDevice();
    const double size = f.GetStringSize(dev, Stringa, Vertical);
    if (!onScreen())
        return size;
    // On the screen in user units, as if the frame covered the whole field.
    return Vertical ? size / dev.Height() * (f.ymax - f.ymin) : size / dev.Width() * (f.xmax - f.xmin);
}

void Draw2D::DRAWAXIS(double xOri, double yOri, double xStep, double yStep, double ArrowLen, bool Grid,
                      const QString& LabelXY, bool SuppresAxises)
{
    frame().DRAWAXIS(currentDevice(), xOri, yOri, xStep, yStep, ArrowLen, Grid, LabelXY, SuppresAxises);
}

} // namespace plotwerk
