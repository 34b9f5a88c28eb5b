/*
 * Runs a keyword search over the segment list and shows the hits in a list of its own.
 * SearchKeywords copies time and text into the hits and remembers each segment's RowId, while the
 * audio path is not copied. Playing, opening and exporting go back through SegmentOfHit to the
 * live segment list, so they follow a segment that has moved since the search. Copying and saving
 * the table use the text as it was found.
 */
#include "workflow/segments/keyword_search_window.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/files.h"
#include "toolkit/controls.h"
#include "toolkit/keys.h"
#include "toolkit/layouts.h"
#include "workflow/segments/keyword_search.h"
#include "workspace/lists/result_columns.h"

namespace vormeli {

namespace {

// Both count from 0 in the column list that the constructor gives hits_, so a change of columns
// there has to be matched here.
constexpr int kHitTextColumn = 2;
constexpr int kHitKeywordColumn = 3;

}  // namespace

KeywordSearchWindow::KeywordSearchWindow(Needs needs, QWidget* owner)
    : ToolWindow("关键字检索", owner),
      needs_(needs),
      query_(MakeLineEdit("编辑框1")),
      hits_(new ListView("超级列表框1",
                         {{"", 20}, {"出现时间", 100}, {"整段内容", 410, true}, {"关键字", 90}})) {
    query_->setPlaceholderText("多个关键字用“|”隔开，支持多个关键字检索");
    hits_->SetHint("含有关键字的段落会列在这里，按空格键可以听取录音");
    QPushButton* search = MakeButton("按钮1", "检索", "search", Role::Primary);
    QPushButton* clear = MakeButton("按钮2", "清空", "clear");
    connect(search, &QPushButton::clicked, this, &KeywordSearchWindow::SearchKeywords);
    connect(query_, &QLineEdit::returnPressed, this, &KeywordSearchWindow::SearchKeywords);
    connect(clear, &QPushButton::clicked, hits_, &ListView::Clear);
    ConnectHitActions();
    SetContent(Column({Row({{query_, 1}, search, clear}), {hits_, 1}}), {650, 414});
}

void KeywordSearchWindow::ConnectHitActions() {
    QMenu* menu = MakeMenu("关键右键", this);
    QAction* play = AddMenuItem(menu, "听取录音[空格键]", [this] { emit PlayRequested(AudioOfHit()); });
    QAction* copy = AddMenuItem(menu, "复制文字[CTRL+C]", [this] { CopyHit(); });
    AddMenuItem(menu, "导出这段录音", [this] {
        if (SegmentOfHit() != kNoRow) {
            needs_.exporter.ExportAudio(AudioOfHit());
        }
    });
    AddMenuItem(menu, "保存表格", [this] {
        needs_.exporter.ExportTable(*hits_, {kHitTextColumn, kHitKeywordColumn});
    });
    connect(hits_, &ListView::RightClicked, menu, [menu](const QPoint& at) { menu->popup(at); });
    connect(hits_, &ListView::CellDoubleClicked, this, [this] {
        if (FileExists(AudioOfHit())) {
            needs_.desktop.Open(AudioOfHit());
        }
    });
    OnKeyPress(hits_, [play, copy](Hotkey key) {
        // Space is compared by code alone and plays with any modifier held, whereas copying needs
        // exactly Ctrl+C.
        QAction* action = key.code == kKeySpace ? play : key == Hotkey{'C', kCtrl} ? copy : nullptr;
        if (action) {
            action->trigger();
        }
        return action != nullptr;
    });
}

void KeywordSearchWindow::SearchKeywords() {
    const QString query = query_->text();
    if (query.isEmpty()) {
        return;
    }
    const ListView& segments = needs_.segments;
    const QStringList texts = segments.ColumnTexts(SegmentColumn::kText);
    QList<ListRow> rows;
    segmentIds_.clear();
    for (const KeywordMatch& match : FindKeywords(query, texts)) {
        const QString start = segments.CellText(match.row, SegmentColumn::kStart);
        // The item value is the row number in the segment list at this moment. Two keywords found
        // in one row give two hits with the same value, which share one entry in segmentIds_.
        rows << ListRow{.texts = {{}, start, texts[match.row], match.keyword}, .itemValue = match.row};
        segmentIds_.insert(match.row, segments.IdOf(match.row));
    }
    // The rows are replaced even when nothing was found, so old hits do not stay behind while
    // segmentIds_ is already empty.
    hits_->SetRows(rows);
    if (rows.isEmpty()) {
        needs_.dialogs.Tell("关键字没找到\r\n\r\n" + query, {});
    }
}

int KeywordSearchWindow::SegmentOfHit() const {
    const int hit = hits_->SelectedRow();
    // The item value serves only as a key to the RowId. A hit found in row 7 resolves to 5 once
    // two rows above it are gone.
    return hit == kNoRow ? kNoRow : needs_.segments.IndexOf(segmentIds_.value(hits_->Row(hit).itemValue));
}

QString KeywordSearchWindow::AudioOfHit() const {
    return needs_.segments.CellText(SegmentOfHit(), SegmentColumn::kAudio);
}

void KeywordSearchWindow::CopyHit() {
    QGuiApplication::clipboard()->setText(hits_->SelectedText(kHitTextColumn));
    needs_.dialogs.Tell("复制完毕！");
}

}  // namespace vormeli
