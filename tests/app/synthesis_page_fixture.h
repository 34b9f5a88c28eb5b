/*
 * Base for tests that work on the text-to-speech page: it starts the program, brings the page to
 * the front and wraps the steps of typing, running a job and reading the archive list. The program
 * belongs to the fixture and runs only after Open, so settings have to be written before that.
 */
#pragma once

#include <QDir>
#include <QTabWidget>

#include "harness/app.h"
#include "support/test_audio.h"
#include "toolkit/list/list_view.h"

namespace vormeli::test {

// The program with its text-to-speech page in front.
class SynthesisPageFixture : public testing::Test {
protected:
    enum Column { kTime = 1, kContent, kVoice, kPath };

    void Open(const QString& tab = "讯飞") {
        app.Start();
        app.ClickToolbar("文字转语音");
        ShowTab(tab);
    }

    // Comes back on the default tab, whichever one was open before.
    void Restart() {
        app.Close();
        Open();
    }

    // The names stand in the order of the tabs, as their position is the index.
    void ShowTab(const QString& tab) const {
        app.Find<QTabWidget>("高级选择夹2")
            ->setCurrentIndex(int(QStringList{"讯飞", "百度", "腾讯优图"}.indexOf(tab)));
    }

    // Clicks the button and waits for the end of its work.
    void Run(const QString& button) const {
        app.Click(button);
        // A failed ASSERT leaves only this method, and the test that called it goes on.
        ASSERT_TRUE(WaitUntil([&] { return app.Find(button)->isEnabled(); }));
    }

    void Speak(const QString& button, const QString& text) const {
        Type(app.Find("编辑框9"), text);
        Run(button);
    }

    void Import(const QString& path) {
        const int rows = Archive()->RowCount();
        app.dialogs.ExpectFiles({path});
        app.ChooseMenuItem("文字右键", "导入声音");
        ASSERT_TRUE(WaitUntil([&] { return Archive()->RowCount() == rows + 1; }));
    }

    ListView* Archive() const { return app.Find<ListView>("超级列表框5"); }
    QSlider* Slider(const QString& name) const { return app.Find<QSlider>(name); }
    QString LastSound() const { return Archive()->CellText(Archive()->RowCount() - 1, kPath); }
    // Hidden entries are listed as well, so leftovers cannot escape a check for an empty folder.
    QStringList Entries(const QString& folder) const {
        return QDir(app.folder.Path(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static constexpr const char* kSoundFolder = "历史记录/文字转语音";
    App app;
};

}  // namespace vormeli::test
