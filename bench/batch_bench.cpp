/*
 * Measures the batch queue through the real page: how long adding a folder takes, how long it
 * keeps events waiting, and whether memory grows with the number of files. BatchScene prepares the
 * folder and adds it by way of the buttons; the queue must be filled by AddFolder before a
 * conversion is started.
 */
#include "measure.h"
#include "scene.h"
#include "support/child_process.h"
#include "workflow/batch/batch_queue.h"
#include "workflow/batch/queue_row.h"

namespace vormeli::bench {
namespace {

struct BatchScene : OpenPage {
    BatchScene(int count, double seconds) : OpenPage("批量转换") {
        // One tone is encoded once and its bytes are written under numbered names, so a thousand
        // files cost a single encoding.
        const QString wav =
            app.folder.Write("tone.wav", test::WavBytes(test::kMono8k, test::Tone(test::kMono8k, seconds)));
        const QByteArray mp3 = test::BytesOf(test::EncodeAudio(wav, app.folder.Path("tone.mp3")));
        for (int number = 0; number < count; ++number) {
            paths << app.folder.Write(QString("in/%1.mp3").arg(number), mp3);
        }
    }

    // Until every row has its duration and is saved.
    void AddFolder() {
        // The dialog's answer has to be in place before the click that asks for it.
        app.dialogs.ExpectFiles({app.folder.Path("in")});
        app.Click("按钮22");
        Await([&] { return !queue->IsAdding() && queue->RowCount() == paths.size(); },
              "the files were not added");
    }

    // This initialiser runs after the OpenPage base is built and before the constructor's body, so
    // the page can already be searched.
    BatchQueue* queue = app.Find<BatchQueue>("超级列表框3");
    QStringList paths;
};

FIGURES(BatchAdding) {
    BatchScene scene(1000, 30);
    double adding = 0;
    const Figure stall = LongestStall("Batch: longest stall while adding them",
                                      [&] { adding = Milliseconds([&] { scene.AddFolder(); }); });
    const double probing = Milliseconds([&] {
        for (const QString& path : scene.paths.first(100)) {
            test::RunTool("ffprobe", {"-v", "error", path});
        }
    });
    // The limit is the time ffprobe needs for 100 files one after another, so 1,000 files must be
    // added at ten times that pace.
    return {{"Batch: adding a folder of 1,000 files", "ms", adding, probing, "ffprobe on 100", probing},
            stall};
}

double PeakOfQueue(int count) {
    BatchScene scene(count, 10);
    scene.AddFolder();
    const double peak = PeakMebibytes([&] {
        scene.app.Click("按钮23");
        Await([&] { return scene.app.Text("按钮23") == "开始转换"; }, "the queue did not end");
    });
    Require(scene.queue->ColumnTexts(QueueColumn::kStatus) == QStringList(count, QueueStatus::kDone),
            "the queue was not converted");
    return peak;
}

FIGURES(BatchMemory) {
    // The short queue has its own statement because the order in which function arguments are
    // evaluated is unspecified. A peak of 100 MiB here allows 120 for the 100 files.
    const double brief = PeakOfQueue(10);
    return {FlatMemory("Batch: memory over a queue of 100 files", PeakOfQueue(100), "10 files", brief)};
}

}  // namespace
}  // namespace vormeli::bench
