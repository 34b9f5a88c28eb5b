/*
 * Shows and steers the shared current stream of a Playback: Open loads a file and fits the bars to
 * its length, Play starts it, and two timers then drive the spectrum and the position display.
 * User seeks arrive as valueChanged of the seek bar and go through SeekFromBar, while the panel's
 * own updates block that signal. The spectrum timer also notices that the stream has ended or lost
 * its device, and stops both timers before it tells the owner.
 */
#include "audio/player/player_panel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

#include "audio/player/player_bars.h"
#include "audio/player/spectrum_canvas.h"
#include "toolkit/theme.h"
#include "toolkit/timer.h"

namespace vormeli {
namespace {

constexpr std::chrono::milliseconds kSpectrumPeriod(10);
constexpr int kFullVolume = 100;
constexpr int kSpeakerSize = 16;

}  // namespace

PlayerPanel::PlayerPanel(Playback& playback, Pace pace, const PlayerNames& names, QWidget* parent)
    : QWidget(parent),
      playback_(playback),
      positionPeriod_(names.positionPeriod),
      canvas_(new SpectrumCanvas(names.canvas.toString())),
      positionBar_(new PositionBar(names.positionBar.toString())),
      seekBar_(new KnobSlider(names.seekBar.toString(), KnobSlider::Track::Beneath)),
      volumeBar_(new KnobSlider(names.volumeBar.toString(), KnobSlider::Track::Own)),
      spectrumTimer_(new Timer(names.spectrumTimer.toString(), pace, this)),
      positionTimer_(new Timer(names.positionTimer.toString(), pace, this)) {
    seekBar_->setRange(0, 0);
    seekBar_->setAccessibleName("播放位置");
    volumeBar_->setRange(0, kFullVolume);
    // Set before the signal is connected, so showing the present volume does not write it back.
    volumeBar_->setValue(static_cast<int>(playback_.Player().GetVolume() * kFullVolume));
    volumeBar_->setAccessibleName("音量");
    volumeBar_->setToolTip("音量");
    LayOut(names);

    connect(seekBar_, &QSlider::valueChanged, this, &PlayerPanel::SeekFromBar);
    connect(volumeBar_, &QSlider::valueChanged, this, &PlayerPanel::SetVolumeFromBar);
    connect(spectrumTimer_, &Timer::timeout, this, &PlayerPanel::DrawSpectrumBars);
    connect(positionTimer_, &Timer::timeout, this, &PlayerPanel::ShowPlayPosition);
}

void PlayerPanel::LayOut(const PlayerNames& names) {
    auto* frame = new QWidget;
    frame->setObjectName(names.canvasFrame.toString());
    // Double clicks that the canvas leaves unhandled go on to its parent, so the frame's filter
    // catches those too.
    frame->installEventFilter(this);
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(6, 0, 6, 0);
    framed->addWidget(canvas_);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    grid->addWidget(frame, 0, 0, 1, 3);
    grid->addWidget(positionBar_, 1, 0);
    // Shares the cell with the position bar and is added after it, so it lies on top and supplies
    // the knob for that bar's track.
    grid->addWidget(seekBar_, 1, 0);
    // The speaker is painted into this gap.
    grid->setColumnMinimumWidth(1, kSpeakerSize + 6);
    grid->addWidget(volumeBar_, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    volumeBar_->setFixedWidth(72);
    setMinimumSize(240, 52);
}

void PlayerPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kBorderColor);
    painter.setBrush(kCardColor);
    // The half pixel puts the one-pixel outline on pixel centres; otherwise antialiasing would
    // smear it over two.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QRect speaker(volumeBar_->x() - kSpeakerSize, volumeBar_->y(), kSpeakerSize, volumeBar_->height());
    if (event->rect().intersects(speaker)) {
        Icon("volume", kMutedColor).paint(&painter, speaker);
    }
}

bool PlayerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        emit CanvasDoubleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The bars, canvas and length text are refreshed on failure too: without a stream the length is 0
// and the text "00:00".
bool PlayerPanel::Open(const QString& path) {
    const bool opened = playback_.Open(path);
    FitBarsToStream();
    canvas_->Show({});
    emit LengthTextChanged(playback_.Player().LengthText(playback_.CurrentStream()));
    return opened;
}

void PlayerPanel::FitBarsToStream() {
    const int seconds = static_cast<int>(playback_.Player().LengthTime(playback_.CurrentStream()));
    positionBar_->setMaximum(seconds);
    {
        // A shorter range moves the knob, which is no seek.
        const QSignalBlocker blocker(seekBar_);
        seekBar_->setMaximum(seconds);
    }
    ShowPlayPosition();
}

