/*
 * Sorts a list by one column: each row yields a key, a binary search places the key among those
 * before it, and the row number goes to the same place in a parallel list. The resulting order of
 * row numbers is reversed for a descending sort and handed to the view, which moves the rows.
 */
#include "toolkit/list/row_sorter.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

#include "core/code_page.h"
#include "core/text.h"
#include "toolkit/list/date_value.h"
#include "toolkit/list/list_view.h"

namespace vormeli {

namespace {

constexpr double kTolerance = 1e-7;

// Text keys all have number 0, so their texts decide; number keys have empty texts, so close
// numbers come out equal.
int Compare(const RowSortKey& first, const RowSortKey& second) {
    if (std::abs(first.number - second.number) > kTolerance) {
        return first.number < second.number ? -1 : 1;
    }
    return first.text.compare(second.text);
}

QString KeyText(const ListRow& row, int column, const QStringList& substitutions) {
    QString text = row.texts.value(column).trimmed();
    for (const QString& entry : substitutions) {
        // The colon makes the whole key match: "1" finds "1:one" and sorts as "one", but does not
        // find "10:ten". The first matching entry wins.
        if (entry.startsWith(text + ':')) {
            return entry.mid(text.size() + 1);
        }
    }
    return text;
}

RowSortKey KeyOf(const ListRow& row, int column, const RowSort& sort) {
    const QString text = KeyText(row, column, sort.substitutions);
    switch (sort.kind) {
        case RowSortKind::Number:
            return {.number = NumberValue(text)};
        case RowSortKind::DateTime:
            return {.number = LinearDateValue(DateValue(text))};
        case RowSortKind::Image:
            return {.number = double(CellImage(row, column))};
        default:
            return {.text = EncodeGbk(sort.caseSensitive ? text : text.toLower())};
    }
}

QList<int> AscendingOrder(const QList<ListRow>& rows, int column, const RowSort& sort) {
    QList<int> order;
    QList<RowSortKey> keys;
    for (int row = 0; row < rows.size(); ++row) {
        if (sort.kind == RowSortKind::Truth) {
            // Truth needs no keys, only one of the two ends; substitutions apply before the
            // comparison.
            order.insert(KeyText(rows[row], column, sort.substitutions) == "假" ? order.size() : 0, row);
            continue;
        }
        RowSortKey key = KeyOf(rows[row], column, sort);
        // The position counts from 1, the lists from 0. Both lists must get their entry at the
        // same index.
        const qsizetype at = FindInsertPosition(keys, key) - 1;
        keys.insert(at, std::move(key));
        order.insert(at, row);
    }
    return order;
}

}  // namespace

qsizetype FindInsertPosition(const QList<RowSortKey>& sorted, const RowSortKey& key) {
    if (sorted.isEmpty() || Compare(key, sorted.last()) >= 0) {
        return sorted.size() + 1;
    }
    if (Compare(key, sorted.first()) <= 0) {
        return 1;
    }
    qsizetype low = 1;
    qsizetype high = sorted.size();
    // The key lies above the entry at low and below the one at high. For 25 among 10, 20, 30, the
    // middle 20 raises low to 2 and the result is 3, between 20 and 30.
    while (low < high - 1) {
        const qsizetype middle = (low + high) / 2;
        const int comparison = Compare(key, sorted[middle - 1]);
        if (comparison == 0) {
            return middle + 1;
        }
        (comparison > 0 ? low : high) = middle;
    }
    return low + 1;
}

std::chrono::milliseconds SortListViewRows(ListView& list, int column, const RowSort& sort) {
    QElapsedTimer clock;
    clock.start();
    QList<int> order = AscendingOrder(list.Rows(), column, sort);
    if (!sort.ascending) {
        // This also turns round the order of rows with equal keys.
        std::reverse(order.begin(), order.end());
    }
    list.Rearrange(order);
    return std::chrono::milliseconds(clock.elapsed());
}

}  // namespace vormeli
