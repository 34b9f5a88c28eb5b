#include "web/recognition/cloud_recognition.h"

#include <future>

#include "support/cloud_services.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

using enum CloudEngine;
using Answer = CloudServices::Answer;

constexpr std::array kEngines{Baidu, Google, Ibm, Unisound, SinoVoice};
// Indexed by int(engine), so the order must follow the values of the enumeration.
constexpr std::array kPaths{"//server_api", "/v1/speech:recognize", "/speech-to-text/api/v1/recognize",
                            "/USCService/WebApi", "/asr/Recognise"};

class CloudRecognitionTest : public testing::Test {
protected:
    // Ibm gets a cookie jar where the others get a proxy, and Unisound and SinoVoice take no
    // languages. The default token can never ask for a stop.
    Answer Recognize(CloudEngine engine, std::stop_token abort = {}) {
        switch (engine) {
            case Baidu:
                return RecognizeBaiduFile(accounts.baidu, path, languages, proxy, abort);
            case Google:
                return RecognizeGoogleFile(accounts.google, path, languages, proxy, abort);
            case Ibm:
                return RecognizeIbmFile(accounts.ibm, path, languages, CookieJar(), abort);
            case Unisound:
                return RecognizeUnisoundFile(accounts.unisound, path, proxy, abort);
            default:
                // A fixed time makes the date header predictable; its single digits show that
                // nothing is padded with zeros.
                return RecognizeSinoVoiceFile(accounts.sinoVoice, path, proxy, abort,
                                              QDateTime({2017, 12, 5}, {9, 3, 7}));
        }
    }

    // For a client that sends several requests this is the final one, not a request for a token.
    ServedRequest Sent(CloudEngine engine) {
        EXPECT_EQ(Recognize(engine), "你好");
        return cloud.Server().Requests().last();
    }

    RunDirectory folder;
    // Must precede accounts, which is filled from it; likewise folder and audio precede path.
    CloudServices cloud;
    Services accounts = cloud.Accounts();
    // The explicit length of 8 keeps the zero byte, which would otherwise end the text. Repeated,
    // it makes 1,600,000 bytes with line ends and a non-ASCII byte that must arrive unchanged.
    const QByteArray audio = QByteArray("RIFF\0\xFF\r\n", 8).repeated(200000);
    QString path = folder.Write("录音.wav", audio);
    SpeechLanguages languages;
    QString proxy;
};

TEST_F(CloudRecognitionTest, EveryClientTellsTextSilenceAndFailureApart) {
    for (const CloudEngine engine : kEngines) {
        // The text is full of characters that JSON, XML or percent encoding treat specially.
        for (const Answer& answer : {Answer("他说\"好\"\\<&>100%ad"), Answer(""), Answer()}) {
            cloud.AlwaysHear(answer);
            EXPECT_EQ(Recognize(engine), answer) << int(engine);
            // The service must have received the whole audio even when it then answers with a
            // failure.
            const RecognitionRequest heard = cloud.Recognitions().last();
            EXPECT_TRUE(heard.engine == engine && heard.audio == audio) << int(engine);
        }
    }
}

TEST_F(CloudRecognitionTest, SendsTheRequestsThatTheServicesExpect) {
    // With both languages set, Baidu is asked twice, for zh and then en, after the request for a
    // token: three requests, yet the text comes back once. Google and Ibm send a single request,
    // for English.
    languages = {.mandarin = true, .english = true};
    ServedRequest sent = Sent(Baidu);
    const QList<ServedRequest> baidu = cloud.Server().Requests();
    ASSERT_EQ(baidu.size(), 3);
    EXPECT_EQ(baidu[0].target,
              "/oauth/2.0/token?grant_type=client_credentials&client_id=BaiduId&client_secret=BaiduSecret");
    EXPECT_EQ(baidu[1].Query("lan"), "zh");
    EXPECT_EQ(sent.target,
              QByteArray("//server_api?lan=en&cuid=00-11-22-AA-BB-CC&token=") + CloudServices::kBaiduToken);
    EXPECT_EQ(sent.Header("Content-Type"), "audio/wav;rate=8000;Content-length=0");

    sent = Sent(Google);
    EXPECT_EQ(sent.target, "/v1/speech:recognize?key=Google-Key");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    // A plain truth check, since a mismatch would otherwise print more than two million characters
    // of Base64.
    EXPECT_TRUE(sent.body ==
                "{'config':{'languageCode':'en-us'},'audio':{'content':'" + audio.toBase64() + "'}}");

    sent = Sent(Ibm);
    EXPECT_EQ(
        sent.target,
        "/speech-to-text/api/v1/recognize?timestamps=true&word_alternatives_threshold=0.9&keywords="
        "%22colorado%22%2C%22tornado%22%2C%22tornadoes%22&keywords_threshold=0.5&model=en-US_NarrowbandModel");
    EXPECT_EQ(sent.Header("Content-Type"), "audio/wav");
    EXPECT_EQ(sent.Header("Accept-Encoding"), "gzip, deflate");

    sent = Sent(Unisound);
    EXPECT_EQ(sent.target, "/USCService/WebApi?appkey=unisoundkey&userid=YZS1&&id=id");
    EXPECT_EQ(sent.Header("Content-Type"), "audio/x-wav;codec=pcm;bit=16;rate=16000");

    sent = Sent(SinoVoice);
    EXPECT_EQ(sent.Header("x-request-date"), "2017-12-5 9:3:7");
    EXPECT_EQ(sent.Header("x-app-key"), "ab12cd34");
    EXPECT_EQ(sent.Header("x-task-config"), "capkey=asr.cloud.freetalk,audioformat=pcm16k16bit,addpunc=yes,");
}

