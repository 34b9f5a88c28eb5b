#include "platform/sound/decoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sound/frame_reader.h"
#include "platform/sound/sample_converter.h"

namespace vormeli {
namespace {

constexpr int kLevelBlocksPerSecond = 50;
// Limits that keep a lying header from overflowing the arithmetic on positions.
constexpr int kMaxRate = 768'000;
constexpr double kMaxSeconds = 1e8;
// No sound device takes more; such a source is mixed down to stereo.
constexpr int kMaxChannels = 8;

PeakLevel RaisePeaks(PeakLevel level, std::span<const qint16> samples, int channels) {
    const int rightOffset = channels > 1 ? 1 : 0;
    for (size_t i = 0; i < samples.size(); i += channels) {
        level.left = std::max(level.left, std::abs(int{samples[i]}));
        level.right = std::max(level.right, std::abs(int{samples[i + rightOffset]}));
    }
    return level;
}

}  // namespace

Decoder::Decoder(const SoundSource& source, const std::stop_token& abort)
    : reader_(std::make_unique<FrameReader>(source, abort)),
      converter_(std::make_unique<SampleConverter>()) {}

Decoder::~Decoder() = default;

std::unique_ptr<Decoder> Decoder::Open(const SoundSource& source, const std::stop_token& abort) {
    std::unique_ptr<Decoder> decoder(new Decoder(source, abort));
    return decoder->Start() ? std::move(decoder) : nullptr;
}

bool Decoder::Start() {
    const std::optional<double> seconds = reader_->Restart() ? reader_->MeasureSeconds() : std::nullopt;
    // Only a decoded frame tells the true format: the header of HE-AAC gives half the rate.
    const AVFrame* first = seconds ? reader_->Next() : nullptr;
    if (!first || first->sample_rate <= 0 || first->sample_rate > kMaxRate ||
        first->ch_layout.nb_channels <= 0) {
        return false;
    }
    const int channels = first->ch_layout.nb_channels;
    format_ = {.rate = first->sample_rate, .channels = channels > kMaxChannels ? 2 : channels};
    length_ = std::llround(std::clamp(*seconds, 0.0, kMaxSeconds) * format_.rate);
    firstFrameSize_ = first->nb_samples;
    firstTimeStamp_ = first->pts;
    firstPacketPosition_ = first->pkt_pos;
    Take(first);
    return !unread_.empty();
}

QByteArray Decoder::Id3Tag() const {
    return reader_->Id3Tag();
}

void Decoder::Take(const AVFrame* frame) {
    unread_ = {};
    if (frame && converter_->Convert(*frame, format_, decoded_)) {
        unread_ = decoded_;
        length_ = std::max<qint64>(length_, position_ + std::ssize(unread_) / format_.channels);
    }
}

std::span<const qint16> Decoder::Advance(qint64 frames) {
    while (unread_.empty()) {
        const AVFrame* frame = reader_->Next();
        if (!frame) {
            length_ = position_;
            return {};
        }
        Take(frame);
    }
    const auto taken = unread_.first(std::min<size_t>(unread_.size(), frames * format_.channels));
    unread_ = unread_.subspan(taken.size());
    position_ += std::ssize(taken) / format_.channels;
    return taken;
}

size_t Decoder::Read(std::span<qint16> samples) {
    size_t count = 0;
    while (const qint64 wanted = (samples.size() - count) / format_.channels) {
        const auto taken = Advance(wanted);
        if (taken.empty()) {
            break;
        }
        std::ranges::copy(taken, samples.data() + count);
        count += taken.size();
    }
    return count;
}

qint64 Decoder::LevelBlockBytes() const {
    return qint64{std::max(format_.rate / kLevelBlocksPerSecond, 1)} * format_.BytesPerFrame();
}

std::optional<PeakLevel> Decoder::ReadLevel() {
    const qint64 start = position_;
    const qint64 end = start + LevelBlockBytes() / format_.BytesPerFrame();
    PeakLevel level;
    while (position_ < end) {
        const auto taken = Advance(end - position_);
        if (taken.empty()) {
            break;
        }
        level = RaisePeaks(level, taken, format_.channels);
    }
    return position_ > start ? std::optional(level) : std::nullopt;
}

bool Decoder::Seek(qint64 bytes) {
    const qint64 target = bytes / format_.BytesPerFrame();
    if (bytes < 0 || target > length_) {
        return false;
    }
    // A lossy codec needs the frames before the target to give what continuous decoding gives.
    qint64 lead = format_.rate;
    if (target < position_ || target > position_ + 2 * lead) {
        while (lead < target && !JumpBefore(target, lead)) {
            lead *= 4;
        }
        if (lead >= target) {
            reader_->Restart();
            converter_->Reset();
            position_ = 0;
            unread_ = {};
        }
    }
    while (position_ < target && !Advance(target - position_).empty()) {
    }
    return position_ == target;
}

bool Decoder::JumpBefore(qint64 target, qint64 lead) {
    const qint64 ticks = av_rescale_q(target - lead, {1, format_.rate}, reader_->TimeBase());
    if (firstTimeStamp_ == AV_NOPTS_VALUE || !reader_->Jump(av_sat_add64(firstTimeStamp_, ticks))) {
        return false;
    }
    const AVFrame* frame = reader_->Next();
    const qint64 landed = frame && frame->pts != AV_NOPTS_VALUE ? PositionOf(*frame) : -1;
    if (landed < 0 || landed > target - format_.rate / 2) {
        return false;
    }
    position_ = landed;
    converter_->Reset();
    Take(frame);
    return true;
}

qint64 Decoder::PositionOf(const AVFrame& frame) const {
    const qint64 offset = frame.pkt_pos - firstPacketPosition_;
    const int framesPerBlock = reader_->FramesPerBlock();
    if (framesPerBlock > 0 && firstPacketPosition_ >= 0 && offset >= 0 &&
        offset % reader_->BlockBytes() == 0) {
        return offset / reader_->BlockBytes() * framesPerBlock;
    }
    const double framesPerTick = av_q2d(reader_->TimeBase()) * format_.rate;
    const double stamped = static_cast<double>(av_sat_sub64(frame.pts, firstTimeStamp_)) * framesPerTick;
    // ASF and Matroska stamp whole milliseconds, but frames begin on the codec's own grid: its frame size, or
    // the power of two that frames of mixed sizes share.
    for (const int grid : {frame.nb_samples, frame.nb_samples & -frame.nb_samples}) {
        const double onGrid = firstFrameSize_ + std::round((stamped - firstFrameSize_) / grid) * grid;
        if (framesPerTick > 1.5 && std::abs(onGrid - stamped) <= 2 * framesPerTick) {
            return std::llround(onGrid);
        }
    }
    return std::llround(stamped);
}

std::optional<double> ProbeSeconds(const QString& path, const std::stop_token& abort) {
    const auto decoder = Decoder::Open(SoundSource::File(path), abort);
    if (!decoder) {
        return std::nullopt;
    }
    return static_cast<double>(decoder->Length()) / static_cast<double>(decoder->Format().BytesPerSecond());
}

}  // namespace vormeli
