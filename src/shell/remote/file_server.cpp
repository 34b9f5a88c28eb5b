#include "shell/remote/file_server.h"

#include <QUrl>

#include "core/code_page.h"
#include "core/scramble.h"
#include "web/http/http_request.h"

namespace vormeli {

namespace {

constexpr int kTimeoutSeconds = 10;
constexpr qsizetype kLargestText = 64 << 10;

// Hotel networks and some hosts answer every request with a page of their own, and call it a success.
bool IsWebPage(const QByteArray& body) {
    const QByteArray start = body.left(256).trimmed().toLower();
    return start.startsWith("<!doctype") || start.startsWith("<html");
}

}  // namespace

bool IsWebAddress(const QString& address) {
    const QUrl url(address);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

FileServer::FileServer(const Services::Server& settings, const SharedPreferences& preferences)
    : serverBase_(UnscrambleText(settings.base)),
      secondBase_(UnscrambleText(settings.secondBase)),
      preferences_(preferences) {}

QString FileServer::Address(const QString& path) const {
    const QString base = serverBase_.Get();
    return base.isEmpty() ? QString() : base + path;
}

void FileServer::UseSecondBase() {
    if (!secondBase_.isEmpty()) {
        serverBase_.Set(secondBase_);
    }
}

FileServer::Answer FileServer::FetchText(const QString& path, std::stop_token abort) const {
    const HttpResponse response = Fetch(Address(path), std::move(abort));
    Answer answer{.reached = response.status != 0};
    if (response.Succeeded() && response.body.size() <= kLargestText && !IsWebPage(response.body)) {
        answer.text = DecodeGbk(response.body);
    }
    return answer;
}

HttpResponse FileServer::Fetch(const QString& address, std::stop_token abort) const {
    HttpRequestOptions request{
        .url = address, .proxy = preferences_.Get().proxyAddress, .timeoutSeconds = kTimeoutSeconds};
    HttpResponse response;
    HttpRequest(request, response, std::move(abort));
    return response;
}

}  // namespace vormeli
