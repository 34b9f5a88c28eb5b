#pragma once

#include <QGroupBox>

#include "audio/player/playback.h"
#include "core/pace.h"
#include "toolkit/list/list_view.h"
#include "workflow/segments/segment_audio.h"

class QLabel;
class QPushButton;

namespace vormeli {

class LevelCanvas;
class PlayerPanel;
class Timer;

// Plays the rows of the segment list. The current stream is shared with every other page, so the panel's own
// file is opened again whenever something else has taken its place.
class SegmentPlayer : public QGroupBox {
    Q_OBJECT

public:
    SegmentPlayer(Playback& playback, Pace pace, ListView& list, QWidget* parent);

    // Stops whatever plays and shows the length of the file.
    void Open(const QString& path);
    void Close();
    double LengthSeconds() const { return playback_.Player().LengthTime(playback_.CurrentStream()); }
    void SetLevelMap(const LevelMap& levelMap);
    void ShowSpansOfList();

    // What follows the end of a segment; a loop goes first.
    void SetLooping(bool looping) { looping_ = looping; }
    void SetContinuous(bool continuous) { continuous_ = continuous; }

    // Pauses while something plays.
    void PlaySelectedSegment();
    void PlaySegmentFromMenu();
    void PlayNextSegment() { PlayRow(list_.SelectedRow() + 1); }
    void PlayPreviousSegment() { PlayRow(list_.SelectedRow() - 1); }
    // A segment's own file, whole. Pauses while something plays.
    void PlayKeywordHit(const QString& audioFile);
    void Skip(int seconds);
    void ChangeVolume(int steps);

private:
    void LayOut();
    void ConnectPlayback();
    void PlayRow(int row);
    bool OpenStream(const QString& path);
    bool ReclaimStream();
    bool HoldsOwnFile() const { return stream_ != 0 && playback_.CurrentPath() == path_; }
    void Play();
    void Pause();
    void ShowPlaying(bool playing);
    void ShowPosition();
    void OnSegmentEnd();
    void OnStreamReplaced();

    Playback& playback_;
    ListView& list_;
    PlayerPanel* panel_;
    LevelCanvas* canvas_;
    QPushButton* playButton_;
    QLabel* timeLabel_;
    Timer* markerTimer_;
    Timer* timeTimer_;

    QString path_;
    LevelMap levelMap_;
    // The current stream while it is one that this player opened; else 0.
    StreamHandle stream_ = 0;
    qint64 segmentStart_ = 0;
    SoundStream::SyncHandle segmentEndSync_ = 0;
    bool playing_ = false;
    bool looping_ = false;
    bool continuous_ = false;
};

}  // namespace vormeli
