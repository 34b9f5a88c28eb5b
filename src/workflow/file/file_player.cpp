/*
 * Lays out a player panel with its play and stop buttons and time labels, and decides when the
 * panel opens, plays or lets go of a recording. Load only opens audio; the play button pauses or
 * plays, first reopening the recording if the shared stream has moved to another path. The flag
 * and the button's face change together in ShowPlaying, which a playback failure or a replaced
 * stream also calls.
 */
#include "workflow/file/file_player.h"

#include <utility>

#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

FilePlayer::FilePlayer(Playback& playback, Pace pace)
    : playback_(playback),
      panel_(new PlayerPanel(playback, pace, kFilePlayer)),
      playButton_(MakeButton("PLAY", {})) {
    ShowPlaying(false);
    panel_->setMinimumWidth(200);
    QPushButton* stop = MakeButton("PAUSE", "停止", "stop");
    QLabel* position = MakeLabel("透明标签35", "00:00");
    QLabel* length = MakeLabel("透明标签34", "00:00", Role::Muted);
    setLayout(Column(
        {{panel_, 1},
         Row({playButton_, stop, Stretch(), Row({position, MakeLabel({}, "/", Role::Muted), length}, 2)}, 4)},
        6));

    connect(playButton_, &QPushButton::clicked, this, &FilePlayer::ToggleMainPlayback);
    connect(stop, &QPushButton::clicked, panel_, &PlayerPanel::Stop);
    connect(panel_, &PlayerPanel::PositionTextChanged, position, &QLabel::setText);
    connect(panel_, &PlayerPanel::LengthTextChanged, length, &QLabel::setText);
    connect(panel_, &PlayerPanel::PlaybackFailed, this, [this] {
        ShowPlaying(false);
        emit PlaybackFailed();
    });
    connect(&playback_, &Playback::StreamReplaced, this, [this] {
        ShowPlaying(false);
        panel_->Release();
    });
}

void FilePlayer::Load(const PreparedAudio& audio) {
    // The exchange stores the new audio and yields the old path in one step. With an empty new
    // path, the panel is opened on nothing only while the stream still holds the old recording.
    const QString previous = std::exchange(audio_, audio).PlayablePath();
    if (!audio.path.isEmpty() || (!previous.isEmpty() && playback_.CurrentPath() == previous)) {
        panel_->Open(audio.path);
    }
}

void FilePlayer::ToggleMainPlayback() {
    if (playing_) {
        ShowPlaying(false);
        panel_->Pause();
        return;
    }
    // Every page plays on the one stream, and another may have taken it.
    if (const QString path = audio_.PlayablePath(); !path.isEmpty() && playback_.CurrentPath() != path) {
        panel_->Reopen(path);
    }
    // Set before Play, so that a failure reported during that call can still turn the button back.
    ShowPlaying(true);
    panel_->Play();
}

void FilePlayer::ShowPlaying(bool playing) {
    playing_ = playing;
    SetButtonFace(playButton_, playing ? "暂停" : "播放", playing ? "pause" : "play");
}

}  // namespace vormeli
