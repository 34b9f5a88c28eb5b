#pragma once

#include <QTest>

#include "core/code_page.h"
#include "harness/app.h"
#include "support/cloud_services.h"
#include "support/gate.h"
#include "support/test_audio.h"
#include "toolkit/list/list_view.h"
#include "workspace/lists/result_columns.h"

namespace vormeli::test {

// A recording of steady "sentences", 1.2 s long and 2 s apart. Each has a level of its own, which the
// recognition service hears as the sentence's number, so a text shows which audio it came from.
class Segments : public testing::Test {
protected:
    // Must fit a 16-bit sample: sentence 22 gives 32'000, and 23 would overflow.
    static int LevelOf(int sentence) { return 10'000 + 1000 * sentence; }
    static QString Said(int sentence) { return QString("这是第%1句话").arg(sentence); }

    // The length is 0.4 + 2 * sentences seconds, so 5 sentences last 10.4 s. A different first
    // changes the levels but not the times.
    static Samples Talk(int sentences, int first = 0, PcmFormat format = kStereo8k) {
        Samples talk = Silence(format, 0.4);
        for (int sentence = first; sentence < first + sentences; ++sentence) {
            talk += Samples(format.rate * format.channels * 12 / 10, qint16(LevelOf(sentence)));
            talk += Silence(format, 0.8);
        }
        return talk;
    }

    // Skips a 44-byte WAV header. Audio sent without one merely loses 22 samples of a steady
    // level. A peak of 12'000 gives (12'000 - 10'000) / 1000 = 2.
    static int SentenceIn(const RecognitionRequest& request) {
        return qRound((Peak(SamplesOfPcm(request.audio.mid(44))) - LevelOf(0)) / 1000.0);
    }

    Segments() {
        app.folder.Write("services.ini", cloud.ServicesIni());
        cloud.OnRecognition([this](const RecognitionRequest& request) -> CloudServices::Answer {
            // Waiting comes before failing, so a sentence can be both held and refused. The
            // default of -1 matches no sentence.
            const int sentence = SentenceIn(request);
            if (sentence == held) {
                gate.Wait(request.closing);
            }
            return sentence == failing ? std::nullopt : std::optional(Said(sentence));
        });
    }

    void Open() {
        app.Start();
        app.ClickToolbar("速录听打");
    }

    QString WriteTalk(int sentences, const QString& name = "talk.wav", int first = 0) const {
        return app.folder.Write(name, WavBytes(kStereo8k, Talk(sentences, first)));
    }

    void Load(const QString& path) const {
        DropFiles(app.Find("编辑框14"), {path});
        ASSERT_TRUE(WaitUntil([&] { return app.Text("进度标签显示") == "扫描完成(100％)"; }));
    }

    // The step before must already have disabled the button, or this returns at once.
    void WaitForEnd() const {
        ASSERT_TRUE(WaitUntil([&] { return app.Find("按钮48")->isEnabled(); }));
    }

    void Recognize() const {
        app.Click("按钮49");
        WaitForEnd();
    }

    // The gate is closed and the sentence chosen before the start, so that the request cannot slip
    // through. Requests of earlier runs are skipped by their number.
    void StartAndHoldAt(int sentence) {
        gate.Close();
        held = sentence;
        const qsizetype before = cloud.Recognitions().size();
        app.Click("按钮49");
        ASSERT_TRUE(WaitUntil([&] { return Asked().mid(before).contains(sentence); }));
    }

    // The same button stops a run. It is clicked while the answer is still held back, so the run
    // cannot go on to the next sentence first.
    void RecognizeAndStopAt(int sentence) {
        StartAndHoldAt(sentence);
        app.Click("按钮49");
        gate.Open();
        WaitForEnd();
    }

    QList<int> Asked() const {
        QList<int> sentences;
        for (const RecognitionRequest& request : cloud.Recognitions()) {
            sentences << SentenceIn(request);
        }
        return sentences;
    }

    ListView* List() const { return app.Find<ListView>("超级列表框4"); }
    QStringList Texts() const { return List()->ColumnTexts(SegmentColumn::kText); }
    QString SavedText(const QString& file) const {
        return DecodeGbk(BytesOf(app.folder.Path("Temp/talk/" + file)));
    }
    void Choose(const QString& item) const { app.ChooseMenuItem("列表操作", item); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(List(), key, modifiers);
    }

    void EditCell(int row, int column, const QString& text) const {
        DoubleClickCell(List(), row, column);
        Type(app.Find("列表编辑框"), text);
        QTest::keyClick(app.Find("列表编辑框"), Qt::Key_Return);
    }

    // The sentence whose request waits for the gate, and the one whose request fails.
    std::atomic<int> held = -1;
    std::atomic<int> failing = -1;
    // Members are destroyed in reverse order: app goes first, then cloud, and only then what the
    // handler of cloud uses.
    Gate gate;
    CloudServices cloud;
    App app;
};

}  // namespace vormeli::test
