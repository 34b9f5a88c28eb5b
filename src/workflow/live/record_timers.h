#pragma once

#include <algorithm>
#include <array>

#include "platform/sound/pcm_format.h"
#include "workflow/engine/engine.h"

namespace vormeli {

// Both are the system's default input; the user points that at one or the other.
enum class RecordingSource { Microphone, Computer };

constexpr const char* kFullMicrophoneFile = "/完整录音.wav";
constexpr const char* kFullComputerFile = "/电脑录音.wav";
constexpr const char* kSessionTextFile = "/识别文本.txt";

// The row that a segment gets while recognition is off.
enum class UnrecognizedRow { PlaceholderAtStop, EmptyAtStop, Placeholder, PlaceholderWithAudio };

// How the segments of an engine and a source are shown.
struct SegmentWorker {
    const char* titleWord;
    bool deliversEmptyText;
    bool namesAudio;
    bool feedsCaptions;
    bool namesSpeaker = true;
};

// clang-format off
//                                               title         empty  audio  captions
constexpr SegmentWorker kGoogleWorker           {"",           true,  true,  false};
constexpr SegmentWorker kBaiduMicWorker         {"—识别中",    false, false, true};
constexpr SegmentWorker kBaiduComputerWorker    {"—识别中",    true,  false, true};
constexpr SegmentWorker kUnisoundMicWorker      {"—输出识别",  false, false, true};
constexpr SegmentWorker kUnisoundComputerWorker {"—输出识别",  true,  false, true};
constexpr SegmentWorker kIbmWorker              {"",           true,  false, false};
constexpr SegmentWorker kMscMicWorker           {"—输出识别",  true,  false, true};
constexpr SegmentWorker kMscComputerWorker      {"—输出识别",  true,  true,  false};
constexpr SegmentWorker kSinoVoiceMicWorker     {"",           false, false, true};
constexpr SegmentWorker kSinoVoiceComputerWorker{"",           true,  false, true, false};
// clang-format on

struct SegmentRecordTimer {
    const char* name;
    RecordingSource source;
    Engine engine;
    PcmFormat format;
    // Before a segment's request, and before that of the last one.
    int waitMs;
    int lastWaitMs;
    // The interval's label reads "录制" from the start, not only after the first segment.
    bool labelsAtOnce;
    UnrecognizedRow unrecognized;
    SegmentWorker worker;
};

// Inline, because a row is known by its address: every source file must see the same table.
// clang-format off
inline constexpr auto kSegmentRecordTimers = std::to_array<SegmentRecordTimer>({
    {"百度录音时钟", RecordingSource::Microphone, Engine::Baidu, {8000, 1}, 200, 500, true,
     UnrecognizedRow::PlaceholderAtStop, kBaiduMicWorker},
    {"谷歌录音时钟", RecordingSource::Microphone, Engine::Google, {8000, 1}, 200, 500, false,
     UnrecognizedRow::PlaceholderAtStop, kGoogleWorker},
    {"IBM录音时钟", RecordingSource::Microphone, Engine::Ibm, {8000, 2}, 200, 200, false,
     UnrecognizedRow::PlaceholderAtStop, kIbmWorker},
    {"讯飞录音时钟", RecordingSource::Microphone, Engine::Iflytek, {8000, 2}, 0, 500, true,
     UnrecognizedRow::PlaceholderWithAudio, kMscMicWorker},
    {"云知声录音时钟", RecordingSource::Microphone, Engine::Unisound, {8000, 2}, 0, 200, false,
     UnrecognizedRow::PlaceholderAtStop, kUnisoundMicWorker},
    {"捷通华声录音时钟", RecordingSource::Microphone, Engine::SinoVoice, {8000, 2}, 200, 200, false,
     UnrecognizedRow::EmptyAtStop, kSinoVoiceMicWorker},
    {"百度电脑录音时钟", RecordingSource::Computer, Engine::Baidu, {8000, 1}, 200, 0, true,
     UnrecognizedRow::Placeholder, kBaiduComputerWorker},
    {"谷歌电脑录音时钟", RecordingSource::Computer, Engine::Google, {8000, 1}, 0, 0, true,
     UnrecognizedRow::Placeholder, kGoogleWorker},
    {"IBM电脑录音时钟", RecordingSource::Computer, Engine::Ibm, {8000, 1}, 0, 0, true,
     UnrecognizedRow::Placeholder, kIbmWorker},
    {"云知声电脑录音时钟", RecordingSource::Computer, Engine::Unisound, {8000, 2}, 100, 0, true,
     UnrecognizedRow::Placeholder, kUnisoundComputerWorker},
    {"讯飞电脑录音时钟", RecordingSource::Computer, Engine::Iflytek, {44100, 2}, 200, 200, true,
     UnrecognizedRow::PlaceholderWithAudio, kMscComputerWorker},
    {"捷通华声电脑录音时钟", RecordingSource::Computer, Engine::SinoVoice, {8000, 1}, 0, 200, true,
     UnrecognizedRow::Placeholder, kSinoVoiceComputerWorker},
});
// clang-format on

constexpr const SegmentRecordTimer& RecordTimerFor(RecordingSource source, Engine engine) {
    return *std::find_if(
        kSegmentRecordTimers.begin(), kSegmentRecordTimers.end(),
        [=](const SegmentRecordTimer& timer) { return timer.source == source && timer.engine == engine; });
}

}  // namespace vormeli
