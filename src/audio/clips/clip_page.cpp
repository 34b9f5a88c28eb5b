/*
 * Plays audio files, cuts stretches out of them and joins the cuts. Files enter the sources list
 * by dialog or drop, and each change there is written to jj.ini. ClipAudio passes the selected
 * source and the two time texts to CutClip, and the new file becomes a row of the clips list,
 * which is kept in memory only; MergeClips joins that whole list. Slow work goes through
 * workers_.Compute, whose first function does the work and whose second receives the result and
 * may touch the widgets. The play button's caption doubles as the record of whether this page is
 * playing.
 */
#include "audio/clips/clip_page.h"

#include <QFile>

#include "audio/audio_file_request.h"
#include "audio/clips/clip_jobs.h"
#include "core/files.h"
#include "core/paths.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/file_drop_target.h"
#include "toolkit/keys.h"
#include "toolkit/layouts.h"
#include "toolkit/save_target.h"

namespace vormeli {

namespace {

// In both lists.
constexpr int kPathColumn = 3;
constexpr const char* kSourcesFile = "/jj.ini";
// Compared with the button's text to tell whether the page is playing, so the caption must be
// changed through ShowPlaying alone.
constexpr const char* kPlayingCaption = "暂停播放";

FileRequest SaveRequest(const QString& filter) {
    return {.kind = FileRequest::Kind::Save, .dialog = "通用对话框4", .filter = filter};
}

}  // namespace

// The two shelves are placed by hand in Arrange, while the player and the cutter sit in layouts
// inside `controls_`. The lists exist before the body runs, so the connecting methods can rely on
// them.
ClipPage::ClipPage(Needs needs)
    : needs_(std::move(needs)),
      player_(new PlayerPanel(needs_.playback, needs_.pace, kClipPlayer)),
      sources_(MakeShelf(
          "音频文件", "分组框34",
          new ListView("超级列表框10",
                       {{"序号", 44}, {"文件名称", 116}, {"创建时间", 146}, {"文件位置", 120, true}}))),
      clips_(MakeShelf(
          "剪辑列表", "分组框37",
          new ListView("超级列表框6",
                       {{"序号", 48}, {"开始时间", 84}, {"结束时间", 84}, {"文件位置", 120, true}}))) {
    controls_ = Panel(Row({{BuildPlayer(), 1}, BuildCutter()}), this);
    ConnectSources();
    ConnectClips();
}

// The list is read again at each opening, and the selection is carried across by row number.
// Without the file, the list stays as it is.
void ClipPage::OnOpened() {
    if (const QString path = needs_.runDirectory + kSourcesFile; FileExists(path)) {
        const int selected = sources_.list->SelectedRow();
        LoadListViewFromFile(*sources_.list, path);
        sources_.list->SelectRow(selected);
    }
}

// The cards keep their height and stand at the bottom; the controls get what remains. QRect's
// bottom() and right() name the last pixel inside, hence the + 1: an area from 0 that is 600 high
// has bottom 599, so a card of 200 starts at 400 and its heading at 372.
void ClipPage::Arrange() {
    constexpr int kHeadingHeight = 28;
    constexpr int kInset = 7;
    const QRect area = contentsRect();
    const int cardTop = area.bottom() + 1 - sources_.card->height();
    const int cardWidth = (area.width() - kGap) / 2;
    controls_->setGeometry(area.left(), area.top(), area.width(),
                           cardTop - kHeadingHeight - kGap - area.top());
    // The right card is measured from the right edge. When the width does not halve evenly, the
    // spare pixel widens the gap and both cards stay equal.
    for (const auto& [shelf, left] :
         {std::pair(sources_, area.left()), std::pair(clips_, area.right() + 1 - cardWidth)}) {
        shelf.heading->setGeometry(left + 2, cardTop - kHeadingHeight, cardWidth, kHeadingHeight);
        shelf.card->setGeometry(left, cardTop, cardWidth, shelf.card->height());
        shelf.list->setGeometry(kInset, kInset, cardWidth - 2 * kInset, shelf.list->height());
    }
}

// The Shelf holds plain pointers. Ownership lies with the Qt parents set here: the page deletes
// the heading and the card, and the card deletes the list.
ClipPage::Shelf ClipPage::MakeShelf(const QString& heading, const QString& card, ListView* list) {
    const Shelf shelf{MakeLabel({}, heading, Role::Heading), MakeGroup(card, {}), list};
    shelf.heading->setParent(this);
    shelf.card->setParent(this);
    list->setParent(shelf.card);
    return shelf;
}

QWidget* ClipPage::BuildPlayer() {
    playButton_ = MakeButton("按钮14", {});
    // The button was made without a caption, and this gives it the first one that
    // ToggleClipPlayback will compare.
    ShowPlaying(false);
    positionEdit_ = MakeLineEdit("编辑框18", "00:00", 60);
    QLineEdit* lengthEdit = MakeLineEdit("编辑框19", "00:00", 60);
    for (QLineEdit* time : {positionEdit_, lengthEdit}) {
        time->setReadOnly(true);
        time->setAlignment(Qt::AlignCenter);
    }
    // The length box needs no member, since this signal alone fills it. The position box has one
    // because the time boxes copy from it.
    connect(playButton_, &QPushButton::clicked, this, &ClipPage::ToggleClipPlayback);
    connect(player_, &PlayerPanel::PositionTextChanged, positionEdit_, &QLineEdit::setText);
    connect(player_, &PlayerPanel::LengthTextChanged, lengthEdit, &QLineEdit::setText);
    connect(player_, &PlayerPanel::CanvasDoubleClicked, this, &ClipPage::AddClipSource);
    // The stream has stopped by itself in both cases, so only the button changes and nothing is
    // paused.
    connect(player_, &PlayerPanel::StreamEnded, this, [this] { ShowPlaying(false); });
    connect(player_, &PlayerPanel::PlaybackFailed, this, [this] { ShowPlaying(false); });
    // Or the time boxes would be filled from another page's sound.
    connect(&needs_.playback, &Playback::StreamReplaced, this, [this] {
        // Without this test the toggle would start the selected source whenever another page
        // opened a sound. With it, the toggle can only pause.
        if (playButton_->text() == kPlayingCaption) {
            ToggleClipPlayback();
        }
    });
    return MakeGroup({}, {},
                     Row({Column({Stretch(), playButton_,
                                  Row({positionEdit_, MakeLabel({}, "/"), lengthEdit}, 4), Stretch()}),
                          {player_, 1}}));
}

QWidget* ClipPage::BuildCutter() {
    startEdit_ = MakeTimeBox("编辑框21");
    endEdit_ = MakeTimeBox("编辑框20");
    clipButton_ = MakeButton("按钮13", "剪辑", "scissors", Role::Primary);
    QPushButton* folderButton = MakeButton("按钮36", "存档文件夹", "folder");
    connect(clipButton_, &QPushButton::clicked, this, &ClipPage::ClipAudio);
    connect(folderButton, &QPushButton::clicked, this, &ClipPage::OpenClipFolder);
    return MakeGroup({}, "剪辑管理",
                     Row({Column({Row({MakeLabel({}, "开始时间"), startEdit_}),
                                  Row({MakeLabel({}, "结束时间"), endEdit_})}),
                          Column({clipButton_, folderButton})},
                         12));
}

// The text shown at first is an instruction, not a time. ParseClipTime refuses it, so a cut with
// an untouched box fails instead of starting at 0.
QLineEdit* ClipPage::MakeTimeBox(const QString& name) {
    QLineEdit* box = MakeLineEdit(name, "双击自动定位", 110);
    box->setToolTip("双击填入当前播放位置，或输入 分:秒");
    // The position is read at the double click, so the box receives the moment then playing.
    OnDoubleClick(box, [this, box] { box->setText(positionEdit_->text()); });
    connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        // Setting the text raises textChanged once more, but with text that is not empty, so this
        // goes no deeper than one step.
        if (text.isEmpty()) {
            box->setText("00:00:00");
        }
    });
    return box;
}

