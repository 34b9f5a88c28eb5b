/*
 * Measures the editor against a plain QTextEdit of the same size and font that is given the same
 * text. EditorScene holds both boxes: Filling times loading a text, Typing times single keys, and
 * Backup times how soon a key reaches the backup file. Typing works on whatever the boxes already
 * hold, so a benchmark fills both of them first.
 */
#include <QTest>
#include <QTextEdit>

#include <vector>

#include "core/files.h"
#include "harness/editor_app.h"
#include "measure.h"
#include "scene.h"
#include "workspace/editor/text_comparison.h"

namespace vormeli::bench {
namespace {

constexpr const char* kSentence = "今天的会议主要讨论下一季度的工作和预算。";
constexpr const char* kReference = "a plain QTextEdit";

// repaint() paints at once instead of queueing the paint, so the time includes drawing the result.
double MillisecondsUntilShown(QTextEdit& box, const Work& work) {
    return Milliseconds([&] {
        work();
        box.viewport()->repaint();
    });
}

double MillisecondsPerKey(QTextEdit& box) {
    constexpr int kKeys = 20;
    // Typing at the end keeps the cursor in the same place for both boxes, however they were
    // filled.
    box.moveCursor(QTextCursor::End);
    const int before = box.document()->characterCount();
    double total = 0;
    for (int key = 0; key < kKeys; ++key) {
        total += MillisecondsUntilShown(box, [&] { QTest::keyClick(&box, Qt::Key_A); });
        // Work that a key leaves for the event loop is done here, outside the timed part, so it
        // does not pile up on the next key.
        QCoreApplication::processEvents();
    }
    Require(box.document()->characterCount() == before + kKeys, "the keys were not typed");
    return total / kKeys;
}

// The editor, and a plain box of its size and font.
struct EditorScene {
    EditorScene() {
        app.Open(1);
        plain.setFont(QFont(app.Editor().font().family(), app.Editor().font().pointSize()));
        plain.resize(app.Editor().size());
        plain.setPlainText(kSentence);
        plain.show();
        QCoreApplication::processEvents();
    }

    double PlainTakes(const std::vector<TextRun>& runs) {
        plain.clear();
        return MillisecondsUntilShown(plain, [&] {
            QTextCursor cursor(plain.document());
            // The edit block joins the insertions into one change; without it the box would react
            // to thousands of separate ones and be an unfairly slow reference.
            cursor.beginEditBlock();
            for (const TextRun& run : runs) {
                cursor.insertText(run.text, run.format);
            }
            cursor.endEditBlock();
        });
    }

    // Both sides clear their box before the clock starts. `fill` must have put its text into the
    // editor by the time it returns, and `runs` must hold the same text for the plain box. Ours
    // may take three times as long.
    Figure Filling(const QString& what, const std::vector<TextRun>& runs, const Work& fill) {
        const auto ours = [&] {
            app.Editor().clear();
            return MillisecondsUntilShown(app.Editor(), [&] {
                fill();
                // Finishes the layout that the editor leaves for later and the plain box does at once.
                app.Editor().document()->size();
            });
        };
        const Figure figure = Compare({what, ours, kReference, [&] { return PlainTakes(runs); }, 3});
        // Both boxes still hold the text of the last round. Whitespace is simplified because line
        // breaks may be stored differently in the two.
        Require(app.Content().simplified() == plain.toPlainText().simplified(), "the texts differ");
        return figure;
    }

    // A lag of less than one frame of the screen cannot be seen.
    Figure Typing(const QString& what) {
        Figure figure = Compare({what, [&] { return MillisecondsPerKey(app.Editor()); }, kReference,
                                 [&] { return MillisecondsPerKey(plain); }});
        // The factor is 1, so a plain box at 5 ms a key gives a limit of 21 ms.
        figure.limit += 16;
        return figure;
    }

    // Right after other keys, when the backup is at its busiest.
    Figure Backup() {
        const double time = Milliseconds([&] {
            // Typing uses only the letter a, so a backup that ends in z must already hold this
            // key.
            QTest::keyClick(&app.Editor(), Qt::Key_Z);
            Await([&] { return ReadWholeFile(app.BackupPath()).value_or("").endsWith('z'); },
                  "the backup did not follow");
        });
        return {"Editor: a key until the backup holds it", "ms", time, 1000};
    }

    test::EditorApp app;
    QTextEdit plain;
};

FIGURES(EditorTranscript) {
    Transcript transcript;
    // A row is 16 characters of time and 25 of sentence, or 41 with the line breaks counted as
    // two; 5,000 rows make about 200,000.
    for (int row = 0; row < 5000; ++row) {
        transcript << TranscriptRun{"\r\n[00:12:34.50] ", Qt::red}
                   << TranscriptRun{QString("\r\n[") + kSentence + "] ", Qt::black};
    }
    std::vector<TextRun> runs;
    for (const TranscriptRun& run : transcript) {
        runs.push_back(ColoredRun(run.text, run.colour));
    }
    EditorScene scene;
    // A braced list is evaluated from left to right, so the transcript is loaded before the keys
    // are typed, and the backup is timed last.
    return {scene.Filling("Editor: loading a 5,000-row transcript", runs,
                          [&] { scene.app.Page().ProofreadTranscript(transcript, {}); }),
            scene.Typing("Editor: a key in its 200,000 characters"), scene.Backup()};
}

FIGURES(EditorOneParagraph) {
    const QString text = QString(kSentence).repeated(10'000);
    EditorScene scene;
    // The time is dropped; the call is here to give the plain box the same paragraph before Typing
    // compares the two.
    scene.PlainTakes({{text}});
    scene.app.Page().ProofreadText(text, {});
    return {scene.Typing("Editor: a key in one paragraph of 200,000")};
}

Figure ComparingTexts(int differenceEvery) {
    // Five sentences of 20 characters lose their last one to a line break, which makes lines of
    // 100 characters and 100,000 in all.
    const QString a = (QString(kSentence).repeated(5).chopped(1) + '\n').repeated(1000);
    QString b = a;
    // The line breaks sit at 99, 199 and so on. Steps of 50 or 2 from zero never land there, so
    // both texts keep the same lines; an odd step could overwrite some.
    for (qsizetype index = 0; index < b.size(); index += differenceEvery) {
        b[index] = u'异';
    }
    EditorScene scene;
    scene.app.Menu("文本对比");
    const QWidget* window = test::OpenWindow("文本差异对比");
    test::Type(test::Find(window, "对比编辑框1"), a);
    test::Type(test::Find(window, "对比编辑框2"), b);
    return scene.Filling(
        QString("Editor: comparing 100,000 characters, 1 in %1 differs").arg(differenceEvery),
        CompareTexts(a, b), [&] {
            test::Click(test::Find(window, "按钮1"));
            // Filling has cleared the editor before the click, so any text in it belongs to this
            // round.
            Await([&] { return !scene.app.Editor().document()->isEmpty(); }, "no comparison came");
        });
}

FIGURES(EditorComparison) {
    return {ComparingTexts(50), ComparingTexts(2)};
}

}  // namespace
}  // namespace vormeli::bench
