#include <algorithm>
#include <cstdlib>
#include <set>

#include "support/run_directory.h"
#include "support/testing.h"
#include "synthesis/iflytek/qtts_session.h"
#include "synthesis/iflytek/voice_table.h"

namespace vormeli::test {
namespace {

class LocalSynthesis : public testing::Test {
protected:
    struct Sound {
        double seconds = 0;
        int peak = 0;
    };

    void SetUp() override { ASSERT_TRUE(session.StartOnce({})); }

    Sound Speak(const QString& text, const QString& code, const QString& speed = "6",
                const QString& volume = "9") {
        EXPECT_TRUE(session.SynthesizeWithQtts(text, {.vcn = code, .spd = speed, .vol = volume}, true, path));
        const QByteArray bytes = BytesOf(path).mid(44);
        Sound sound{.seconds = bytes.size() / 32000.0};
        for (const int sample : std::span(reinterpret_cast<const qint16*>(bytes.data()), bytes.size() / 2)) {
            sound.peak = std::max(sound.peak, std::abs(sample));
        }
        return sound;
    }

    const RunDirectory run;
    const QString path = run.Path("speech.wav");
    QttsSession session{run.Path()};
};

TEST_F(LocalSynthesis, EveryVoiceSpeaksItsTestSentenceQuietly) {
    testing::internal::CaptureStderr();
    for (const Voice& voice : VoiceTable()) {
        for (const QString& code : std::set{voice.Code(VoiceUse::Job), voice.Code(VoiceUse::Test)}) {
            const Sound sound = Speak(voice.TestSentence(), code);
            EXPECT_GT(sound.peak, 5000) << qPrintable(code);
            EXPECT_GT(sound.seconds, 0.8) << qPrintable(code);
            EXPECT_LT(sound.seconds, 8) << qPrintable(code);
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LocalSynthesis, SpeedAndVolumeTakeEffect) {
    const QString text = "今天天气很好。";
    EXPECT_GT(Speak(text, "xiaoyan", "1").seconds, 1.8 * Speak(text, "xiaoyan", "10").seconds);
    EXPECT_GT(Speak(text, "xiaoyan", "6", "10").peak, 5 * Speak(text, "xiaoyan", "6", "1").peak);
}

TEST_F(LocalSynthesis, ChineseCharactersAreReadAsOneSyllableEachByAnyVoice) {
    // Naming each character, or its tone, takes twice as long.
    for (const char* code : {"xiaoyan", "dalong", "henry"}) {
        const double seconds = Speak(QString("你好我们明天").repeated(5), code).seconds;
        EXPECT_GT(seconds, 30 * 0.15) << code;
        EXPECT_LT(seconds, 30 * 0.4) << code;
    }
}

TEST_F(LocalSynthesis, LongTextsAreSpokenWholeEvenWithoutPunctuation) {
    for (const QString unit : {"这是 Vormeli 的第3次 voice test。\r\n", "你好我们明天", "1234567890"}) {
        EXPECT_NEAR(
            Speak(unit.repeated(60), "aisjiuxu").seconds / Speak(unit.repeated(6), "aisjiuxu").seconds, 10,
            0.7)
            << qPrintable(unit);
    }
    EXPECT_EQ(Speak("", "aisjiuxu").seconds, 0);
    EXPECT_FALSE(session.SynthesizeWithQtts("你好", {.vcn = "nobody"}, true, path));
}

// The euro sign is the one GBK code that GB18030 does not share.
TEST_F(LocalSynthesis, TextsOutsideGbkAndTheEuroSignAreSpoken) {
    for (const QString text : {"价格是100€，谢谢", "안녕 😀 你好"}) {
        EXPECT_GT(Speak(text, "xiaoyan").peak, 3000) << qPrintable(text);
    }
}

TEST(VoiceTable, ListsAndFindsVoices) {
    std::vector<qsizetype> sizes;
    for (int category = -1; category < VoiceCategories().size(); ++category) {
        sizes.push_back(VoiceNames(category).size());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(0, 4, 9, 5, 8, 10));
    EXPECT_EQ(FindVoice(VoiceNames(1)[6]).value().Code(VoiceUse::Test), "xiaoyan");
    EXPECT_EQ(FindVoice(u"晓琳(台普)").value().Code(VoiceUse::Job), "xiaolin");
    EXPECT_EQ(FindVoice(u"晓琳(台普)").value().Code(VoiceUse::Test), "aisxlin");
    EXPECT_EQ(FindVoice(u"玛丽（美式英语）").value().TestSentence(), "Hello, voice test");
    EXPECT_FALSE(FindVoice(u"玛丽(美式英语)"));
}

}  // namespace
}  // namespace vormeli::test
