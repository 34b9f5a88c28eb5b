#pragma once

#include "core/code_page.h"
#include "core/process_runner.h"
#include "harness/app.h"
#include "support/loopback_server.h"

namespace vormeli::test {

inline QString Scrambled(const QString& plain) {
    return ProcessRunner().RunHidden({plain}, SourceFile("scripts/scramble")).output.trimmed();
}

// The whole program with a file server of its own, which has nothing but "bb/Connect.txt" at first.
class ServedApp : public testing::Test {
protected:
    ServedApp() {
        Serve("/bb/Connect.txt", "ok");
        Configure();
    }

    // `more` goes on in the section [server].
    void Configure(const QString& more = {}) {
        const QString settings = "[server]\nbase=" + Scrambled(server.Url("/")) + '\n' + more + '\n';
        app.folder.Write("services.ini", settings.toUtf8());
    }

    void Serve(const QString& path, const QString& text) {
        server.Route("GET", path, {.body = EncodeGbk(text)});
    }

    // Returns once every switch but the help links has had its effect.
    void StartAndAwaitSwitches(double pace = 0.01) {
        const qsizetype before = server.Requests("/video.txt").size();
        app.Start(pace);
        ASSERT_TRUE(WaitUntil([&] { return server.Requests("/video.txt").size() > before; }));
        QCoreApplication::sendPostedEvents();
    }

    // Clicks, and waits for the message that must follow.
    void ClickForMessage(QWidget* control, const QString& message, MessageResult answer = MessageResult::Ok) {
        app.dialogs.ExpectMessage(message, answer);
        Click(control);
        AwaitMessages();
    }

    void AwaitMessages() {
        EXPECT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
    }

    LoopbackServer server;
    App app;
};

}  // namespace vormeli::test
