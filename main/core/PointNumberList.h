#pragma once
// A list of the point numbers 1..n of a curve, for dialogs where the user selects runs of
// points (click, Shift-click range, Ctrl-click toggle). The rows are a model over the count,
// not one item per point, and the selection is kept as ranges, so a curve of a million points
// lists, selects and inverts in one pass each.
//
//   core::PointNumberList list;
//   list.setPointCount(d.CountLines());
//   list.selectPoints(3, 95);                         // adds points 3..95
//   const std::vector<int> chosen = list.selectedPoints(); // 1-based, ascending
//
// userSelectionChanged is emitted for the user's own clicks only: changes made through the
// members below are the caller's to follow up, once per change.
#include <QAbstractListModel>
#include <QListView>

#include <vector>

namespace core {

class PointNumberModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setCount(int n);
    int count() const { return count_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int count_ = 0;
};

class PointNumberList : public QListView {
    Q_OBJECT
public:
    explicit PointNumberList(QWidget* parent = nullptr);

    // Lists the numbers 1..n with nothing selected.
    void setPointCount(int n);
    int pointCount() const { return model_.count(); }

    // Adds the points first..last (1-based, either order, cut to 1..n) to the selection.
    void selectPoints(int first, int last);
    // Reverses the selection of every point.
    void invertSelection();
    void clearSelectionOfAll();

    // The selected point numbers (1-based), ascending, each once.
    std::vector<int> selectedPoints() const;
    int selectedCount() const;

signals:
    void userSelectionChanged();

private:
    // One flag per row, from the selection's ranges (which may overlap).
    std::vector<char> selectedFlags() const;
    void applyFlags(const std::vector<char>& flags);

    PointNumberModel model_;
    bool changingSelection_ = false;
};

} // namespace core