TEST_F(CloudRecognitionTest, ReadsRepliesByTheirStructure) {
    // Four results: the first has a second alternative, x, that must be ignored, and the third has
    // no transcript and adds nothing. The last is an escape that the JSON parser must decode to 中.
    const QByteArray several = R"({"results":[{"alternatives":[{"transcript":"a b "},{"transcript":"x"}]},
        {"alternatives":[{"transcript":"c"}]},{"alternatives":[{}]},{"alternatives":[{"transcript":"\u4e2d"}]}]})";
    const struct {
        CloudEngine engine;
        bool english;
        QByteArray reply;
        Answer answer;
    } cases[] = {
        {Google, true, several, "a b c 中"},
        {Google, false, several, "a b c中"},
        {Ibm, true, several, "a b c 中"},
        {Ibm, false, several, "abc中"},
        {Ibm, false, R"({"results":[],"result_index":0})", ""},
        {Ibm, false, "{}", {}},
        {Google, false, R"({"results":[7]})", {}},
        {Baidu, false, R"({"err_no":0,"result":[""]})", ""},
        {Baidu, false, R"({"err_no":0})", {}},
        {SinoVoice, false, "<R><ResCode>Success</ResCode><Text>a</Text><Text>b</Text></R>", "a"},
        {SinoVoice, false, "<R><Text>a</Text><ResCode> Success </ResCode></R>", "a"},
        {SinoVoice, false, "<R><ResCode>Success</ResCode><ResultCount>0</ResultCount></R>", ""},
        {SinoVoice, false, "<R><Text>a</Text><ResCode>Failed</ResCode></R>", {}},
        {SinoVoice, false, "<R><Text>a</Text><Text>b</Text></R>", "a"},
        {SinoVoice, false, "<R><Text>a</Text>", {}},
        {SinoVoice, false, "<R><ResCode>Success</ResCode><Text>cut", {}},
    };
    for (const auto& one : cases) {
        // Replaces the reply of the recognition address alone; Baidu's token comes from another
        // path and is still served.
        cloud.Server().Route("POST", kPaths[int(one.engine)], {.body = one.reply});
        languages = {.mandarin = !one.english, .english = one.english};
        EXPECT_EQ(Recognize(one.engine), one.answer) << one.reply.constData();
    }
    for (const CloudEngine engine : kEngines) {
        cloud.Server().Route("POST", kPaths[int(engine)], {.body = "<html>Please sign in</html>"});
        EXPECT_FALSE(Recognize(engine)) << int(engine);
    }
}

TEST_F(CloudRecognitionTest, FailsWithoutAFileAnAccountOrALanguage) {
    // Keeps the good path for later while the missing one takes its place.
    const QString readable = std::exchange(path, folder.Path("missing.wav"));
    for (const CloudEngine engine : kEngines) {
        EXPECT_FALSE(Recognize(engine));
    }
    // The file is read before anything is sent, so not even a token was asked for.
    EXPECT_TRUE(cloud.Server().Requests().isEmpty());

    path = readable;
    accounts = {};
    for (const CloudEngine engine : kEngines) {
        EXPECT_FALSE(Recognize(engine));
    }
    accounts = cloud.Accounts();
    languages = {.mandarin = false};
    // No language is chosen at all.
    EXPECT_FALSE(Recognize(Baidu) || Recognize(Google));
    languages.cantonese = true;
    accounts.baidu.clientSecret = "wrong";
    // Ibm has a valid account but fails with Cantonese alone; Baidu fails because of the wrong
    // secret.
    EXPECT_FALSE(Recognize(Ibm) || Recognize(Baidu));
    EXPECT_TRUE(cloud.Recognitions().isEmpty());
}

TEST_F(CloudRecognitionTest, AllButIbmGoThroughTheProxy) {
    // A second set of services plays the proxy. Its different answer shows which way a call went.
    CloudServices relay;
    relay.AlwaysHear("代理");
    proxy = relay.Server().HostAndPort();
    for (const CloudEngine engine : kEngines) {
        EXPECT_EQ(Recognize(engine), engine == Ibm ? "你好" : "代理");
    }
    // The single direct request is Ibm's; Baidu's request for a token went through the proxy too.
    EXPECT_EQ(cloud.Server().Requests().size(), 1);
}

TEST_F(CloudRecognitionTest, ClientsRunSideBySideAndCanBeAborted) {
    // No reply is released, so the clients stay blocked in their first request.
    cloud.Server().Hold();
    std::stop_source stop;
    std::vector<std::future<Answer>> calls(kEngines.size());
    for (const CloudEngine engine : kEngines) {
        // The engine is captured by value, since the loop variable changes before the thread may
        // read it.
        calls[int(engine)] =
            std::async(std::launch::async, [&, engine] { return Recognize(engine, stop.get_token()); });
    }
    // Five requests waiting at once prove that no client waits for another. This must not end the
    // test on failure: the futures would then wait for calls that nobody has stopped.
    EXPECT_TRUE(WaitUntil([&] { return cloud.Server().Requests().size() == std::ssize(kEngines); }));
    stop.request_stop();
    for (auto& call : calls) {
        EXPECT_FALSE(call.get());
    }
}

}  // namespace

}  // namespace vormeli::test
