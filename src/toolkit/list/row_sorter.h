#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <chrono>

namespace vormeli {

class ListView;

// Texts go by their GBK codes. Truth puts every row that does not read "假" first.
enum class RowSortKind { Number, Text, DateTime, Truth, Image };

struct RowSort {
    RowSortKind kind = RowSortKind::Number;
    bool ascending = true;
    bool caseSensitive = true;
    // "key:replacement": a cell that reads `key` sorts as `replacement`.
    QStringList substitutions;
};

// A key has a number or a text, as its kind of sort asks. Numbers within 1e-7 are equal.
struct RowSortKey {
    double number = 0;
    QByteArray text;
};

// Where the key goes among the sorted ones, counted from 1.
qsizetype FindInsertPosition(const QList<RowSortKey>& sorted, const RowSortKey& key);

// Rows move whole and keep their ids; the selected one stays selected. Returns the time that it took.
std::chrono::milliseconds SortListViewRows(ListView& list, int column, const RowSort& sort = {});

}  // namespace vormeli
