#include "generate/LibrarySketch.h"

#include "common/mathparser/clsMathParser.h"
#include "generate/ParametricCurve.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace generate {
namespace {

// Example values of each entry's parameters (in the order of its letters) and the N range that
// shows the curve's character.
struct SketchExample {
    const char* values[3];
    double last;
};
constexpr SketchExample kSketchExamples[kFormulaLibrarySize] = {
    {{"20", "0.5", ""}, 359},   {{"0", "0", "10"}, 359},    {{"100", "", ""}, 359},
    {{"1", "1.5", ""}, 1079},   {{"5", "3", "5"}, 1079},    {{"3", "1", "1"}, 359},
    {{"1", "", ""}, 720},       {{"11", "1.5", ""}, 359},   {{"1", "", ""}, 720},
    {{"10", "4", ""}, 359},     {{"10", "3", "2"}, 359},    {{"10", "2", "2"}, 359},
};

} // namespace

QPixmap LibrarySketch(int k, int size)
{
    if (k < 0 || k >= kFormulaLibrarySize)
        return {};
    const FormulaLibraryEntry& entry = FormulaLibrary(k);
    QString formulas[2] = {QString::fromLatin1(entry.x), QString::fromLatin1(entry.y)};
    for (int s = 0; s < 3; ++s)
        for (QString& f : formulas)
            f = SubstituteParameter(f, QString::fromLatin1(entry.params[s]),
                                    QString::fromLatin1(kSketchExamples[k].values[s]));
    mathparser::clsMathParser px, py;
    px.StoreExpression(formulas[0]);
    py.StoreExpression(formulas[1]);
    std::vector<QPointF> pts;
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (double n = 0; n <= kSketchExamples[k].last; n += 2) {
        px.VarSymb(QStringLiteral("N"), n);
        py.VarSymb(QStringLiteral("N"), n);
        const QPointF p(px.Eval(), py.Eval());
        pts.push_back(p);
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    const double margin = 6;
    const double span = std::max({maxX - minX, maxY - minY, 1e-9});
    const double scale = (size - 2 * margin) / span;
    const double ox = margin + (size - 2 * margin - (maxX - minX) * scale) / 2;
    const double oy = margin + (size - 2 * margin - (maxY - minY) * scale) / 2;
    QPainterPath path;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Y up, as on the drawing.
        const QPointF s(ox + (pts[i].x() - minX) * scale, size - (oy + (pts[i].y() - minY) * scale));
        if (i == 0)
            path.moveTo(s);
        else
            path.lineTo(s);
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    painter.drawPath(path);
    return picture;
}

} // namespace generate
