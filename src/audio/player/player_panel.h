#pragma once

#include <QWidget>

#include <chrono>

#include "audio/player/playback.h"
#include "audio/player/player_names.h"
#include "core/pace.h"

class QProgressBar;
class QSlider;

namespace vormeli {

class SpectrumCanvas;
class Timer;

// The spectrum, position, seek and volume of the current stream. A page puts its own buttons and time texts
// beside it. The bars count whole seconds.
class PlayerPanel : public QWidget {
    Q_OBJECT

public:
    PlayerPanel(Playback& playback, Pace pace, const PlayerNames& names, QWidget* parent = nullptr);

    // Makes the file the current stream and shows its length, also when it cannot be opened. It does not
    // play.
    bool Open(const QString& path);
    // For a stream that was opened elsewhere: the range of the bars, without LengthTextChanged.
    void FitBarsToStream();
    // Another page has taken the stream. The displays stop following it and keep the last position shown.
    void Release();
    // Opens the file again after Release, at the position where it was let go.
    bool Reopen(const QString& path);

    // Plays on from the position and starts the timers. False without a stream.
    bool Play() { return Play(positionPeriod_); }
    bool Play(std::chrono::milliseconds positionPeriod);
    // Both stop the timers; Stop also returns to the start.
    void Pause();
    void Stop();
    // Counted from the position bar.
    void Skip(int seconds);
    void SkipForward() { Skip(2); }
    void SkipBack() { Skip(-2); }
    // Moves the volume bar by so many of its 100 steps.
    void ChangeVolume(int steps);
    // Off while the current stream belongs to another page.
    void SetSeekable(bool seekable);

    QSize sizeHint() const override { return {420, 72}; }

signals:
    void PositionTextChanged(const QString& text);
    void LengthTextChanged(const QString& text);
    // The timers have stopped because the stream has ended or is gone.
    void StreamEnded();
    // The timers have stopped because there is no sound device to play on.
    void PlaybackFailed();
    void CanvasDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut(const PlayerNames& names);
    void StopTimers();
    void SeekFromBar(int seconds);
    void SetVolumeFromBar(int percent);
    void DrawSpectrumBars();
    void ShowPlayPosition();

    Playback& playback_;
    std::chrono::milliseconds positionPeriod_;
    SpectrumCanvas* canvas_;
    QProgressBar* positionBar_;
    QSlider* seekBar_;
    QSlider* volumeBar_;
    Timer* spectrumTimer_;
    Timer* positionTimer_;
};

}  // namespace vormeli
