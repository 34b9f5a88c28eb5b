#include "workspace/editor/editor_page.h"

#include <QKeyEvent>
#include <QMenu>

#include <array>

#include "core/paths.h"
#include "platform/desktop/system_info.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "workspace/editor/compare_window.h"
#include "workspace/editor/format_bar.h"
#include "workspace/editor/help_window.h"
#include "workspace/editor/line_spacing_window.h"
#include "workspace/editor/manuscript.h"
#include "workspace/editor/proof_edit.h"
#include "workspace/editor/proof_player.h"
#include "workspace/editor/search_window.h"

namespace vormeli {

namespace {

struct Mark {
    const char* menuItem;
    Hotkey key;
    QRgb colour;
    // Without one, the mark is the play time.
    const char* speaker = nullptr;
};

constexpr std::array kMarks{
    Mark{"男生A（ALT+1）", {'1', kAlt}, 0x0000FF, "男生A"},
    Mark{"男生B（ALT+2）", {'2', kAlt}, 0x8080FF, "男生B"},
    Mark{"女生A（ALT+3）", {'3', kAlt}, 0xFF0000, "女生A"},
    Mark{"女生B（ALT+4）", {'4', kAlt}, 0x800000, "女生B"},
    Mark{"[红色标记]+播放时间（CTRL+1）", {'1', kCtrl}, 0xFF0000},
    Mark{"[蓝色标记]+播放时间（CTRL+2）", {'2', kCtrl}, 0x0000FF},
};

void InsertMark(ProofEdit& editor, const Mark& mark, const ProofPlayer& player) {
    editor.AppendColoredText('[' + (mark.speaker ? mark.speaker : player.PositionText()) + ']', mark.colour);
}

// Qt would type the letter of an Alt combination that means nothing.
bool IsAltWithCharacter(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::AltModifier) && !event.text().isEmpty() &&
           event.text().front().isPrint();
}

}  // namespace

EditorPage::EditorPage(Needs needs)
    : needs_(std::move(needs)),
      customKeys_(needs_.ini),
      editor_(new ProofEdit(this)),
      formatBar_(new FormatBar(*editor_, needs_.dialogs, this)),
      player_(new ProofPlayer(needs_.playback, needs_.dialogs, needs_.pace, this)),
      backup_(needs_.folders, kProofreadingBackup, needs_.pace) {
    BuildMenu();
    connect(editor_, &QTextEdit::textChanged, this, &EditorPage::AutosaveEditor);
    OnEvent(editor_, QEvent::KeyPress, [this](QEvent* event) {
        const auto& press = *static_cast<QKeyEvent*>(event);
        return HandleEditorKeys(HotkeyOf(press)) || IsAltWithCharacter(press);
    });
    connect(formatBar_, &FormatBar::SaveRequested, this, [this] { SaveEditorAsRtf(AfterExport::Open); });
    connect(formatBar_, &FormatBar::LineSpacingRequested, this,
            [this] { OpenToolWindow(lineSpacingWindow_, *editor_, this); });
    connect(formatBar_, &FormatBar::HelpRequested, this,
            [this] { OpenToolWindow(helpWindow_, customKeys_, needs_.dialogs, this); });
}

// The resize rule leaves 40 pixels for the format bar and the gaps, and makes the editor nearly page-wide.
void EditorPage::Arrange() {
    constexpr int kBarTop = 3;
    constexpr int kBarHeight = 30;
    constexpr int kEditorTop = 36;
    const int left = (width() - editor_->width()) / 2;
    formatBar_->setGeometry(left, kBarTop, editor_->width(), kBarHeight);
    editor_->move(left, kEditorTop);
    player_->setGeometry(left, player_->y(), editor_->width(), contentsRect().bottom() + 1 - player_->y());
}

void EditorPage::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        editor_->setFocus();
    }
}

void EditorPage::ProofreadText(const QString& text, const QString& audioPath) {
    import_.Abandon();
    editor_->ReplaceWithText(text);
    player_->LoadProofreadingPlayer(audioPath);
}

void EditorPage::ProofreadTranscript(const Transcript& transcript, const QString& audioPath) {
    import_.Abandon();
    editor_->ReplaceWithTranscript(transcript);
    player_->LoadProofreadingPlayer(audioPath);
}

void EditorPage::ExportText(const QString& text, const QString& proposedName) {
    ProofreadText(text, {});
    needs_.exporter.ExportBytes(ExportKind::BoxDocument, editor_->Rtf(), proposedName);
}

