#include "editors/PointGridModel.h"

#include "editors/EditorSupport.h"
#include "drawcontrol/PSeq.h"
#include "platform/numtext/NumText.h"

#include <algorithm>
#include <stdexcept>

namespace editors {
namespace {

const char* const kPointGridHeaders[kGridColumns] = {"N", "X", "Y", "Z", "I", "J", "K", "Dev.", "UT", "LT"};

} // namespace

PointGridModel::PointGridModel(QObject* parent) : QAbstractTableModel(parent) {}

PointGridModel::~PointGridModel() = default;

int PointGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PointGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kGridColumns; }

QVariant PointGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return CellText(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PointGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < kGridColumns)
        return QLatin1String(kPointGridHeaders[section]);
    return {};
}

void PointGridModel::Load(const plotwerk::PSeq& element)
{
    beginResetModel();
    rows_.clear();
    rows_.resize(element.points().size());
    qint32 n = 0;
    for (const plotwerk::Point& p : element.points()) {
        Row& r = rows_[static_cast<size_t>(n)];
        r.v = {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT};
        r.a = p.a;
        r.number = ++n;
        r.padded = true;
    }
    endResetModel();
}

PointGridModel::Row& PointGridModel::rowAt(int row)
{
    if (row < 1 || row > Points())
        throw std::out_of_range("grid row");
    return rows_[static_cast<size_t>(row - 1)];
}

const PointGridModel::Row& PointGridModel::rowAt(int row) const
{
    if (row < 1 || row > Points())
        throw std::out_of_range("grid row");
    return rows_[static_cast<size_t>(row - 1)];
}

PointGridModel::RowTexts& PointGridModel::textsOf(Row& r)
{
    if (!r.texts)
        r.texts = std::make_unique<RowTexts>();
    return *r.texts;
}

QString PointGridModel::CellText(int row, int col) const
{
    const Row& r = rowAt(row);
    if (r.texts && r.texts->hasShown[static_cast<size_t>(col)])
        return r.texts->shown[static_cast<size_t>(col)];
    if (col == 0)
        return r.padded ? numtext::Format(r.number, u"0000") : QString::number(r.number);
    return LoadFormatText(r.v[static_cast<size_t>(col - 1)]);
}

bool PointGridModel::CellValue(int row, int col, double* value) const
{
    const Row& r = rowAt(row);
    if (r.texts && r.texts->noNumber[static_cast<size_t>(col)])
        return false;
    *value = col == 0 ? r.number : r.v[static_cast<size_t>(col - 1)];
    return true;
}

void PointGridModel::changed(int row, int col)
{
    const QModelIndex i = index(row - 1, col);
    emit dataChanged(i, i);
}

void PointGridModel::SetCellValue(int row, int col, double value, const QString& shown)
{
    Row& r = rowAt(row);
    if (col == 0)
        r.number = static_cast<qint32>(value);
    else
        r.v[static_cast<size_t>(col - 1)] = value;
    RowTexts& t = textsOf(r);
    t.shown[static_cast<size_t>(col)] = shown;
    t.hasShown.set(static_cast<size_t>(col));
    t.noNumber.reset(static_cast<size_t>(col));
    changed(row, col);
}

void PointGridModel::SetCellText(int row, int col, const QString& text, const QString& numberPattern)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(QStringView(text).trimmed(), &ok);
    if (ok && !text.trimmed().isEmpty()) {
        SetCellValue(row, col, v,
                     numberPattern.isEmpty() ? text : numtext::FileToUser(numtext::Format(v, numberPattern)));
        return;
    }
    Row& r = rowAt(row);
    RowTexts& t = textsOf(r);
    t.shown[static_cast<size_t>(col)] = text;
    t.hasShown.set(static_cast<size_t>(col));
    t.noNumber.set(static_cast<size_t>(col));
    changed(row, col);
}

void PointGridModel::RemoveRows(int first, int last)
{
    first = std::max(first, 1);
    last = std::min(last, Points());
    const int removable = std::min(last - first + 1, Points() - 1);
    if (removable <= 0)
        return;
    const int from = last - removable + 1;
    beginRemoveRows(QModelIndex(), from - 1, last - 1);
    rows_.erase(rows_.begin() + (from - 1), rows_.begin() + last);
    endRemoveRows();
}

void PointGridModel::AppendZeroRow()
{
    const int n = Points();
    beginInsertRows(QModelIndex(), n, n);
    Row r;
    r.number = n + 1;
    r.padded = false;
    rows_.push_back(std::move(r));
    RowTexts& t = textsOf(rows_.back());
    const QString zero = numtext::FileToUser(numtext::Format(0.0, u"####0.0000"));
    for (int c = 1; c < kGridColumns; ++c) {
        t.shown[static_cast<size_t>(c)] = zero;
        t.hasShown.set(static_cast<size_t>(c));
    }
    endInsertRows();
}

void PointGridModel::StartWithRow(int r)
{
    const int n = Points();
    if (r < 1 || r > n)
        return;
    beginResetModel();
    // The k-th row visited from r on, through the header row, is numbered k.
    for (int row = 1; row <= n; ++row) {
        Row& x = rows_[static_cast<size_t>(row - 1)];
        x.number = row >= r ? row - r + 1 : n - r + 2 + row;
        x.padded = false;
        if (x.texts) {
            x.texts->hasShown.reset(0);
            x.texts->noNumber.reset(0);
        }
    }
    std::rotate(rows_.begin(), rows_.begin() + (r - 1), rows_.end());
    endResetModel();
}

bool PointGridModel::Store(plotwerk::PSeq& element, int* badRow, int* badCol) const
{
    for (int row = 1; row <= Points(); ++row) {
        const Row& r = rows_[static_cast<size_t>(row - 1)];
        if (!r.texts || r.texts->noNumber.none())
            continue;
        for (int c = 1; c < kGridColumns; ++c) {
            if (r.texts->noNumber[static_cast<size_t>(c)]) {
                if (badRow)
                    *badRow = row;
                if (badCol)
                    *badCol = c;
                return false;
            }
        }
    }
    std::vector<plotwerk::Point>& points = element.points();
    element.clearPoints();
    points.reserve(rows_.size());
    for (const Row& r : rows_) {
        plotwerk::Point& p = element.Add(r.v[0], r.v[1], r.v[2], r.v[3], r.v[4], r.v[5], r.v[6], r.v[7], r.v[8]);
        p.a = r.a;
    }
    return true;
}

} // namespace editors
