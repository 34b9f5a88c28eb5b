#include "platform/sound/media_input.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/sound/pcm_format.h"

namespace vormeli {
namespace {

constexpr int kWindowBytes = 64 * 1024;
constexpr int kId3TagBytes = 128;

class Options {
public:
    Options(std::initializer_list<std::pair<const char*, const char*>> entries) {
        for (const auto& [key, value] : entries) {
            av_dict_set(&dictionary_, key, value, 0);
        }
    }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options() { av_dict_free(&dictionary_); }

    AVDictionary** Get() { return &dictionary_; }

private:
    AVDictionary* dictionary_ = nullptr;
};

// Empty when the location is not what its kind promises.
QByteArray TransportUrl(const SoundSource& source) {
    if (source.kind == SoundSource::Kind::File) {
        // Only a regular file: reading a pipe or a device could wait for ever.
        return QFileInfo(source.location).isFile() ? "file:" + QFile::encodeName(source.location)
                                                   : QByteArray();
    }
    const QUrl url(source.location);
    return url.scheme() == "http" || url.scheme() == "https" ? url.toEncoded() : QByteArray();
}

}  // namespace

MediaInput::MediaInput(SoundSource source, std::stop_token abort)
    : source_(std::move(source)), abort_(std::move(abort)) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    connected_ = source_.offset >= 0 && Connect();
    if (connected_ && source_.kind != SoundSource::Kind::Address) {
        ReadId3Tag();
    }
}

void MediaInput::FreeWindow(AVIOContext** window) {
    av_freep(&(*window)->buffer);
    avio_context_free(window);
}

bool MediaInput::Connect() {
    if (source_.kind == SoundSource::Kind::Memory) {
        size_ = source_.bytes.size() - source_.offset;
        return size_ > 0;
    }
    const QByteArray url = TransportUrl(source_);
    const bool local = source_.kind == SoundSource::Kind::File;
    // Any proxy that is no address keeps the environment's proxy out.
    Options options{{"protocol_whitelist", local ? "file" : "http,https,tcp,tls"},
                    {"rw_timeout", "15000000"},
                    {"tls_verify", "1"},
                    {"http_proxy", "none"}};
    const AVIOInterruptCB interrupt{
        [](void* self) -> int { return static_cast<MediaInput*>(self)->abort_.stop_requested(); }, this};
    AVIOContext* transport = nullptr;
    if (url.isEmpty() || avio_open2(&transport, url.data(), AVIO_FLAG_READ, &interrupt, options.Get()) < 0) {
        return false;
    }
    transport_.reset(transport);
    const qint64 whole = avio_size(transport);
    size_ = whole < 0 ? -1 : whole - source_.offset;
    return whole < 0 || size_ > 0;
}

void MediaInput::ReadId3Tag() {
    QByteArray tag(kId3TagBytes, '\0');
    if (Seek(size_ - kId3TagBytes, SEEK_SET) >= 0 &&
        Read(reinterpret_cast<uint8_t*>(tag.data()), kId3TagBytes) == kId3TagBytes && tag.startsWith("TAG")) {
        id3Tag_ = tag;
    }
}

AVFormatContext* MediaInput::OpenContainer() {
    container_.reset();
    // A server without ranges can only be asked again.
    if (!connected_ || (Seek(0, SEEK_SET) < 0 && (!Connect() || Seek(0, SEEK_SET) < 0))) {
        return nullptr;
    }
    window_.reset(avio_alloc_context(
        static_cast<uint8_t*>(av_malloc(kWindowBytes)), kWindowBytes, 0, this,
        [](void* self, uint8_t* buffer, int size) {
            return static_cast<MediaInput*>(self)->Read(buffer, size);
        },
        nullptr,
        [](void* self, int64_t offset, int whence) {
            return static_cast<MediaInput*>(self)->Seek(offset, whence);
        }));
    AVFormatContext* container = window_ ? avformat_alloc_context() : nullptr;
    if (!container) {
        return nullptr;
    }
    if (transport_) {
        window_->seekable = transport_->seekable;
    }
    container->pb = window_.get();

    const QByteArray suffix = QFileInfo(source_.location).suffix().toLower().toUtf8();
    const bool raw = suffix == "pcm";
    Options options{{"protocol_whitelist", "none"}};
    if (raw) {
        av_dict_set_int(options.Get(), "sample_rate", kRawPcmFormat.rate, 0);
        av_dict_set(options.Get(), "ch_layout", (QByteArray::number(kRawPcmFormat.channels) + "c").data(), 0);
    }
    if (suffix == "wav") {
        // libav would search the first samples for every compressed format, which is most of an open's cost.
        container->max_probe_packets = 1;
    }
    // The name only helps to guess the format.
    const QByteArray hint = "sound." + suffix;
    if (avformat_open_input(&container, hint.data(), raw ? av_find_input_format("s16le") : nullptr,
                            options.Get()) < 0) {
        return nullptr;
    }
    container_.reset(container);
    return container;
}

int MediaInput::Read(uint8_t* buffer, int size) {
    if (abort_.stop_requested()) {
        return AVERROR_EXIT;
    }
    int count = 0;
    if (transport_) {
        count = avio_read(transport_.get(), buffer, size);
    } else if (position_ < size_) {
        count = static_cast<int>(std::min<qint64>(size, size_ - position_));
        std::memcpy(buffer, source_.bytes.constData() + source_.offset + position_, count);
    }
    position_ += std::max(count, 0);
    return count == 0 ? AVERROR_EOF : count;
}

int64_t MediaInput::Seek(int64_t offset, int whence) {
    if (whence == AVSEEK_SIZE) {
        return size_;
    }
    // libav turns every other seek into one from the start.
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > INT64_MAX - source_.offset ||
        (transport_ && avio_seek(transport_.get(), source_.offset + offset, SEEK_SET) < 0)) {
        return AVERROR(EINVAL);
    }
    position_ = offset;
    return position_;
}

}  // namespace vormeli
