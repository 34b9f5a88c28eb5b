/*
 * Feeds recordings to the recognizer and looks for words that are sure to be heard. Convert has
 * ffmpeg make a WAV file in the wanted format, and Heard turns the result into a string in which a
 * failure differs from silence. The tests cover parallel use, sample formats, long and silent
 * input, damaged files and a cancelled session.
 */
#include <QProcess>

#include <future>

#include "support/recorded_speech.h"
#include "support/run_directory.h"
#include "support/testing.h"
#include "web/recognition/msc_recognizer.h"

namespace vormeli::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr SpeechLanguages kEnglish{.mandarin = false, .english = true};

class LocalRecognition : public testing::Test {
protected:
    // The arguments are split at single spaces, so no path or filter in them may contain one. The
    // counter gives each call a new file; it has no lock, so only the test's own thread may call
    // this.
    QString Convert(const QString& arguments) {
        const QString path = run.Path(QString::number(++files) + ".wav");
        EXPECT_EQ(QProcess::execute("ffmpeg", ("-nostdin -v error " + arguments).split(' ') << path), 0);
        return path;
    }

    std::string Heard(const QString& path) {
        // An empty string means that nothing was said, so a failure needs a text of its own.
        return recognizer.RecognizeFile(path, kEnglish).value_or("(failure)").toStdString();
    }

    const RunDirectory run;
    // The recognizer is built from the path of run, which must therefore be declared before it.
    MscRecognizer recognizer{run.Path(), ""};
    int files = 0;
};

TEST_F(LocalRecognition, ThreadsEachGetTheWordsOfTheirOwnFile) {
    std::vector<std::future<std::string>> texts;
    for (const SpeechClip& clip : kSpeechClips) {
        const QString path = Convert("-i " + clip.Path() + " -ar 8000 -ac 2");
        // The path is copied, because the loop's variable is gone before the thread is done. All
        // the threads share one recognizer.
        texts.push_back(std::async(std::launch::async, [this, path] { return Heard(path); }));
    }
    for (size_t index = 0; index < texts.size(); ++index) {
        EXPECT_THAT(texts[index].get(), AllOf(HasSubstr(kSpeechClips[index].sureWords), EndsWith(" ")));
    }
}

TEST_F(LocalRecognition, TakesAnyPcmFormatQuietly) {
    for (const QString format :
         {"-ar 16000", "-ar 8000", "-ar 11025 -ac 2", "-ar 22050 -c:a pcm_u8",
          "-ar 44100 -ac 2 -c:a pcm_s24le", "-ar 48000 -c:a pcm_f32le", "-ar 8000 -ac 2 -af volume=0.05"}) {
        const QString path = Convert("-i " + kShortSpeech.Path() + ' ' + format);
        // Capturing starts after the conversion, so a message from ffmpeg is not blamed on the
        // recognizer.
        testing::internal::CaptureStderr();
        const std::string text = Heard(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_THAT(text, HasSubstr("young man")) << qPrintable(format);
    }
    // Bytes 40 to 43 of a plain 44-byte WAV header hold the length of the data. With a length of
    // zero the speech behind it must still be read.
    const QByteArray unfinished = BytesOf(kShortSpeech.Path()).replace(40, 4, QByteArray(4, 0));
    EXPECT_THAT(Heard(run.Write("unfinished.wav", unfinished)), HasSubstr("young man"));
}

TEST_F(LocalRecognition, FindsSpeechAtBothEndsOfALongRecording) {
    // Ten minutes of silence separate the two clips, and the expression below wants their words in
    // this order.
    const QString path =
        Convert("-i " + kShortSpeech.Path() + " -i " + kSpeechClips[4].Path() +
                " -filter_complex [0]apad=pad_dur=600[a];[a][1]concat=v=0:a=1 -ar 8000 -ac 2");
    EXPECT_THAT(Heard(path), testing::ContainsRegex(std::string(kShortSpeech.sureWords) + ".* " +
                                                    kSpeechClips[4].sureWords));
}

TEST_F(LocalRecognition, SilenceAndNoiseGiveNoWords) {
    // The last source yields no samples at all: a valid file without sound gives an empty text,
    // not a failure.
    for (const QString source : {"anullsrc", "anoisesrc=a=0.003:seed=1", "anoisesrc=a=0.02:c=pink:seed=1",
                                 "anoisesrc=a=0.01:c=brown:seed=1", "anoisesrc=a=0.01:seed=1,adelay=2000",
                                 "sine=50", "anullsrc,atrim=end_sample=0"}) {
        EXPECT_EQ(Heard(Convert("-f lavfi -i " + source + " -t 8 -ar 8000 -ac 2")), "") << qPrintable(source);
    }
}

TEST_F(LocalRecognition, WhatItCannotHearIsAFailure) {
    const QString speech = kShortSpeech.Path();
    // The recording itself is good, so a failure here can come only from the languages.
    for (const SpeechLanguages languages :
         {SpeechLanguages{true, false, false}, {false, true, false}, {false, false, false}}) {
        EXPECT_EQ(recognizer.RecognizeFile(speech, languages), std::nullopt);
    }
    // The cut at 30 bytes falls inside the header, and bytes 22 and 23 hold the number of
    // channels. The last file is intact, but its samples are ADPCM and not PCM.
    for (const QString& path :
         {run.Path("missing.wav"), run.Write("empty.wav", ""), run.Write("cut.wav", BytesOf(speech).left(30)),
          run.Write("no channels.wav", BytesOf(speech).replace(22, 2, QByteArray(2, 0))),
          Convert("-i " + speech + " -c:a adpcm_ms")}) {
        EXPECT_EQ(Heard(path), "(failure)") << qPrintable(path);
    }
}

TEST_F(LocalRecognition, ACancelledSessionLeavesNothingForTheNext) {
    // Decoding all of it would outlast the test's time limit.
    const QByteArray hour = BytesOf(kSpeechClips[0].Path()).mid(44).repeated(500);
    std::stop_source abort;
    abort.request_stop();
    // The stop is requested before the first call. Recognize must then give no text, yet the
    // session must still end properly.
    const auto cancelOne = [&] {
        ASSERT_TRUE(recognizer.Login() && recognizer.BeginSession(kEnglish));
        EXPECT_EQ(recognizer.Recognize(hour, abort.get_token()), std::nullopt);
        EXPECT_TRUE(recognizer.EndSession());
    };
    cancelOne();
    // The words must stand at the very start, so no text left from the cancelled session can come
    // before them.
    EXPECT_THAT(Heard(kShortSpeech.Path()), testing::StartsWith(kShortSpeech.sureWords));
    // The process now exits while the library's thread is at work.
    cancelOne();
}

}  // namespace
}  // namespace vormeli::test
