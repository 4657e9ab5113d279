#include "LabelSpace.h"

#include <algorithm>
#include <cmath>

namespace plotwerk {
namespace {

constexpr int kCellsPerSide = 128;

} // namespace

LabelSpace::LabelSpace(const QRectF& area, double slack) : area_(area.normalized()), slack_(std::max(0.0, slack))
{
    const double side = std::max(area_.width(), area_.height());
    cell_ = side > 0 ? side / kCellsPerSide : 1;
    columns_ = std::max(1, static_cast<int>(std::ceil(area_.width() / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(area_.height() / cell_)));
    grid_.resize(static_cast<size_t>(columns_) * rows_);
}

LabelSpace::Cells LabelSpace::cellsOf(const QRectF& box) const
{
    auto col = [&](double x) { return std::clamp(static_cast<int>(std::floor((x - area_.left()) / cell_)), 0, columns_ - 1); };
    auto row = [&](double y) { return std::clamp(static_cast<int>(std::floor((y - area_.top()) / cell_)), 0, rows_ - 1); };
    return {col(box.left()), row(box.top()), col(box.right()), row(box.bottom())};
}

bool LabelSpace::overlaps(const QRectF& box, const QRectF& taken) const
{
    // The written box shrunk by the slack; open intervals, so touching is no overlap.
    return box.left() < taken.right() - slack_ && taken.left() + slack_ < box.right()
           && box.top() < taken.bottom() - slack_ && taken.top() + slack_ < box.bottom();
}

bool LabelSpace::meetsArea(const QRectF& box0) const
{
    const QRectF box = box0.normalized();
    return box.right() > area_.left() && box.left() < area_.right() && box.bottom() > area_.top()
           && box.top() < area_.bottom();
}

bool LabelSpace::isFree(const QRectF& box0) const
{
    const QRectF box = box0.normalized();
    const Cells c = cellsOf(box);
    for (int r = c.y0; r <= c.y1; ++r)
        for (int k = c.x0; k <= c.x1; ++k)
            for (int i : grid_[static_cast<size_t>(r) * columns_ + k])
                if (overlaps(box, boxes_[static_cast<size_t>(i)]))
                    return false;
    return true;
}

void LabelSpace::take(const QRectF& box0)
{
    const QRectF box = box0.normalized();
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back(box);
    const Cells c = cellsOf(box);
    for (int r = c.y0; r <= c.y1; ++r)
        for (int k = c.x0; k <= c.x1; ++k)
            grid_[static_cast<size_t>(r) * columns_ + k].push_back(index);
}

bool LabelSpace::claim(const QRectF& box)
{
    if (!meetsArea(box) || !isFree(box))
        return false;
    take(box);
    return true;
}

} // namespace plotwerk
