#include "workflow/loading/load_texts.h"

#include <QStringList>

#include "audio/audio_file_request.h"
#include "core/paths.h"

namespace vormeli {

bool IsPhoneRecording(const QString& path) {
    return QStringList{".m4a", ".amr", ".3gpp"}.contains(GetFileExtension(path));
}

FileRequest RecordingFileRequest() {
    return AudioFileRequest("音频文件|*.mp3;*.wav;*.m4a;*.mp4;*.wma;*.avi;*.pcm;*.flv|所有文件|*.*");
}

}  // namespace vormeli
