#pragma once

namespace vormeli {

namespace QueueColumn {
enum : int { kNumber, kName, kSize, kDuration, kMark, kPath, kStatus, kRemark };
}  // namespace QueueColumn

namespace QueueStatus {
constexpr const char* kQueued = "队列中";
constexpr const char* kConverting = "转换中";
constexpr const char* kNoPath = "文件地址为空";
constexpr const char* kRecognizing = "转文字中…";
constexpr const char* kDone = "文字识别完成";
constexpr const char* kFailed = "转换失败";
// Converted, but a piece was not recognised: the network, an account or the engine failed, not the file.
constexpr const char* kUnheard = "识别失败";
}  // namespace QueueStatus

}  // namespace vormeli
