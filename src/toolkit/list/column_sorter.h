#pragma once

#include <QStringList>

namespace vormeli {

class ListView;

// Texts go by the user's locale. Integer drops the fraction; Decimal keeps four places of it.
enum class ColumnSortKind { Text = 1, DateTime, Integer, Decimal };

struct DuplicateSearch {
    // Orders the rows; keys are equal only when their texts are.
    ColumnSortKind kind = ColumnSortKind::Text;
    // Keeps the rows whose key repeats, instead of the first row of each key.
    bool extract = false;
    // With `extract`: neighbouring groups get different colours.
    bool colourGroups = false;
    bool collect = false;
    // Collects every cell of a row instead of its key.
    bool wholeRows = false;
};

struct CollectedRows {
    QStringList unique;
    QStringList duplicates;
};

// Sorts ascending first, and turns round at every further call, whatever the list or the column.
class ColumnSorter {
public:
    void SortListViewByColumn(ListView& list, int column, ColumnSortKind kind);
    // Sorts, then deletes the repeats, or with `extract` the rows that occur once.
    CollectedRows RemoveDuplicateRows(ListView& list, int keyColumn, const DuplicateSearch& search = {});

private:
    bool ascending_ = false;
};

}  // namespace vormeli
