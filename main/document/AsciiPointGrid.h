#pragma once
// The preview grid of the ASCII import: a number column and the nine point values of each
// interpreted line, shown with a number format but kept at full precision. The rows live in one
// array and are formatted only when shown, so a million points cost their values and no more.
// A cell may be overwritten with a value or with a text that is not a number (kept as typed, so
// Accept can name its row).
#include "document/AsciiInterpreter.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTableView>
#include <QTableWidgetSelectionRange>

#include <optional>
#include <vector>

namespace document {

class AsciiPointGrid : public QTableView {
    Q_OBJECT
public:
    explicit AsciiPointGrid(QWidget* parent = nullptr);

    // Shows these points under the ten headers; `pattern` formats the values.
    void setPoints(std::vector<AsciiPoint>&& points, const QString& pattern);
    void appendPoint(const AsciiPoint& point, const QString& pattern);
    // No rows and no columns.
    void clearPoints();
    int rowCount() const;
    // The text a cell shows (column 0 is the row number from 1).
    QString text(int row, int column) const;
    // The value of a point cell (columns 1..9); false for a text that is not a number.
    bool value(int row, int column, double& v) const;
    // The nine values of a point row at once; false when one of its cells holds such a text.
    bool rowValues(int row, double (&v)[9]) const;
    // Overwrites a point cell with a value or, without one, with a text.
    void setCell(int row, int column, std::optional<double> value, const QString& text);
    // Removes these rows (any order, repeats allowed).
    void removeRows(QList<int> rows);

    void setRangeSelected(const QTableWidgetSelectionRange& range, bool select);
    QList<QTableWidgetSelectionRange> selectedRanges() const;

private:
    class Model;
    Model* model_;
};

} // namespace document
