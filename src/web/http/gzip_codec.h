#pragma once

#include <QByteArray>

#include "platform/http/http_transfer.h"

namespace vormeli {

class GzipCodec {
public:
    // False when the zlib at hand is not the one that the program was built for.
    bool Load() const;

    QByteArray Compress(const QByteArray& bytes) const;
    // Reads gzip, zlib and bare deflate data. Of a stream that is corrupt, cut short or larger than `limit`,
    // the result is what came before, and `complete` is false.
    QByteArray Decompress(const QByteArray& bytes, bool* complete = nullptr,
                          qint64 limit = kHttpBodyLimit) const;

    static bool IsGzip(QByteArrayView bytes) { return bytes.startsWith("\x1F\x8B\x08"); }
};

}  // namespace vormeli