// Every handler that alters this list also saves it. Removing or clearing rows leaves the audio
// files themselves in place.
void ClipPage::ConnectSources() {
    ListView* list = sources_.list;
    list->SetHint("把音频文件拖到这里，或右键选择“新增音频”");
    QMenu* menu = MakeMenu("剪辑一", this);
    AddMenuItem(menu, "新增音频", [this] { AddClipSource(); });
    menu->addSeparator();
    AddMenuItem(menu, "删除记录", [this] { DeleteSource(); });
    menu->addSeparator();
    AddMenuItem(menu, "定位文件",
                [this, list] { needs_.desktop.RevealInExplorer(list->SelectedText(kPathColumn)); });
    menu->addSeparator();
    AddMenuItem(menu, "清空信息", [this, list] {
        if (needs_.dialogs.Confirm("您确认清空列表吗？清空后无法恢复，不影响原文件")) {
            list->Clear();
            SaveSources();
        }
    });
    connect(list, &ListView::RightClicked, menu, [menu](const QPoint& at) { menu->popup(at); });
    connect(list, &ListView::CellDoubleClicked, this, &ClipPage::PlayClipSource);
    // Alt with the right arrow skips by 5 and with the left by -5. The result tells the caller
    // whether the key was one of these, and other keys give false.
    OnKeyPress(list, [this](Hotkey key) {
        const bool seeks = key.modifiers == kAlt && (key.code == kKeyRight || key.code == kKeyLeft);
        if (seeks) {
            player_->Skip(key.code == kKeyRight ? 5 : -5);
        }
        return seeks;
    });
    // Saved after each dropped file, so a drop of several writes the list several times, and those
    // already added are kept if a later one goes wrong.
    FileDropTarget::Register(list, [this](const DroppedFile& file) {
        AppendSource(file.path);
        SaveSources();
    });
}

