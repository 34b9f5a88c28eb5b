/*
 * Drives the text-to-speech page of the running program through its widgets and checks the sounds,
 * rows, requests and settings that come out. The first fixture speaks with the local voices; the
 * second puts a loopback server in the place of Baidu and Youtu, which can be told to refuse a
 * request or to hold its replies back. A test typically writes settings, opens the page, speaks a
 * text and compares the archive list with the files on disk. Temp and the sound folder are checked
 * too, because a failed or interrupted job must leave no file there.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

#include "app/synthesis_page_fixture.h"
#include "support/cloud_services.h"
#include "support/full_disk.h"
#include "support/sound_server.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBaiduPath = "/text2audio";
constexpr const char* kYoutuPath = "/youtu/ttsapi/text_to_audio";

class LocalSynthesis : public SynthesisPageFixture {};

// The four texts have 19 and 406 characters in Chinese and 12 and 504 in English, so each language
// gets one short and one long job and the archive ends up with four rows in that order.
TEST_F(LocalSynthesis, ShortAndLongTextsInTwoLanguagesBecomeSoundsThatSurviveARestart) {
    Open();
    // The history folder goes away while the program is running, so the first job has to create
    // its output folder again.
    QDir(app.folder.Path("历史记录")).removeRecursively();
    Speak("按钮11", "a" + QString("今天天气很好").repeated(3));
    auto* bar = app.Find<QProgressBar>("进度条3");
    // Attached after the first job, so it records the long text alone. The bar sends valueChanged
    // only for a new value, hence the leading 0 also shows that the bar was reset from another
    // position.
    QSignalSpy moves(bar, &QProgressBar::valueChanged);
    Speak("按钮11", QString("今天天气很好。").repeated(58));
    // Still while the two pieces are spoken, then counting them as they are joined.
    QList<int> positions;
    for (const QList<QVariant>& move : moves) {
        positions << move.value(0).toInt();
    }
    EXPECT_THAT(positions, ElementsAre(0, 1, 2));
    EXPECT_EQ(bar->maximum(), 2);
    ChooseItem(app.Find("组合框1"), "外语");
    ChooseItem(app.Find("组合框3"), "Tom(美式英语)");
    Speak("按钮11", "Good\nmorning");
    Speak("按钮11", QString("Good morning. ").repeated(36));
    EXPECT_TRUE(app.Find("编辑框9")->isEnabled());
    EXPECT_THAT(Entries("Temp"), IsEmpty());
    EXPECT_EQ(Entries(kSoundFolder).size(), 4);

    Restart();
    EXPECT_THAT(Archive()->ColumnTexts(kVoice),
                ElementsAre("许久", "许久", "Tom(美式英语)", "Tom(美式英语)"));
    // A row keeps only the first 15 characters of its text: the a, two whole phrases of six and
    // two characters more. A typed line break is stored as carriage return and line feed.
    EXPECT_EQ(Archive()->CellText(0, kContent), "a今天天气很好今天天气很好今天");
    EXPECT_EQ(Archive()->CellText(2, kContent), "Good\r\nmorning");
    QList<qsizetype> lengths;
    for (const QString& path : Archive()->ColumnTexts(kPath)) {
        const Samples sound = SamplesOfFile(path);
        EXPECT_TRUE(path.endsWith(".mp3"));
        EXPECT_GT(Peak(sound), 3000);
        lengths << sound.size();
    }
    // The long texts have at least 21 times the characters of the short ones, so a factor of ten
    // leaves room for pauses but still catches a lost piece.
    EXPECT_GT(lengths.value(1), 10 * lengths.value(0));
    EXPECT_GT(lengths.value(3), 10 * lengths.value(2));
    EXPECT_EQ(app.Text("组合框3"), "Tom(美式英语)");
    EXPECT_FALSE(app.Find("组合框3")->isEnabled());
}

TEST_F(LocalSynthesis, SettingsFallBackToTheirDefaultsAndClosingTheCategoriesResetsTheVoice) {
    app.ini.Write({{"性别", "1"}, {"声音", "6"}, {"讲话语速", "0"}, {"文件音量", "2"}});
    // The speed of 77 does not reach slider 3, which shows 6, the same value a Baidu request
    // carries as spd when nothing is set. The stored pitch 3 and volume 4 are accepted and show up
    // on sliders 4 and 5.
    app.ini.Write({{"百度类型", "9"}, {"百度语速", "77"}, {"百度音调", "3"}, {"百度音量", "4"}});
    Open();
    QList<int> positions;
    for (int slider = 1; slider <= 7; ++slider) {
        positions << Slider("滑块条" + QString::number(slider))->value();
    }
    EXPECT_THAT(positions, ElementsAre(6, 9, 6, 3, 4, 5, 3));
    EXPECT_EQ(app.Text("组合框4"), "普通男声");
    EXPECT_EQ(app.ini.Read("进入延迟"), "0");
    EXPECT_EQ(app.Text("组合框3"), "小燕");

    auto* categories = app.Find<QComboBox>("组合框1");
    // Escape closes the list without a choice, yet the voice changes from 小燕 to 小春. The reset thus
    // hangs on the closing of the list and not on a different category.
    categories->showPopup();
    QTest::keyClick(categories->view(), Qt::Key_Escape);
    EXPECT_EQ(app.Text("组合框3"), "小春");

    app.dialogs.ExpectMessage("请输入内容！");
    app.Click("按钮11");
    // The count is 7: two Chinese characters at two each, the line break as two and the a as one.
    Type(app.Find("编辑框9"), "你好\na");
    EXPECT_EQ(app.Text("分组框3"), "输入区——当前已输入[7]个字符，注意：中文算两个字符");
}

TEST_F(LocalSynthesis, AFullDiskIsReportedAndLeavesNothingBehind) {
    Open();
    // Created after Open, so that the program starts without the limit and only the job runs into
    // it.
    const FullDisk disk(2000);
    app.dialogs.ExpectMessage("语音合成失败");
    Speak("按钮11", "今天天气很好");
    EXPECT_EQ(Archive()->RowCount(), 0);
    EXPECT_THAT(Entries(kSoundFolder), IsEmpty());
    EXPECT_THAT(Entries("Temp"), IsEmpty());
}

TEST_F(LocalSynthesis, TheVoiceTestIsHeardAndAddsNoRow) {
    SoundServer speakers;
    speakers.Listen();
    Open();
    app.Click("图片框6");
    EXPECT_TRUE(WaitUntil([&] { return Peak(speakers.Heard()) > 1000; }));
    EXPECT_EQ(Archive()->RowCount(), 0);
    // The speakers are a local of the test and the program a member of the fixture, which lives
    // longer. Closing here ends the program while its sound server still exists.
    app.Close();
}

// Both services answer with half a second of a tone, unless they are told to refuse.
class CloudSynthesis : public SynthesisPageFixture {
protected:
    // The settings file and both routes must be in place before a test calls Open. The handlers
    // read tone and the countdown at the time of each request, so a test may change the countdown
    // while the program runs.
    CloudSynthesis() {
        const QString wav = app.folder.Write("tone.wav", WavBytes(kMono8k, Tone(kMono8k, 0.5)));
        tone = BytesOf(EncodeAudio(wav, app.folder.Path("tone.mp3")));
        app.folder.Write("services.ini", cloud.ServicesIni() +
                                             "[youtu]\nendpoint=" + cloud.Server().Url().toUtf8() +
                                             "\napp_id=10001234\nsecret_id=Id\nsecret_key=Key\n");
        cloud.Server().Route("GET", kBaiduPath, [this](const ServedRequest&) {
            return Reply{.body = Refuses() ? R"({"err_no":502,"err_msg":"token invalid"})" : tone};
        });
        cloud.Server().Route("POST", kYoutuPath, [this](const ServedRequest&) {
            // Slashes of the Base64 text are sent as \/, a legal JSON escape. The program has to
            // undo it before it decodes the sound.
            const QByteArray voice = tone.toBase64().replace("/", "\\/");
            return Reply{.body = Refuses() ? R"({"errorcode":-1})"
                                           : R"({"errorcode":0,"voice":")" + voice + "\"}"};
        });
    }

    // Refuses exactly one request for each value set: 0 hits the next request, 1 the one after it.
    // After that the counter is negative, as it is at the start, and replies are good again.
    // Reading and decrementing are one atomic step, so two requests cannot both see the 0.
    bool Refuses() { return repliesBeforeError-- == 0; }

    // What each request since the last call asked to have spoken.
    QStringList NewTexts() {
        QStringList texts;
        for (const ServedRequest& request : cloud.Server().Requests()) {
            if (request.path == kBaiduPath) {
                texts << request.Query("tex");
            } else if (request.path == kYoutuPath) {
                texts << QJsonDocument::fromJson(request.body).object().value("text").toString();
            }
        }
        // The list is built anew from all requests; exchange stores its length and hands back the
        // previous one, from which mid takes the rest. A second call with no request in between
        // gives an empty list.
        return texts.mid(std::exchange(textsSeen, texts.size()));
    }

    QByteArray tone;
    std::atomic<int> repliesBeforeError = -1;
    qsizetype textsSeen = 0;
    // Declared last and therefore destroyed first, since the handlers of its server use tone and
    // repliesBeforeError through this.
    CloudServices cloud;
};

TEST_F(CloudSynthesis, BaiduGetsItsQueryAndTheSettingsAreStored) {
    Open("百度");
    ChooseItem(app.Find("组合框4"), "女生情感");
    Slider("滑块条4")->setValue(2);
    Speak("按钮20", "a\n好");
    const QString target = cloud.Server().Requests(kBaiduPath).value(0).target;
    // Even the plain a is percent-encoded, the line break goes as %0D%0A and 好 as its three UTF-8
    // bytes. The cuid depends on the machine and may be empty. The pitch comes from slider 4, the
    // voice choice gives per=4.
    EXPECT_THAT(target.toStdString(),
                testing::MatchesRegex(std::string("/text2audio\\?tex=%61%0D%0A%E5%A5%BD&lan=zh&tok=") +
                                      CloudServices::kBaiduToken +
                                      "&ctp=1&cuid=([0-9A-F-]{17})?&per=4&spd=6&pit=2&vol=8"));
    // A text of one piece is stored byte for byte as the service sent it, without another
    // encoding.
    EXPECT_EQ(BytesOf(LastSound()), tone);
    EXPECT_EQ(Archive()->CellText(0, kVoice), "女生情感");
    Restart();
    EXPECT_EQ(app.Text("组合框4"), "女生情感");
    EXPECT_EQ(Slider("滑块条4")->value(), 2);
}

TEST_F(CloudSynthesis, OnlyBaidusAudioGoesThroughTheProxy) {
    LoopbackServer proxy;
    // The proxy answers by itself and passes nothing on, so a request that goes through it never
    // shows up at the cloud server.
    proxy.Route("GET", kBaiduPath, {.body = tone});
    app.ini.Write("代理设置", proxy.HostAndPort());
    Open("百度");
    Speak("按钮20", "甲");
    ShowTab("腾讯优图");
    Speak("按钮46", "乙");
    EXPECT_EQ(Archive()->RowCount(), 2);
    EXPECT_THAT(NewTexts(), ElementsAre("乙"));
    // One request in all means that nothing but the audio took this way, and the token it carries
    // was not fetched through the proxy.
    ASSERT_EQ(proxy.Requests().size(), 1);
    EXPECT_EQ(proxy.Requests()[0].Query("tok"), CloudServices::kBaiduToken);
}

TEST_F(CloudSynthesis, TheVoiceTestsAreHeardAndAddNoRow) {
    SoundServer speakers;
    for (const auto& [tab, picture] : {std::pair("百度", "图片框7"), std::pair("腾讯优图", "图片框37")}) {
        Open(tab);
        speakers.Listen();
        app.Click(picture);
        EXPECT_TRUE(WaitUntil([&] { return Peak(speakers.Heard()) > 1000; })) << tab;
        // NewTexts drops what it has reported before, so each round sees only the request of its
        // own service.
        EXPECT_THAT(NewTexts(), ElementsAre("您好，Vormeli声音播放测试，播放完毕"));
        EXPECT_EQ(Archive()->RowCount(), 0);
        app.Close();
    }
}

TEST_F(CloudSynthesis, YoutuGetsASignedUtf8Body) {
    Open("腾讯优图");
    ChooseItem(app.Find("组合框6"), "喜道公子");
    Slider("滑块条7")->setValue(1);
    // The text holds what breaks a body put together by hand: a quote, a backslash, a line break
    // and %1, which QString::arg would take for a placeholder. The body is compared as bytes, so
    // the order of the keys counts as well.
    Speak("按钮46", "你 \"好\\%1\n");
    const ServedRequest request = cloud.Server().Requests(kYoutuPath).value(0);
    EXPECT_EQ(request.body, R"({"text":"你 \"好\\%1\r\n","model_type":6,"speed":-2,"app_id":"10001234"})");
    EXPECT_EQ(request.Header("Content-Type"), "text/json");
    // The decoded header is a 20-byte SHA-1 HMAC followed by the plain text it signs. The time and
    // the random number differ on each run, so the text is matched by pattern and the HMAC is then
    // computed again from the text received, with the secret_key of the settings file.
    const QByteArray signature = QByteArray::fromBase64(request.Header("Authorization"));
    const QByteArray plain = signature.mid(20);
    EXPECT_THAT(plain.toStdString(),
                testing::MatchesRegex("u=&a=10001234&k=Id&e=0&t=[0-9]{10}&r=[0-9]{10}&f="));
    EXPECT_EQ(signature.left(20), QMessageAuthenticationCode::hash(plain, "Key", QCryptographicHash::Sha1));
    EXPECT_GT(Peak(SamplesOfFile(LastSound())), 8000);
}

// The first Youtu text has 76 characters and travels untouched in one piece, blank included. One
// Chinese character in place of the a makes the text too wide for that, and the blank between
// Chinese characters is dropped, which leaves 75. In the last text the line breaks go too, while
// the blanks after a and b stay.
TEST_F(CloudSynthesis, LongTextsGoInPiecesAndComeBackAsOneSound) {
    const auto many = [](int count) { return QString("好").repeated(count); };
    const struct {
        QString tab, button, text;
        QStringList pieces;
    } cases[] = {
        {"百度", "按钮20", many(190) + "\n完", {many(190) + "\r\n", "完"}},
        {"腾讯优图", "按钮46", "好 好" + many(72) + "a", {"好 好" + many(72) + "a"}},
        {"腾讯优图", "按钮46", "好 好" + many(73), {many(75)}},
        {"腾讯优图", "按钮46", "a b \n1 好\n" + many(92) + "完", {"a b 1好" + many(92), "完"}},
    };
    Open();
    for (const auto& test : cases) {
        ShowTab(test.tab);
        Speak(test.button, test.text);
        EXPECT_EQ(NewTexts(), test.pieces);
        // Each piece is answered with half a second of tone, so two pieces must give about one
        // second. A lost or doubled piece would be off by 0.5, well beyond the tolerance of 0.2.
        EXPECT_NEAR(double(SamplesOfFile(LastSound(), kMono8k).size()) / 8000,
                    0.5 * double(test.pieces.size()), 0.2);
    }
    EXPECT_EQ(Archive()->RowCount(), 4);
    EXPECT_THAT(Entries("Temp"), IsEmpty());
}

TEST_F(CloudSynthesis, AnErrorReplyFailsTheWholeJobUnlessNoWordIsLost) {
    Open();
    for (const auto& [tab, button] : {std::pair("百度", "按钮20"), std::pair("腾讯优图", "按钮46")}) {
        ShowTab(tab);
        for (const int length : {2, 400}) {
            // Integer division gives 0 for 2 characters and 1 for 400. The short text is refused
            // at its only request, the long one at its second, when a good piece has already
            // arrived.
            repliesBeforeError = length / 400;
            app.dialogs.ExpectMessage("语音合成失败");
            Speak(button, QString("好").repeated(length));
            EXPECT_TRUE(app.Find("编辑框9")->isEnabled());
        }
    }
    EXPECT_EQ(Archive()->RowCount(), 0);
    EXPECT_THAT(Entries(kSoundFolder), IsEmpty());

    // One good reply is enough here, because all that may be lost after it is the closing full
    // stop, which is no word.
    repliesBeforeError = 1;
    Speak("按钮46", QString("好").repeated(101) + "。");
    EXPECT_EQ(Archive()->RowCount(), 1);

    repliesBeforeError = 0;
    app.Click("图片框37");
    EXPECT_TRUE(WaitUntil([&] { return app.Text("试听提示") == "腾讯优图试听失败"; }));
}

TEST_F(CloudSynthesis, JobsRunSideBySideAndTakeNoNameThatIsInUse) {
    // Takes the names 1.mp3 to 100.mp3 before the program starts. Two new sounds make 102 entries;
    // a job that wrote over an older file would leave fewer.
    for (int number = 1; number <= 100; ++number) {
        app.folder.Write(QString(kSoundFolder) + QString("/%1.mp3").arg(number), "older");
    }
    Open("百度");
    // With the replies held back the first job cannot end before the second one starts, so both
    // are certain to overlap. Which of them finishes first is open, hence the comparison without
    // order.
    cloud.Server().Hold();
    Type(app.Find("编辑框9"), "你好");
    app.Click("按钮20");
    ShowTab("腾讯优图");
    Type(app.Find("编辑框9"), QString("再").repeated(80));
    app.Click("按钮46");
    EXPECT_FALSE(app.Find("编辑框9")->isEnabled());
    cloud.Server().Release();
    ASSERT_TRUE(WaitUntil([&] { return Archive()->RowCount() == 2; }));
    EXPECT_THAT(Archive()->ColumnTexts(kContent),
                testing::UnorderedElementsAre("你好", QString("再").repeated(15)));
    EXPECT_EQ(Entries(kSoundFolder).size(), 102);
}

TEST_F(CloudSynthesis, ClosingInTheMiddleOfAJobLeavesNothingBehind) {
    Open("腾讯优图");
    cloud.Server().Hold();
    Type(app.Find("编辑框9"), QString("好").repeated(400));
    app.Click("按钮46");
    // Waits for the request to arrive, so that Close meets a job that is waiting for its reply and
    // not one that has yet to begin.
    ASSERT_TRUE(WaitUntil([&] { return !cloud.Server().Requests(kYoutuPath).isEmpty(); }));
    app.Close();
    EXPECT_THAT(Entries("Temp"), IsEmpty());
    EXPECT_THAT(Entries(kSoundFolder), IsEmpty());
}

// The sound is made a second before it gets its row, and a user who sees a full bar may well close then.
TEST_F(CloudSynthesis, ClosingBeforeTheSoundHasItsRowLeavesNothingBehind) {
    // Start needs an argument here, so the steps of Open are written out.
    app.Start(2);
    app.ClickToolbar("文字转语音");
    ShowTab("腾讯优图");
    Type(app.Find("编辑框9"), QString("好").repeated(80));
    app.Click("按钮46");
    // Watches the folder and not the archive, since the sound has to be caught before its row
    // exists.
    const QDir sounds(app.folder.Path(kSoundFolder), "*.mp3");
    ASSERT_TRUE(WaitUntil([&] { return !sounds.entryList(QDir::Files).isEmpty(); }));
    app.Close();
    EXPECT_THAT(Entries(kSoundFolder), IsEmpty());
}

}  // namespace
}  // namespace vormeli::test