void EditorPage::ExportTranscript(const Transcript& transcript) {
    ProofreadTranscript(transcript, {});
    SaveEditorAsRtf(AfterExport::Reveal);
}

void EditorPage::RestoreBackup() {
    if (const QString text = backup_.Read(); !text.isEmpty()) {
        editor_->ReplaceWithText(text);
        // There is nothing before it to go back to.
        editor_->document()->clearUndoRedoStacks();
    }
}

void EditorPage::BuildMenu() {
    QMenu* menu = MakeMenu("文稿右键", this);
    AddMenuItem(menu, "导入文稿", [this] { ImportManuscript(); });
    AddMenuItem(menu, "导入音频", [this] { player_->ImportProofAudio(); });
    AddMenuItem(menu, "导出文稿", [this] { SaveEditorAsRtf(AfterExport::Reveal); });
    AddMenuItem(menu, "搜索内容", [this] { OpenSearchWindow(); });
    AddMenuItem(menu, "文本对比", [this] { OpenToolWindow(compareWindow_, *editor_, needs_.dialogs, this); });

    QMenu* speakers = AddSubMenu(menu, "插入人物");
    QMenu* times = AddSubMenu(menu, "插入标注");
    for (const Mark& mark : kMarks) {
        AddMenuItem(mark.speaker ? speakers : times, mark.menuItem,
                    [this, &mark] { InsertMark(*editor_, mark, *player_); });
    }

    QMenu* sizes = AddSubMenu(menu, "字体管理");
    AddMenuItem(sizes, "默认字体", [this] { formatBar_->UsePresetFontSize(16); });
    AddMenuItem(sizes, "大号字体", [this] { formatBar_->UsePresetFontSize(20); });
    AddMenuItem(sizes, "中号字体", [this] { formatBar_->UsePresetFontSize(16); });
    AddMenuItem(sizes, "放大字体", [this] { formatBar_->ApplyShownFontSize(1); });
    AddMenuItem(sizes, "缩小字体", [this] { formatBar_->ApplyShownFontSize(-1); });

    OnContextMenu(editor_, [menu](QPoint at) { menu->popup(at); });
}

// A custom key may be another command's key as well; both then run.
bool EditorPage::HandleEditorKeys(Hotkey key) {
    bool handled = false;
    const auto on = [&](Hotkey wanted, const auto& command) {
        if (key == wanted) {
            handled = true;
            command();
        }
    };
    on(customKeys_.Of(PlayerKey::Forward), [this] { player_->SkipForward(); });
    on(customKeys_.Of(PlayerKey::Rewind), [this] { player_->SkipBack(); });
    on(customKeys_.Of(PlayerKey::Play), [this] { player_->ToggleProofPlayback(); });
    for (const Mark& mark : kMarks) {
        on(mark.key, [&] { InsertMark(*editor_, mark, *player_); });
    }
    on({'F', kCtrl}, [this] { OpenSearchWindow(); });
    on({'Z', kAlt}, [this] {
        editor_->Undo();
        editor_->Undo();
    });
    on({'X', kAlt}, [this] { editor_->Formatter().Redo(); });
    return handled;
}

void EditorPage::AutosaveEditor() {
    const QString text = editor_->PlainText();
    if (isVisible()) {
        emit StatusTextChanged("文字数量：" + QString::number(text.size()));
    }
    backup_.Keep(text);
}

void EditorPage::ImportManuscript() {
    const QString path = needs_.dialogs.ChooseFile({.dialog = "导入文稿",
                                                    .filter = "文档文件|*.txt;*.doc;*.rtf|所有文件|*.*",
                                                    .startFolder = GetSpecialFolder()});
    if (path.isEmpty()) {
        return;
    }
    import_.Abandon();
    import_ = workers_.Compute([path](const Job& job) { return ReadManuscript(path, job.AbortToken()); },
                               [this](const Manuscript& manuscript) {
                                   if (!manuscript.problem.isEmpty()) {
                                       needs_.dialogs.Tell(manuscript.problem);
                                   } else if (manuscript.rich) {
                                       editor_->ReplaceWithContent(*manuscript.rich);
                                   } else {
                                       editor_->ReplaceWithText(manuscript.text);
                                   }
                               });
}

void EditorPage::SaveEditorAsRtf(AfterExport after) {
    const QString name = GetFileName(segmentPanelPath_.isEmpty() ? filePanelPath_ : segmentPanelPath_);
    needs_.exporter.ExportBytes(ExportKind::Document, editor_->Rtf(), name, after);
}

void EditorPage::OpenSearchWindow() {
    OpenToolWindow(searchWindow_, *editor_, this);
}

}  // namespace vormeli
