#include "workspace/editor/proof_player.h"

#include <chrono>

#include "audio/audio_file_request.h"
#include "core/files.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

constexpr const char* kPlay = "播放";
constexpr std::chrono::milliseconds kResumedPositionPeriod(10);

}  // namespace

ProofPlayer::ProofPlayer(Playback& playback, Dialogs& dialogs, Pace pace, QWidget* parent)
    : QGroupBox(parent),
      playback_(playback),
      dialogs_(dialogs),
      panel_(new PlayerPanel(playback, pace, kProofPlayer)),
      playButton_(MakeButton("按钮40", kPlay, "play", Role::Primary)),
      positionLabel_(MakeLabel("透明标签58", "00:00", Role::Headline)) {
    setObjectName("分组框39");
    QPushButton* stop = MakeButton("按钮39", "停止", "stop");
    QPushButton* back = MakeButton("按钮43", "后退", "rewind");
    QPushButton* forward = MakeButton("按钮42", "快进", "forward");
    // The user types on after a click.
    for (QPushButton* button : {playButton_, stop, back, forward}) {
        button->setFocusPolicy(Qt::TabFocus);
    }
    QLabel* length = MakeLabel("透明标签59", "00:00", Role::Muted);
    panel_->setToolTip("双击频谱区域，选择音频文件");

    QLayout* times = Row({Stretch(), positionLabel_, MakeLabel({}, "/", Role::Muted), length, Stretch()});
    QLayout* content = Row({Column({times, Row({playButton_, stop, back, forward})}, 2), {panel_, 1}}, 12);
    content->setContentsMargins(10, kGap, kGap, kGap);
    setLayout(content);

    connect(playButton_, &QPushButton::clicked, this, &ProofPlayer::ToggleProofPlayback);
    connect(stop, &QPushButton::clicked, this, &ProofPlayer::StopPlayback);
    connect(back, &QPushButton::clicked, this, &ProofPlayer::SkipBack);
    connect(forward, &QPushButton::clicked, this, &ProofPlayer::SkipForward);
    connect(panel_, &PlayerPanel::PositionTextChanged, positionLabel_, &QLabel::setText);
    connect(panel_, &PlayerPanel::LengthTextChanged, length, &QLabel::setText);
    connect(panel_, &PlayerPanel::CanvasDoubleClicked, this, &ProofPlayer::ImportProofAudio);
    connect(panel_, &PlayerPanel::StreamEnded, this, [this] { ShowPlaying(false); });
    connect(panel_, &PlayerPanel::PlaybackFailed, this, [this] { ShowPlaying(false); });
    // Or the time marks would take the other page's position, and a resume would start from the beginning.
    connect(&playback_, &Playback::StreamReplaced, this, [this] {
        ShowPlaying(false);
        panel_->Release();
    });
}

void ProofPlayer::LoadProofreadingPlayer(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    playerAudioPath_ = path;
    panel_->Open(path);
}

void ProofPlayer::ToggleProofPlayback() {
    if (playerAudioPath_.isEmpty()) {
        ImportProofAudio();
    } else if (playButton_->text() != kPlay) {
        ShowPlaying(false);
        panel_->Pause();
    } else {
        // Another page may have taken the stream since.
        if (playback_.CurrentPath() != playerAudioPath_) {
            panel_->Reopen(playerAudioPath_);
        }
        ShowPlaying(panel_->Play(kResumedPositionPeriod));
    }
}

void ProofPlayer::ImportProofAudio() {
    if (const QString path = ChooseAudio(); FileExists(path)) {
        LoadProofreadingPlayer(path);
        ShowPlaying(panel_->Play());
    }
}

void ProofPlayer::StopPlayback() {
    if (playback_.CurrentStream() != 0) {
        panel_->Stop();
        ShowPlaying(false);
    }
}

QString ProofPlayer::ChooseAudio() {
    return dialogs_.ChooseFile(AudioFileRequest());
}

void ProofPlayer::ShowPlaying(bool playing) {
    SetButtonFace(playButton_, playing ? "暂停" : kPlay, playing ? "pause" : "play", Role::Primary);
}

}  // namespace vormeli
