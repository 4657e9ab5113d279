#include "document/AsciiPointGrid.h"

#include "platform/numtext/NumText.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

namespace document {

class AsciiPointGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    std::vector<AsciiPoint> points;
    QHash<qint64, QString> texts;   // cells overwritten with a text, by row * 10 + column
    QString pattern;
    bool shown = false;            // the header and columns are there

    static qint64 key(int row, int column) { return static_cast<qint64>(row) * 10 + column; }

    void reset(std::vector<AsciiPoint>&& p, const QString& format, bool show)
    {
        beginResetModel();
        points = std::move(p);
        texts.clear();
        pattern = format;
        shown = show;
        endResetModel();
    }

    void append(const AsciiPoint& point)
    {
        const int row = static_cast<int>(points.size());
        beginInsertRows({}, row, row);
        points.push_back(point);
        endInsertRows();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(points.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() || !shown ? 0 : 10; }

    QString text(int row, int column) const
    {
        if (column == 0)
            return QString::number(row + 1);
        if (const auto it = texts.constFind(key(row, column)); it != texts.cend())
            return *it;
        return numtext::Format(points[static_cast<size_t>(row)][static_cast<size_t>(column - 1)], pattern);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char* const headers[] = {"No", "X", "Y", "Z", "I", "J", "K", "Dev.", "UT", "LT"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 10)
            return QString::fromLatin1(headers[section]);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
};

AsciiPointGrid::AsciiPointGrid(QWidget* parent) : QTableView(parent), model_(new Model(this))
{
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // Rows of one height: the view never measures a million rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each column as wide as the values it shows (measured on the rows in view, so a million
    // rows cost nothing more); the grid scrolls sideways when they do not fit.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setResizeContentsPrecision(200);
    setTextElideMode(Qt::ElideNone);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void AsciiPointGrid::setPoints(std::vector<AsciiPoint>&& points, const QString& pattern)
{
    model_->reset(std::move(points), pattern, true);
}

void AsciiPointGrid::appendPoint(const AsciiPoint& point, const QString& pattern)
{
    if (!model_->shown)
        model_->reset({}, pattern, true);
    model_->append(point);
}

void AsciiPointGrid::clearPoints() { model_->reset({}, QString(), false); }

int AsciiPointGrid::rowCount() const { return model_->rowCount(); }

QString AsciiPointGrid::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= model_->columnCount())
        return QString();
    return model_->text(row, column);
}

bool AsciiPointGrid::value(int row, int column, double& v) const
{
    if (row < 0 || row >= rowCount() || column < 1 || column > 9)
        return false;
    if (const auto it = model_->texts.constFind(Model::key(row, column)); it != model_->texts.cend()) {
        bool ok = false;
        v = numtext::ParseUserNumber(*it, &ok);
        return ok;
    }
    v = model_->points[static_cast<size_t>(row)][static_cast<size_t>(column - 1)];
    return true;
}

bool AsciiPointGrid::rowValues(int row, double (&v)[9]) const
{
    if (row < 0 || row >= rowCount())
        return false;
    if (model_->texts.isEmpty()) {
        const AsciiPoint& p = model_->points[static_cast<size_t>(row)];
        std::copy(p.begin(), p.end(), v);
        return true;
    }
    for (int c = 0; c < 9; ++c)
        if (!value(row, c + 1, v[c]))
            return false;
    return true;
}

void AsciiPointGrid::setCell(int row, int column, std::optional<double> value, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 1 || column > 9)
        return;
    if (value) {
        model_->points[static_cast<size_t>(row)][static_cast<size_t>(column - 1)] = *value;
        model_->texts.remove(Model::key(row, column));
    } else {
        model_->texts.insert(Model::key(row, column), text);
    }
    const QModelIndex at = model_->index(row, column);
    emit model_->dataChanged(at, at);
}

void AsciiPointGrid::removeRows(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;
    std::vector<AsciiPoint>& points = model_->points;
    std::vector<int> newRow(points.size(), -1);
    size_t out = 0;
    qsizetype next = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (next < rows.size() && rows[next] == static_cast<int>(i)) {
            ++next;
            continue;
        }
        newRow[i] = static_cast<int>(out);
        points[out++] = points[i];
    }
    points.resize(out);
    QHash<qint64, QString> moved;
    for (auto it = model_->texts.cbegin(); it != model_->texts.cend(); ++it) {
        const int row = static_cast<int>(it.key() / 10);
        if (row < static_cast<int>(newRow.size()) && newRow[static_cast<size_t>(row)] >= 0)
            moved.insert(Model::key(newRow[static_cast<size_t>(row)], static_cast<int>(it.key() % 10)), *it);
    }
    // The view is told once: deleting thousands of rows one by one would redo its layout each time.
    std::vector<AsciiPoint> kept = std::move(points);
    const QString pattern = model_->pattern;
    model_->reset(std::move(kept), pattern, true);
    model_->texts = std::move(moved);
}

void AsciiPointGrid::setRangeSelected(const QTableWidgetSelectionRange& range, bool select)
{
    const QItemSelection selection(model_->index(range.topRow(), range.leftColumn()),
                                   model_->index(range.bottomRow(), range.rightColumn()));
    selectionModel()->select(selection, select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

QList<QTableWidgetSelectionRange> AsciiPointGrid::selectedRanges() const
{
    QList<QTableWidgetSelectionRange> ranges;
    for (const QItemSelectionRange& r : selectionModel()->selection())
        ranges << QTableWidgetSelectionRange(r.top(), r.left(), r.bottom(), r.right());
    return ranges;
}

} // namespace document