// Leaves the stream and the shown position alone, unlike Pause and Stop.
void PlayerPanel::Release() {
    spectrumTimer_->stop();
    positionTimer_->stop();
    canvas_->Show({});
}

bool PlayerPanel::Reopen(const QString& path) {
    // A file that was heard to its end starts again.
    const int seconds = positionBar_->value() < positionBar_->maximum() ? positionBar_->value() : 0;
    const bool opened = Open(path);
    if (opened) {
        SeekFromBar(seconds);
    }
    return opened;
}

bool PlayerPanel::Play(std::chrono::milliseconds positionPeriod) {
    if (!playback_.PlayCurrentStream()) {
        spectrumTimer_->stop();
        return false;
    }
    spectrumTimer_->SetPeriod(kSpectrumPeriod);
    positionTimer_->SetPeriod(positionPeriod);
    ShowPlayPosition();
    return true;
}

void PlayerPanel::Pause() {
    playback_.PauseCurrentStream();
    StopTimers();
}

// Play goes on from the current position, so the rewind is what makes the next one start at the
// beginning. It comes before StopTimers, which shows the position.
void PlayerPanel::Stop() {
    playback_.Player().Stop(playback_.CurrentStream());
    playback_.Player().SetPosition(playback_.CurrentStream(), 0);
    StopTimers();
}

// The last position tick may be up to a period old, so the position is shown once more. Callers
// change the stream first.
void PlayerPanel::StopTimers() {
    spectrumTimer_->stop();
    positionTimer_->stop();
    canvas_->Show({});
    ShowPlayPosition();
}

// At second 3, a skip of -10 goes to 0; a skip past the end goes to the last whole second.
void PlayerPanel::Skip(int seconds) {
    SeekFromBar(std::clamp(positionBar_->value() + seconds, 0, seekBar_->maximum()));
}

void PlayerPanel::ChangeVolume(int steps) {
    // The slider holds the value within 0 to 100, so 98 plus 5 gives 100, and its signal passes
    // the change to SetVolumeFromBar.
    volumeBar_->setValue(volumeBar_->value() + steps);
}

// Stops the user's use of the knob only; Skip and Reopen can still seek.
void PlayerPanel::SetSeekable(bool seekable) {
    seekBar_->setEnabled(seekable);
}

void PlayerPanel::SeekFromBar(int seconds) {
    BassPlayer& player = playback_.Player();
    player.SetPosition(playback_.CurrentStream(), player.SecondsToBytes(playback_.CurrentStream(), seconds));
    ShowPlayPosition();
}

// This is the master volume of the shared player, so it applies beyond this panel. 50 becomes 0.5.
void PlayerPanel::SetVolumeFromBar(int percent) {
    playback_.Player().SetVolume(static_cast<float>(percent) / kFullVolume);
}

void PlayerPanel::DrawSpectrumBars() {
    // A hidden canvas has no true height to cut the shared peaks to.
    if (isVisible()) {
        playback_.FetchFft();
        playback_.SharedSpectrum().AgePeaks(canvas_->height());
        canvas_->Show(playback_.SharedSpectrum());
    }
    const SoundStream* stream = playback_.Stream();
    // A stream that is gone counts as ended, so the timers do not run on after it was freed
    // elsewhere. The check is made for a hidden panel too, so that the owner still hears of the
    // end.
    const StreamState state = stream ? stream->State() : StreamState::Ended;
    if (state == StreamState::Ended) {
        // Stopped before the signal, so a slot that starts the next sound does not have its timers
        // stopped afterwards.
        StopTimers();
        emit StreamEnded();
    } else if (state == StreamState::NoDevice) {
        StopTimers();
        emit PlaybackFailed();
    }
}

void PlayerPanel::ShowPlayPosition() {
    const double seconds = playback_.Player().PositionTime(playback_.CurrentStream());
    // QProgressBar ignores a value above its maximum, so it is cut to fit.
    positionBar_->setValue(std::min(static_cast<int>(seconds), positionBar_->maximum()));
    // QProgressBar skips repaints that its own style would not show.
    positionBar_->update();
    // A knob that the user holds is left where it is. Otherwise it follows with its signal
    // blocked: at 12.7 s it is set to 12, and an unblocked signal would seek playback back to
    // 12.0.
    if (!seekBar_->isSliderDown()) {
        const QSignalBlocker blocker(seekBar_);
        seekBar_->setValue(positionBar_->value());
    }
    emit PositionTextChanged(MinutesSecondsText(seconds));
}

}  // namespace vormeli
