/*
 * Plays single rows of the segment list through the playback stream that all pages share. A row's
 * blocks are turned into byte positions by levelMap_, the stream is moved to the start, and a sync
 * at the end calls OnSegmentEnd, which loops, goes on to the next row or pauses. stream_ is 0 once
 * another stream has taken over, and ReclaimStream then opens path_ again before a row is played.
 * The button and both timers follow playing_, which ShowPlaying alone changes.
 */
#include "workflow/segments/segment_player.h"

#include <chrono>

#include "audio/player/player_panel.h"
#include "core/date_time.h"
#include "core/files.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/timer.h"
#include "workflow/segments/level_canvas.h"
#include "workflow/segments/segment_rows.h"

namespace vormeli {

using namespace std::chrono_literals;

SegmentPlayer::SegmentPlayer(Playback& playback, Pace pace, ListView& list, QWidget* parent)
    : QGroupBox(MinutesSecondsText(0), parent),
      playback_(playback),
      list_(list),
      panel_(new PlayerPanel(playback, pace, kSegmentPlayer)),
      canvas_(new LevelCanvas),
      playButton_(MakeButton("按钮35", {})),
      timeLabel_(MakeLabel("显示标签3", FormatSeconds(0), Role::Muted)),
      markerTimer_(new Timer("频谱时钟2", pace, this)),
      timeTimer_(new Timer("频谱时钟3", pace, this)) {
    setObjectName("分组框9");
    LayOut();
    ConnectPlayback();
    // Puts the controls into their idle state: play face, timers at 0, no seeking.
    OnStreamReplaced();
}

void SegmentPlayer::LayOut() {
    QPushButton* previous = MakeButton("按钮34", "上一段（ALT+Z)", "previous");
    QPushButton* next = MakeButton("按钮33", "下一段（ALT+X)", "next");
    connect(previous, &QPushButton::clicked, this, &SegmentPlayer::PlayPreviousSegment);
    connect(next, &QPushButton::clicked, this, &SegmentPlayer::PlayNextSegment);
    connect(playButton_, &QPushButton::clicked, this, &SegmentPlayer::PlaySelectedSegment);
    // The keys that the captions name belong to the list, so a click must not take the focus from it.
    for (QPushButton* button : {previous, next, playButton_}) {
        button->setFocusPolicy(Qt::TabFocus);
    }
    timeLabel_->setAlignment(Qt::AlignCenter);
    // Sized for a long sample text, so the buttons beside the label do not shift as the time
    // changes.
    timeLabel_->setFixedWidth(timeLabel_->fontMetrics().horizontalAdvance("000:00:00.00"));
    QBoxLayout* buttons = Column({Row({{playButton_, 1}, timeLabel_}, 4), Row({previous, next}, 4)}, 4);
    QBoxLayout* content = Row({buttons, {canvas_, 3}, {panel_, 2}});
    content->setContentsMargins(10, 0, 10, 8);
    setLayout(content);
}

void SegmentPlayer::ConnectPlayback() {
    connect(&playback_, &Playback::StreamReplaced, this, &SegmentPlayer::OnStreamReplaced);
    connect(panel_, &PlayerPanel::PositionTextChanged, this, [this](const QString& text) {
        setTitle(text);
        ShowPosition();
    });
    connect(panel_, &PlayerPanel::PlaybackFailed, this, [this] { ShowPlaying(false); });
    connect(panel_, &PlayerPanel::StreamEnded, this, [this] {
        // Must come before the replay: PlaySelectedSegment pauses if playing_ is still true, and
        // the loop would end here.
        ShowPlaying(false);
        if (looping_) {
            PlaySelectedSegment();
        }
    });
    connect(timeTimer_, &Timer::timeout, this, &SegmentPlayer::ShowPosition);
    connect(markerTimer_, &Timer::timeout, this, [this] {
        const SoundStream* stream = playback_.Stream();
        if (!stream || stream->State() == StreamState::Paused || stream->State() == StreamState::Stopped) {
            // Another page has halted the shared stream.
            Pause();
        } else if (HoldsOwnFile()) {
            canvas_->ShowPosition(stream->Position());
        }
    });
}

void SegmentPlayer::Open(const QString& path) {
    path_ = path;
    // Takes the previous recording's graph away at once; the new map comes later, when its scan
    // has finished.
    SetLevelMap({});
    OpenStream(path);
    timeLabel_->setText(FormatSeconds(LengthSeconds()));
}

void SegmentPlayer::Close() {
    // stream_ is 0 when the current stream belongs to someone else, and that one must not be freed
    // from here.
    if (stream_ != 0) {
        playback_.FreeCurrentStream();
        panel_->FitBarsToStream();
    }
    path_.clear();
    SetLevelMap({});
    timeLabel_->setText(FormatSeconds(0));
}

void SegmentPlayer::SetLevelMap(const LevelMap& levelMap) {
    levelMap_ = levelMap;
    canvas_->ResetLevelGraph(levelMap);
}

void SegmentPlayer::ShowSpansOfList() {
    QList<BlockSpan> spans;
    for (const ListRow& row : list_.Rows()) {
        if (const std::optional<BlockSpan> span = SpanOfRow(row)) {
            spans << *span;
        }
    }
    canvas_->ShowSpans(spans);
}

void SegmentPlayer::PlaySelectedSegment() {
    if (playing_) {
        Pause();
    } else {
        PlaySegmentFromMenu();
    }
}

void SegmentPlayer::PlaySegmentFromMenu() {
    const BlockSpan span = SpanOfRow(list_.Row(list_.SelectedRow())).value_or(BlockSpan());
    const qint64 start = levelMap_.PositionOf(span.first);
    const qint64 end = levelMap_.PositionOf(span.last);
    // The length is tested first, so a row with nothing to play does not push another page's
    // stream out. An empty or reversed span, say from 800 to 800, only pauses.
    if (start >= end || !ReclaimStream()) {
        Pause();
        return;
    }
    SoundStream* stream = playback_.Stream();
    segmentStart_ = start;
    // Only one end mark may stand. The mark of the row played before could otherwise fire in the
    // middle of this one and end it early.
    stream->RemoveSync(segmentEndSync_);
    segmentEndSync_ = stream->SetSync(end, [this] { OnSegmentEnd(); });
    if (stream->SetPosition(start)) {
        Play();
    }
}

void SegmentPlayer::PlayRow(int row) {
    // Next and previous just add or subtract one, so from row 0 the previous row is -1. A row
    // without an id is ignored, and the selection stays.
    if (list_.IdOf(row) != RowId::None) {
        list_.SelectRow(row);
        PlaySegmentFromMenu();
    }
}

void SegmentPlayer::PlayKeywordHit(const QString& audioFile) {
    if (!FileExists(audioFile)) {
        return;
    }
    if (playing_) {
        // path_ is left as it is, so HoldsOwnFile turns false while the hit is open: its position
        // is kept off the graph, and the next row played opens the panel's own file again.
        Pause();
    } else if (OpenStream(audioFile)) {
        Play();
    }
}

void SegmentPlayer::Skip(int seconds) {
    // Skips within whatever this player has open, a keyword hit included. Its own file is reopened
    // only when it holds no stream.
    if (stream_ != 0 || ReclaimStream()) {
        panel_->Skip(seconds);
    }
}

void SegmentPlayer::ChangeVolume(int steps) {
    panel_->ChangeVolume(steps);
}

bool SegmentPlayer::OpenStream(const QString& path) {
    const bool opened = panel_->Open(path);
    // Read after opening, because a replaced stream makes OnStreamReplaced set stream_ to 0.
    stream_ = playback_.CurrentStream();
    panel_->SetSeekable(opened);
    return opened;
}

bool SegmentPlayer::ReclaimStream() {
    return HoldsOwnFile() || (!path_.isEmpty() && OpenStream(path_));
}

void SegmentPlayer::Play() {
    // The result of the panel decides the state, so a start that fails leaves the button on play.
    ShowPlaying(panel_->Play());
}

void SegmentPlayer::Pause() {
    if (playing_) {
        panel_->Pause();
        ShowPlaying(false);
    }
}

void SegmentPlayer::ShowPlaying(bool playing) {
    playing_ = playing;
    SetButtonFace(playButton_, playing ? "暂停播放（ALT+C)" : "开始播放（ALT+C)", playing ? "pause" : "play");
    // The marker on the graph is moved as often as the timer allows, while the time text needs
    // only a few changes a second. Both get a period of 0 when nothing plays.
    markerTimer_->SetPeriod(playing ? 1ms : 0ms);
    timeTimer_->SetPeriod(playing ? 400ms : 0ms);
}

void SegmentPlayer::ShowPosition() {
    if (stream_ == 0) {
        return;
    }
    timeLabel_->setText(FormatSeconds(playback_.Player().PositionTime(stream_)));
    // While a keyword hit plays, the time is shown but the marker is not, since the graph belongs
    // to another file.
    if (HoldsOwnFile()) {
        canvas_->ShowPosition(playback_.Player().GetPosition(stream_));
    }
}

void SegmentPlayer::OnSegmentEnd() {
    if (!playing_) {
        return;
    }
    if (looping_) {
        playback_.Player().SetPosition(stream_, segmentStart_);
        return;
    }
    // Paused before going on, so that playback has halted at the end of the segment even if there
    // is no next row or it has no span.
    Pause();
    if (continuous_) {
        PlayNextSegment();
    }
}

void SegmentPlayer::OnStreamReplaced() {
    stream_ = 0;
    // The new stream has not begun to play, so this only stops the displays.
    Pause();
    // Pause does nothing if playing_ is already false, so the button and the timers are set here
    // in either case; the constructor relies on that.
    ShowPlaying(false);
    panel_->SetSeekable(false);
}

}  // namespace vormeli
