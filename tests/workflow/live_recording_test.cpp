#include "workflow/live/live_recording.h"

#include <QDir>

#include "core/files.h"
#include "core/process_runner.h"
#include "support/recorded_speech.h"
#include "support/run_directory.h"
#include "support/scripted_dialogs.h"
#include "support/sound_server.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

TEST(LiveRecording, TheLocalRecogniserWritesDownEnglishAndItsSegmentsAreTheRecording) {
    SoundServer microphone({.rate = 16000, .channels = 1});
    const RunDirectory run;
    const Folders folders(PrepareOutputFolders(run.Path()));
    const Services services;
    const SharedPreferences preferences;
    ProcessRunner runner;
    const Converter converter(run.Path(), runner, folders);
    MscRecognizer library(run.Path(), {});
    const Recognizer recognizer({services, preferences, folders, converter, library, Pace(0)});
    const Translator translator;
    ScriptedDialogs dialogs;
    EngineChoice choice(UserIni(run.Path()), dialogs);
    choice.SelectEngine(Engine::Iflytek);
    choice.SelectLanguage(&SpeechLanguages::english, true);
    const Guarded<LiveSettings> settings({.intervalSeconds = 50});
    QObject timers;
    LiveRecording recording({.folders = folders,
                             .session = {choice, {recognizer, translator, settings}, Pace()},
                             .liveText = [] { return QString(); }},
                            &timers);
    QStringList rows;
    QObject::connect(&recording, &LiveRecording::Delivered,
                     [&](const SegmentResult& result) { rows << result.Row()->texts[1]; });

    for (const auto& [source, segment] :
         {std::pair(RecordingSource::Microphone, "1.wav"), std::pair(RecordingSource::Computer, "3.wav")}) {
        ASSERT_EQ(recording.Start({.source = source, .fullRate = 22050}), "");
        microphone.PlayFile(kShortSpeech.Path());
        ASSERT_TRUE(WaitUntil([&] { return !microphone.IsPlaying(); }));
        recording.Stop();
        ASSERT_TRUE(WaitUntil([&] { return !recording.IsBusy(); }));

        EXPECT_THAT(rows.last().toStdString(), testing::HasSubstr(kShortSpeech.sureWords));
        EXPECT_EQ(ReadTextFile(recording.SessionFolder() + kSessionTextFile), rows.last());
        EXPECT_THAT(QDir(recording.SessionFolder()).entryList(QDir::Files),
                    testing::ElementsAre(segment, "识别文本.txt"));
    }
}

}  // namespace
}  // namespace vormeli::test
