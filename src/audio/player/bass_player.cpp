/*
 * Serves calls by handle: it looks the stream up in the SoundOutput and passes the call on, or
 * returns a failure value when there is none. Positions and lengths are bytes; the stream's format
 * turns them into seconds, which the time methods clamp at zero. DrawSpectrum paints one frame per
 * call and keeps bar heights and peak caps in the object between calls, so the speed of their fall
 * depends on how often it is called. Those arrays are shared by whatever handles and labels it is
 * called with.
 */
#include "audio/player/bass_player.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/code_page.h"

namespace vormeli {
namespace {

// Smaller differences between bar heights count as none.
constexpr float kTolerance = 1e-7F;

// False when there is no stream to do it to.
template <typename Action>
bool Apply(SoundStream* stream, Action action) {
    if (stream) {
        action(*stream);
    }
    return stream != nullptr;
}

}  // namespace

// 3725.9 gives "62:05": minutes are not carried into hours, and the padding fills up to two digits
// but never cuts, so 125 minutes stay "125".
QString MinutesSecondsText(double seconds) {
    const auto part = [seconds](bool secondsPart) {
        const int number = BassPlayer::MinutesOrSeconds(std::max(seconds, 0.0), secondsPart);
        return QString::number(number).rightJustified(2, '0');
    };
    return part(false) + ':' + part(true);
}

bool BassPlayer::Init(int device, int rate) const {
    return device == kDefaultDevice && rate > 0;
}

// A path that is empty or names a folder falls through to the next source. A file that exists but
// cannot be opened does not: its result is returned, even when data or an address was given.
StreamHandle BassPlayer::CreateStream(const QString& path, const QByteArray& data, const QString& address,
                                      qint64 offset) {
    if (QFileInfo(path).isFile()) {
        return output_->CreateStream(SoundSource::File(path, offset));
    }
    if (!data.isEmpty()) {
        return output_->CreateStream(SoundSource::Memory(data, offset));
    }
    return address.isEmpty() ? 0 : output_->CreateStream(SoundSource::Address(address, offset));
}

bool BassPlayer::Play(StreamHandle handle, bool restart) {
    return Apply(output_->Find(handle), [restart](SoundStream& stream) { stream.Play(restart); });
}

bool BassPlayer::Pause(StreamHandle handle) {
    return Apply(output_->Find(handle), [](SoundStream& stream) { stream.Pause(); });
}

bool BassPlayer::Stop(StreamHandle handle) {
    return Apply(output_->Find(handle), [](SoundStream& stream) { stream.Stop(); });
}

int BassPlayer::IsActive(StreamHandle handle) const {
    const SoundStream* stream = output_->Find(handle);
    // A missing stream counts as stopped, and the states other than playing and paused, such as
    // Ended and NoDevice, give 0 as well.
    switch (stream ? stream->State() : StreamState::Stopped) {
        case StreamState::Playing:
            return 1;
        case StreamState::Paused:
            return 3;
        default:
            return 0;
    }
}

qint64 BassPlayer::GetPosition(StreamHandle handle) const {
    const SoundStream* stream = output_->Find(handle);
    return stream ? stream->Position() : -1;
}

bool BassPlayer::SetPosition(StreamHandle handle, qint64 bytes) {
    SoundStream* stream = output_->Find(handle);
    return stream && stream->SetPosition(bytes);
}

qint64 BassPlayer::GetLength(StreamHandle handle) const {
    const SoundStream* stream = output_->Find(handle);
    return stream ? stream->Length() : -1;
}

double BassPlayer::BytesToSeconds(StreamHandle handle, qint64 bytes) const {
    const SoundStream* stream = output_->Find(handle);
    return stream ? static_cast<double>(bytes) / static_cast<double>(stream->Format().BytesPerSecond()) : -1;
}

// Rounds to a whole frame before multiplying, so the result never falls inside a sample. At 44100
// Hz with 4 bytes a frame, 0.5 s is 22050 frames, or 88200 bytes.
qint64 BassPlayer::SecondsToBytes(StreamHandle handle, double seconds) const {
    const SoundStream* stream = output_->Find(handle);
    return stream ? std::llround(seconds * stream->Format().rate) * stream->Format().BytesPerFrame() : -1;
}

// The conversion gives -1 without a stream; the clamp makes that 0, so callers can show it as a
// time.
double BassPlayer::PositionTime(StreamHandle handle) const {
    return std::max(BytesToSeconds(handle, GetPosition(handle)), 0.0);
}

double BassPlayer::LengthTime(StreamHandle handle) const {
    return std::max(BytesToSeconds(handle, GetLength(handle)), 0.0);
}

QString BassPlayer::GetTags(StreamHandle handle) const {
    const SoundStream* stream = output_->Find(handle);
    // Splitting an empty block still gives one empty piece, so first() is valid.
    return stream ? DecodeGbk(stream->Id3Tag().split('\0').first()) : QString();
}

bool BassPlayer::GetFft(StreamHandle handle, QList<float>& values) const {
    return Apply(output_->Find(handle), [&values](const SoundStream& stream) {
        const std::vector<float> magnitudes = stream.Fft(256);
        values = QList<float>(magnitudes.begin(), magnitudes.end());
    });
}

bool BassPlayer::SetChannelVolume(StreamHandle handle, float volume) {
    return Apply(output_->Find(handle), [volume](SoundStream& stream) { stream.SetVolume(volume); });
}

std::optional<float> BassPlayer::GetChannelVolume(StreamHandle handle) const {
    const SoundStream* stream = output_->Find(handle);
    return stream ? std::optional(stream->Volume()) : std::nullopt;
}

// The default 0xFFFF of DrawSpectrum gives 255, 255 and 0, which is yellow. Any other `which`
// gives 0.
int BassPlayer::ColorComponent(int colour, int which) {
    return which >= 1 && which <= 3 ? (colour >> (8 * (which - 1))) & 0xFF : 0;
}

// Both parts are cut, not rounded, so they agree with each other: 119.9 gives 1 and 59.
int BassPlayer::MinutesOrSeconds(double seconds, bool secondsPart) {
    return static_cast<int>(secondsPart ? std::fmod(seconds, 60) : seconds / 60);
}

void BassPlayer::DrawSpectrum(QLabel& picture, StreamHandle handle, int colour, int groupWidth) {
    // A pixmap without area cannot be painted on.
    if (picture.size().isEmpty()) {
        return;
    }
    QPixmap frame(picture.size());
    QPainter painter(&frame);
    // A new pixmap has undefined contents, so the background must come first. Without a stream it
    // is the whole picture.
    painter.fillRect(frame.rect(), picture.palette().window());
    painter.setPen(QColor(ColorComponent(colour, 1), ColorComponent(colour, 2), ColorComponent(colour, 3)));
    if (const SoundStream* stream = output_->Find(handle)) {
        // The copy checks no bounds, so Fft must not return more than kBars values.
        std::ranges::copy(stream->Fft(kBars), fftValues_.begin());
        for (int number = 1; number < kBars; ++number) {
            const float value = fftValues_[number - 1];
            // The gain shrinks as the number grows: a magnitude of 0.01 gives 20.3 pixels at
            // number 1 and 10.4 at number 100. At 204 the factor reaches zero and then turns
            // negative, so the bars from there on do not rise.
            const float target = (value + value * static_cast<float>(200 - number) * 0.25F) * 40;
            float& bar = barHeights_[number - 1];
            // A bar jumps up to a higher target at once but falls by 2 a frame. It stops at 2 or
            // less without reaching zero: 10 goes down to 2 and stays, 3 goes to 1.
            if (target - bar > kTolerance) {
                bar = target;
            } else if (bar - 2 > kTolerance) {
                bar -= 2;
            }
            bar = std::min(bar, static_cast<float>(frame.height()));
            // With a width of 2, numbers 3, 6 and 9 each close a group of three bars, drawn as two
            // columns and a gap. The test for a negative width comes first because -1 would make
            // the divisor zero.
            if (groupWidth >= 0 && number % (groupWidth + 1) == 0) {
                DrawBarGroup(painter, number - 1, groupWidth, frame.height());
            }
        }
    }
    painter.end();
    picture.setPixmap(frame);
}

void BassPlayer::DrawBarGroup(QPainter& painter, int last, int groupWidth, int height) {
    const int left = last - groupWidth;
    const float mean =
        std::accumulate(barHeights_.begin() + left, barHeights_.begin() + last + 1, 0.0F) / (groupWidth + 1);
    const int top = static_cast<int>(static_cast<float>(height) - mean);
    // An outline covers one pixel more than its rectangle.
    painter.drawRect(left, top, std::max(groupWidth - 1, 0), height - top - 1);

    // The cap is kept under the group's last index. It jumps up with the mean and otherwise sinks
    // by 1 a frame down to 1, slower than the bars: a cap of 20 over a mean of 14 becomes 19.
    int& cap = peakCaps_[last];
    cap = static_cast<float>(cap) < mean ? static_cast<int>(mean) : std::max(cap - 1, 1);
    painter.fillRect(left, height - cap - 1, groupWidth, 1, painter.pen().color());
}

}  // namespace vormeli
