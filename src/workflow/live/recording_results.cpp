/*
 * Collects finished segments as list rows on one tab and as running text on the other. Show feeds
 * both, and each change of the live text goes to a backup. Beside the list, two containers keyed
 * by row id remember each row's audio file and which rows failed recognition. Rows must therefore
 * leave through RemoveRow or ClearRows, which keep the three in step.
 */
#include "workflow/live/recording_results.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTabBar>

#include "core/files.h"
#include "toolkit/layouts.h"
#include "toolkit/picture_box.h"
#include "toolkit/theme.h"
#include "workspace/lists/cell_editor.h"
#include "workspace/lists/result_columns.h"

namespace vormeli {

RecordingResults::RecordingResults(const Folders& folders, Playback& playback, Dialogs& dialogs, Pace pace,
                                   QWidget* parent)
    : QTabWidget(parent), dialogs_(dialogs), backup_(folders, kLiveTextBackup, pace) {
    setObjectName("高级选择夹4");
    // The list and the boxes have frames of their own.
    setDocumentMode(true);
    tabBar()->setDrawBase(false);
    auto* listPage = new QWidget;
    auto* textPage = new QWidget;
    addTab(listPage, "列表显示");
    addTab(textPage, "文本显示");

    list_ = new ListView("超级列表框1",
                         {{"   录音时间", 105}, {"识别文字", 470, true}, {"演讲人", 100}, {"", 0}}, listPage);
    liveBox_ = new TextBox("编辑框7", textPage);
    untranslatedBox_ = new TextBox("编辑框3", textPage);
    liveBox_->setPlaceholderText("会议内容会在这里连成全文，可以直接修改");
    untranslatedBox_->setPlaceholderText("开启“语音自动翻译”后，原文显示在这里");
    connect(liveBox_, &TextBox::textChanged, this, &RecordingResults::BackupLiveText);
    SetUpList(playback);
    AddPageSwitch();
}

void RecordingResults::Arrange() {
    // At a width of 800 the live box gets 500, and the other box the remaining 300 less the gap.
    const int liveWidth = width() * 5 / 8;
    list_->setGeometry(0, 0, width(), list_->height());
    liveBox_->setGeometry(0, 0, liveWidth, liveBox_->height());
    untranslatedBox_->setGeometry(liveWidth + kGap, 0, width() - liveWidth - kGap,
                                  untranslatedBox_->height());
}

void RecordingResults::Show(const SegmentResult& result) {
    if (const std::optional<ListRow> row = result.Row()) {
        const QScrollBar* bar = list_->verticalScrollBar();
        // Read before the row is added, since a new row can raise the maximum. A user who has
        // scrolled up to read is then not pulled back down.
        const bool following = bar->value() == bar->maximum();
        const RowId id = list_->AppendRow(*row);
        audioOfRow_[id] = result.segment.path;
        if (result.RecognitionFailed()) {
            unheardRows_.insert(id);
        }
        if (following) {
            list_->ScrollToRow(list_->RowCount() - 1);
        }
    }
    // The texts grow even when the result has no row.
    liveBox_->Append(result.Text());
    if (result.translationWanted) {
        untranslatedBox_->Append(result.words.value_or(QString()));
    }
}

QList<ListRow> RecordingResults::HeardRows() const {
    QList<ListRow> rows = list_->Rows();
    for (int row = 0; row < rows.size(); ++row) {
        QString& text = rows[row].texts[RecordingColumn::kText];
        // Both tests are needed: the id alone would wipe a correction typed by the user, and the
        // mark alone would wipe a row whose recognition succeeded with the same words.
        if (unheardRows_.contains(list_->IdOf(row)) && text == kUnheardMark) {
            text.clear();
        }
    }
    return rows;
}

void RecordingResults::ClearRows() {
    list_->Clear();
    audioOfRow_.clear();
    unheardRows_.clear();
}

void RecordingResults::ClearTexts() {
    liveBox_->SetText({});
    untranslatedBox_->SetText({});
}

void RecordingResults::CopyRecordingRowText() const {
    QGuiApplication::clipboard()->setText(list_->SelectedText(RecordingColumn::kText));
}

void RecordingResults::DeleteRecordingListRow() {
    RemoveRow(list_->SelectedId());
}

void RecordingResults::DeleteRecordingRow() {
    // The id and file name are taken before the question, so the answer applies to the row that
    // was selected when it was asked. Without a selection no question appears.
    const RowId id = list_->SelectedId();
    const QString audio = list_->SelectedText(RecordingColumn::kAudio);
    if (id == RowId::None || !dialogs_.Confirm("您确认删除这段录音吗？删除无法恢复！")) {
        return;
    }
    // A row with an empty audio cell loses only its entry here; its file stays, although
    // audioOfRow_ knows the path.
    if (!audio.isEmpty()) {
        QFile::remove(audio);
    }
    RemoveRow(id);
}

void RecordingResults::ClearRecordingResults() {
    if (ConfirmClearing()) {
        ClearRows();
        ClearTexts();
    }
}

void RecordingResults::ClearRecordingList() {
    if (ConfirmClearing()) {
        ClearRows();
        liveBox_->SetText({});
    }
}

void RecordingResults::SetUpList(Playback& playback) {
    list_->SetImages({Picture("row-recording")});
    list_->SetHint(
        "点击“开始录音”，识别出的文字会逐段显示在这里\n双击时间可回放，双击文字可修改，右键可导出或开启字幕");
    new CellEditor(list_, kRecordingCellEditor);
    connect(list_, &ListView::CellDoubleClicked, this, [this, &playback](int row, int column) {
        // The lookup goes by id because positions shift when rows are removed. The file may have
        // been deleted since, hence the check before playing.
        const auto audio = audioOfRow_.find(list_->IdOf(row));
        if (column == RecordingColumn::kTime && audio != audioOfRow_.end() && FileExists(audio->second)) {
            playback.PlayWithMci(audio->second);
        }
    });
    OnKeyPress(list_, [this](Hotkey key) { return HandleRecordingListKey(key); });
}

bool RecordingResults::HandleRecordingListKey(Hotkey key) {
    // Delete counts with whatever modifiers are held, as only its code is compared; copying needs
    // exactly Ctrl+C.
    if (key.code == kKeyDelete) {
        DeleteRecordingListRow();
        return true;
    }
    if (key == Hotkey{'C', kCtrl}) {
        CopyRecordingRowText();
        return true;
    }
    return false;
}

void RecordingResults::AddPageSwitch() {
    auto* picture = new PictureBox("图片框3", Icon("text", kAccentColor), {20, 20}, "切换列表显示与文本显示");
    setCornerWidget(picture);
    connect(picture, &PictureBox::clicked, this, &RecordingResults::ToggleRecordingListPage);
    // The icon shows the page a click leads to, not the current one. The first icon is "text"
    // because the list page, added first, is already current before this connection exists.
    connect(this, &QTabWidget::currentChanged, picture,
            [picture](int page) { picture->setIcon(Icon(page == 0 ? "text" : "list", kAccentColor)); });
}

void RecordingResults::RemoveRow(RowId id) {
    list_->RemoveRow(list_->IndexOf(id));
    audioOfRow_.erase(id);
    unheardRows_.erase(id);
}

bool RecordingResults::ConfirmClearing() const {
    return dialogs_.Confirm("您确认清空内容吗？清空后无法恢复");
}

}  // namespace vormeli
