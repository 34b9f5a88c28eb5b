#pragma once

#include "platform/desktop/system_info.h"
#include "toolkit/dialogs.h"

namespace vormeli {

constexpr const char* kAudioFilter = "音频文件|*.mp3;*.wav;*.m4a;*.mp4;*.wma;*.avi;*.pcm|所有文件|*.*";

// The dialog for one audio file, starting on the desktop.
inline FileRequest AudioFileRequest(const QString& filter = kAudioFilter) {
    return {.dialog = "通用对话框2", .filter = filter, .startFolder = GetSpecialFolder()};
}

}  // namespace vormeli
