#pragma once

#include "harness/app.h"
#include "support/cloud_services.h"
#include "support/gate.h"
#include "support/sound_server.h"
#include "toolkit/list/list_view.h"
#include "workflow/live/meeting_page.h"

namespace vormeli::test {

// The program on its meeting page, with a microphone and the services.
struct Meeting {
    // `engine` as 默认引擎 stores it. At this pace a segment of ten seconds takes 200 ms.
    void Open(const QString& engine, double pace = 0.02) {
        app.folder.Write("services.ini", cloud.ServicesIni());
        app.ini.Write("默认引擎", engine);
        app.Start(pace);
        app.ClickToolbar("会议录音");
    }

    QWidget* OpenSettings() const {
        app.Click("按钮1");
        return OpenWindow("录音设置");
    }
    static void Launch(const QWidget* settings) { Click(Find(settings, "按钮1")); }
    void Record() const { Launch(OpenSettings()); }
    void Stop() const { app.Click("按钮1"); }

    ListView& List() const { return *app.Find<ListView>("超级列表框1"); }
    bool AwaitRows(int count) const {
        return WaitUntil([&] { return List().RowCount() >= count; });
    }
    bool AwaitRequests(int count) const {
        return WaitUntil([&] { return cloud.Recognitions().size() >= count; });
    }
    bool AwaitIdle() const {
        return WaitUntil([&] { return !app.Window()->findChild<MeetingPage*>()->IsBusy(); });
    }
    bool AwaitTitle(const QString& word) const {
        return WaitUntil([&] { return app.Title() == "Vormeli" + word; });
    }

    // What the captions show. Their picture is no measure: its glyphs shift by a fraction of a pixel with
    // whatever was drawn before.
    const Caption& ShownCaption() const {
        return app.Window()->findChild<MeetingPage*>()->Captions().CaptionWindow().Content();
    }

    // The latest recording's, as its button opens it.
    QString Folder() const {
        app.Click("按钮24");
        return app.desktop.opened.last();
    }

    Gate gate;
    SoundServer microphone;
    CloudServices cloud;
    App app;
};

}  // namespace vormeli::test
