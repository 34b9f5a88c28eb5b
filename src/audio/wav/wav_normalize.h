#pragma once

#include <QString>

#include <stop_token>

namespace vormeli {

// Drops what lies between the format and the samples, so that a PCM file has the 44-byte header; a
// compressed one keeps what its decoder needs. False, with the file as it was, when it is missing, is no WAV
// file or cannot be replaced.
[[nodiscard]] bool NormalizeWavHeader(const QString& path, std::stop_token abort = {});

}  // namespace vormeli
