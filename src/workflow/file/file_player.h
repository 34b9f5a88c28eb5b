#pragma once

#include <QPushButton>
#include <QWidget>

#include "audio/player/player_panel.h"
#include "workflow/loading/prepared_audio.h"

namespace vormeli {

// Plays the file panel's recording.
class FilePlayer : public QWidget {
    Q_OBJECT

public:
    FilePlayer(Playback& playback, Pace pace);

    // Does not play. Loading nothing leaves another page's sound alone.
    void Load(const PreparedAudio& audio);

signals:
    void PlaybackFailed();

private:
    void ToggleMainPlayback();
    void ShowPlaying(bool playing);

    Playback& playback_;
    PlayerPanel* panel_;
    QPushButton* playButton_;
    PreparedAudio audio_;
    bool playing_ = false;
};

}  // namespace vormeli
