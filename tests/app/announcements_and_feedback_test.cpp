#include <unistd.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "harness/served_app.h"

namespace vormeli::test {

namespace {

class Announcements : public ServedApp {
protected:
    static QString News() {
        const QWidget* box = Find(OpenWindow("官网公告"), "编辑框1");
        EXPECT_TRUE(WaitUntil([&] { return TextOf(box) != "等待载入更新中……"; }));
        return TextOf(box);
    }
};

TEST_F(Announcements, OpenAtStartUntilTheUserTurnsThemOff) {
    Serve("/gg.txt", "新版发布|欢迎升级");
    app.ini.Write("更新提示", "");
    app.Start();
    ASSERT_TRUE(OpenWindow("官网公告"));
    EXPECT_EQ(News(), "新版发布\r\n欢迎升级");
    Click(Find(OpenWindow("官网公告"), "选择框1"));
    EXPECT_EQ(app.ini.Read("更新提示"), "假");

    app.Close();
    app.Start();
    EXPECT_FALSE(OpenWindow("官网公告"));
    app.ClickToolbar("设置");
    app.Click("图片框4");
    Click(Find(OpenWindow("官网公告"), "选择框1"));
    EXPECT_EQ(app.ini.Read("更新提示"), "真");
}

TEST_F(Announcements, OpenOverTheMainWindowOnceThatIsInItsPlace) {
    app.ini.Write("更新提示", "");
    app.Start();
    const QWidget* news = OpenWindow("官网公告");
    ASSERT_TRUE(news);
    const QPoint offset = news->frameGeometry().center() - app.Window()->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << ", " << offset.y();
}

TEST_F(Announcements, AreNeverAnErrorPage) {
    app.Start();
    app.ClickToolbar("设置");
    const Reply replies[]{{.body = "Not found", .status = 404},
                          {.body = "\n<!DOCTYPE html><html>Please log in</html>"},
                          {.body = "half", .ending = Reply::Ending::CutOff},
                          {.body = QByteArray(1 << 20, 'x')}};
    for (const Reply& reply : replies) {
        server.Route("GET", "/gg.txt", reply);
        app.Click("图片框4");
        EXPECT_EQ(News().left(20), "");
        OpenWindow("官网公告")->close();
    }
}

using Feedback = ServedApp;

TEST_F(Feedback, KeepsTheTextUntilItHasBeenSent) {
    // The port is fixed, so each test process takes a loopback address of its own.
    const QHostAddress host(quint32(0x7F400000 + getpid()));
    Configure("feedback_host=" + host.toString());
    app.Start();
    app.ClickToolbar("设置");
    app.Click("图片框5");
    const QWidget* window = OpenWindow("建议/意见收集");
    QWidget* suggestion = Find(window, "编辑框1");
    QWidget* send = Find(window, "按钮1");

    Click(suggestion);
    ClickForMessage(send, "您还没有填写建议内容呢");
    Type(suggestion, "请支持|粤语 %2\n谢谢");
    Click(suggestion);
    ClickForMessage(send, "联系方式为空哦", MessageResult::Cancel);
    app.dialogs.ExpectMessage("联系方式为空哦");
    ClickForMessage(send, "糟糕，无法连接服务器！");
    ASSERT_TRUE(OpenWindow("建议/意见收集"));

    QTcpServer maker;
    ASSERT_TRUE(maker.listen(host, 17771));
    Type(Find(window, "编辑框2"), "QQ 12345");
    ClickForMessage(send, "感谢您的建议");
    EXPECT_FALSE(OpenWindow("建议/意见收集"));

    ASSERT_TRUE(WaitUntil([&] { return maker.hasPendingConnections(); }));
    QTcpSocket* connection = maker.nextPendingConnection();
    ASSERT_TRUE(WaitUntil([&] { return connection->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(connection->readAll(),
              EncodeGbk(u"功能需求：用户建议|内容：请支持|粤语 %2\r\n谢谢|联系方式：QQ 12345|用户名：|"));
}

}  // namespace

}  // namespace vormeli::test
