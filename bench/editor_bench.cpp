#include <benchmark/benchmark.h>

#include <QTest>

#include "core/files.h"
#include "harness/editor_app.h"
#include "support/testing.h"
#include "text_box_timing.h"
#include "workspace/editor/text_comparison.h"

namespace vormeli::test {
namespace {

using bench::Milliseconds;
using bench::MillisecondsPerKey;

constexpr const char* kSentence = "今天的会议主要讨论下一季度的工作和预算。";

// A plain QTextEdit with the editor's size and font.
struct Reference : QTextEdit {
    explicit Reference(const QTextEdit& editor) {
        setFont(QFont(editor.font().family(), editor.font().pointSize()));
        resize(editor.size());
        setPlainText(kSentence);
        show();
        QCoreApplication::processEvents();
    }

    double Take(const std::vector<TextRun>& runs) {
        clear();
        return Milliseconds(*this, [&] {
            QTextCursor cursor(document());
            cursor.beginEditBlock();
            for (const TextRun& run : runs) {
                cursor.insertText(run.text, run.format);
            }
            cursor.endEditBlock();
        });
    }
};

double MillisecondsUntilBackedUp(EditorApp& app) {
    return 1000 * bench::Measure([&] {
                      QTest::keyClick(&app.Editor(), Qt::Key_Z);
                      std::ignore = WaitUntil(
                          [&] { return ReadWholeFile(app.BackupPath()).value_or("").endsWith('z'); });
                  }).seconds;
}

void EditorWithALongTranscript(benchmark::State& state) {
    Transcript transcript;
    std::vector<TextRun> runs;
    for (int row = 0; row < 5000; ++row) {
        transcript << TranscriptRun{"\r\n[00:12:34.50] ", Qt::red}
                   << TranscriptRun{QString("\r\n[") + kSentence + "] ", Qt::black};
    }
    for (const TranscriptRun& run : transcript) {
        runs.push_back(ColoredRun(run.text, run.colour));
    }
    while (state.KeepRunning()) {
        EditorApp app;
        app.Open(1);
        Reference reference(app.Editor());
        auto& ms = state.counters;
        ms["load_reference"] = reference.Take(runs);
        ms["load"] = Milliseconds(app.Editor(), [&] { app.Page().ProofreadTranscript(transcript, {}); });
        ms["key_reference"] = MillisecondsPerKey(reference);
        ms["key"] = MillisecondsPerKey(app.Editor());
        ms["backup"] = MillisecondsUntilBackedUp(app);
    }
}
BENCHMARK(EditorWithALongTranscript)->Unit(benchmark::kMillisecond)->Iterations(1);

void EditorWithOneParagraph(benchmark::State& state) {
    const QString text = QString(kSentence).repeated(state.range() / 20);
    while (state.KeepRunning()) {
        EditorApp app;
        app.Open(1);
        Reference reference(app.Editor());
        reference.Take({{text}});
        app.Page().ProofreadText(text, {});
        state.counters["key_reference"] = MillisecondsPerKey(reference);
        state.counters["key"] = MillisecondsPerKey(app.Editor());
    }
}
// About one hour of speech, and ten.
BENCHMARK(EditorWithOneParagraph)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Two texts of 100,000 characters that differ at every so many positions.
void EditorComparesLongTexts(benchmark::State& state) {
    const QString a = (QString(kSentence).repeated(5).chopped(1) + '\n').repeated(1000);
    QString b = a;
    for (qsizetype i = 0; i < b.size(); i += state.range()) {
        b[i] = u'异';
    }
    while (state.KeepRunning()) {
        EditorApp app;
        app.Open(1);
        app.Menu("文本对比");
        const QWidget* window = OpenWindow("文本差异对比");
        Type(Find(window, "对比编辑框1"), a);
        Type(Find(window, "对比编辑框2"), b);
        Reference reference(app.Editor());
        state.counters["compare_reference"] = reference.Take(CompareTexts(a, b));
        state.counters["compare"] = Milliseconds(app.Editor(), [&] {
            Click(Find(window, "按钮1"));
            std::ignore = WaitUntil([&] { return !app.Editor().document()->isEmpty(); });
        });
    }
}
BENCHMARK(EditorComparesLongTexts)->Arg(2)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vormeli::test