// Unlike the sources, these rows are not written to a file, so clearing the list only forgets
// them. The clips stay in their folder.
void ClipPage::ConnectClips() {
    ListView* list = clips_.list;
    list->SetHint("选中左边的文件，填好开始和结束时间后点击“剪辑”");
    QMenu* menu = MakeMenu("剪辑管理", this);
    // The menu leaves the length box as it was, whereas a double click, connected below, has it
    // rewritten.
    AddMenuItem(menu, "播放音频", [this] { PlayClipListRow(LengthText::Kept); });
    menu->addSeparator();
    AddMenuItem(menu, "剪辑定位",
                [this, list] { needs_.desktop.RevealInExplorer(list->SelectedText(kPathColumn)); });
    AddMenuItem(menu, "保存音频", [this] { SaveClipAs(); });
    AddMenuItem(menu, "合成一段", [this] { MergeClips(); });
    menu->addSeparator();
    AddMenuItem(menu, "删除音频", [this] { DeleteClip(); });
    menu->addSeparator();
    AddMenuItem(menu, "列表清空", [this, list] {
        if (needs_.dialogs.Confirm("您确认清空列表吗？清空后无法恢复")) {
            list->Clear();
        }
    });
    connect(list, &ListView::RightClicked, menu, [menu](const QPoint& at) { menu->popup(at); });
    connect(list, &ListView::CellDoubleClicked, this, [this] { PlayClipListRow(LengthText::Written); });
}

void ClipPage::AddClipSource() {
    const QString path = needs_.dialogs.ChooseFile(AudioFileRequest());
    if (!path.isEmpty()) {
        AppendSource(path);
        SaveSources();
    }
}

// The number shown is the count before the row is added, so the first file is 0. A file whose
// times cannot be read is still added, with default times.
void ClipPage::AppendSource(const QString& path) {
    const int row = sources_.list->RowCount();
    sources_.list->AppendRow(
        {{QString::number(row), GetFileName(path), GetFileTimes(path).value_or(FileTimes()).created, path}});
    // Only an empty selection is filled: the first file is ready to play and cut at once, and
    // later ones do not take the user's choice away.
    if (sources_.list->SelectedRow() == kNoRow) {
        sources_.list->SelectRow(row);
    }
}

void ClipPage::SaveSources() {
    if (!SaveListViewToFile(*sources_.list, needs_.runDirectory + kSourcesFile)) {
        needs_.dialogs.Tell("音频列表保存失败！无法写入 jj.ini");
    }
}

void ClipPage::DeleteSource() {
    // The question lets events through while it is open, so rows may move. The id still names the
    // same row, and IndexOf looks up its place after the answer.
    const RowId row = sources_.list->SelectedId();
    if (row != RowId::None && needs_.dialogs.Confirm("您确认删除该段记录吗？删除不影响录音原文件")) {
        sources_.list->RemoveRow(sources_.list->IndexOf(row));
        SaveSources();
    }
}

void ClipPage::ShowPlaying(bool playing) {
    SetButtonFace(playButton_, playing ? kPlayingCaption : "开始播放", playing ? "pause" : "play");
}

// Written opens the file through the panel. Kept opens it on the playback directly and then only
// fits the panel's bars to the new stream.
void ClipPage::Play(const QString& path, LengthText length) {
    if (path.isEmpty()) {
        return;
    }
    if (length == LengthText::Written) {
        player_->Open(path);
    } else {
        needs_.playback.Open(path);
        player_->FitBarsToStream();
    }
    // This must follow the opening. If that raises StreamReplaced while the button says playing,
    // the handler resets the button and pauses; the last word is what Play returns, so a failed
    // start shows the idle face.
    ShowPlaying(player_->Play());
}

void ClipPage::ToggleClipPlayback() {
    if (playButton_->text() == kPlayingCaption) {
        ShowPlaying(false);
        player_->Pause();
    } else {
        Play(sources_.list->SelectedText(kPathColumn));
    }
}

// Clips of different sources may not join, hence the offer to begin with an empty list. Declining
// keeps the clips, and the source is played either way.
void ClipPage::PlayClipSource() {
    if (clips_.list->RowCount() > 0 &&
        needs_.dialogs.Confirm("剪辑列表中存在文件，是否清空列表?不同参数的文件是无法进行合成的喔！")) {
        clips_.list->Clear();
    }
    Play(sources_.list->SelectedText(kPathColumn));
}

