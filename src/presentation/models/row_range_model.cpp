/*
 * Presents a window of a source model's rows. rowsInRun derives the window's size from the
 * source's row count, first and limit. remake resets the whole window on every structural change
 * of the source or of the bounds. sourceDataChanged shifts in-place changes by first and clips
 * them to the window, so only the delegates in view hear of them.
 */
#include "row_range_model.h"

#include <algorithm>

RowRangeModel::RowRangeModel(QObject *parent) : QAbstractListModel(parent) { }

void RowRangeModel::setSource(QAbstractItemModel *source)
{
    if (source == _source)
        return;
    // The old source's connections are dropped first, so its signals no longer reach this window
    // after the switch.
    for (const QMetaObject::Connection &connection : std::as_const(_sourceConnections))
        disconnect(connection);
    _sourceConnections.clear();
    _source = source;
    if (_source) {
        const auto remakeRun = [this] { remake(); };
        _sourceConnections = {
            connect(_source, &QAbstractItemModel::dataChanged, this, &RowRangeModel::sourceDataChanged),
            connect(_source, &QAbstractItemModel::modelReset, this, remakeRun),
            connect(_source, &QAbstractItemModel::rowsInserted, this, remakeRun),
            connect(_source, &QAbstractItemModel::rowsRemoved, this, remakeRun),
            connect(_source, &QAbstractItemModel::rowsMoved, this, remakeRun),
            connect(_source, &QAbstractItemModel::layoutChanged, this, remakeRun),
        };
    }
    remake();
    emit sourceChanged();
}

void RowRangeModel::setFirst(int first)
{
    // A negative first is clamped to 0. A repeated value after clamping changes nothing and emits
    // nothing.
    first = std::max(0, first);
    if (first == _first)
        return;
    _first = first;
    remake();
    emit firstChanged();
}

void RowRangeModel::setLimit(int limit)
{
    if (limit == _limit)
        return;
    _limit = limit;
    remake();
    emit limitChanged();
}

int RowRangeModel::rowsInRun() const
{
    // Example: a source of 10 rows with first 3 and limit 4 gives rest 7 and a window of 4. With
    // limit -1 it gives 7. With first 12, or with no source, it gives 0.
    const int rest = _source ? std::max(0, _source->rowCount() - _first) : 0;
    return _limit < 0 ? rest : std::min(rest, _limit);
}

void RowRangeModel::remake()
{
    beginResetModel();
    const int before = _count;
    // _count is updated between the begin and end of the reset, so views read the new size only
    // once the reset is announced.
    _count = rowsInRun();
    endResetModel();
    if (_count != before)
        emit countChanged();
}

void RowRangeModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      const QList<int> &roles)
{
    // Source rows are mapped to window rows by subtracting first. Example: first 3, count 4, and
    // source rows 1 to 5 changed give window rows 0 to 2. A change wholly outside the window gives
    // from greater than to, and nothing is emitted.
    const int from = std::max(topLeft.row() - _first, 0);
    const int to = std::min(bottomRight.row() - _first, _count - 1);
    if (from <= to)
        emit dataChanged(index(from), index(to), roles);
}

int RowRangeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : _count;
}

QVariant RowRangeModel::data(const QModelIndex &index, int role) const
{
    if (!_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Window row r reads row first + r, column 0, of the source, with the same role.
    return _source->data(_source->index(_first + index.row(), 0), role);
}

QHash<int, QByteArray> RowRangeModel::roleNames() const
{
    return _source ? _source->roleNames() : QHash<int, QByteArray>();
}
