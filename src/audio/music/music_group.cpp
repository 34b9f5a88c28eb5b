/*
 * Lets the user pick a music file and lay it under the sound selected in the archive. A pick is
 * copied into the temp folder, and the copy's path and the original name go to the INI file, from
 * which the constructor restores them. Mixing takes the selected sound, the copy, the volume step
 * and the two delays, runs MixBackgroundMusic as a job and hands the result to the archive. Both
 * slow steps go through workers_: the first function does the file work, the second updates the
 * widgets with the outcome. SetWorking disables the name box and the mix button meanwhile, so
 * neither job can be started from them over the other.
 */
#include "audio/music/music_group.h"

#include <algorithm>
#include <utility>

#include "audio/audio_file_request.h"
#include "audio/music/music_mixer.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

constexpr const char* kNoMusic = "双击添加背景音乐";
constexpr const char* kPathKey = "背景音乐";
constexpr const char* kNameKey = "背景名称";

// The label also becomes the accessible name, since the visible label is a separate widget that
// assistive tools would not tie to the control.
QLayout* Labelled(const QString& label, QWidget* control, const QString& unit = {}) {
    control->setAccessibleName(label);
    QBoxLayout* row = Row({MakeLabel({}, label), control}, 6);
    if (!unit.isEmpty()) {
        row->addWidget(MakeLabel({}, unit, Role::Muted));
    }
    return row;
}

}  // namespace

MusicGroup::MusicGroup(Needs needs, QWidget* parent)
    : QGroupBox("背景音乐（先在存档区域选择文件）", parent),
      needs_(std::move(needs)),
      nameBox_(MakeLineEdit("编辑框11", kNoMusic)),
      volumeSlider_(MakeSlider("滑块条6", 1, 16, 5)),
      leadInBox_(MakeDelayBox("编辑框17", "进入延迟")),
      leadOutBox_(MakeDelayBox("编辑框22", "离开延迟")),
      mixButton_(MakeButton("按钮31", "合成录音文件", "merge")) {
    nameBox_->setReadOnly(true);
    nameBox_->setToolTip("双击选择背景音乐");
    nameBox_->addAction(Icon("music", kMutedColor), QLineEdit::LeadingPosition);
    OnDoubleClick(nameBox_, [this] { ChooseBackgroundMusic(); });
    // Enter does the same as a double click, so the read-only box can be used from the keyboard.
    OnKeyPress(nameBox_, [this](Hotkey key) {
        if (key.code == kKeyEnter) {
            ChooseBackgroundMusic();
        }
        return key.code == kKeyEnter;
    });
    volumeSlider_->setPageStep(1);
    volumeSlider_->setFixedWidth(120);
    connect(mixButton_, &QPushButton::clicked, this, &MusicGroup::AddBackgroundMusic);

    QLayout* content = Row({{nameBox_, 1},
                            Labelled("背景音量", volumeSlider_),
                            Labelled("人声进入延迟", leadInBox_, "秒"),
                            Labelled("背景离开延迟", leadOutBox_, "秒"),
                            mixButton_},
                           2 * kGap);
    content->setContentsMargins(10, 6, 10, 8);
    setLayout(content);
    LoadMusic();
}

// A stored path counts only if its file still exists; otherwise the box keeps the placeholder and
// the path stays empty. The name is stored apart because the copy is called "bj" plus an
// extension, which would tell the user little.
void MusicGroup::LoadMusic() {
    const QString stored = needs_.ini.Read(kPathKey);
    if (FileExists(stored)) {
        backgroundMusicPath_ = stored;
        nameBox_->setText(needs_.ini.Read(kNameKey, GetFileName(stored)));
    }
}

// Runs in the constructor's initialiser list and uses needs_, so needs_ must stay declared before
// the boxes.
QLineEdit* MusicGroup::MakeDelayBox(const QString& name, const QString& key) {
    QLineEdit* box = MakeLineEdit(name, {}, 48);
    box->setAlignment(Qt::AlignCenter);
    // Connected before the text is set, so the first value, or the default 0, is written back at
    // once.
    connect(box, &QLineEdit::textChanged, this,
            [this, key](const QString& text) { needs_.ini.Write(key, text); });
    box->setText(needs_.ini.Read(key, "0"));
    return box;
}

