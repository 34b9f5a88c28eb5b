#include <QFile>

#include <future>

#include "core/files.h"
#include "support/run_directory.h"
#include "support/testing.h"
#include "synthesis/iflytek/qtts_session.h"
#include "web/recognition/msc_recognizer.h"

namespace vormeli::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr SpeechPatience kImpatient{.fixed = 500ms, .timesSpeechLength = 0};

class ScriptedLibrary : public testing::Test {
protected:
    ScriptedLibrary() {
        for (const char* library : {"libmscc.so", "libmsc.so"}) {
            QFile::remove(run.Path(library));
            QFile::link(BuiltFile("libscripted_speech.so"), run.Path(library));
        }
        qputenv("SPEECH_LOG", run.Path("calls").toUtf8());
        qputenv("SPEECH_SCRIPT", "works");
    }

    QStringList Calls() const {
        return ReadTextFile(run.Path("calls")).value_or("").split('\n', Qt::SkipEmptyParts);
    }

    const RunDirectory run;
    const QString input = run.Write("in.wav", "12345");
    const QString output = run.Path("out.wav");
};

TEST_F(ScriptedLibrary, RecognitionLogsInOnceAndAsksForTheLastTickedLanguage) {
    qputenv("SPEECH_SCRIPT", "login fails");
    MscRecognizer recognizer(run.Path(), "0123abcd");
    EXPECT_EQ(recognizer.RecognizeFile(input, {true, false, false}), "你好");
    EXPECT_EQ(recognizer.RecognizeFile(input, {true, true, false}), "你好");
    EXPECT_EQ(recognizer.RecognizeFile(input, {true, true, true}), "你好");
    EXPECT_FALSE(MscRecognizer(recognizer).Login());

    const QString begin =
        "begin sub = iat, domain = iat, language = %1, accent = %2, sample_rate = 16000, "
        "result_type = plain, result_encoding = gb2312";
    EXPECT_THAT(Calls(), ElementsAre("login appid = 0123abcd, coding_libs=speexx.dll,vad_enable=true,"
                                     "audio_coding=speex,work_dir = .",
                                     begin.arg("zh_cn", "mandarin"), "put id 5 4", "end id",
                                     begin.arg("zh_cn", "cantonese"), "put id 5 4", "end id",
                                     begin.arg("en_us", "mandarin"), "put id 5 4", "end id"));
}

TEST_F(ScriptedLibrary, SynthesisStartsOnceAndEndsEachSessionBeforeTheNext) {
    QttsSession session(run.Path());
    const Services::Iflytek account{.synthesisServer = "host:80/index.htm", .synthesisAppIds = {"6d2a9f41"}};
    EXPECT_TRUE(session.StartOnce(account));
    EXPECT_TRUE(session.StartOnce(account));
    EXPECT_TRUE(
        session.SynthesizeWithQtts("一", {.vcn = "a", .spd = "1", .vol = "2", .aue = "raw"}, false, output));
    EXPECT_FALSE(FileExists(output));
    EXPECT_TRUE(session.SynthesizeWithQtts("二b", {.vcn = "xiaoyan", .spd = "6", .vol = "9"}, true, output));

    EXPECT_THAT(
        Calls(),
        ElementsAre(
            "init server_url=host:80/index.htm,appid=6d2a9f41,timeout=10000,coding_libs=speex.dll,"
            "max_text_size=2048",
            "begin ssm=1,ent=intp,vcn=a,spd=1,vol=2,ttp=text,tte=GB2312,bgs=0,aue=raw,auf=audio/L16;rate=16000",
            "put 一", "end 正常关闭",
            "begin ssm=1,ent=intp,vcn=xiaoyan,spd=6,vol=9,ttp=text,tte=GB2312,bgs=0,aue=speex;5,"
            "auf=audio/L16;rate=16000",
            "put 二b"));
    EXPECT_EQ(BytesOf(output), "RIFF" + QByteArray::fromHex("28000000") + "WAVEfmt " +
                                   QByteArray::fromHex("10000000 0100 0100 803e0000 007d0000 0200 1000") +
                                   "data" + QByteArray::fromHex("04000000 c4e3bac3"));
    EXPECT_FALSE(session.SynthesizeWithQtts("三", {}, true, run.Path("no folder/out.wav")));
}

TEST_F(ScriptedLibrary, EveryFaultIsAFailureWithNothingKept) {
    MscRecognizer recognizer(run.Path(), "", kImpatient);
    QttsSession session(run.Path(), kImpatient);
    for (const char* script : {"begin fails", "put fails", "poll fails", "never completes"}) {
        SCOPED_TRACE(script);
        qputenv("SPEECH_SCRIPT", script);
        EXPECT_EQ(recognizer.RecognizeFile(input, {}), std::nullopt);
        EXPECT_FALSE(session.SynthesizeWithQtts("你好", {}, true, output));
        EXPECT_FALSE(FileExists(output));
    }
}

TEST_F(ScriptedLibrary, LongSpeechIsGivenMoreTime) {
    MscRecognizer recognizer(run.Path(), "", {.fixed = 0ms});
    EXPECT_EQ(recognizer.RecognizeFile(input, {}), std::nullopt);
    EXPECT_EQ(recognizer.RecognizeFile(run.Write("long.wav", QByteArray(32000, 0)), {}), "你好");
}

TEST_F(ScriptedLibrary, AbortEndsBothTheHolderAndThoseWhoWait) {
    qputenv("SPEECH_SCRIPT", "never completes");
    MscRecognizer recognizer(run.Path(), "", {.fixed = 1h});
    QttsSession session(run.Path(), {.fixed = 1h});
    const std::vector<std::function<bool(std::stop_token)>> uses{
        [&](std::stop_token abort) { return recognizer.RecognizeFile(input, {}, abort).has_value(); },
        [&](std::stop_token abort) { return session.SynthesizeWithQtts("你好", {}, true, output, abort); }};
    for (const auto& use : uses) {
        QFile::remove(run.Path("calls"));
        std::stop_source holderAbort;
        std::stop_source waiterAbort;
        auto holder = std::async(std::launch::async, use, holderAbort.get_token());
        EXPECT_TRUE(WaitUntil([&] { return Calls().join(' ').contains("put"); }));
        const QStringList before = Calls();
        auto waiter = std::async(std::launch::async, use, waiterAbort.get_token());
        EXPECT_EQ(waiter.wait_for(100ms), std::future_status::timeout);

        waiterAbort.request_stop();
        EXPECT_FALSE(waiter.get());
        EXPECT_EQ(Calls(), before);
        holderAbort.request_stop();
        EXPECT_FALSE(holder.get());
    }
}

TEST_F(ScriptedLibrary, AMissingOrDamagedLibraryIsAFailedCall) {
    QFile::remove(run.Path("libmscc.so"));
    QFile::remove(run.Path("libmsc.so"));
    run.Write("libmsc.so", "no library");
    MscRecognizer recognizer(run.Path(), "");
    EXPECT_FALSE(recognizer.Login());
    EXPECT_EQ(recognizer.RecognizeFile(input, {}), std::nullopt);
    QttsSession session(run.Path());
    EXPECT_FALSE(session.StartOnce({}));
    EXPECT_FALSE(session.SynthesizeWithQtts("你好", {}, true, output));
}

}  // namespace
}  // namespace vormeli::test
