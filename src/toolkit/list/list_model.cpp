/*
 * Stores the rows, ids and images of a list as a flat Qt table and tells the views when rows
 * change. Rows and ids are parallel lists, so each change must touch both. Ids turn into positions
 * through a hash: changes that move rows empty it, and IndexOf completes it on demand.
 */
#include "toolkit/list/list_model.h"

#include <algorithm>

namespace vormeli {

int CellImage(const ListRow& row, int column) {
    return column == 0 ? row.image : row.cellImages.value(column - 1, kNoImage);
}

ListModel::ListModel(QStringList captions, QObject* parent)
    : QAbstractTableModel(parent), captions_(std::move(captions)) {}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const ListRow& row = rows_[index.row()];
    if (role == Qt::DisplayRole) {
        return row.texts[index.column()];
    }
    if (role == Qt::DecorationRole) {
        const int image = CellImage(row, index.column());
        if (image >= 0 && image < images_.size()) {
            return images_[image];
        }
    }
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? captions_.value(section) : QVariant();
}

// Ids are unique, so the hash has as many entries as rows it covers. With 3 entries and 5 rows,
// only rows 3 and 4 are added.
int ListModel::IndexOf(RowId id) const {
    for (int row = int(positions_.size()); row < ids_.size(); ++row) {
        positions_.insert(ids_[row], row);
    }
    return positions_.value(id, kNoRow);
}

void ListModel::Insert(int row, const QList<ListRow>& rows) {
    if (rows.isEmpty()) {
        return;
    }
    beginInsertRows({}, row, row + int(rows.size()) - 1);
    // An append moves no stored row, so the hash stays valid and a growing list is not indexed
    // again.
    if (row < rows_.size()) {
        positions_.clear();
    }
    // Opens the whole gap at once, so later rows shift a single time.
    rows_.insert(row, rows.size(), {});
    ids_.insert(row, rows.size(), RowId::None);
    for (const ListRow& content : rows) {
        rows_[row] = Fitted(content);
        ids_[row++] = RowId(++lastId_);
    }
    endInsertRows();
}

void ListModel::Replace(int row, ListRow content) {
    rows_[row] = Fitted(std::move(content));
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Needs a count of at least 1, because Qt takes the last row inclusively: row 2 and count 3
// announce 2 to 4.
void ListModel::Remove(int row, int count) {
    beginRemoveRows({}, row, row + count - 1);
    rows_.remove(row, count);
    ids_.remove(row, count);
    positions_.clear();
    endRemoveRows();
}

void ListModel::Rearrange(const QList<int>& order) {
    QList<ListRow> rows;
    QList<RowId> ids;
    for (const int row : order) {
        rows << rows_.at(row);
        ids << ids_.at(row);
    }
    // A reset makes views drop their selection, so ListView::Rearrange restores it by id.
    beginResetModel();
    rows_ = std::move(rows);
    ids_ = std::move(ids);
    positions_.clear();
    endResetModel();
}

// Pads missing texts and cuts surplus ones, which lets data index the texts by column unchecked.
ListRow ListModel::Fitted(ListRow row) const {
    if (row.texts.size() != captions_.size()) {
        row.texts.resize(captions_.size());
    }
    // Rows that look alike compare equal, however they were made.
    while (!row.cellImages.isEmpty() && row.cellImages.constLast() == kNoImage) {
        row.cellImages.removeLast();
    }
    return row;
}

}  // namespace vormeli
