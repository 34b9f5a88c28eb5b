#pragma once

#include <QString>

#include "core/guarded.h"

namespace vormeli {

// The settings that one page sets and others act on.
struct Preferences {
    // "host:port"; empty for a direct connection.
    QString proxyAddress;
    // 转换完成后立即识别
    bool recognizeAfterConversion = true;
    // 转换完成提示音
    bool completionSound = false;
    // 取消自动转码功能
    bool skipConversion = false;
    // 极速模式
    bool fastMode = false;
    int fastModeBatchSize = 1;
    // The file panel's piece length as typed, which is also the length of a batch subtitle.
    QString pieceSeconds = "50";
};

using SharedPreferences = Guarded<Preferences>;

}  // namespace vormeli
