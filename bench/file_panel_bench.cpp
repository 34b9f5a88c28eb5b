/*
 * Measures the recognition of a dropped file through the real page: the time for a piece, the
 * longest stall and the peak of memory, all taken from one run. Recognize does the run for a given
 * length, and FileRecognition calls it through FlatMemory for a short and a long recording.
 * Progress is read from the words in the window's title.
 */
#include <QElapsedTimer>

#include <atomic>

#include "core/files.h"
#include "measure.h"
#include "scene.h"
#include "workflow/file/file_panel.h"

namespace vormeli::bench {
namespace {

// Each piece's text must reach the disk, so a slow disk shows in the time for a piece.
double SyncedWriteMilliseconds(const test::RunDirectory& folder) {
    // An odd number of writes gives a true middle value, and the median keeps a few slow ones from
    // counting.
    QList<double> times(21);
    for (double& time : times) {
        time = Milliseconds([&] { Require(WriteTextFile(folder.Path("sync.txt"), "字"), "cannot write"); });
    }
    return Median(times);
}

struct FileRunFigures {
    Figure piece;
    Figure stall;
    double peak = 0;
};

// From the drop to the last text.
FileRunFigures Recognize(int minutes) {
    // The counter and the clock are declared before the page because its callbacks refer to them;
    // they must outlive it.
    std::atomic<int> pieces = 0;
    QElapsedTimer recognizing;
    OpenPage page("录音转文字", [&] { ++pieces; });
    test::App& app = page.app;
    const QString path = LongRecording(app.folder, test::kStereo8k, ".mp3", minutes);
    QObject::connect(app.Window()->findChild<FilePanel*>(), &Page::TitleStatusChanged,
                     [&](const QString& word) {
                         if (word == "—识别中") {
                             recognizing.start();
                         }
                     });
    const auto run = [&] {
        test::DropFiles(app.Find("编辑框8"), {path});
        // Until recognition starts, the title does not end with the word either. Without the check
        // for a running clock the wait could be over at once.
        Await([&] { return recognizing.isValid() && !app.Title().endsWith("—识别中"); },
              "the recognition did not end");
    };
    FileRunFigures figures;
    figures.peak =
        PeakMebibytes([&] { figures.stall = LongestStall("File: longest stall in three hours", run); });
    // There must be more than one piece for each minute, so three hours need at least 181.
    Require(app.Title().endsWith("—识别完成") && pieces > minutes, "the recognition failed");
    // 9,000 ms over 900 pieces would give 10 ms. The limit is fixed at 25; the disk write is shown
    // beside it as an explanation and does not move it.
    figures.piece = {.what = "File: time for each piece, beyond the waits",
                     .unit = "ms",
                     .ours = double(recognizing.elapsed()) / pieces,
                     .limit = 25,
                     .referenceName = "one write that waits for the disk",
                     .reference = SyncedWriteMilliseconds(app.folder)};
    return figures;
}

FIGURES(FileRecognition) {
    FileRunFigures longest;
    const Figure memory = FlatMemory("File: memory to recognise three hours", [&](int minutes) {
        longest = Recognize(minutes);
        return longest.peak;
    });
    // FlatMemory runs the three hours last, so `longest` now holds that run's figures and not
    // those of the five minutes.
    return {longest.piece, memory, longest.stall};
}

}  // namespace
}  // namespace vormeli::bench
