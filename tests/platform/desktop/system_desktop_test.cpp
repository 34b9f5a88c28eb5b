/*
 * Tests opening, revealing, sound settings and power-off without touching the real desktop. Files
 * and links end in a text browser registered as Qt's handler, and the fixture notes their
 * addresses in opened. D-Bus calls go to a private bus, where a fake service answers with a
 * function that the test supplies and keeps the calls for inspection. Effects may come after the
 * tested call has returned, so the tests wait for them.
 */
#include "platform/desktop/system_desktop.h"

#include <QDesktopServices>
#include <QScopeGuard>
#include <QTextBrowser>

#include "core/files.h"
#include "support/private_bus.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

using testing::ElementsAre;

QDBusMessage Accept(const QDBusMessage& call) {
    return call.createReply();
}

QDBusMessage Refuse(const QDBusMessage& call) {
    return call.createErrorReply(QDBusError::AccessDenied, "no");
}

FakeBusService FileManager(const PrivateBus& bus, const FakeBusService::Answer& answer) {
    return {bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", answer};
}

class SystemDesktopTest : public testing::Test {
protected:
    SystemDesktopTest() {
        // Any object with a method that takes an address can stand in for the desktop's opener.
        QObject::connect(&opener, &QTextBrowser::anchorClicked, [this](const QUrl& url) { opened << url; });
        for (const char* scheme : kSchemes) {
            QDesktopServices::setUrlHandler(scheme, &opener, "anchorClicked");
        }
    }

    // The handlers are global to the process. They are taken back here, while opener still exists,
    // or a later test could reach a destroyed object.
    ~SystemDesktopTest() override {
        for (const char* scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    static constexpr std::array kSchemes{"file", "http"};

    QTextBrowser opener;
    QList<QUrl> opened;
    RunDirectory folder;
    // Must stay below folder, which its initialiser writes to. The blank, the Chinese letters, #
    // and % in the name each need encoding in an address.
    const QString file = folder.Write("会 议/a#1%.txt", "text");
    const QUrl folderUrl = QUrl::fromLocalFile(folder.Path("会 议"));
    SystemDesktop desktop;
};

}  // namespace

TEST_F(SystemDesktopTest, OpensWhatExistsAndNothingElse) {
    EXPECT_TRUE(desktop.Open(file));
    EXPECT_TRUE(desktop.OpenLink("localhost/help?a=1"));
    EXPECT_FALSE(desktop.Open(file + 'x'));
    EXPECT_FALSE(desktop.Open(""));
    EXPECT_FALSE(desktop.OpenLink(" "));
    EXPECT_FALSE(desktop.RevealInExplorer(file + 'x'));

    EXPECT_THAT(opened, ElementsAre(QUrl::fromLocalFile(file), QUrl("http://localhost/help?a=1")));
}

TEST_F(SystemDesktopTest, RevealsThroughTheFileManagerWithoutWaitingForIt) {
    const PrivateBus bus;
    // An empty QDBusMessage is no valid reply, yet revealing has to succeed and must not fall back
    // to opening the folder.
    const FakeBusService manager = FileManager(bus, [](const QDBusMessage&) { return QDBusMessage(); });

    EXPECT_TRUE(desktop.RevealInExplorer(file));
    EXPECT_TRUE(opened.isEmpty());

    ASSERT_TRUE(WaitUntil([&] { return !manager.Calls().isEmpty(); }));
    const QDBusMessage call = manager.Calls().first();
    EXPECT_EQ(call.interface() + '.' + call.member(), "org.freedesktop.FileManager1.ShowItems");
    EXPECT_EQ(call.signature(), "ass");
    // The signature is a list of addresses and a start-up id. Unencoded, the # would begin a
    // fragment and cut the name short.
    EXPECT_THAT(call.arguments().first().toStringList(),
                ElementsAre("file://" + folder.Path("%E4%BC%9A%20%E8%AE%AE/a%231%25.txt")));
}

TEST_F(SystemDesktopTest, OpensTheFolderWithoutABusWithoutAFileManagerAndAfterARefusal) {
    EXPECT_TRUE(desktop.RevealInExplorer(file));

    const PrivateBus bus;
    EXPECT_TRUE(desktop.RevealInExplorer(file));
    // The first folder came from the call without a bus, the second from the bus without a file
    // manager. The fallback may follow the failed call later, hence the wait.
    ASSERT_TRUE(WaitUntil([&] { return opened.size() == 2; }));

    const FakeBusService manager = FileManager(bus, Refuse);
    EXPECT_TRUE(desktop.RevealInExplorer(file));
    ASSERT_TRUE(WaitUntil([&] { return opened.size() == 3; }));
    EXPECT_THAT(opened, testing::Each(folderUrl));
}

TEST_F(SystemDesktopTest, StartsASoundPanelThatSuitsTheDesktop) {
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    // With nothing but this folder on the PATH, panels installed on the machine cannot be found.
    // The script still runs, as it names its shell by full path and echo is built in.
    qputenv("PATH", folder.Path("bin").toUtf8());
    const auto install = [&](const QString& name) {
        QFile::setPermissions(folder.Write("bin/" + name, "#!/bin/sh\necho \"$@\" >\"$0.started\"\n"),
                              QFile::ReadOwner | QFile::ExeOwner);
    };

    install("gnome-control-center");
    EXPECT_FALSE(desktop.OpenSoundSettings());

    install("pavucontrol");
    EXPECT_TRUE(desktop.OpenSoundSettings());
    // Compares the content, not the file's existence, because the shell creates the file before
    // echo fills it.
    EXPECT_TRUE(
        WaitUntil([&] { return ReadWholeFile(folder.Path("bin/pavucontrol.started")) == "--tab=4\n"; }));
}

TEST_F(SystemDesktopTest, AsksTheLoginManagerToPowerOffAndReportsItsAnswer) {
    const PrivateBus bus;
    // PowerOff is really sent below, so the test must end here unless the system bus is the
    // private one.
    ASSERT_EQ(qgetenv("DBUS_SYSTEM_BUS_ADDRESS"), bus.Address());
    // A real system bus would have a login manager, and would not give its name away below.
    ASSERT_FALSE(SystemDesktop::EnableShutdownPrivilege());

    Guarded<bool> allowed(true);
    const FakeBusService login(bus, "org.freedesktop.login1", "/org/freedesktop/login1",
                               [&](const QDBusMessage& call) {
                                   if (call.member() == "CanPowerOff") {
                                       return call.createReply(QString(allowed.Get() ? "yes" : "no"));
                                   }
                                   return allowed.Get() ? Accept(call) : Refuse(call);
                               });
    ASSERT_TRUE(SystemDesktop::EnableShutdownPrivilege());
    ASSERT_EQ(login.Calls().size(), 1);

    // In the second round CanPowerOff says "no" and PowerOff gets an error. ShutDownWindows sends
    // its call even then, and its result comes from the answer.
    for (const bool allow : {true, false}) {
        allowed.Set(allow);
        EXPECT_EQ(SystemDesktop::EnableShutdownPrivilege(), allow);
        EXPECT_EQ(desktop.ShutDownWindows(), allow);
        const QDBusMessage call = login.Calls().last();
        EXPECT_EQ(call.interface() + '.' + call.member(), "org.freedesktop.login1.Manager.PowerOff");
        EXPECT_EQ(call.signature(), "b");
    }
}

}  // namespace vormeli::test
