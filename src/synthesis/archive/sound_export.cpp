#include "synthesis/archive/sound_export.h"

#include <QTemporaryDir>

#include "core/files.h"

namespace vormeli {

QString ExtensionOf(SoundExport kind) {
    return kind == SoundExport::ToWav ? ".wav" : ".mp3";
}

bool ExportSound(SoundExport kind, const QString& source, const QString& target, const Converter& converter,
                 std::stop_token abort) {
    if (kind == SoundExport::Copy) {
        return CopyWholeFile(source, target, abort);
    }
    if (kind == SoundExport::ToWav) {
        return converter.ConvertWavStereo16k(source, target, abort);
    }
    // Coding a sound over itself would only make it worse.
    if (IsSameFile(source, target)) {
        return true;
    }
    // This conversion never replaces a file by itself.
    const QTemporaryDir scratch;
    const QString mp3 = scratch.filePath("sound.mp3");
    return scratch.isValid() && converter.ConvertByExtension(source, mp3, abort) &&
           CopyWholeFile(mp3, target, abort);
}

}  // namespace vormeli
