#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A run of consecutive rows of a list model, with the source's roles: rows `first` to
// `first + limit - 1` (to the end when `limit` is negative). A view that lays one list out in parts
// (the board's first row of tiles, then the rest under the banner) shows each part from the list
// itself: a change of rows in place reaches the delegates that show them in place, while rows
// that come, go or move make the run anew.
class RowRangeModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    // The number of rows in the run.
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit RowRangeModel(QObject *parent = nullptr);

    [[nodiscard]] QAbstractItemModel *source() const { return _source; }
    void setSource(QAbstractItemModel *source);
    [[nodiscard]] int first() const { return _first; }
    void setFirst(int first);
    [[nodiscard]] int limit() const { return _limit; }
    void setLimit(int limit);
    [[nodiscard]] int count() const { return _count; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void firstChanged();
    void limitChanged();
    void countChanged();

private:
    // Rows of the source in the run, from its size and the bounds.
    [[nodiscard]] int rowsInRun() const;
    // Makes the run anew: a reset, as its rows may all have changed places.
    void remake();
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    QPointer<QAbstractItemModel> _source;
    QList<QMetaObject::Connection> _sourceConnections;
    int _first = 0;
    int _limit = -1;
    // The size of the run as the views know it, kept between a change of the source and the reset
    // that follows it.
    int _count = 0;
};
