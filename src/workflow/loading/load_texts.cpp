#include "workflow/loading/load_texts.h"

#include <QStandardPaths>
#include <QStringList>

#include "core/paths.h"

namespace vormeli {

bool IsPhoneRecording(const QString& path) {
    return QStringList{".m4a", ".amr", ".3gpp"}.contains(GetFileExtension(path));
}

FileRequest RecordingFileRequest() {
    return {.dialog = "通用对话框2",
            .filter = "音频文件|*.mp3;*.wav;*.m4a;*.mp4;*.wma;*.avi;*.pcm;*.flv|所有文件|*.*",
            .startFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
}

}  // namespace vormeli
