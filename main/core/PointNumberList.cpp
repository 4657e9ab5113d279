#include "core/PointNumberList.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace core {

void PointNumberModel::setCount(int n)
{
    beginResetModel();
    count_ = std::max(0, n);
    endResetModel();
}

int PointNumberModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant PointNumberModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_)
        return {};
    return QString::number(index.row() + 1);
}

PointNumberList::PointNumberList(QWidget* parent) : QListView(parent)
{
    setModel(&model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true); // no measuring of a million rows
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!changingSelection_)
            emit userSelectionChanged();
    });
}

void PointNumberList::setPointCount(int n)
{
    changingSelection_ = true;
    model_.setCount(n);
    selectionModel()->clearSelection();
    changingSelection_ = false;
}

void PointNumberList::selectPoints(int first, int last)
{
    if (first > last)
        std::swap(first, last);
    first = std::max(first, 1);
    last = std::min(last, model_.count());
    if (first > last)
        return;
    changingSelection_ = true;
    selectionModel()->select(QItemSelection(model_.index(first - 1), model_.index(last - 1)),
                             QItemSelectionModel::Select);
    changingSelection_ = false;
}

void PointNumberList::invertSelection()
{
    std::vector<char> flags = selectedFlags();
    for (char& f : flags)
        f = !f;
    applyFlags(flags);
}

void PointNumberList::clearSelectionOfAll()
{
    changingSelection_ = true;
    selectionModel()->clearSelection();
    changingSelection_ = false;
}

std::vector<char> PointNumberList::selectedFlags() const
{
    std::vector<char> flags(static_cast<size_t>(model_.count()), 0);
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange& r : selection) {
        const int top = std::max(r.top(), 0);
        const int bottom = std::min(r.bottom(), model_.count() - 1);
        std::fill(flags.begin() + top, flags.begin() + bottom + 1, char(1));
    }
    return flags;
}

void PointNumberList::applyFlags(const std::vector<char>& flags)
{
    QItemSelection selection;
    const int n = static_cast<int>(flags.size());
    for (int i = 0; i < n;) {
        if (!flags[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && flags[static_cast<size_t>(j + 1)])
            ++j;
        selection.select(model_.index(i), model_.index(j));
        i = j + 1;
    }
    changingSelection_ = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    changingSelection_ = false;
}

std::vector<int> PointNumberList::selectedPoints() const
{
    const std::vector<char> flags = selectedFlags();
    std::vector<int> points;
    for (size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            points.push_back(static_cast<int>(i) + 1);
    return points;
}

int PointNumberList::selectedCount() const
{
    const std::vector<char> flags = selectedFlags();
    return static_cast<int>(std::count(flags.begin(), flags.end(), char(1)));
}

} // namespace core
