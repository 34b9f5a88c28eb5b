#pragma once

#include <QList>
#include <QStringList>

class QIODevice;

namespace vormeli {

constexpr int kNoImage = -1;

// One row of a list view.
struct ListRow {
    QStringList texts;
    int image = kNoImage;
    int stateImage = kNoImage;
    int indent = 0;
    int itemValue = 0;
    // The images of columns 1 and on. They are loaded but never saved.
    QList<int> cellImages;

    bool operator==(const ListRow&) const = default;
};

// The binary form of pl.ini, wz.ini, jj.ini and ".dat" files: one record for each cell.
namespace ListViewContentFile {

// Every row is written with exactly `columnCount` cells, record by record; false when a write failed.
bool Write(QIODevice& device, const QList<ListRow>& rows, int columnCount);
QByteArray Encode(const QList<ListRow>& rows, int columnCount);
// Stops at the first record that is cut short; cells beyond `columnCount` are dropped.
QList<ListRow> Decode(const QByteArray& bytes, int columnCount);

}  // namespace ListViewContentFile

}  // namespace vormeli
