/*
 * Times the operations of a list view with 5,000 rows, each together with the events that follow
 * it. The steps of a round build on one another: the list is filled, extended, saved, loaded back,
 * sorted and cleared of duplicates, and the next round's filling starts it afresh.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

#include "toolkit/list/column_sorter.h"
#include "toolkit/list/list_view.h"
#include "toolkit/list/row_sorter.h"

namespace vormeli {
namespace {

constexpr int kRows = 5000;
constexpr double kStallMilliseconds = 100;

QList<ListRow> LongList() {
    QList<ListRow> rows;
    for (int row = 0; row < kRows; ++row) {
        // The multiplier shares no factor with 4,500, so the first 4,500 rows get different
        // numbers in a scattered order: 0, 3419, 2338 and so on. The last 500 rows repeat the
        // first 500, which gives the duplicate search something to find.
        const QString number = QString::number(row * 7919 % (kRows - 500));
        rows << ListRow{{number, "10", "90", "00:00:01.50", "00:00:03.00", "1.5",
                         "今天的会议主要讨论下一季度的工作安排" + number, "/录音/" + number + ".wav"}};
    }
    return rows;
}

// How long each operation on a long list keeps the window from answering, its repaint included.
void ListViewStalls(benchmark::State& state) {
    const QList<ListRow> rows = LongList();
    ListView list("列表", QList<ListColumn>(8, {"列", 110}));
    list.resize(900, 600);
    list.show();
    // The first showing and layout happen here, before anything is timed.
    list.SetRows(rows.first(50));
    QCoreApplication::processEvents();
    const auto measure = [&](const char* name, const std::function<void()>& operation) {
        QElapsedTimer clock;
        clock.start();
        operation();
        QCoreApplication::processEvents();
        // The times add up over the rounds, and the flag makes the library divide the sum by their
        // number.
        state.counters[name].value += double(clock.nsecsElapsed()) / 1e6;
        state.counters[name].flags = benchmark::Counter::kAvgIterations;
    };
    for ([[maybe_unused]] auto iteration : state) {
        QByteArray content;
        measure("fill_ms", [&] { list.SetRows(rows); });
        measure("append_ms", [&] { list.ScrollToRow(list.IndexOf(list.AppendRow(rows.first()))); });
        measure("save_ms", [&] { content = list.Content(); });
        measure("load_ms", [&] { list.LoadContent(content); });
        measure("sort_ms", [&] { SortListViewRows(list, 6, {RowSortKind::Text}); });
        measure("duplicates_ms", [&] { ColumnSorter().RemoveDuplicateRows(list, 7); });
    }
    // The limit is reported beside the times; nothing here compares them.
    state.counters["limit_ms"] = kStallMilliseconds;
}
BENCHMARK(ListViewStalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vormeli
