/*
 * Ties the segment list's menu and the shortcuts to the player, the exporter and the views. The
 * constructor builds the menu, and AddItem records a key binding along with the item, so both
 * routes run the same action. BindPlayerKeys adds the player's keys, part of which work in the
 * running text too. Key presses from both views end in HandleKey, which looks through bindings_.
 * Work that belongs elsewhere, such as correction, search, proofreading and clearing the list,
 * leaves as a signal.
 */
#include "workflow/segments/segment_commands.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

#include "core/files.h"
#include "core/paths.h"
#include "toolkit/controls.h"
#include "workspace/export/list_text.h"
#include "workspace/export/subtitles.h"
#include "workspace/lists/result_columns.h"

namespace vormeli {

namespace {

constexpr const char* kAutoNextKey = "自动下一段";
// Stands in a binding for "whatever modifiers are held"; HandleKey tests for it separately.
constexpr int kAnyModifiers = -1;
constexpr int kSkipSeconds = 5;
constexpr int kVolumeSteps = 10;

// Counts from 1 and relies on consecutive key codes: FunctionKey(10) is kKeyF1 + 9.
constexpr Hotkey FunctionKey(int number) {
    return {kKeyF1 + number - 1, kAnyModifiers};
}

}  // namespace

// list_ is taken from needs_, not from the parameter, which has been moved from by then. This
// works because needs_ is declared before list_.
SegmentCommands::SegmentCommands(Needs needs) : needs_(std::move(needs)), list_(needs_.views.List()) {
    QMenu* menu = MakeMenu("列表操作", &needs_.views);
    AddPlayingItems(menu);
    menu->addSeparator();
    AddFileItems(menu);
    menu->addSeparator();
    AddTextItems(menu);
    BindPlayerKeys();
    connect(&list_, &ListView::RightClicked, menu, [menu](const QPoint& at) { menu->popup(at); });
    OnKeyPress(&list_, [this](Hotkey key) { return HandleSegmentListKeys(key); });
    OnKeyPress(&needs_.views.Log(), [this](Hotkey key) { return HandleSegmentTextKeys(key); });
}

void SegmentCommands::AddPlayingItems(QMenu* menu) {
    SegmentPlayer* player = &needs_.player;
    AddMenuItem(menu, "播放声音[Space]", [player] { player->PlaySegmentFromMenu(); });
    loop_ = AddMenuItem(menu, "循环播放[ALT+T]", [this] { ToggleLoopPlayback(); });
    continuous_ = AddMenuItem(menu, "连续播放[ALT+U]", [this] { ToggleAutoNextSegment(); });
    loop_->setCheckable(true);
    continuous_->setCheckable(true);
    connect(loop_, &QAction::toggled, player, &SegmentPlayer::SetLooping);
    connect(continuous_, &QAction::toggled, player, &SegmentPlayer::SetContinuous);
    // Comes after the toggled connection, so a stored "on" reaches the player as well as the check
    // mark.
    continuous_->setChecked(needs_.ini.IsOn(kAutoNextKey));
    AddItem(menu, "重新识别[ALT+W]", {'W', kAlt}, [this] { emit CorrectionRequested(); });
}

void SegmentCommands::AddFileItems(QMenu* menu) {
    AddItem(menu, "导出音频[ALT+E]", {'E', kAlt}, [this] { ExportSegmentAudio(); });
    AddItem(menu, "定位音频[ALT+R]", {'R', kAlt}, [this] { LocateSegmentAudio(); });
    menu->addSeparator();

    QMenu* backup = AddSubMenu(menu, "备份管理");
    AddMenuItem(backup, "导出配置",
                [this] { needs_.exporter.ExportList(list_, GetFileName(needs_.bar.Name())); });
    backup->addSeparator();
    import_ = AddMenuItem(backup, "导入配置", [this] { ImportSegmentList(); });

    QMenu* exports = AddSubMenu(menu, "列表管理");
    AddItem(exports, "导出电子表格[F10]", FunctionKey(10), [this] { ExportSegmentListXls(); });
    exports->addSeparator();
    AddItem(exports, "导出文档文件[F11]", FunctionKey(11), [this] { ExportSegmentListDocument(); });
    exports->addSeparator();
    AddItem(exports, "导出文本文件[F12]", FunctionKey(12), [this] { ExportSegmentListText(); });
    exports->addSeparator();
    AddItem(exports, "导出字幕格式[ALT+R]", {'R', kAlt}, [this] { ExportSegmentListSrt(); });
}

void SegmentCommands::AddTextItems(QMenu* menu) {
    AddItem(menu, "搜索文本(CTRL+F)", {'F', kCtrl}, [this] { emit SearchRequested(); });
    menu->addSeparator();
    AddItem(menu, "复制内容(CTRL+C)", {'C', kCtrl}, [this] { CopySegmentText(); });
    menu->addSeparator();
    AddItem(menu, "文字校对[F9]", FunctionKey(9), [this] { emit ProofreadingRequested(); });
    menu->addSeparator();
    AddItem(menu, "清空本段[ALT+Q]", {'Q', kAlt}, [this] { ClearSegmentText(); });
    clear_ = AddItem(menu, "清空表项[ALT+P]", {'P', kAlt}, [this] { emit ClearRequested(); });
}

QAction* SegmentCommands::AddItem(QMenu* menu, const QString& caption, Hotkey key,
                                  const std::function<void()>& run) {
    QAction* item = AddMenuItem(menu, caption, run);
    // A disabled item ignores its trigger, so its key does nothing either.
    bindings_.push_back({key, Scope::List, [item] { item->trigger(); }});
    return item;
}

void SegmentCommands::BindPlayerKeys() {
    SegmentPlayer* player = &needs_.player;
    const auto withAlt = [this](int code, std::function<void()> run) {
        // These need Alt and no other modifier, and they are the bindings that also answer in the
        // running text.
        bindings_.push_back({{code, kAlt}, Scope::ListAndText, std::move(run)});
    };
    // Space is bound for the list alone, so in the running text HandleKey leaves it unhandled.
    bindings_.push_back(
        {{kKeySpace, kAnyModifiers}, Scope::List, [player] { player->PlaySelectedSegment(); }});
    withAlt('C', [player] { player->PlaySelectedSegment(); });
    withAlt('X', [player] { player->PlayNextSegment(); });
    withAlt('Z', [player] { player->PlayPreviousSegment(); });
    // Unlike the menu item, the key leaves continuous play on: it goes on when the loop is switched off.
    withAlt('T', [this] { loop_->toggle(); });
    withAlt('U', [this] { continuous_->trigger(); });
    withAlt(kKeyRight, [player] { player->Skip(kSkipSeconds); });
    withAlt(kKeyLeft, [player] { player->Skip(-kSkipSeconds); });
    withAlt(kKeyUp, [player] { player->ChangeVolume(kVolumeSteps); });
    withAlt(kKeyDown, [player] { player->ChangeVolume(-kVolumeSteps); });
}

// Every binding of the key runs: Alt+R has two.
bool SegmentCommands::HandleKey(Hotkey key, bool inText) {
    // Without a selected row no binding runs, not even those that export the whole list.
    if (list_.SelectedRow() == kNoRow) {
        // The view itself would answer Space by selecting a row.
        return !inText && key.code == kKeySpace;
    }
    bool handled = false;
    for (const Binding& binding : bindings_) {
        // The key must match exactly or the binding must accept any modifiers: Shift+F10 finds the
        // F10 binding, but Ctrl+E does not find Alt+E.
        const bool pressed = binding.key == key || binding.key == Hotkey{key.code, kAnyModifiers};
        if (pressed && (!inText || binding.scope == Scope::ListAndText)) {
            binding.run();
            handled = true;
        }
    }
    return handled;
}

void SegmentCommands::AllowReplacingRows(bool allowed) {
    import_->setEnabled(allowed);
    clear_->setEnabled(allowed);
}

// Saves what is on show: the list goes out as a transcript, the running text as plain text under
// the name in the bar.
void SegmentCommands::SaveSegmentText() {
    if (needs_.views.ShowsList()) {
        ExportSegmentListDocument();
    } else {
        needs_.exporter.ExportText(ExportKind::Text, needs_.views.Log().Text(), needs_.bar.Name());
    }
}

void SegmentCommands::ToggleLoopPlayback() {
    // The item has already changed its check mark when this runs, so isChecked() gives the new
    // state. Looping and continuous play exclude each other here, and unchecking the other one
    // tells the player through its toggled signal.
    if (loop_->isChecked()) {
        continuous_->setChecked(false);
    }
}

void SegmentCommands::ToggleAutoNextSegment() {
    if (continuous_->isChecked()) {
        loop_->setChecked(false);
    }
    // Written after the check mark has changed, so the next start restores what the user just
    // chose.
    needs_.ini.WriteSwitch(kAutoNextKey, continuous_->isChecked());
}

void SegmentCommands::LocateSegmentAudio() {
    // The path comes from the selected row, and its file may be gone from the disk by now; then
    // nothing is opened.
    if (const QString audio = list_.SelectedText(SegmentColumn::kAudio); FileExists(audio)) {
        needs_.desktop.RevealInExplorer(audio);
    }
}

void SegmentCommands::ImportSegmentList() {
    if (needs_.exporter.ImportList(list_)) {
        // An import brings new rows, so the column widths and the spans shown by the player have
        // to be derived again. When ImportList returns false both stay as they are.
        needs_.views.FitColumnsToRows();
        needs_.player.ShowSpansOfList();
    }
}

void SegmentCommands::CopySegmentText() const {
    QGuiApplication::clipboard()->setText(list_.SelectedText(SegmentColumn::kText));
}

void SegmentCommands::ClearSegmentText() {
    // Empties the text cell only; the row keeps its times and its audio.
    list_.SetCellText(list_.SelectedRow(), SegmentColumn::kText, {});
}

void SegmentCommands::ExportSegmentAudio() {
    needs_.exporter.ExportExistingAudio(list_.SelectedText(SegmentColumn::kAudio));
}

void SegmentCommands::ExportSegmentListXls() {
    needs_.exporter.ExportTable(list_, {SegmentColumn::kText, SegmentColumn::kAudio}, FileName());
}

void SegmentCommands::ExportSegmentListText() {
    needs_.exporter.ExportText(ExportKind::Text, SegmentListText(list_.Rows()), FileName());
}

void SegmentCommands::ExportSegmentListSrt() {
    needs_.exporter.ExportText(ExportKind::Subtitles, SegmentSubtitles(list_.Rows()), FileName());
}

void SegmentCommands::ExportSegmentListDocument() {
    // The transcript is built from the rows as they are now and handed to whoever is connected.
    // Both F11 and SaveSegmentText come through here.
    emit TranscriptExportRequested(SegmentTranscript(list_.Rows()));
}

QString SegmentCommands::FileName() const {
    // Exports of the list are named after the path in the bar, unlike the backup and the running
    // text, which use the displayed name.
    return GetFileName(needs_.bar.Path());
}

}  // namespace vormeli
