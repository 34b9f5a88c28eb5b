#include "platform/sound/frame_reader.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace vormeli {
namespace {

// A source that declares no length is counted this far; the rest is taken to be alike.
constexpr qint64 kCountedBytes = 1 << 20;

}  // namespace

bool FrameReader::Restart() {
    codec_.reset();
    draining_ = false;
    container_ = input_.OpenContainer();
    if (!container_ || !packet_ || !frame_) {
        return false;
    }
    // Probing the streams is slow, with video above all, and few formats need it.
    const bool described = FindTrack() && (track_->codecpar->sample_rate > 0 || track_->duration > 0);
    if (!described && (avformat_find_stream_info(container_, nullptr) < 0 || !FindTrack())) {
        return false;
    }
    for (AVStream* stream : std::span(container_->streams, container_->nb_streams)) {
        stream->discard = stream == track_ ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    const AVCodec* decoder = avcodec_find_decoder(track_->codecpar->codec_id);
    decltype(codec_) codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), track_->codecpar) < 0) {
        return false;
    }
    timeBase_ = track_->time_base;
    codec->pkt_timebase = timeBase_;
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        return false;
    }
    codec_ = std::move(codec);
    return true;
}

bool FrameReader::FindTrack() {
    track_ = nullptr;
    const auto isDefault = [](const AVStream* stream) {
        return stream->disposition & AV_DISPOSITION_DEFAULT;
    };
    for (AVStream* stream : std::span(container_->streams, container_->nb_streams)) {
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO &&
            avcodec_find_decoder(stream->codecpar->codec_id) &&
            (!track_ || (isDefault(stream) && !isDefault(track_)))) {
            track_ = stream;
        }
    }
    return track_ != nullptr;
}

std::optional<double> FrameReader::MeasureSeconds() {
    if (container_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE && track_->duration > 0) {
        return static_cast<double>(track_->duration) * av_q2d(track_->time_base);
    }
    if (container_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE && container_->duration > 0) {
        return static_cast<double>(container_->duration) / AV_TIME_BASE;
    }
    if (input_.Size() < 0) {
        return 0;
    }
    const double seconds = CountSeconds();
    return Restart() ? std::optional(seconds) : std::nullopt;
}

double FrameReader::CountSeconds() {
    // Tags and cover pictures before the first packet hold no sound.
    qint64 firstByte = -1;
    double firstStamp = 0;
    double ticks = 0;
    while (ReadPacket()) {
        const double stamp = packet_->pts == AV_NOPTS_VALUE ? firstStamp + ticks : packet_->pts;
        if (firstByte < 0) {
            firstByte = std::max<qint64>(packet_->pos, 0);
            firstStamp = stamp;
        }
        if (const qint64 counted = packet_->pos - firstByte; counted > kCountedBytes) {
            return (stamp - firstStamp) * av_q2d(track_->time_base) * (input_.Size() - firstByte) / counted;
        }
        ticks = stamp - firstStamp + packet_->duration;
    }
    return ticks * av_q2d(track_->time_base);
}

bool FrameReader::ReadPacket() {
    do {
        av_packet_unref(packet_.get());
        if (av_read_frame(container_, packet_.get()) < 0) {
            return false;
        }
    } while (packet_->stream_index != track_->index || packet_->size == 0);
    return true;
}

const AVFrame* FrameReader::Next() {
    while (codec_) {
        const int result = avcodec_receive_frame(codec_.get(), frame_.get());
        if (result >= 0) {
            return frame_.get();
        }
        if (result == AVERROR_EOF || draining_) {
            break;
        }
        draining_ = !ReadPacket();
        avcodec_send_packet(codec_.get(), draining_ ? nullptr : packet_.get());
    }
    return nullptr;
}

int FrameReader::FramesPerBlock() const {
    if (!container_ || !track_ || BlockBytes() <= 0) {
        return 0;
    }
    const std::string_view format = container_->iformat->name;
    // The PCM family comes first among the sound codecs, then ADPCM, then the rest.
    const AVCodecID codec = track_->codecpar->codec_id;
    const bool blockCodec = codec >= AV_CODEC_ID_FIRST_AUDIO && codec < AV_CODEC_ID_AMR_NB;
    if ((format != "wav" && format != "w64") || !blockCodec) {
        return 0;
    }
    return std::max(av_get_audio_frame_duration2(track_->codecpar, BlockBytes()), 0);
}

bool FrameReader::Jump(int64_t timeStamp) {
    if (!codec_ || av_seek_frame(container_, track_->index, timeStamp, AVSEEK_FLAG_BACKWARD) < 0) {
        return false;
    }
    avcodec_flush_buffers(codec_.get());
    draining_ = false;
    return true;
}

}  // namespace vormeli
