#include "web/http/gzip_codec.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QScopeGuard>

#include <array>

namespace vormeli {

namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kBareWindow = -MAX_WBITS;
constexpr int kLevel = 3;
constexpr int kMemoryLevel = 8;

z_stream StreamOver(const QByteArray& bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.constData()), .avail_in = uInt(bytes.size())};
}

// Servers disagree on whether "deflate" comes with the zlib wrapper.
int WindowOf(const QByteArray& bytes) {
    if (GzipCodec::IsGzip(bytes)) {
        return kGzipWindow;
    }
    const bool wrapped = bytes.size() >= 2 && (bytes[0] & 0x0F) == Z_DEFLATED &&
                         (uchar(bytes[0]) << 8 | uchar(bytes[1])) % 31 == 0;
    return wrapped ? MAX_WBITS : kBareWindow;
}

int Step(z_stream& stream, int (*step)(z_streamp, int), int flush, QByteArray& output) {
    std::array<char, 8192> buffer{};
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    const int state = step(&stream, flush);
    output.append(buffer.data(), qsizetype(buffer.size() - stream.avail_out));
    stream.next_out = nullptr;
    return state;
}

}  // namespace

bool GzipCodec::Load() const {
    return zlibVersion()[0] == ZLIB_VERSION[0];
}

QByteArray GzipCodec::Compress(const QByteArray& bytes) const {
    z_stream stream = StreamOver(bytes);
    int state = deflateInit2(&stream, kLevel, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const auto release = qScopeGuard([&] { deflateEnd(&stream); });
    QByteArray packed;
    while (state == Z_OK) {
        state = Step(stream, deflate, Z_FINISH, packed);
    }
    return packed;
}

QByteArray GzipCodec::Decompress(const QByteArray& bytes, bool* complete, qint64 limit) const {
    z_stream stream = StreamOver(bytes);
    int state = inflateInit2(&stream, WindowOf(bytes));
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });
    QByteArray plain;
    while (state == Z_OK && plain.size() <= limit) {
        state = Step(stream, inflate, Z_NO_FLUSH, plain);
        if (state == Z_STREAM_END && IsGzip(QByteArrayView(bytes).last(stream.avail_in))) {
            state = inflateReset(&stream);
        }
    }
    if (complete) {
        *complete = state == Z_STREAM_END && plain.size() <= limit;
    }
    return plain;
}

}  // namespace vormeli
