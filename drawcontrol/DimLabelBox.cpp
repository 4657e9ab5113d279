#include "DimLabelBox.h"

#include "DimDrawer.h"
#include "Draw2D.h"

namespace plotwerk {

using namespace dimwords;

DimLabelBox::DimLabelBox(DimDrawer& drawer, double width, bool separator)
    : dr_(drawer), width_(width), separator_(separator)
{
}

void DimLabelBox::draw(const std::vector<Row>& rows)
{
    DimContext& c = dr_.ctx();
    const double h = dr_.h();
    dr_.line(c.px, c.py, c.lx, c.ly);
    left_ = c.LabelSide == -1 ? c.lx - width_ : c.lx;
    c.LineCount = 0;
    c.InTolerance = true;
    for (size_t i = 0; i < rows.size(); ++i)
        drawRow(static_cast<int>(i) + 1, rows[i]);
    if (c.showPoints && c.connectPoints) {
        if (c.InTolerance) {
            dr_.blackPen();
            c.Marker.clear();
        } else {
            dr_.redPen();
            c.Marker = QStringLiteral("*");
        }
    }
    if (c.call.DrawValue)
        dr_.text(left_ + width_ / 2, c.ly + h, c.name + c.Marker, center, down);
    dr_.blackPen();
    const double xr = left_ + width_, bottom = c.ly - h * c.LineCount;
    dr_.line(left_, c.ly, xr, c.ly);
    dr_.line(left_, c.ly, left_, bottom);
    dr_.line(left_, bottom, xr, bottom);
    dr_.line(xr, c.ly, xr, bottom);
    if (separator_) {
        const double xs = left_ + 2 * h * dr_.control().yAmp();
        dr_.line(xs, c.ly, xs, bottom);
    }
}

void DimLabelBox::drawRow(int i, const Row& row)
{
    DimContext& c = dr_.ctx();
    const DimRow r = dr_.row(i, row.computed);
    if (!r.shown())
        return;
    if (!r.inTolerance())
        c.InTolerance = false;
    const DimStyle style = c.style();
    if (style == DimStyle::Name)
        return;
    const double h = dr_.h(), yRow = c.ly - h * c.LineCount, xr = left_ + width_;
    if (style == DimStyle::Plain) {
        dr_.blackPen();
        if (c.call.DrawValue) {
            dr_.text(left_, yRow, row.word, left, down);
            dr_.text(xr, yRow, dr_.value(r.reading()), right, down);
        }
    } else {
        dr_.judge(r.inTolerance());
        if (c.call.DrawValue) {
            dr_.text(left_, yRow, row.word + c.Marker, left, down);
            dr_.text(xr, yRow, dr_.value(r.reading()), right, down);
        }
        dr_.blackPen();
        dr_.smallFont();
        if (c.call.DrawValue)
            dr_.text(xr, yRow, QLatin1Char(' ') + dr_.tolerances(r, [&](double v) { return dr_.num(v); }), left,
                     down);
    }
    ++c.LineCount;
    const double y = c.ly - h * c.LineCount;
    dr_.line(left_, y, xr, y);
    if (style == DimStyle::Tolerance)
        dr_.labelFont();
}

} // namespace plotwerk
