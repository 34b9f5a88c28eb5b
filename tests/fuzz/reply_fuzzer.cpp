/*
 * Feeds made-up server answers to the recognition and translation clients. Fuzz splits the input
 * into a status, headers and a body and stores them in the one static result behind Answer.
 * PerformHttpTransfer is defined here and returns that result whatever the request, so a client
 * that sends several requests gets the same answer to each.
 */
#include <algorithm>

#include "fuzz/fuzzer.h"
#include "web/http/http_request.h"
#include "web/http/win_http_client.h"
#include "web/recognition/cloud_recognition.h"
#include "web/translation/translate_client.h"

namespace vormeli {
namespace {

HttpTransferResult& Answer() {
    static HttpTransferResult answer;
    return answer;
}

}  // namespace

// In place of the transport: through a socket, far fewer answers could be tried.
HttpTransferResult PerformHttpTransfer(const HttpTransfer&, std::stop_token) {
    return Answer();
}

namespace test {

// The input is header lines, an empty line and a body.
void Fuzz(const QByteArray& bytes) {
    // Without an empty line indexOf gives -1, so the headers are the first 3 bytes, or the whole
    // of a shorter input.
    const qsizetype body = std::min(bytes.indexOf("\r\n\r\n") + 4, bytes.size());
    const bool refused = bytes.startsWith("HTTP/1.1 4");
    Answer() = {.status = refused ? 400 : 200, .headers = bytes.first(body), .body = bytes.sliced(body)};

    const QString audio = "/dev/null";
    const QString url = "http://service.invalid";
    // The parity of the size picks the language, so both are reached.
    const SpeechLanguages languages{.english = bytes.size() % 2 == 0};
    const CookieJar jar;
    for (const std::optional<QString>& text :
         {RecognizeBaiduFile({url, url}, audio, languages, {}),
          RecognizeGoogleFile({url}, audio, languages, {}), RecognizeIbmFile({url}, audio, languages, jar),
          RecognizeUnisoundFile({url}, audio, {}), RecognizeSinoVoiceFile({url}, audio, {}),
          TranslateText({url}, "text", "en", "zh")}) {
        Require(!refused || text.value_or("").isEmpty(), "a refusal is never a text");
    }

    HttpRequestOptions request{.url = url, .cookie = jar.GetCookieHeader("service.invalid") + "; a=1"};
    HttpResponse response;
    HttpRequestWinHttp(request, response);
    Require(!request.cookie->contains("\r\n"), "a cookie cannot add a header line");
}

}  // namespace test
}  // namespace vormeli
