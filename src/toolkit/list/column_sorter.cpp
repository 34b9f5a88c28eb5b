#include "toolkit/list/column_sorter.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/text.h"
#include "toolkit/list/date_value.h"
#include "toolkit/list/list_view.h"

namespace vormeli {

namespace {

constexpr std::array kGroupColours{RowColour{QColor(0, 128, 0), QColor(236, 236, 236)},
                                   RowColour{QColor(0, 0, 255), QColor(255, 168, 255)}};

struct SortKey {
    QString text;
    double value = 0;
};

SortKey KeyOf(const QString& text, ColumnSortKind kind) {
    switch (kind) {
        case ColumnSortKind::DateTime:
            return {.value = DateValue(text)};
        case ColumnSortKind::Integer:
            return {.value = std::trunc(NumberValue(text))};
        case ColumnSortKind::Decimal:
            // Rounded first, because 0.0003 times 10,000 falls just short of 3.
            return {.value = std::trunc(std::round(NumberValue(text) * 1e10) / 1e6)};
        default:
            return {.text = text};
    }
}

int CompareSortKeys(const SortKey& first, const SortKey& second, ColumnSortKind kind,
                    const QCollator& collator) {
    switch (kind) {
        case ColumnSortKind::DateTime:
            return CompareDates(first.value, second.value);
        case ColumnSortKind::Integer:
        case ColumnSortKind::Decimal:
            return int(first.value > second.value) - int(first.value < second.value);
        default:
            return collator.compare(first.text, second.text);
    }
}

void ColourGroups(ListView& list, int keyColumn) {
    const QStringList keys = list.ColumnTexts(keyColumn);
    size_t group = 0;
    for (int row = 0; row < keys.size(); ++row) {
        if (row > 0 && keys[row] != keys[row - 1]) {
            ++group;
        }
        list.SetListViewRowColours(row, kGroupColours[group % kGroupColours.size()]);
    }
}

}  // namespace

void ColumnSorter::SortListViewByColumn(ListView& list, int column, ColumnSortKind kind) {
    ascending_ = !ascending_;
    QList<SortKey> keys;
    for (const QString& text : list.ColumnTexts(column)) {
        keys << KeyOf(text, kind);
    }
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    const QCollator collator;
    std::stable_sort(order.begin(), order.end(), [&](int first, int second) {
        const int comparison = CompareSortKeys(keys.at(first), keys.at(second), kind, collator);
        return ascending_ ? comparison < 0 : comparison > 0;
    });
    list.Rearrange(order);
}

CollectedRows ColumnSorter::RemoveDuplicateRows(ListView& list, int keyColumn,
                                                const DuplicateSearch& search) {
    SortListViewByColumn(list, keyColumn, search.kind);
    // Counted, not compared with the neighbour: a sort by number may leave "1.0" between two "1".
    const QStringList keys = list.ColumnTexts(keyColumn);
    QHash<QString, int> occurrences;
    for (const QString& key : keys) {
        ++occurrences[key];
    }
    QHash<QString, int> seen;
    CollectedRows collected;
    QList<int> kept;
    for (int row = 0; row < keys.size(); ++row) {
        const bool duplicate = (search.extract ? occurrences[keys[row]] : ++seen[keys[row]]) > 1;
        if (duplicate == search.extract) {
            kept << row;
        }
        if (search.collect) {
            (duplicate ? collected.duplicates : collected.unique)
                << (search.wholeRows ? list.Row(row).texts : QStringList{keys[row]});
        }
    }
    list.Rearrange(kept);
    if (!search.extract) {
        list.ClearRowColours();
    } else if (search.colourGroups) {
        ColourGroups(list, keyColumn);
    }
    return collected;
}

}  // namespace vormeli
