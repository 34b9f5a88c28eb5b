#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "platform/sound/pcm_format.h"
#include "platform/sound/sound_source.h"

struct AVFrame;

namespace vormeli {

class FrameReader;
class SampleConverter;

// The peaks of one block, 0 to 32768. A mono source has the same on both sides.
struct PeakLevel {
    int left = 0;
    int right = 0;
};

// Reads whatever ffmpeg reads as 16-bit PCM at its own rate and channels; positions and lengths count the
// bytes of that. It needs no sound card and works on any thread, one at a time.
class Decoder {
public:
    // Reads little more than the header. Null when the source holds no sound. Once `abort` is set, every
    // call returns promptly, as at the end of the source.
    static std::unique_ptr<Decoder> Open(const SoundSource& source, const std::stop_token& abort = {});
    ~Decoder();

    PcmFormat Format() const { return format_; }
    // As declared or estimated, and exact once reading has reached the end.
    qint64 Length() const { return length_ * format_.BytesPerFrame(); }
    qint64 Position() const { return position_ * format_.BytesPerFrame(); }
    // The 128-byte ID3v1 block, or nothing.
    QByteArray Id3Tag() const;

    // To the very frame. False for a position outside the source.
    bool Seek(qint64 bytes);
    // Whole frames. Returns the number of samples, which falls short only at the end.
    size_t Read(std::span<qint16> samples);

    // The bytes that one ReadLevel consumes: 20 ms.
    qint64 LevelBlockBytes() const;
    // The peaks of the next block; nothing at the end. The last block may be shorter.
    std::optional<PeakLevel> ReadLevel();

private:
    Decoder(const SoundSource& source, const std::stop_token& abort);

    bool Start();
    void Take(const AVFrame* frame);
    // Consumes up to `frames`; empty at the end.
    std::span<const qint16> Advance(qint64 frames);
    bool JumpBefore(qint64 target, qint64 lead);
    qint64 PositionOf(const AVFrame& frame) const;

    std::unique_ptr<FrameReader> reader_;
    std::unique_ptr<SampleConverter> converter_;
    PcmFormat format_;
    // In frames of `format_`.
    qint64 length_ = 0;
    qint64 position_ = 0;
    qint64 firstFrameSize_ = 0;
    qint64 firstTimeStamp_ = 0;
    qint64 firstPacketPosition_ = -1;
    std::vector<qint16> decoded_;
    std::span<const qint16> unread_;
};

// The length in seconds without decoding the whole file; nothing when it holds no sound.
std::optional<double> ProbeSeconds(const QString& path, const std::stop_token& abort = {});

}  // namespace vormeli