void MusicGroup::ChooseBackgroundMusic() {
    const QString chosen = needs_.dialogs.ChooseFile(AudioFileRequest("音频文件|*.mp3;*.wav|所有文件|*.*"));
    if (!chosen.isEmpty()) {
        CopyMusic(chosen);
        return;
    }
    // An empty answer removes the music. The stored name stays, but LoadMusic reads it only behind
    // a path that leads to a file.
    nameBox_->setText(kNoMusic);
    backgroundMusicPath_.clear();
    needs_.ini.Write(kPathKey, {});
}

void MusicGroup::CopyMusic(const QString& chosen) {
    // Two picks with the same extension share one target path.
    const QString copy = needs_.folders.Get().tempFolder + "/bj" + GetFileExtension(chosen);
    SetWorking(true);
    workers_.Compute(
        [chosen, copy](const Job& job) {
            return CreateFolder(FolderOfPath(copy)) && CopyWholeFile(chosen, copy, job.AbortToken());
        },
        [this, chosen, copy](bool copied) {
            SetWorking(false);
            // Path and name change only after a successful copy, so a failure leaves the earlier
            // choice in the fields and the INI file.
            if (!copied) {
                needs_.dialogs.Tell("背景音乐添加失败，无法复制文件：\r\n" + chosen);
                return;
            }
            backgroundMusicPath_ = copy;
            nameBox_->setText(GetFileName(chosen));
            nameBox_->setCursorPosition(0);
            needs_.ini.Write({{kPathKey, copy}, {kNameKey, GetFileName(chosen)}});
        });
}

void MusicGroup::AddBackgroundMusic() {
    const std::optional<ArchivedSound> voice = needs_.archive.SelectedSound();
    if (!voice) {
        needs_.dialogs.Tell("请在存档区先选择一个需要合成的文件");
        return;
    }
    // Clearing the cache takes the copy away.
    if (!FileExists(backgroundMusicPath_)) {
        needs_.dialogs.Tell("请先添加背景音乐文件,谢谢！");
        return;
    }
    // The widgets are read here, and the job gets its own copy of the values, so later changes to
    // the controls do not reach it.
    const MusicMix mix{.voice = voice->path,
                       .music = backgroundMusicPath_,
                       .volumeStep = volumeSlider_->value(),
                       .leadInSeconds = IntegerValue(leadInBox_->text()),
                       .leadOutSeconds = IntegerValue(leadOutBox_->text()),
                       .tempFolder = needs_.folders.Get().tempFolder,
                       .out = needs_.archive.ReserveSoundPath(100, "已添加背景音乐")};
    // The larger delay decides for both: 10 and 3601 are refused. Zero or a negative number passes
    // and adds no silence.
    if (std::max(mix.leadInSeconds, mix.leadOutSeconds) > kLongestMusicDelaySeconds) {
        needs_.dialogs.Tell(QString("延迟不能超过%1秒！").arg(kLongestMusicDelaySeconds));
        return;
    }
    SetWorking(true);
    needs_.archive.SetLocked(true);
    workers_.Compute(
        [this, mix](const Job& job) {
            return MixBackgroundMusic(mix, needs_.converter, needs_.pace, job.AbortToken());
        },
        [this,
         sound = ArchivedSound{"[有背景音乐]" + voice->content, voice->voiceName, mix.out}](bool mixed) {
            // Either outcome gives the controls back and unlocks the archive first. The sound's
            // text and voice were captured when the job was started, so a later change of
            // selection does not alter them.
            SetWorking(false);
            needs_.archive.SetLocked(false);
            if (mixed) {
                needs_.archive.AddAndPlay(sound);
            } else {
                needs_.dialogs.Tell("背景音乐合成失败！请检查声音文件、背景音乐和磁盘空间后重试。");
            }
        });
}

void MusicGroup::SetWorking(bool working) {
    nameBox_->setEnabled(!working);
    mixButton_->setEnabled(!working);
}

}  // namespace vormeli