void ClipPage::PlayClipListRow(LengthText length) {
    Play(clips_.list->SelectedText(kPathColumn), length);
}

void ClipPage::ClipAudio() {
    // Everything the job needs is copied now. If the user types new times or selects another file
    // meanwhile, the cut and its row still show what was asked for.
    const ClipRequest request{sources_.list->SelectedText(kPathColumn), startEdit_->text(), endEdit_->text(),
                              needs_.folders.Get().clipFolder};
    // Disabled until the result arrives, whether good or bad, so one press cannot start a second
    // cut beside the first.
    clipButton_->setEnabled(false);
    workers_.Compute(
        [this, request](const Job& job) {
            std::optional<QString> clip = CutClip(needs_.converter, request, job.AbortToken());
            // The wait is part of the job, after the cut, so it delays the result without freezing
            // the window. It is given the abort token too.
            needs_.pace.Wait(std::chrono::milliseconds(200), job.AbortToken());
            return clip;
        },
        [this, request](const std::optional<QString>& clip) {
            clipButton_->setEnabled(true);
            if (clip) {
                // The row repeats the times as typed, while the path is the one CutClip settled
                // on, which may differ from the plain name if that was taken.
                clips_.list->AppendRow(
                    {{QString::number(clips_.list->RowCount()), request.start, request.end, *clip}});
            } else {
                needs_.dialogs.Tell(
                    "剪辑失败,目前仅支持WAV格式和MP3格式！文件名中包含空格和中文名称也可能导致失败");
            }
        });
}

// The whole list is joined, in its order. The selected row only decides the extension and whether
// this is a WAV join.
void ClipPage::MergeClips() {
    const QString selected = clips_.list->SelectedText(kPathColumn);
    const QStringList clips = clips_.list->ColumnTexts(kPathColumn);
    if (selected.isEmpty()) {
        return;
    }
    // A selected path means that there is at least one row, so 1 is the only count left to refuse.
    if (clips.size() == 1) {
        needs_.dialogs.Tell("音频合成至少需要2个文件");
        return;
    }
    // Tested once and kept, since the answer decides both the filter here and whether the result
    // is shown in its folder at the end.
    const bool wav = IsWavPath(selected);
    const QString target = AskForSaveTarget(
        needs_.dialogs, SaveRequest(wav ? "音频文件|*.wav" : kAudioFilter), GetFileExtension(selected));
    if (target.isEmpty()) {
        return;
    }
    workers_.Compute(
        [this, clips, target](const Job& job) {
            return JoinClipFiles(needs_.converter, clips, target, needs_.folders.Get().tempFolder,
                                 job.AbortToken());
        },
        [this, target, wav](JoinResult result) {
            needs_.dialogs.Tell(result == JoinResult::Joined ? "合成完毕！"
                                : result == JoinResult::FormatsDiffer
                                    ? "合成失败！不同参数的文件是无法进行合成的喔！"
                                    : "合成失败！请检查剪辑文件和保存位置。");
            if (result == JoinResult::Joined && !wav) {
                needs_.desktop.RevealInExplorer(target);
            }
        });
}

void ClipPage::SaveClipAs() {
    const QString clip = clips_.list->SelectedText(kPathColumn);
    const QString target =
        FileExists(clip) ? AskForSaveTarget(needs_.dialogs, SaveRequest(kAudioFilter), GetFileExtension(clip))
                         : QString();
    if (target.isEmpty()) {
        return;
    }
    // The job captures only the two paths and not the page, so the copying touches no widget or
    // setting.
    workers_.Compute([clip, target](const Job& job) { return CopyWholeFile(clip, target, job.AbortToken()); },
                     [this, target](bool copied) {
                         if (copied) {
                             needs_.desktop.RevealInExplorer(target);
                         } else {
                             needs_.dialogs.Tell("保存失败，无法写入文件：\r\n" + target);
                         }
                     });
}

void ClipPage::DeleteClip() {
    // The row and its path are read together before the question, so the file deleted is the one
    // that was selected when it was asked.
    const RowId row = clips_.list->SelectedId();
    const QString clip = clips_.list->SelectedText(kPathColumn);
    if (row == RowId::None || !needs_.dialogs.Confirm("您确认删除该段音频吗？")) {
        return;
    }
    // A file that was already gone counts as deleted, or its row could not be removed this way.
    // When the file remains, so does the row, and the user can try again.
    if (QFile::remove(clip) || !FileExists(clip)) {
        clips_.list->RemoveRow(clips_.list->IndexOf(row));
    } else {
        needs_.dialogs.Tell("删除失败，无法删除文件：\r\n" + clip);
    }
}

void ClipPage::OpenClipFolder() {
    needs_.desktop.Open(needs_.folders.Get().clipFolder);
}

}  // namespace vormeli
