/*
 * Runs the program against a loopback server and checks what the small text files it fetches do to
 * the version line, the banner, the links and the engine messages. A test serves its files first,
 * starts the program, and then reads the outcome from the window, from the server's list of
 * requests or from the links handed to the desktop. One test calls the fetch directly, through a
 * proxy. The last two empty the service settings and keep the server silent.
 */
#include "shell/remote/remote_switches.h"

#include <QBuffer>
#include <QContextMenuEvent>

#include "harness/served_app.h"
#include "toolkit/timer.h"

namespace vormeli::test {

namespace {

class RemoteSwitches : public ServedApp {
protected:
    static QStringList Paths(const LoopbackServer& from) {
        QStringList paths;
        for (const ServedRequest& request : from.Requests()) {
            paths << request.path;
        }
        return paths;
    }

    static QByteArray RedPicture() {
        QImage picture(560, 120, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer buffer;
        picture.save(&buffer, "png");
        return buffer.data();
    }

    // sendEvent returns after the handler has run, so a test can read the result on its next line.
    void RightClick(const QString& control) const {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
        QApplication::sendEvent(app.Find(control), &event);
    }

    QColor BannerColor() const { return app.Find("图片框1")->grab().toImage().pixelColor(20, 60); }

    void ClickEveryLink() const {
        for (const char* control : {"按钮28", "按钮18", "按钮29", "按钮54", "图片框1"}) {
            app.Click(control);
        }
    }

    // The links arrive some time after the start, so each check clicks again. At least one served
    // line must be usable for this button, or the wait runs out. What opened meanwhile is dropped,
    // and the test then counts from zero.
    void AwaitHelpLinks(const QString& button) {
        ASSERT_TRUE(WaitUntil([&] {
            app.Click(button);
            return !app.desktop.links.isEmpty();
        }));
        app.desktop.links.clear();
    }

    // So slow that the banner never turns by itself.
    static constexpr double kStill = 1000;
};

TEST_F(RemoteSwitches, SteerTheVersionTheBannerAndTheLinks) {
    Serve("/bb/51.txt", "不允许");
    Serve("/tp.txt", server.Url("/banner"));
    server.Route("GET", "/banner", {.body = RedPicture()});
    // The line end must not become part of the opened address.
    Serve("/dj.txt", "https://example.org/offer\r\n");
    Serve("/video.txt", "http://example.org/1\r\nhttp://example.org/2\r\nhttp://example.org/3");
    StartAndAwaitSwitches(kStill);

    EXPECT_EQ(Paths(server),
              (QStringList{"/bb/Connect.txt", "/bb/fault.txt", "/bb/soft1.txt", "/", "/", "/bb/51.txt",
                           "/bb/bb.txt", "/gg/gx.txt", "/tp.txt", "/dj.txt", "/banner", "/video.txt"}));
    EXPECT_EQ(app.Text("版本状态"), "版本过旧,双击进行自动升级");
    EXPECT_EQ(BannerColor(), Qt::red);
    // The file keeps the bytes as they were served, a PNG in spite of its name.
    EXPECT_EQ(BytesOf(app.folder.Path("Temp/gg.jpg")), RedPicture());

    AwaitHelpLinks("按钮28");
    // A help button opens the line at its own place in video.txt: 按钮28 the second, 按钮54 the fifth,
    // which is missing here. Four help buttons therefore add just two links, and the first address
    // does not appear.
    ClickEveryLink();
    app.Click("按钮4");
    EXPECT_EQ(app.desktop.links, (QStringList{"http://example.org/2", "http://example.org/3",
                                              "https://example.org/offer", server.Url("/help.html")}));
    RightClick("状态条1");
    EXPECT_EQ(app.Text("状态文字"), "Vormeli！专业的会议录音转文字软件，官方网址：" + server.Url("/"));

    // With the banner's own change slowed down by kStill, a new colour comes from a right click.
    // The set counts a colour once, however often it returns.
    QSet<QRgb> banners;
    for (int i = 0; i < 200; ++i) {
        RightClick("图片框1");
        banners << BannerColor().rgb();
    }
    EXPECT_EQ(banners.size(), 6);
    EXPECT_EQ(app.Find<Timer>("小提示时钟")->Period(), std::chrono::seconds(15));
}

TEST_F(RemoteSwitches, ReachTheFilePanelsEnginesAndHelpButton) {
    Serve("/bb/fault.txt", "云知声");
    // A single line is enough for 按钮27, which takes the first one.
    Serve("/video.txt", "http://example.org/1");
    StartAndAwaitSwitches(kStill);
    app.ClickToolbar("录音转文字");

    EXPECT_TRUE(app.IsTicked("单选框4"));
    ClickForMessage(app.Find("图片框34"), "当前识别引擎维护");
    ClickForMessage(app.Find("图片框35"), "识别引擎通畅");
    AwaitHelpLinks("按钮27");
}

TEST_F(RemoteSwitches, BringTheEngineFaultsAndTheEngineSwitchAsTheyWereWritten) {
    Serve("/bb/fault.txt", "百度,云知声");
    Serve("/bb/soft1.txt", "1");
    const SharedPreferences preferences({.proxyAddress = server.HostAndPort()});
    // The base is kRefusingUrl and the server's address is given only as the proxy, so the
    // expected answers must have come through the proxy.
    FileServer behindProxy({.base = Scrambled(QString(kRefusingUrl) + '/')}, preferences);
    QStringList told;
    const auto ignore = [](const auto&...) {};
    const RemoteSwitchListener listener{[&](const QString& faults, const QString& engineSwitch) {
                                            told = {faults, engineSwitch};
                                        },
                                        ignore, ignore, ignore};

    // Declared after all that the job refers to, and so destroyed before it.
    Workers workers;
    workers.StartWorkerThread(
        [&](const Job& job) { FetchRemoteSwitches(behindProxy, app.folder.Path(), listener, job); });
    ASSERT_TRUE(WaitUntil([&] { return !workers.IsBusy(); }));
    EXPECT_EQ(told, (QStringList{"百度,云知声", "1"}));
}

TEST_F(RemoteSwitches, MoveToTheSecondBaseAfterTheThirdFetch) {
    LoopbackServer second;
    // The first server has no such file, so the text awaited below can come only from here.
    second.Route("GET", "/bb/51.txt", {.body = EncodeGbk(u"允许")});
    Serve("/bb/Connect.txt", "OK");
    Configure("second_base=" + Scrambled(second.Url("/")));
    app.Start();

    ASSERT_TRUE(WaitUntil([&] { return app.Text("版本状态") == "已是最新版本！"; }));
    EXPECT_EQ(Paths(server), (QStringList{"/bb/Connect.txt", "/bb/fault.txt", "/bb/soft1.txt"}));
    app.Click("按钮4");
    EXPECT_EQ(app.desktop.links, QStringList{second.Url("/help.html")});
}

TEST_F(RemoteSwitches, TakeNoErrorPageNoFalsePictureAndNoLocalAddress) {
    // If the status were ignored, this body would turn the version line into the "版本过旧" of the
    // first test. The space in "版本 " below tells the two apart.
    server.Route("GET", "/bb/51.txt", {.body = EncodeGbk(u"不允许"), .status = 500});
    // This reply never ends by itself, and /tp.txt, /dj.txt and /video.txt are asked for after it.
    // The fetch must break off here to reach them.
    server.Route("GET", "/gg/gx.txt", {.body = QByteArray(1 << 20, 'x'), .ending = Reply::Ending::Endless});
    Serve("/tp.txt", server.Url("/banner"));
    Serve("/banner", "no picture");
    Serve("/dj.txt", "httpx://example.org");
    // The empty first line keeps its place, which makes the usable address the fifth line, the one
    // of 按钮54.
    Serve("/video.txt", "\r\nfile:///bin/sh\r\n/bin/sh\r\nhttp:\r\nhttps://example.org/5");
    StartAndAwaitSwitches(kStill);

    EXPECT_TRUE(app.Text("版本状态").startsWith("版本 "));
    EXPECT_FALSE(app.Find<QAbstractButton>("图片框1")->icon().isNull());
    EXPECT_FALSE(FileExists(app.folder.Path("Temp/gg.jpg")));
    AwaitHelpLinks("按钮54");
    ClickEveryLink();
    EXPECT_EQ(app.desktop.links, QStringList{"https://example.org/5"});
}

TEST_F(RemoteSwitches, WithoutAServerNothingOpensAndNothingIsClaimed) {
    app.folder.Write("services.ini", {});
    app.Start();
    const QColor first = BannerColor();
    EXPECT_TRUE(WaitUntil([&] { return BannerColor() != first; }));

    ClickEveryLink();
    app.Click("按钮4");
    EXPECT_TRUE(app.desktop.links.isEmpty());
    app.ClickToolbar("设置");
    ClickForMessage(app.Find("按钮25"), "无法连接服务器");
    EXPECT_TRUE(app.Text("版本状态").startsWith("版本 "));
}

TEST_F(RemoteSwitches, ASilentServerHoldsUpNeitherTheWindowNorTheExit) {
    server.Hold();
    app.ini.Write("更新提示", "真");
    app.Start();
    app.ClickToolbar("设置");
    app.Click("按钮25");
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 3; }));
    EXPECT_EQ(TextOf(Find(OpenWindow("官网公告"), "编辑框1")), "等待载入更新中……");

    app.Close();
    // Ending the waiting requests must not lead on to further ones.
    EXPECT_EQ(server.Requests().size(), 3);
}

}  // namespace

}  // namespace vormeli::test
