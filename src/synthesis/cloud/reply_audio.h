#pragma once

#include <QByteArray>
#include <QString>

#include <stop_token>

#include "core/files.h"
#include "platform/sound/decoder.h"

namespace vormeli {

// A service's error text and a proxy's login page come with status 200 too, so only what decodes is saved.
[[nodiscard]] inline bool SaveReplyAudio(const QByteArray& audio, const QString& path,
                                         const std::stop_token& abort) {
    const auto decoder = audio.isEmpty() ? nullptr : Decoder::Open(SoundSource::Memory(audio), abort);
    return decoder && decoder->ReadLevel() && WriteWholeFile(path, audio);
}

}  // namespace vormeli
