/*
 * Drives a list view with mouse clicks, scrolling, painting and files, and checks what it reports
 * and draws. The fixture shows a 400 by 200 list of four columns, one of them of width 0, while a
 * model tester watches its model. Tests that need a place or a colour combine At, which finds a
 * row's height on screen, with Picture, which grabs the viewport. The last two tests stand apart
 * from the fixture: one builds a list with a stretching column, the other works on the colour
 * table without a widget.
 */
#include "toolkit/list/list_view.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return pixmap;
}

// The leftmost point of this colour; -1 when there is none.
int LeftEdgeOf(const QImage& image, const QColor& colour) {
    // The outer loop runs over x, so the first hit is already the leftmost.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) == colour) {
                return x;
            }
        }
    }
    return -1;
}

class ListViewTest : public testing::Test {
protected:
    // Row rectangles, scroll ranges and clicks depend on a laid-out list, so it gets a fixed size
    // and is shown.
    ListViewTest() {
        list.resize(400, 200);
        list.show();
    }

    // The height is the middle of the row's cell in column 0, in viewport coordinates, so the row
    // must exist and be laid out.
    QPoint At(int row, int x) const { return {x, list.visualRect(list.model()->index(row, 0)).center().y()}; }
    QImage Picture() const { return list.viewport()->grab().toImage(); }

    // The widths put the column borders at x = 60, 160 and 240; column 1 takes no room at the
    // first of them.
    ListView list{"列表", {{"甲", 60}, {"隐藏", 0}, {"乙", 100}, {"丙", 80}}};
    // Fatal ends the run at the first broken model rule. Declared after the list, the tester is
    // destroyed before the model that it watches.
    QAbstractItemModelTester tester{list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ListViewTest, IdsFollowTheirRowsAndAreNeverGivenAgain) {
    const RowId a = list.AppendRow({{"a"}});
    const RowId b = list.AppendRow({{"b"}});
    EXPECT_EQ(list.IndexOf(b), 1);
    const RowId c = list.InsertRow(0, {{"c"}});
    // The rows now stand c, a, b.
    EXPECT_EQ(list.IndexOf(b), 2);
    // Reversed they stand b, a, c, and without a they are b, c.
    list.Rearrange({2, 1, 0});
    list.RemoveRow(list.IndexOf(a));
    // The id of a removed row gives kNoRow, and a write to that row changes nothing.
    list.SetCellText(list.IndexOf(a), 0, "late");
    list.SetCellText(list.IndexOf(c), 3, "found");
    EXPECT_THAT(list.ColumnTexts(0), ElementsAre("b", "c"));
    EXPECT_THAT(list.Row(1).texts, ElementsAre("c", "", "", "found"));

    // Setting even the same rows hands out new ids, so the old ones find nothing.
    list.SetRows(list.Rows());
    for (const RowId id : {a, b, c, RowId::None}) {
        EXPECT_EQ(list.IndexOf(id), kNoRow);
    }
}

TEST_F(ListViewTest, SelectionStaysWithItsRowAndDiesWithIt) {
    list.SetRows({{{"a"}}, {{"b"}}, {{"c"}}, {{"d"}}});
    list.SelectRow(2);
    list.RemoveRow(0);
    EXPECT_EQ(list.SelectedText(0), "c");
    list.RemoveRow(list.SelectedRow());
    EXPECT_EQ(list.SelectedRow(), kNoRow);
    EXPECT_EQ(list.SelectedText(0), "");
}

TEST_F(ListViewTest, SelectingScrollsDownButNotSideways) {
    list.setColumnWidth(2, 900);
    list.SetRows(QList<ListRow>(5000));
    // The columns need 60 + 900 + 80 = 1040 pixels. The scroll range is updated with a delay, and
    // a value set before that would be clamped.
    ASSERT_TRUE(WaitUntil([&] { return list.horizontalScrollBar()->maximum() > 300; }));
    list.horizontalScrollBar()->setValue(300);
    list.SelectRow(4321);
    EXPECT_TRUE(list.viewport()->rect().contains(At(4321, 5)));
    EXPECT_EQ(list.horizontalScrollBar()->value(), 300);
}

TEST_F(ListViewTest, ReportsClicks) {
    list.SetRows({{{"a"}}, {{"b"}}});
    const QSignalSpy doubleClicks(&list, &ListView::CellDoubleClicked);
    // A border pixel counts for the column on its left: 60 gives column 0, 61 gives column 2 past
    // the hidden one, 161 gives column 3, and 241 lies beyond the last border and reports nothing.
    for (const int x : {60, 61, 161, 241}) {
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, At(1, x));
    }
    EXPECT_THAT(doubleClicks, ElementsAre(QVariantList{1, 0}, QVariantList{1, 2}, QVariantList{1, 3}));

