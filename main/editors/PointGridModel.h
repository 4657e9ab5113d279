#pragma once
// The point grid of the curve and point-list editors: one row per point of the edited element,
// as a table model (a view asks only for the cells it shows, so a million points open and
// scroll). Columns: "N" (the row's number), then X, Y, Z, I, J, K, "Dev.", UT, LT.
//
// Each cell keeps its value whole beside the text it shows: a cell nobody changed stores the
// loaded value, not its rounded text. A command that writes a text that is no number marks the
// cell, and Store refuses the grid until it holds a number again. The grid is a working copy:
// nothing reaches the store before Store.
#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace plotwerk {
class PSeq;
}

namespace editors {

constexpr int kGridColumns = 10;

class PointGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PointGridModel(QObject* parent = nullptr);
    ~PointGridModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Rows and cells count as in the grid: row 1 is the first point; column 0 the number.
    void Load(const plotwerk::PSeq& element);
    int Points() const { return static_cast<int>(rows_.size()); }
    QString CellText(int row, int col) const;
    // The cell's value; false when it shows a text that is no number.
    bool CellValue(int row, int col, double* value) const;
    // A value with the text to show for it.
    void SetCellValue(int row, int col, double value, const QString& shown);
    // A text: a number (user's sign or ".") is kept whole and shown with `numberPattern`
    // (empty: as typed); anything else is shown as typed and marks the cell.
    void SetCellText(int row, int col, const QString& text, const QString& numberPattern);

    // Removes rows first..last (1-based, both included) from the last up, keeping at least one.
    void RemoveRows(int first, int last);
    // Appends a row of zeros numbered with its plain row number.
    void AppendZeroRow();
    // Rotates the rows to start at row r; numbers as a cyclic renumbering through the header
    // row gives them (r..n: 1..n-r+1, 1..r-1: n-r+3..n+1).
    void StartWithRow(int r);

    // The points of the grid into `element` (its points replaced; each kept row's extra value
    // stays, added rows have 0). False, element untouched, when a cell holds no number: then
    // badRow and badCol say which.
    bool Store(plotwerk::PSeq& element, int* badRow = nullptr, int* badCol = nullptr) const;

private:
    struct RowTexts {
        std::array<QString, kGridColumns> shown;
        std::bitset<kGridColumns> hasShown;
        std::bitset<kGridColumns> noNumber;
    };
    struct Row {
        std::array<double, 9> v{};
        double a = 0.0;
        qint32 number = 0;
        bool padded = false;              // "0001" rather than "1"
        std::unique_ptr<RowTexts> texts;  // only for cells written with their own text
    };
    Row& rowAt(int row);
    const Row& rowAt(int row) const;
    RowTexts& textsOf(Row& r);
    void changed(int row, int col);

    std::vector<Row> rows_;
};

} // namespace editors
