#pragma once
// The ruled lines of a printed PDF, as pdftocairo -svg draws them (points, from the top-left
// corner of the page, like pdftotext -bbox), and how close the words come to them: a number
// must keep a readable gap from every line beside it.
#include "PdfBoxes.h"
#include "PdfTools.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace pdflines {

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The straight stroked segments of page `page` (1-based).
inline std::vector<Segment> ReadPdfLines(const QString& pdf, int page)
{
    QTemporaryDir dir;
    const QString svg = dir.path() + QStringLiteral("/page.svg");
    RunPdfTool(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(page),
                                              QStringLiteral("-l"), QString::number(page), pdf, svg});
    QFile f(svg);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    std::vector<Segment> out;
    static const QRegularExpression path(QStringLiteral("<path style=\"([^\"]*)\" d=\"([^\"]*)\"(?: transform=\"matrix\\(([^)]*)\\)\")?"));
    static const QRegularExpression step(QStringLiteral("([ML])\\s*([-\\d.e]+)\\s+([-\\d.e]+)"));
    for (auto it = path.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).contains(QStringLiteral("stroke:rgb")))
            continue;
        double a = 1, b = 0, c = 0, d = 1, e = 0, g = 0;
        if (!m.captured(3).isEmpty()) {
            const QStringList n = m.captured(3).split(QLatin1Char(','));
            if (n.size() == 6) {
                a = n[0].toDouble();
                b = n[1].toDouble();
                c = n[2].toDouble();
                d = n[3].toDouble();
                e = n[4].toDouble();
                g = n[5].toDouble();
            }
        }
        bool have = false;
        double px = 0, py = 0;
        for (auto s = step.globalMatch(m.captured(2)); s.hasNext();) {
            const auto p = s.next();
            const double x = p.captured(2).toDouble(), y = p.captured(3).toDouble();
            const double X = a * x + c * y + e, Y = b * x + d * y + g;
            if (p.captured(1) == QLatin1String("L") && have)
                out.push_back({px, py, X, Y});
            px = X;
            py = Y;
            have = true;
        }
    }
    return out;
}

// The distance between a word's box and a segment: 0 when the segment touches or crosses it.
inline double GapToSegment(const pdfboxes::PdfWord& w, const Segment& s)
{
    const auto toBox = [&](double x, double y) {
        return std::hypot(std::max({w.xMin - x, 0.0, x - w.xMax}), std::max({w.yMin - y, 0.0, y - w.yMax}));
    };
    const auto toSegment = [&](double x, double y) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / l2, 0.0, 1.0) : 0;
        return std::hypot(s.x1 + t * dx - x, s.y1 + t * dy - y);
    };
    // Clipped to the box (Liang-Barsky): any part inside means contact.
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {s.x1 - w.xMin, w.xMax - s.x1, s.y1 - w.yMin, w.yMax - s.y1};
    bool inside = true;
    for (int i = 0; i < 4 && inside; ++i) {
        if (p[i] == 0) {
            inside = q[i] >= 0;
        } else {
            const double r = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
            inside = t0 <= t1;
        }
    }
    if (inside)
        return 0;
    return std::min({toBox(s.x1, s.y1), toBox(s.x2, s.y2), toSegment(w.xMin, w.yMin), toSegment(w.xMax, w.yMin),
                     toSegment(w.xMin, w.yMax), toSegment(w.xMax, w.yMax)});
}

// Whether a word is a printed number (a value, a count, an angle; cut ones too).
inline bool IsNumberWord(const QString& t)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?\\d[\\d.,°'\"]*\u2026?$"));
    return number.match(t).hasMatch();
}

// The number words of the page that come closer than `gap` points to a line, as "word: gap".
inline QStringList NumbersNearLines(const pdfboxes::PdfPage& page, const std::vector<Segment>& lines, double gap)
{
    QStringList out;
    for (const pdfboxes::PdfWord& w : page.words) {
        if (!IsNumberWord(w.text))
            continue;
        double best = std::numeric_limits<double>::max();
        for (const Segment& s : lines)
            best = std::min(best, GapToSegment(w, s));
        if (best < gap)
            out << QStringLiteral("%1 at (%2, %3): %4 pt").arg(w.text).arg(w.xMin, 0, 'f', 1).arg(w.yMin, 0, 'f', 1).arg(best, 0, 'f', 2);
    }
    return out;
}

} // namespace pdflines
