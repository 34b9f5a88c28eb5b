/*
 * Checks the two ways of sorting a list, by row and by column, and the removal of repeated rows.
 * Each case fills the list with keys, runs one operation and compares the rows' original positions
 * in their new order.
 */
#include "support/testing.h"
#include "toolkit/list/column_sorter.h"
#include "toolkit/list/list_view.h"
#include "toolkit/list/row_sorter.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

class ListSorting : public testing::Test {
protected:
    // Column 0 gets the keys, column 1 each row's first position.
    void Fill(const QString& keys) {
        list.Clear();
        // Empty parts are kept, so "B||C" makes a row with an empty key.
        for (const QString& key : keys.split('|')) {
            list.AppendRow({{key, QString::number(list.RowCount())}});
        }
    }
    // One digit for each row, the top row first: "201" means that the third row now leads. This
    // reads clearly only up to ten rows.
    QString Order() const { return list.ColumnTexts(1).join(""); }

    ListView list{"列表", {{"键"}, {"行"}}};
    ColumnSorter sorter;
};

TEST_F(ListSorting, RowsSortByEveryKind) {
    using enum RowSortKind;
    // Text that is no number sorts below 9, and an impossible date before the real ones. Equal
    // keys need not keep their order: in "1|5|3|1|3" row 3 comes before row 0. Text puts 啊 before
    // 中, against their Unicode order. The second field false means descending. Of two
    // substitutions for one text the first counts, so 低 is 1, not 9.
    const struct {
        const char* keys;
        RowSort sort;
        const char* order;
    } cases[] = {
        {"10| 9 |10.0000000001|x", {Number}, "3102"},
        {"1|5|3|1|3", {Number}, "30241"},
        {"中|啊|b|B|a", {Text}, "34210"},
        {"b|C|a", {.kind = Text, .caseSensitive = false}, "201"},
        {"2017-12-01|2017-11-05|2017-12-10", {DateTime, false}, "201"},
        {"2017-12-01 10:00:00|2017年12月1日9时05分00秒|2017-13-01|1899/12/29 18:00|1899/12/29 6:00",
         {DateTime},
         "24310"},
        {"A|假|B|假", {Truth}, "2013"},
        {"高|低|2", {.substitutions = {"高:3", "低:1", "低:9"}}, "120"},
    };
    for (const auto& each : cases) {
        Fill(each.keys);
        SortListViewRows(list, 0, each.sort);
        EXPECT_EQ(Order(), each.order) << each.keys;
    }
}

TEST_F(ListSorting, RowsMoveWholeAndTheSameOneStaysSelected) {
    const ListRow first{{"a", ""}, 1, 2, 3, 7, {5}};
    const ListRow second{{"b", ""}, kNoImage, kNoImage, 0, 7, {4}};
    list.SetRows({first, second});
    list.SelectRow(0);
    // The id is compared rather than the position, which changes from 0 to 1.
    const RowId selected = list.SelectedId();
    SortListViewRows(list, 1, {RowSortKind::Image});
    EXPECT_THAT(list.Rows(), ElementsAre(second, first));
    EXPECT_EQ(list.SelectedId(), selected);
}

TEST_F(ListSorting, ColumnsSortByEveryKindAndTurnRoundEachTime) {
    using enum ColumnSortKind;
    // Integer drops the fraction, so 3.7 and 3.2 are equal and keep their order in both
    // directions, while Decimal tells 0.0003 from 0.0002.
    const struct {
        const char* keys;
        ColumnSortKind kind;
        const char* ascending;
        const char* descending;
    } cases[] = {
        {"2|10", Text, "10", "01"},
        {"10|3.7|3.2|2", Integer, "3120", "0123"},
        {"3.7|3.2|0.0003|0.0002", Decimal, "3210", "0123"},
        {"2018-1-2|2017-12-10|无", DateTime, "210", "012"},
    };
    for (const auto& each : cases) {
        Fill(each.keys);
        // The sorter is shared by all cases, so the first sort after a refill must ascend although
        // the last one descended.
        sorter.SortListViewByColumn(list, 0, each.kind);
        EXPECT_EQ(Order(), each.ascending) << each.keys;
        sorter.SortListViewByColumn(list, 0, each.kind);
        EXPECT_EQ(Order(), each.descending) << each.keys;
    }
}

TEST_F(ListSorting, DeletesRepeatsByExactText) {
    Fill("A|B|A|A");
    // With wholeRows the collected texts hold every column, so each key is followed by its
    // position.
    const CollectedRows rows = sorter.RemoveDuplicateRows(list, 0, {.collect = true, .wholeRows = true});
    EXPECT_EQ(Order(), "01");
    EXPECT_THAT(rows.unique, ElementsAre("A", "0", "B", "1"));
    EXPECT_THAT(rows.duplicates, ElementsAre("A", "2", "A", "3"));

    Fill("1|1.0|1|a|A");
    // Even with the Integer kind, "1.0" is no repeat of "1"; only the third row goes.
    sorter.RemoveDuplicateRows(list, 0, {ColumnSortKind::Integer});
    EXPECT_EQ(Order(), "0134");
}

TEST_F(ListSorting, ExtractsAndColoursRepeatedRows) {
    // Only rows whose key repeats stay, grouped by key: B from 1 and 4, then D from 0 and 5.
    Fill("D|B||C|B|D");
    const CollectedRows rows =
        sorter.RemoveDuplicateRows(list, 0, {.extract = true, .colourGroups = true, .collect = true});
    EXPECT_EQ(Order(), "1405");
    EXPECT_THAT(rows.unique, ElementsAre("", "C"));
    EXPECT_THAT(rows.duplicates, ElementsAre("B", "B", "D", "D"));
    // Position 1 is the second B and position 2 the first D, so they carry the colours of
    // different groups.
    EXPECT_EQ(list.RowColours().At(1), (RowColour{{0, 128, 0}, {236, 236, 236}}));
    EXPECT_EQ(list.RowColours().At(2), (RowColour{{0, 0, 255}, {255, 168, 255}}));
    // A run without colourGroups leaves no old colour at this position.
    sorter.RemoveDuplicateRows(list, 0);
    EXPECT_EQ(list.RowColours().At(1), std::nullopt);
}

}  // namespace
}  // namespace vormeli::test
