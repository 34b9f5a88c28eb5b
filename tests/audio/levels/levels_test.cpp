#include "audio/levels/silence_split.h"
#include "audio/levels/span_file.h"
#include "support/recorded_speech.h"
#include "support/run_directory.h"
#include "support/test_audio.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

// The least level that is loud, and the two on either side of quiet.
constexpr quint32 kLoud = 7364;
constexpr quint32 kMurmur = 1473;
constexpr quint32 kQuiet = 1472;

struct Stretch {
    int blocks;
    quint32 level;
};

LevelMap MapOf(const QList<Stretch>& stretches) {
    LevelMap map{.format = kMono8k, .bytesPerLevelBlock = 320};
    for (const Stretch& stretch : stretches) {
        map.levels += QList<quint32>(stretch.blocks, stretch.level);
    }
    map.audioBytes = map.BlockCount() * map.bytesPerLevelBlock;
    return map;
}

TEST(SilenceSplit, FollowsTheThresholdsAndTheHangOver) {
    const struct {
        const char* what;
        int hangOver;
        QList<Stretch> levels;
        QList<BlockSpan> spans;
    } cases[]{
        {"nothing loud", 5, {{200, kLoud - 1}}, {}},
        {"loud on the right only", 5, {{200, kLoud << 16}}, {}},
        {"speech to the end", 5, {{9, 0}, {91, kLoud}}, {{10, 100}}},
        {"a short pause", 10, {{60, kLoud}, {9, 0}, {60, kLoud}, {40, 0}}, {{1, 139}}},
        {"a long pause", 10, {{60, kLoud}, {10, 0}, {60, kLoud}, {40, 0}}, {{1, 70}, {71, 140}}},
        {"a murmur keeps it open", 5, {{60, kLoud}, {20, kMurmur}, {20, kQuiet}}, {{1, 81}}},
        {"no hang-over", 0, {{60, kLoud}, {20, 0}}, {{1, 61}}},
        {"a short span takes in the next ones",
         0,
         {{5, kLoud}, {5, 0}, {5, kLoud}, {35, 0}, {5, kLoud}, {5, 0}, {5, kLoud}, {5, 0}},
         {{1, 56}, {61, 66}}},
        {"one second is not short", 0, {{50, kLoud}, {5, 0}, {5, kLoud}, {5, 0}}, {{1, 51}, {56, 61}}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(SplitBySilence(MapOf(each.levels), each.hangOver), each.spans) << each.what;
    }
}

TEST(SilenceSplit, WritesLengthsAsPlainSeconds) {
    const std::pair<double, const char*> cases[]{
        {0, "00:00:00"}, {7.5, "07.50"}, {42.257, "42.26"}, {9.996, "10.00"}, {135.5, "135.50"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatSegmentDuration(seconds), text);
    }
}

TEST(LevelScan, AShortLastBlockDoesNotShiftTheOthers) {
    const RunDirectory folder;
    const QString path = folder.Write(
        "a.wav", WavBytes(kStereo8k, Silence(kStereo8k, 100) + Samples(320, -32768) + Samples(2, 5)));
    const std::optional<LevelMap> map = ScanLevels(path);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->BlockCount(), 5002);
    EXPECT_EQ(LeftLevel(map->levels[5000]), 32768);
    EXPECT_EQ(RightLevel(map->levels[5000]), 32768);
    EXPECT_DOUBLE_EQ(map->SecondsOf(5000), 100);
    EXPECT_EQ(map->PositionOf(5002), map->audioBytes);
    EXPECT_FALSE(ScanLevels(folder.Write("b.wav", "no sound")));
}

TEST(LevelScan, RecordedSpeechIsCutBetweenItsSentences) {
    const RunDirectory folder;
    Samples talk;
    QList<std::pair<double, double>> sentences;
    for (const SpeechClip& clip : kSpeechClips) {
        const double start = double(talk.size()) / kMono8k.rate;
        sentences << std::pair(start, start + clip.seconds);
        talk += SamplesOfFile(clip.Path(), kMono8k) + Silence(kMono8k, 2);
    }
    const LevelMap map = ScanLevels(folder.Write("talk.wav", WavBytes(kMono8k, talk))).value();
    const QList<BlockSpan> spans = SplitBySilence(map, 50);
    for (const auto& sentence : sentences) {
        EXPECT_TRUE(std::ranges::any_of(spans, [&](BlockSpan span) {
            return map.SecondsOf(span.first) >= sentence.first &&
                   map.SecondsOf(span.last) <= sentence.second + 1.1;
        })) << sentence.first;
    }
}

TEST(SpanFile, HoldsExactlyItsSamplesWhateverTheSourceIs) {
    const RunDirectory folder;
    const Samples samples = CountingSignal(400'000);
    const QString wav = folder.Write("a.wav", WavBytes(kStereo8k, samples));
    const QString target = folder.Path("span.wav");
    for (const QString& source : {wav, EncodeAudio(wav, folder.Path("a.flac"))}) {
        ASSERT_TRUE(WriteSpanFile(source, 200'000, 600'000, target));
        EXPECT_TRUE(BytesOf(target) == WavBytes(kStereo8k, samples.mid(100'000, 200'000)))
            << qPrintable(source);
        EXPECT_FALSE(WriteSpanFile(source, 700'000, 900'000, target));
        EXPECT_EQ(BytesOf(target).size(), 400'044);
    }
}

}  // namespace
}  // namespace vormeli::test
