/*
 * Collects recognised pieces whose text holds a monitored keyword, and lets the user play, copy,
 * export, sort or delete them. AddHits appends rows and RemoveHitsIn withdraws them when their
 * audio folder is named. The audio path in the row serves playback, export and that removal alike,
 * and the menu's row actions go by the selected row.
 */
#include "workflow/batch/hit_list.h"

#include <QClipboard>
#include <QGuiApplication>

#include "toolkit/controls.h"
#include "toolkit/list/row_sorter.h"

namespace vormeli {

HitList::HitList(Playback& playback, Exporter& exporter, Dialogs& dialogs)
    : ListView("超级列表框7", {{"序号", 52},
                               {"关键词", 110},
                               {"文件名称", 160},
                               {"位置", 60},
                               {"识别内容", 300, true},
                               {"音频地址", 160}}),
      playback_(playback),
      exporter_(exporter),
      dialogs_(dialogs) {
    SetGridLines(true);
    SetHint("点击“内容监控”设定关键词，转换时出现关键词的片段会列在这里");
    BuildMenu();
    connect(this, &ListView::HeaderClicked, this, &HitList::SortHitList);
}

void HitList::AddHits(const QString& file, const QString& percent, const QString& text,
                      const QString& audio) {
    for (const QString& keyword : std::as_const(monitoredKeywords_)) {
        // Each keyword found gives a row of its own: a text with two of them is listed twice, but
        // one that repeats a single keyword only once. Upper and lower case count as different.
        if (!text.isEmpty() && text.contains(keyword)) {
            AppendRow({{QString::number(RowCount()), keyword, file, percent, text, audio}});
        }
    }
}

void HitList::RemoveHitsIn(const QStringList& folders) {
    // Runs from the bottom up, because removing a row shifts those below it.
    for (int row = RowCount() - 1; row >= 0; --row) {
        const QString audio = CellText(row, kAudio);
        // The folder is all before the last slash: out/a/3.wav gives out/a. It must match exactly,
        // so name folders without a closing slash; subfolders are not included.
        if (folders.contains(audio.left(audio.lastIndexOf('/')))) {
            RemoveRow(row);
        }
    }
}

void HitList::BuildMenu() {
    QMenu* menu = MakeMenu("监控右键", this);
    const auto addApart = [menu](const char* caption, const std::function<void()>& action) {
        menu->addSeparator();
        AddMenuItem(menu, caption, action);
    };
    AddMenuItem(menu, "播放", [this] { PlayStatusRowAudio(); });
    AddMenuItem(menu, "停止", [this] { playback_.PauseCurrentStream(); });
    addApart("复制", [this] { CopyHitText(); });
    addApart("导出", [this] { exporter_.ExportExistingAudio(SelectedText(kAudio)); });
    addApart("表格", [this] { exporter_.ExportTable(*this, {kKeyword, kFile, kText, kAudio}); });
    addApart("删除", [this] { RemoveRow(SelectedRow()); });
    addApart("清空", [this] { ClearHitList(); });
    connect(this, &ListView::RightClicked, menu, [menu](const QPoint& position) { menu->popup(position); });
}

void HitList::PlayStatusRowAudio() {
    if (SelectedRow() != kNoRow) {
        playback_.PlaySoundOnCurrentStream(SelectedText(kAudio));
    }
}

void HitList::CopyHitText() const {
    if (SelectedRow() != kNoRow) {
        QGuiApplication::clipboard()->setText(SelectedText(kText));
    }
}

void HitList::ClearHitList() {
    if (dialogs_.Confirm("您确认清空列表吗？清空后无法恢复")) {
        Clear();
    }
}

void HitList::SortHitList(int column) {
    // Both sortable columns share one direction, so a click on the keyword heading and then on the
    // file heading sorts them opposite ways.
    hitListSortAscending_ = !hitListSortAscending_;
    if (column == kKeyword || column == kFile) {
        SortListViewRows(*this, column, {.kind = RowSortKind::Text, .ascending = hitListSortAscending_});
    }
}

}  // namespace vormeli
