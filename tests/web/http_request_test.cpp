/*
 * Sends requests through the three request functions to a loopback server and checks the bytes
 * that arrive and the response that comes back. The fixture's request is passed by reference and
 * is also an output: a call can fill its body bytes and its cookies, so later calls in a test see
 * the changes. HttpRequest and HttpRequestCom agree on headers, while HttpRequestWinHttp has its
 * own headers, status texts and methods. The last test covers the splitting of addresses.
 */
#include "web/http/http_request.h"

#include "core/code_page.h"
#include "support/loopback_server.h"
#include "support/testing.h"
#include "web/http/url_parts.h"

namespace vormeli::test {

namespace {

using Headers = QMultiMap<QByteArray, QByteArray>;

class HttpRequestTest : public testing::Test {
protected:
    ServedRequest Last() const { return server.Requests().last(); }

    LoopbackServer server;
    // Needs the server declared above it for its address.
    HttpRequestOptions request{.url = server.Url("/x")};
    HttpResponse response;
};

TEST_F(HttpRequestTest, EachLayerAddsItsOwnHeaderLines) {
    Headers expected{{"host", server.HostAndPort().toUtf8()},
                     {"accept", "*/*"},
                     {"referer", request.url.toUtf8()},
                     {"accept-language", "zh-cn"},
                     {"content-type", "application/x-www-form-urlencoded"},
                     {"user-agent", "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)"}};
    for (const auto layer : {HttpRequest, HttpRequestCom}) {
        // A fresh copy, so that what one call writes into the request does not reach the next.
        HttpRequestOptions plain = request;
        layer(plain, response, {});
        // Whole maps are compared, so a header too many fails as well as one too few.
        EXPECT_EQ(Last().headers, expected);
    }
    HttpRequestWinHttp(request, response);
    expected.remove("referer");
    expected.replace("user-agent", "Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)");
    expected.replace("accept", "text/html, application/xhtml+xml, */*");
    expected.unite({{"accept-encoding", "gbk, GB2312"}, {"cache-control", "no-cache"}});
    EXPECT_EQ(Last().headers, expected);
}

TEST_F(HttpRequestTest, KeepsHeaderLinesAfterAnEmptyOneAndSendsTheTextAsGbk) {
    request.method = HttpMethod::Post;
    request.bodyText = "中";
    // The empty line does not end the headers. Given lines replace the defaults of the same name
    // in any case, instead of being sent beside them.
    request.headers = "user-agent: X\r\n\r\nContent-Type:audio/wav\r\n";
    HttpRequest(request, response);
    EXPECT_EQ(Last().headers.values("user-agent"), QByteArrayList{"X"});
    EXPECT_EQ(Last().headers.values("content-type"), QByteArrayList{"audio/wav"});
    EXPECT_EQ(Last().Header("Accept-Language"), "zh-cn");
    EXPECT_EQ(Last().body, "\xD6\xD0");
    // The encoded text, two bytes for 中, is also left in the request.
    EXPECT_EQ(request.bodyBytes, "\xD6\xD0");
}

TEST_F(HttpRequestTest, HeadReturnsWithOrWithoutABodyAndOnlyOneLayerHasPut) {
    // HTTP sends no body in reply to HEAD, so a client that waited for one would hang.
    server.Route("HEAD", "/x", {.body = "unsent"});
    request.method = HttpMethod::Head;
    for (const char* body : {"", "a=1"}) {
        request.bodyText = body;
        EXPECT_EQ(HttpRequest(request, response), "");
        EXPECT_TRUE(response.Succeeded());
    }
    request.method = HttpMethod::Put;
    HttpRequest(request, response);
    // HttpRequest does not know Put and falls back to GET.
    EXPECT_EQ(Last().method, "GET");
    HttpRequestWinHttp(request, response);
    EXPECT_EQ(Last().method + Last().body, "PUTa=1");
}

TEST_F(HttpRequestTest, MergesCookiesHoweverLongTheHeadersAre) {
    server.Route(
        "GET", "/x",
        {.headers = {
             {"SET-COOKIE", "c=deleted"}, {"Filler", QByteArray(6000, 'x')}, {"set-cookie", "b=3; path=/"}}});
    request.cookie = "a=1; b=2; c=4";
    HttpRequest(request, response);
    EXPECT_EQ(Last().Header("Cookie"), "a=1; b=2; c=4");
    // The reply's cookies come first, then the old ones that it did not mention: b is replaced, c
    // is deleted and a stays.
    EXPECT_EQ(response.cookies, "b=3; a=1");
    EXPECT_EQ(request.cookie, "b=3; a=1");
    EXPECT_TRUE(response.rawHeaders.contains("Set-Cookie: b=3; path=/\r\n"));

    // A leading header name is accepted and is not sent twice.
    request.cookie = "Cookie: a=1";
    HttpRequest(request, response);
    EXPECT_EQ(Last().Header("Cookie"), "a=1");
    EXPECT_EQ(response.cookies, "b=3; a=1");
}

TEST_F(HttpRequestTest, ARequestObjectKeepsCookiesAndProxyCredentialsAreSent) {
    server.Route("GET", "/x", {.headers = {{"Set-Cookie", "s=9"}}});
    HttpSession session;
    // Names under invalid never resolve, so the request can arrive only through the proxy.
    request = {.url = "http://far.invalid/x",
               .proxy = server.HostAndPort(),
               .proxyUser = "u",
               .proxyPassword = "p",
               .requestObject = &session};
    HttpRequestCom(request, response);
    HttpRequestCom(request, response);
    EXPECT_EQ(Last().Header("Cookie"), "s=9");
    // Basic credentials are the Base64 form of u:p.
    EXPECT_EQ(Last().Header("Proxy-Authorization"), "Basic dTpw");
}

TEST_F(HttpRequestTest, AnErrorPageIsABodyButHalfAnAnswerIsNot) {
    // Nothing is routed yet, so the server answers 404. HttpRequest returns that page, while
    // FetchBody gives no value for it.
    EXPECT_EQ(HttpRequest(request, response), "Not found");
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(FetchBody(request));

    server.Route("GET", "/x", {.body = "half", .ending = Reply::Ending::CutOff});
    EXPECT_EQ(HttpRequest(request, response), "");
    EXPECT_FALSE(response.Succeeded());
    // A reply cut off in the middle succeeds in neither function, but this one still returns the
    // part that came.
    EXPECT_EQ(HttpRequestWinHttp(request, response), "half");
    EXPECT_EQ(response.statusText, "713 读取数据失败!");
    EXPECT_FALSE(response.Succeeded());

    for (const auto& [url, text] :
         {std::pair("", "701 解析URL地址失败!"), std::pair(kRefusingUrl, "711 发送请求失败!")}) {
        request.url = url;
        EXPECT_EQ(HttpRequestWinHttp(request, response), "");
        EXPECT_EQ(response.statusText, text);
    }
}

TEST_F(HttpRequestTest, WinHttpReadsTheDeclaredCharacterSetAndTheLocation) {
    const QString page = "<meta charset=\"utf-8\">中文";
    server.Route("GET", "/x",
                 {.body = EncodeGbk(u"搬家"), .status = 302, .headers = {{"Location", "/next"}}});
    server.Route("GET", "/next", {.body = page.toUtf8()});
    // The redirect is followed, and the page names its own character set.
    EXPECT_EQ(HttpRequestWinHttp(request, response), page);
    EXPECT_EQ(response.statusText, "200 OK");
    request.noRedirect = true;
    // Without a declared character set the body is read as GBK.
    EXPECT_EQ(HttpRequestWinHttp(request, response), "搬家");
    EXPECT_EQ(response.location, "/next");
}

TEST(UrlPartsTest, SplitsAddresses) {
    const auto parts = [](const QString& url) {
        return GetUrlHost(url) + ' ' + QString::number(GetUrlPort(url)) + ' ' + GetUrlPath(url);
    };
    EXPECT_EQ(parts("http://SRV:8880/asr/Recognise?x=1"), "srv 8880 /asr/Recognise?x=1");
    EXPECT_EQ(parts("HTTPS://t"), "t 443 /");
    // Without a scheme the port is 80, and the one inside the query is not taken for the address's
    // own.
    EXPECT_EQ(parts("srv//a?b=http://c/"), "srv 80 //a?b=http://c/");
    // With true, only the last two labels of the host remain.
    EXPECT_EQ(GetUrlHost("w.x.y.z/a", true), "y.z");
}

}  // namespace

}  // namespace vormeli::test
