#pragma once

#include <QByteArray>
#include <QString>

namespace vormeli {

// Where a decoder or a stream takes its encoded bytes from. `offset` bytes at the start are left out.
struct SoundSource {
    enum class Kind { File, Memory, Address };

    // Always a local file, whatever the name looks like. A ".pcm" file is 8000 Hz, two channels, 16-bit.
    static SoundSource File(const QString& path, qint64 offset = 0) { return {Kind::File, path, {}, offset}; }
    static SoundSource Memory(const QByteArray& bytes, qint64 offset = 0) {
        return {Kind::Memory, {}, bytes, offset};
    }
    // http or https only.
    static SoundSource Address(const QString& address, qint64 offset = 0) {
        return {Kind::Address, address, {}, offset};
    }

    Kind kind = Kind::File;
    QString location;
    QByteArray bytes;
    qint64 offset = 0;
};

}  // namespace vormeli
