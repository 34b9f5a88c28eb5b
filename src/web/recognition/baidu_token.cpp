#include "web/recognition/baidu_token.h"

#include "web/http/http_request.h"
#include "web/http/json_reply.h"
#include "web/http/url_parts.h"

namespace vormeli {

std::optional<QString> FetchBaiduToken(const Services::Baidu& account, const QString& proxy,
                                       std::stop_token abort) {
    const QString url = account.oauthEndpoint + "/oauth/2.0/token?grant_type=client_credentials&client_id=" +
                        QueryValue(account.clientId) + "&client_secret=" + QueryValue(account.clientSecret);
    const auto reply = ParseJsonReply(FetchBody({.url = url, .proxy = proxy}, abort));
    const QString token = reply ? reply->value("access_token").toString() : QString();
    return token.isEmpty() ? std::nullopt : std::optional(token);
}

}  // namespace vormeli
