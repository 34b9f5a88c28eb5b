/*
 * Keeps optional colours in a list indexed by row, which Set lengthens with empty records as
 * needed.
 */
#include "toolkit/list/row_colours.h"

#include <algorithm>

namespace vormeli {

void RowColourTable::Set(int row, const RowColour& colour) {
    if (row < 0) {
        return;
    }
    if (row >= records_.size()) {
        records_.resize(row + 1);
    }
    records_[row] = colour;
}

void RowColourTable::UpdateRowColourTable(int row, int count) {
    if (row < 0 || row >= records_.size()) {
        return;
    }
    if (count >= 0) {
        records_.insert(row, count, std::nullopt);
    } else {
        // Stops at the end of the table: with 5 records, row 3 and count -4 remove two.
        records_.remove(row, std::min(-qsizetype(count), records_.size() - row));
    }
}

}  // namespace vormeli
