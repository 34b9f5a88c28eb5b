#pragma once

#include <QDir>

#include "core/files.h"
#include "harness/app.h"
#include "support/cloud_services.h"
#include "support/gate.h"
#include "support/test_audio.h"
#include "toolkit/list/list_view.h"
#include "workflow/batch/batch_page.h"
#include "workflow/batch/queue_row.h"

namespace vormeli::test {

// The program on its batch page, with recognition services to talk to.
class BatchApp : public testing::Test {
protected:
    BatchApp() { app.folder.Write("services.ini", cloud.ServicesIni()); }

    void Open() {
        app.Start();
        app.ClickToolbar("批量转换");
    }

    BatchPage* Page() const { return app.Window()->findChild<BatchPage*>(); }
    ListView* Queue() const { return app.Find<ListView>("超级列表框3"); }
    ListView* Hits() const { return app.Find<ListView>("超级列表框7"); }
    QStringList Statuses() const { return Queue()->ColumnTexts(QueueColumn::kStatus); }

    QStringList Saved(int column) const {
        QStringList texts;
        for (const ListRow& row : ListViewContentFile::Decode(BytesOf(app.folder.Path("pl.ini")), 8)) {
            texts << row.texts.value(column);
        }
        return texts;
    }

    // The default engine takes it in pieces of 26.7 seconds. Recordings differ by their peak.
    QString Recording(const QString& name, double seconds = 1, int peak = 12000) const {
        return app.folder.Write(name, WavBytes(kStereo8k, Tone(kStereo8k, seconds, 400, peak)));
    }

    QString Output(const QString& name) const { return app.folder.Path("转换后的文件/" + name); }
    QString Result(const QString& name) const { return ReadTextFile(Output(name)).value_or("(none)"); }

    void Choose(int row, const QString& item) const {
        ClickCell(Queue(), row);
        app.ChooseMenuItem("批量操作", item);
    }

    void WaitUntilIdle() const {
        ASSERT_TRUE(WaitUntil([this] { return !Page()->IsBusy(); }));
    }

    void RunToTheEnd() const {
        app.Click("按钮23");
        WaitUntilIdle();
    }

    // Each request is answered with a letter, "A" first. The one at `held` waits for the gate.
    void HearLetters(int held = -1) {
        cloud.OnRecognition([this, held](const RecognitionRequest& request) {
            if (request.index == held) {
                gate.Wait(request.closing);
            }
            return QString(QChar('A' + request.index));
        });
    }

    void WaitForRequests(int count) const {
        ASSERT_TRUE(WaitUntil([&] { return cloud.Recognitions().size() >= count; }));
    }

    Gate gate;
    CloudServices cloud;
    App app;
};

}  // namespace vormeli::test