    QList<int> selectedAtMenu;
    // Notes the selection at the moment of the signal, so the row must be selected before the
    // signal is sent.
    QObject::connect(&list, &ListView::RightClicked, [&] { selectedAtMenu << list.SelectedRow(); });
    // Sent to the window, so that Qt itself finds the widget under the pointer; the point is
    // therefore mapped to the list.
    QTest::mouseClick(list.windowHandle(), Qt::RightButton, {}, list.viewport()->mapTo(&list, At(0, 20)));
    EXPECT_THAT(selectedAtMenu, ElementsAre(0));

    const QSignalSpy headerClicks(&list, &ListView::HeaderClicked);
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, {100, 5});
    EXPECT_THAT(headerClicks, ElementsAre(QVariantList{2}));

    // This point is below both rows, and a click there clears the selection.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {20, 150});
    EXPECT_EQ(list.SelectedRow(), kNoRow);
}

TEST_F(ListViewTest, PaintsHintImagesIndentAndRowColours) {
    const QImage blank = Picture();
    list.SetHint("把文件拖到这里");
    EXPECT_NE(Picture(), blank);

    list.SetImages({Swatch(Qt::red)});
    list.SetStateImages({Swatch(Qt::green)});
    list.AppendRow({.image = 0, .stateImage = 0, .indent = 1});
    list.SetListViewRowColours(0, {Qt::blue, Qt::yellow});
    const QImage picture = Picture();
    // One step of indent is at least 16 pixels; the state image comes first and the 16 pixel wide
    // image directly after it.
    EXPECT_GE(LeftEdgeOf(picture, Qt::green), 16);
    EXPECT_EQ(LeftEdgeOf(picture, Qt::red), LeftEdgeOf(picture, Qt::green) + 16);
    // Column 2 has no text here, so x = 100 shows the bare background, the second of the two
    // colours.
    EXPECT_EQ(picture.pixelColor(At(0, 100)), QColor(Qt::yellow));
    list.SelectRow(0);
    EXPECT_NE(Picture().pixelColor(At(0, 100)), QColor(Qt::yellow));
}

TEST_F(ListViewTest, FilesKeepRowsAndDropUnknownImages) {
    const RunDirectory folder;
    const QString path = folder.Path("pl.ini");
    list.SetImages({Swatch(Qt::red)});
    const ListRow sound{{"一", "/路径", "", "한"}, 0, kNoImage, 2, 77};
    // Only image 0 exists and no state images are set, so the second row comes back with neither
    // image 5 nor state image 0.
    list.SetRows({sound, {{"二"}, 5, 0}});
    ASSERT_TRUE(SaveListViewToFile(list, path));
    EXPECT_FALSE(SaveListViewToFile(list, folder.Path("missing/pl.ini")));

    LoadListViewFromFile(list, path);
    EXPECT_THAT(list.Rows(), ElementsAre(sound, ListRow{{"二", "", "", ""}}));
    LoadListViewFromFile(list, path, true);
    EXPECT_THAT(list.ColumnTexts(0), ElementsAre("一", "二", "一", "二"));
    // Loading a file that does not exist empties the list instead of keeping the old rows.
    LoadListViewFromFile(list, folder.Path("none.ini"));
    EXPECT_EQ(list.RowCount(), 0);
}

TEST(ListViewColumns, TheStretchingOneTakesTheRestButStaysReadable) {
    ListView list("列表", {{"甲", 200}, {"乙", 300, true}, {"丙", 50}});
    list.resize(900, 200);
    list.show();
    EXPECT_TRUE(WaitUntil([&] { return list.header()->length() == list.viewport()->width(); }));
    list.resize(260, 200);
    // The other columns take 200 + 50 of the 260 pixels. The 10 that remain are too few, so the
    // column stops at 120 and the header outgrows the viewport.
    EXPECT_TRUE(WaitUntil([&] { return list.columnWidth(1) == 120; }));
}

TEST(RowColourTable, MovesOnlyWhenTold) {
    const RowColour colour{Qt::red, Qt::white};
    RowColourTable table;
    table.Set(1, colour);
    // Shifting by 2 takes the colour from row 1 to row 3, by -3 back to row 0, and by -9 out of
    // the table, since no row is below 0.
    table.UpdateRowColourTable(1, 2);
    EXPECT_EQ(table.At(1), std::nullopt);
    EXPECT_EQ(table.At(3), colour);
    table.UpdateRowColourTable(0, -3);
    EXPECT_EQ(table.At(0), colour);
    table.UpdateRowColourTable(0, -9);
    EXPECT_EQ(table.At(0), std::nullopt);
}

}  // namespace
}  // namespace vormeli::test
