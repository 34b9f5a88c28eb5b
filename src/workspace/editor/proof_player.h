#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "audio/player/player_panel.h"
#include "toolkit/dialogs.h"

namespace vormeli {

// The player below the editor. The play button's caption is its state.
class ProofPlayer : public QGroupBox {
public:
    ProofPlayer(Playback& playback, Dialogs& dialogs, Pace pace, QWidget* parent);

    // Opens the file without playing it. An empty path leaves the player as it is.
    void LoadProofreadingPlayer(const QString& path);
    // Asks for a file while none has been loaded.
    void ToggleProofPlayback();
    void ImportProofAudio();
    void SkipForward() { panel_->SkipForward(); }
    void SkipBack() { panel_->SkipBack(); }

    QString PositionText() const { return positionLabel_->text(); }

private:
    void StopPlayback();
    QString ChooseAudio();
    void ShowPlaying(bool playing);

    Playback& playback_;
    Dialogs& dialogs_;
    PlayerPanel* panel_;
    QPushButton* playButton_;
    QLabel* positionLabel_;
    QString playerAudioPath_;
};

}  // namespace vormeli
