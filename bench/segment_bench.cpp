/*
 * Measures the segment page under long recordings: the memory that recognition takes, and the
 * longest stall in each step of its use. SegmentScene drives the page through its controls, and
 * each step waits until the page is at rest with the expected number of rows. The steps build on
 * each other, so a recording must be loaded before it is split again or recognised.
 */
#include "measure.h"
#include "scene.h"
#include "toolkit/list/list_view.h"
#include "workflow/segments/segment_rows.h"

namespace vormeli::bench {
namespace {

struct SegmentScene : OpenPage {
    // The base comes first, because `path` needs the folder of the app and `list` is looked up in
    // its window.
    explicit SegmentScene(int minutes)
        : OpenPage("速录听打"),
          path(LongRecording(app.folder, test::kStereo8k, ".wav", minutes)),
          rows(minutes * kSentencesPerMinute) {}

    void AwaitRest() const {
        Await([button = app.Find("按钮48")] { return button->isEnabled(); }, "the panel did not finish");
        Require(list->RowCount() == rows, "the rows are not the sentences");
    }

    void Load() const {
        test::DropFiles(app.Find("编辑框14"), {path});
        AwaitRest();
    }

    void SplitAgain() const {
        app.Click("按钮48");
        AwaitRest();
    }

    // Clicks again as soon as row 99, the hundredth, is recognised, without waiting for the rest.
    // The recording must have at least 100 rows, so four minutes with 120 are enough.
    void RecognizeFirstRows() const {
        app.Click("按钮49");
        Await([&] { return list->Row(99).image == kRecognizedImage; }, "the rows were not recognised");
        app.Click("按钮49");
        AwaitRest();
    }

    void LoadAsIfRecognized() {
        for (int row = 0; row < rows; ++row) {
            app.folder.Write(QString("Temp/talk/%1.txt").arg(row), "what was said in this sentence");
        }
        WriteUserIni("保存配置", "处理文件", QString::number(rows - 1),
                     app.folder.Path("Temp/talk/Record.ini"));
        // Announced before loading, so that the message is already expected if it appears
        // meanwhile.
        app.dialogs.ExpectMessage("上次识别进度");
        Load();
    }

    void Resume() const {
        app.Click("按钮49");
        AwaitRest();
        // The row count would be right even without the texts, so the last row is checked too.
        Require(list->Row(rows - 1).image == kRecognizedImage, "the texts did not come back");
    }

    QString path;
    int rows;
    ListView* list = app.Find<ListView>("超级列表框4");
};

FIGURES(SegmentMemory) {
    return {FlatMemory("Segments: memory to recognise in three hours", [](int minutes) {
        const SegmentScene scene(minutes);
        // Loading stays outside the measured work.
        scene.Load();
        return PeakMebibytes([&] { scene.RecognizeFirstRows(); });
    })};
}

FIGURES(SegmentStalls) {
    // 167 * 30 = 5,010 rows.
    SegmentScene scene(167);
    Figures figures;
    const auto measure = [&](const QString& doing, const Work& work) {
        figures << LongestStall("Segments: longest stall, 5,000 rows, " + doing, work);
    };
    measure("loading", [&] { scene.Load(); });
    measure("splitting again", [&] { scene.SplitAgain(); });
    measure("recognising", [&] { scene.RecognizeFirstRows(); });
    scene.LoadAsIfRecognized();
    measure("resuming", [&] { scene.Resume(); });
    measure("changing the view", [&] { scene.app.Click("按钮37"); });
    return figures;
}

}  // namespace
}  // namespace vormeli::bench
