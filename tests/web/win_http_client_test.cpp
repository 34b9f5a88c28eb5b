/*
 * Checks the client below the request functions: decoding of bodies, headers and cookies over
 * several requests on one object, and the limit of the gzip codec. A request runs from OpenRequest
 * through the setters to Send, and its body is read afterwards.
 */
#include "web/http/win_http_client.h"

#include "core/code_page.h"
#include "support/loopback_server.h"
#include "support/testing.h"
#include "web/http/gzip_codec.h"

namespace vormeli::test {

namespace {

TEST(WinHttpClientTest, InflatesEveryKindOfBodyAndRefusesACorruptOne) {
    const QString text = QString("语音转文字").repeated(2000);
    const QByteArray gzip = GzipCodec().Compress(text.toUtf8());
    // qCompress puts a length of four bytes before the zlib stream.
    const QByteArray zlib = qCompress(text.toUtf8()).mid(4);
    const struct {
        const char* encoding;
        QByteArray body;
        std::optional<QString> text;
    } cases[] = {
        {"identity", EncodeGbk(text), text},
        {"identity", gzip, text},
        {"gzip", QByteArray(gzip).replace(4, 4, "time"), text},
        {"gzip", gzip + gzip, text + text},
        {"deflate", zlib, text},
        {"deflate", zlib.mid(2).chopped(4), text},
        {"gzip", gzip.chopped(20), std::nullopt},
        {"gzip", QByteArray(gzip).replace(gzip.size() - 8, 4, "crc!"), std::nullopt},
    };
    LoopbackServer server;
    WinHttpClient client{CookieJar()};
    for (const auto& one : cases) {
        server.Route("GET", "/", {.body = one.body, .headers = {{"Content-Encoding", one.encoding}}});
        // An empty method means GET.
        ASSERT_TRUE(client.OpenRequest("", server.Url()));
        // Sending succeeds even for a corrupt body; the failure shows when the body is read.
        EXPECT_EQ(client.Send({}), HttpFailure::None);
        EXPECT_TRUE(client.ReadBodyText() == one.text) << &one - cases;
    }
}

TEST(WinHttpClientTest, KeepsTheFirstValueOfAHeaderAndSharesCookies) {
    LoopbackServer server;
    server.Route("POST", "/", {.status = 302, .headers = {{"Set-Cookie", "a=1"}, {"Location", "/next"}}});
    const CookieJar jar;
    // The client and the jar share their cookies, so one set by a reply appears in both.
    WinHttpClient client(jar);
    client.SetAutoRedirect(false);
    client.SetUserAgentList(1, "Agent");
    // The first round has no cookie yet; the second sends the one that the first reply set.
    for (const char* cookie : {"", "a=1"}) {
        ASSERT_TRUE(client.OpenRequest(" post ", server.Url()));
        EXPECT_TRUE(client.SetRequestHeader("Content-Type", "audio/wav"));
        // The first value stays until the next OpenRequest, which starts with no headers, so the
        // second round can set it again.
        EXPECT_FALSE(client.SetRequestHeader("content-type", "text/plain"));
        EXPECT_FALSE(client.SetReferer(""));
        client.SendText("abc");
        const ServedRequest sent = server.Requests().last();
        EXPECT_EQ(sent.headers.values("content-type"), QByteArrayList{"audio/wav"});
        EXPECT_EQ(sent.Header("User-Agent"), "Agent");
        EXPECT_EQ(sent.Header("Cookie"), cookie);
    }
    EXPECT_EQ(client.GetStatusCode(), 302);
    EXPECT_EQ(client.GetLocation(), "/next");
    EXPECT_EQ(jar.GetCookieHeader("127.0.0.1"), "a=1");

    client.OpenRequest("GET", kRefusingUrl);
    EXPECT_EQ(client.Send({}), HttpFailure::Unreachable);
    // The 302 of the earlier reply must not linger after a failed request.
    EXPECT_EQ(client.GetStatusCode(), 0);
    EXPECT_FALSE(client.ReadBodyText());
}

TEST(GzipCodecTest, StopsAtTheLimit) {
    // Starts as true, so the false below must come from Decompress.
    bool complete = true;
    const QByteArray bomb = GzipCodec().Compress(QByteArray(1 << 20, '\0'));
    // The 1,048,576 zeros may pass the limit of 10,000 by part of a block, but must not be
    // unpacked in full.
    EXPECT_LT(GzipCodec().Decompress(bomb, &complete, 10000).size(), 20000);
    EXPECT_FALSE(complete);
}

}  // namespace

}  // namespace vormeli::test
