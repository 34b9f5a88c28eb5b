#pragma once

#include <QByteArray>

#include "platform/http/http_transfer.h"

namespace vormeli {

// The flags and the time that follow these bytes differ from server to server.
constexpr QByteArrayView kGzipMagic = "\x1F\x8B\x08";

class GzipCodec {
public:
    // False when the zlib at hand is not the one that the program was built for.
    bool Load() const;

    QByteArray Compress(const QByteArray& bytes) const;
    // Reads gzip, zlib and bare deflate data. Of a stream that is corrupt, cut short or larger than `limit`,
    // the result is what came before, and `complete` is false.
    QByteArray Decompress(const QByteArray& bytes, bool* complete = nullptr,
                          qint64 limit = kHttpBodyLimit) const;

    static bool IsGzip(QByteArrayView bytes) { return bytes.startsWith(kGzipMagic); }
};

}  // namespace vormeli
