#include <QTemporaryDir>

#include "support/run_directory.h"
#include "support/test_audio.h"
#include "support/testing.h"
#include "workflow/live/segment_result.h"

namespace vormeli::test {
namespace {

TEST(SegmentCutter, CutsOnTheSampleAndTakesEachSettingAtItsMoment) {
    const QTemporaryDir folder;
    Guarded<LiveSettings> settings({.intervalSeconds = 2, .speaker = "甲"});
    QList<Segment> segments;
    SegmentCutter cutter({.format = kMono8k,
                          .pace = Pace(),
                          .settings = settings,
                          .nextPath = [&] { return folder.filePath(QString::number(segments.size())); },
                          .onSegment = [&](const Segment& segment) { segments << segment; }});
    const Samples signal = CountingSignal(48'000);
    ASSERT_TRUE(cutter.Append(PcmBytes(signal.first(17'001))));
    settings.Set({.intervalSeconds = 1, .speaker = "乙", .clockZero = 3});
    ASSERT_TRUE(cutter.Append(PcmBytes(signal.sliced(17'001))));
    ASSERT_TRUE(cutter.Finish());

    const struct {
        int first, count, clock;
        const char* speaker;
    } expected[]{
        {0, 16'000, 2, "甲"}, {16'000, 16'000, 1, "乙"}, {32'000, 8000, 2, "乙"}, {40'000, 8000, 3, "乙"}};
    ASSERT_EQ(segments.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(BytesOf(segments[i].path),
                  WavBytes(kMono8k, signal.mid(expected[i].first, expected[i].count)));
        EXPECT_EQ(segments[i].clockSeconds, expected[i].clock);
        EXPECT_EQ(segments[i].speaker, expected[i].speaker);
        EXPECT_EQ(segments[i].last, i == 3);
    }
}

TEST(SegmentResult, SilenceAndUnrecognisedSoundShowByEngineAndSource) {
    using enum RecordingSource;
    enum What { Silence, LastSilence, Off, LastOff, Failed };
    const struct {
        Engine engine;
        RecordingSource source;
        What what;
        const char* row;
    } cases[]{
        {Engine::Baidu, Microphone, Silence, "none"},
        {Engine::Baidu, Computer, Silence, "01:01:01||甲|"},
        {Engine::Google, Microphone, Silence, "01:01:01||甲|1.wav"},
        {Engine::SinoVoice, Microphone, Silence, "none"},
        {Engine::SinoVoice, Microphone, LastSilence, "01:01:01||甲|"},
        {Engine::SinoVoice, Computer, Silence, "01:01:01||/|"},
        {Engine::Ibm, Microphone, Off, "none"},
        {Engine::Ibm, Microphone, LastOff, "01:01:01|/|/|"},
        {Engine::Ibm, Computer, Off, "01:01:01|/|/|"},
        {Engine::SinoVoice, Microphone, LastOff, "01:01:01||甲|"},
        {Engine::Iflytek, Microphone, Off, "01:01:01|/|/|1.wav"},
        {Engine::Baidu, Microphone, Failed, "01:01:01|识别失败|/|1.wav"},
        {Engine::SinoVoice, Microphone, Failed, "01:01:01|识别失败|/|1.wav"},
    };
    for (const auto& test : cases) {
        const bool recognize = test.what == Silence || test.what == LastSilence || test.what == Failed;
        const SegmentResult result{
            .segment = {"1.wav", 3661, "甲", recognize, test.what == LastSilence || test.what == LastOff},
            .timer = &RecordTimerFor(test.source, test.engine),
            .words = recognize && test.what != Failed ? std::optional(QString()) : std::nullopt};
        EXPECT_EQ(result.Row() ? result.Row()->texts.join('|') : "none", test.row)
            << result.timer->name << test.what;
    }
}

}  // namespace
}  // namespace vormeli::test
