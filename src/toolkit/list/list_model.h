#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>

#include "core/list_file.h"

namespace vormeli {

// Names a row for as long as it lives, wherever it moves. A list never gives the same id twice.
enum class RowId : quint64 { None };

constexpr int kNoRow = -1;

// The image of any column: the row's own in column 0.
int CellImage(const ListRow& row, int column);

// The rows behind a ListView. Every stored row has one text for each column.
class ListModel : public QAbstractTableModel {
public:
    ListModel(QStringList captions, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QStringList& Captions() const { return captions_; }
    const QList<ListRow>& Rows() const { return rows_; }
    RowId IdOf(int row) const { return ids_.value(row, RowId::None); }
    int IndexOf(RowId id) const;

    void Insert(int row, const QList<ListRow>& rows);
    void Replace(int row, ListRow content);
    void Remove(int row, int count);
    // Keeps the rows that `order` names, in that order, with their ids.
    void Rearrange(const QList<int>& order);

    const QList<QIcon>& Images() const { return images_; }
    const QList<QIcon>& StateImages() const { return stateImages_; }
    void SetImages(QList<QIcon> images) { images_ = std::move(images); }
    void SetStateImages(QList<QIcon> images) { stateImages_ = std::move(images); }

private:
    ListRow Fitted(ListRow row) const;

    QStringList captions_;
    QList<QIcon> images_;
    QList<QIcon> stateImages_;
    QList<ListRow> rows_;
    QList<RowId> ids_;
    quint64 lastId_ = 0;
    // Covers the first rows only: emptied when rows move, and completed by the next look-up.
    mutable QHash<RowId, int> positions_;
};

}  // namespace vormeli
