#pragma once

#include <QString>

#include <array>

#include "core/guarded.h"
#include "core/ini_store.h"

namespace vormeli {

// Full paths without a closing "/".
struct OutputFolders {
    QString tempFolder;
    QString convertedAudioFolder;
    QString meetingRecordingFolder;
    QString ttsOutputFolder;
    QString resultTextFolder;
    QString historyFolder;
    QString clipFolder;
};

// The settings can reset the folders while the program runs, so read them at the moment of use.
using Folders = Guarded<OutputFolders>;

struct OutputFolderSetting {
    QString OutputFolders::*folder;
    const char* key;
    const char* defaultBelowRunDirectory;
};

inline constexpr std::array kOutputFolderSettings{
    OutputFolderSetting{&OutputFolders::tempFolder, "输出路径1", "/Temp"},
    OutputFolderSetting{&OutputFolders::convertedAudioFolder, "输出路径2", "/转换后的文件"},
    OutputFolderSetting{&OutputFolders::meetingRecordingFolder, "输出路径3", "/历史记录/会议录音"},
    OutputFolderSetting{&OutputFolders::ttsOutputFolder, "输出路径4", "/历史记录/文字转语音"},
    OutputFolderSetting{&OutputFolders::resultTextFolder, "输出路径5", "/转换后的文件"},
    OutputFolderSetting{&OutputFolders::historyFolder, "输出路径6", "/历史记录"},
    OutputFolderSetting{&OutputFolders::clipFolder, "输出路径7", "/剪辑音频"},
};

// The stored folders, or their defaults, each created when it is missing. A relative path counts from the
// run directory.
OutputFolders PrepareOutputFolders(const QString& runDirectory);

// What a crash leaves in the temp folder for the next start.
constexpr const char* kLiveTextBackup = "/会议录音备份.txt";
constexpr const char* kProofreadingBackup = "/文稿校对备份.rtf";

}  // namespace vormeli
