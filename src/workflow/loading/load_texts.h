#pragma once

#include <QString>

#include "toolkit/dialogs.h"

namespace vormeli {

// What the file panel and the segment panel say and check while they load a recording.

constexpr const char* kIdleFileText = "请双击添加录音文件（可拖放）";
constexpr const char* kStillRecognizingMessage = "识别尚未结束，请停止识别后重新添加新文件！";
constexpr const char* kFileInUseMessage = "由于您的文件正在被占用，请先关闭相关程序重新打开！";
constexpr const char* kPickedConversionFailedMessage =
    "抱歉，文件转换失败了！该文件无法用于识别！\r\n"
    "1.一般情况下是因为电脑的安全软件拦截，需要退出后重新运行软件尝试\r\n"
    "2.可能软件核心文件遇到破坏，重新安装可解决该问题";
constexpr const char* kDroppedConversionFailedMessage =
    "抱歉，文件转换失败了！该文件无法用于识别！\r\n"
    "1.一般情况下是因为该文件编码中存在问题，软件无法识别出来\r\n"
    "2.软件官网有提供帮助手册，按照里面多花1分钟转换即可\r\n"
    "3.可能软件核心文件遇到破坏，重新安装可解决该问题";
constexpr const char* kPhoneRecordingTip =
    "请注意,您添加了一段手机录音进行识别，转换的文字正确率会偏低喔！请使用录音笔进行录音,正确率相差很大！";

bool IsPhoneRecording(const QString& path);
// The open dialog for a recording, starting on the desktop.
FileRequest RecordingFileRequest();

}  // namespace vormeli
