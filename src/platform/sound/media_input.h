#pragma once

#include <QByteArray>

#include <stop_token>

#include "platform/sound/libav.h"
#include "platform/sound/sound_source.h"

namespace vormeli {

// The bytes of one source as a libav container. The container sees these bytes and nothing else, so a
// playlist dressed up as a sound cannot reach other files or the network.
class MediaInput {
public:
    MediaInput(SoundSource source, std::stop_token abort);
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    // Reads the container's header, anew on every call. Null on failure; valid until the next call.
    AVFormatContext* OpenContainer();
    // Negative when unknown.
    qint64 Size() const { return size_; }
    // The 128-byte ID3v1 block at the end of a local source, if there is one.
    const QByteArray& Id3Tag() const { return id3Tag_; }

private:
    static void FreeWindow(AVIOContext** window);

    bool Connect();
    void ReadId3Tag();
    int Read(uint8_t* buffer, int size);
    int64_t Seek(int64_t offset, int whence);

    SoundSource source_;
    std::stop_token abort_;
    bool connected_ = false;
    qint64 size_ = -1;
    qint64 position_ = 0;
    QByteArray id3Tag_;
    LibavHandle<AVIOContext, avio_closep> transport_;
    LibavHandle<AVIOContext, FreeWindow> window_;
    LibavHandle<AVFormatContext, avformat_close_input> container_;
};

}  // namespace vormeli
