/*
 * Runs the program against a recognition service whose answers the tests steer. Recordings are
 * built from constant samples, one letter for each piece, and the service answers with the letter
 * it finds in the audio, so a string like "abcd" tells both what was sent and what came back. A
 * test sets failing or held where it needs them, calls Start, brings a file in with Pick,
 * PickAndAnswer or Drop, and waits with Settle or AwaitRequests before it compares results.
 */
#pragma once

#include <QSignalSpy>

#include <atomic>

#include "harness/app.h"
#include "support/cloud_services.h"
#include "support/gate.h"
#include "support/test_audio.h"
#include "workflow/file/file_panel.h"

namespace vormeli::test {

// Counts 16-bit samples: 855,360 bytes are 427,680 samples, or 26.73 seconds at kStereoSecond
// samples a second.
constexpr qsizetype kPieceSamples = 855'360 / 2;
constexpr qsizetype kStereoSecond = 16'000;

// The program on its file panel, with recognition services to talk to.
class FilePanelTest : public testing::Test {
protected:
    FilePanelTest() {
        app.folder.Write("services.ini", cloud.ServicesIni());
        // Each piece of a lettered recording is heard as its letter.
        cloud.OnRecognition([this](const RecognitionRequest& request) -> CloudServices::Answer {
            // The low byte of the last 16-bit sample lies two bytes from the end, so requests with
            // and without a WAV header are read alike.
            const char letter = request.audio.at(request.audio.size() - 2);
            if (letter == held && !gate.Wait(request.closing)) {
                return std::nullopt;
            }
            return failing.Get().contains(letter) ? std::nullopt : CloudServices::Answer(QString(letter));
        });
    }

    void Start(const QString& engine = "云知声") {
        app.ini.Write("默认引擎", engine);
        app.Start();
        app.ClickToolbar("录音转文字");
    }

    // One piece for each letter, the last one short.
    QString Lettered(const QString& name, const QByteArray& letters) const {
        Samples samples;
        for (const char letter : letters) {
            samples += Samples(kPieceSamples, letter);
        }
        // Takes 320,000 of the last letter's 427,680 samples away, which leaves 6.73 seconds;
        // "abcd" thus lasts 3 × 26.73 + 6.73 = 86.92 seconds.
        samples.resize(samples.size() - 20 * kStereoSecond);
        return app.folder.Write(name, WavBytes(kStereo8k, samples));
    }

    void Pick(const QString& path) {
        app.dialogs.ExpectFiles({path});
        DoubleClick(app.Find("编辑框8"));
    }

    void PickAndAnswer(const QString& path, const QString& question,
                       MessageResult answer = MessageResult::Ok) {
        app.dialogs.ExpectFiles({path});
        app.dialogs.ExpectMessage(question, answer);
        DoubleClick(app.Find("编辑框8"));
    }

    void Drop(const QStringList& paths) {
        // The spy must exist before the drop. Settle alone would accept a panel that has not begun
        // to load yet.
        const QSignalSpy loads(Panel(), &FilePanel::AudioPathChanged);
        DropFiles(app.Find("编辑框8"), paths);
        ASSERT_TRUE(WaitUntil([&] { return !loads.isEmpty(); }));
    }

    void Settle() {
        ASSERT_TRUE(WaitUntil([this] { return !Panel()->IsBusy(); }));
    }
    void AwaitRequests(qsizetype count) {
        ASSERT_TRUE(WaitUntil([&] { return cloud.Recognitions().size() >= count; }));
    }

    void ToggleSetting(const QString& box) const {
        app.ClickToolbar("设置");
        app.Click(box);
        app.ClickToolbar("录音转文字");
    }

    // The letters that the service was sent, from the request of this index on.
    QByteArray Asked(qsizetype from = 0) const {
        QByteArray letters;
        for (const RecognitionRequest& request : cloud.Recognitions().mid(from)) {
            letters += request.audio.at(request.audio.size() - 2);
        }
        return letters;
    }

    FilePanel* Panel() const { return app.Window()->findChild<FilePanel*>(); }
    QString Result() const { return app.Text("编辑框6"); }
    QString Letters() const { return Result().simplified().remove(' '); }
    QString Status() const { return app.Title().section("—", 1); }
    QString Tip() const { return app.Text("透明标签26"); }
    QString Recorded(const QString& name, const QString& key) const {
        return ReadUserIni("保存配置", key, app.folder.Path("Temp/" + name + "_按长度分割/Record.ini"));
    }

    // Declared before cloud so that they are destroyed after it, since its handler uses them.
    Gate gate;
    std::atomic<char> held = 0;
    Guarded<QByteArray> failing;
    CloudServices cloud;
    App app;
};

}  // namespace vormeli::test
