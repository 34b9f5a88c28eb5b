/*
 * Inflates the input as a gzip stream under a size limit, then packs the same bytes and checks
 * joined and shortened streams.
 */
#include "fuzz/fuzzer.h"
#include "web/http/gzip_codec.h"

namespace vormeli::test {

void Fuzz(const QByteArray& bytes) {
    constexpr qint64 kLimit = 1 << 16;
    const GzipCodec codec;
    bool complete = false;
    const QByteArray plain = codec.Decompress(bytes, &complete, kLimit);
    // kLimit is 65536; an inflation that was broken off may overshoot to at most twice that.
    Require(plain.size() <= (complete ? kLimit : 2 * kLimit), "inflating ends at the limit");

    const QByteArray packed = codec.Compress(bytes);
    Require(codec.Decompress(packed + packed, &complete) == bytes + bytes && complete, "members are joined");
    codec.Decompress(packed.chopped(1), &complete);
    Require(!complete, "a stream that is cut short says so");
}

}  // namespace vormeli::test
