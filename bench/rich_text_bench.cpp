/*
 * Times the same long transcript in a plain QTextEdit and in the RichTextEdit, and reports each
 * step as a counter in milliseconds. The steps share their boxes and run in a fixed order, so each
 * works on the text that the one before it left. Typing therefore meets a full document, and
 * "load_rtf" reads the bytes that "write_rtf" produced.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTextEdit>

#include <functional>
#include <vector>

#include "text_box_timing.h"
#include "workspace/richtext/rich_text_edit.h"

namespace vormeli::bench {

namespace {

// 5,000 rows, 200,000 characters.
std::vector<TextRun> Transcript() {
    std::vector<TextRun> runs;
    for (int row = 0; row < 5000; ++row) {
        runs.push_back(ColoredRun("\r\n[00:12:34.50] ", Qt::red));
        runs.push_back(ColoredRun("\r\n[今天的会议主要讨论下一季度的工作安排和预算] ", Qt::black));
    }
    return runs;
}

void RichTextWithALongTranscript(benchmark::State& state) {
    const std::vector<TextRun> runs = Transcript();
    while (state.KeepRunning()) {
        QTextEdit reference;
        RichTextEdit editor;
        // The cast gives both items one type, without which the braced list could not be deduced.
        for (QTextEdit* box : {&reference, static_cast<QTextEdit*>(&editor)}) {
            // Both boxes are on the screen before the first measurement, so their first display is
            // not charged to loading.
            box->setPlainText("字");
            box->show();
            QCoreApplication::processEvents();
        }
        auto& ms = state.counters;
        ms["load_reference"] = Milliseconds(reference, [&] {
            QTextCursor cursor(reference.document());
            // One edit block turns the 10,000 insertions into a single undo step and holds back
            // the layout until its end.
            cursor.beginEditBlock();
            for (const TextRun& run : runs) {
                cursor.insertText(run.text, run.format);
            }
            cursor.endEditBlock();
        });
        ms["load"] = Milliseconds(editor, [&] { editor.ReplaceWithRuns(runs); });
        ms["key_reference"] = MillisecondsPerKey(reference);
        ms["key"] = MillisecondsPerKey(editor);
        ms["append"] = Milliseconds(editor, [&] { editor.Append(ColoredRun("[男生A]", Qt::blue)); });
        QByteArray rtf;
        ms["write_rtf"] = Milliseconds(editor, [&] { rtf = editor.Rtf(); });
        ms["load_rtf"] = Milliseconds(editor, [&] { editor.ReplaceWithRtf(rtf); });
        ms["undo"] = Milliseconds(editor, [&] { editor.Undo(); });
        ms["spacing"] = Milliseconds(editor, [&] { editor.SetDefaultBaselineOffset(-3); });
        ms["load_spaced"] = Milliseconds(editor, [&] { editor.ReplaceWithRuns(runs); });
    }
}

BENCHMARK(RichTextWithALongTranscript)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace vormeli::bench
