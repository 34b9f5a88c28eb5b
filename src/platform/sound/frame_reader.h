#pragma once

#include <optional>
#include <stop_token>

#include "platform/sound/libav.h"
#include "platform/sound/media_input.h"

namespace vormeli {

// The decoded frames of a source's sound track, as the codec gives them.
class FrameReader {
public:
    FrameReader(const SoundSource& source, const std::stop_token& abort) : input_(source, abort) {}

    // Opens the track, or returns to its very start. False when the source holds no sound.
    bool Restart();
    // The length without decoding: what the header declares, else what the packets add up to. It may move
    // through the track, and restarts it then.
    std::optional<double> MeasureSeconds();
    // Null at the end; valid until the next call. Damaged packets are passed over.
    const AVFrame* Next();
    // Goes to a packet at or before a time stamp.
    bool Jump(int64_t timeStamp);

    AVRational TimeBase() const { return timeBase_; }
    // Where the frames before a packet follow from its place in the file: the frames in one block of
    // `BlockBytes`. Such are PCM and ADPCM in WAV, whose time stamps after a jump come from the byte rate of
    // the header, which may be wrong or rounded. 0 elsewhere.
    int FramesPerBlock() const;
    int BlockBytes() const { return track_ ? track_->codecpar->block_align : 0; }
    const QByteArray& Id3Tag() const { return input_.Id3Tag(); }

private:
    bool FindTrack();
    bool ReadPacket();
    double CountSeconds();

    MediaInput input_;
    AVFormatContext* container_ = nullptr;
    AVStream* track_ = nullptr;
    AVRational timeBase_{1, 1};
    bool draining_ = false;
    LibavHandle<AVCodecContext, avcodec_free_context> codec_;
    LibavHandle<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    LibavHandle<AVFrame, av_frame_free> frame_{av_frame_alloc()};
};

}  // namespace vormeli
