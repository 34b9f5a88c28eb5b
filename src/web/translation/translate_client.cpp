#include "web/translation/translate_client.h"

#include <QJsonArray>

#include "core/digest.h"
#include "core/encoding.h"
#include "platform/http/http_transfer.h"
#include "web/http/json_reply.h"
#include "web/http/url_parts.h"

namespace vormeli {

namespace {

std::optional<QString> ReadTranslation(const QJsonObject& reply) {
    const QJsonArray lines = reply["trans_result"].toArray();
    if (lines.isEmpty()) {
        return std::nullopt;
    }
    QString text;
    for (const QJsonValue line : lines) {
        if (!line["dst"].isString()) {
            return std::nullopt;
        }
        text += line["dst"].toString();
    }
    return text.remove("\r\n");
}

}  // namespace

std::optional<QString> TranslateText(const Services::Translate& account, const QString& text,
                                     const QString& from, const QString& to, std::stop_token abort) {
    const QByteArray sign = Md5Hex((account.appId + text + account.salt + account.secretKey).toUtf8());
    const QString url = account.endpoint + "/api/trans/vip/translate?q=" + UrlEncode(text, true, true) +
                        "&from=" + QueryValue(from) + "&to=" + QueryValue(to) +
                        "&appid=" + QueryValue(account.appId) + "&salt=" + QueryValue(account.salt) +
                        "&sign=" + sign;
    const HttpTransferResult result = PerformHttpTransfer({.url = url}, abort);
    const auto reply = ParseJsonReply(result.body);
    return result.Succeeded() && reply ? ReadTranslation(*reply) : std::nullopt;
}

std::optional<QString> TranslateWithTextTabLanguages(const Services::Translate& account, const QString& text,
                                                     const TranslateLanguages& languages,
                                                     std::stop_token abort) {
    if (text.isEmpty()) {
        return QString();
    }
    return TranslateText(account, text, TranslateLanguageCode(languages.from),
                         TranslateLanguageCode(languages.to), abort);
}

std::optional<QString> TranslateWithPanelLanguages(const Services::Translate& account, const QString& text,
                                                   const TranslateLanguages& languages,
                                                   std::stop_token abort) {
    const bool known =
        !TranslateLanguageCode(languages.from).isEmpty() && !TranslateLanguageCode(languages.to).isEmpty();
    return known || text.isEmpty() ? TranslateWithTextTabLanguages(account, text, languages, abort)
                                   : std::nullopt;
}

}  // namespace vormeli
