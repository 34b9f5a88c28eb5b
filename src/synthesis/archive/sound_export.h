#pragma once

#include <QString>

#include <stop_token>

#include "audio/convert/converter.h"

namespace vormeli {

enum class SoundExport { Copy, ToWav, ToMp3 };

QString ExtensionOf(SoundExport kind);

// Replaces the target whole, or leaves it as it was. It blocks.
[[nodiscard]] bool ExportSound(SoundExport kind, const QString& source, const QString& target,
                               const Converter& converter, std::stop_token abort = {});

}  // namespace vormeli
