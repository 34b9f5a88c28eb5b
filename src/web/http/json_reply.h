#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace vormeli {

// Nothing when there is no reply, or when it is not a JSON object.
inline std::optional<QJsonObject> ParseJsonReply(const std::optional<QByteArray>& reply) {
    const QJsonDocument document = QJsonDocument::fromJson(reply.value_or(QByteArray()));
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

}  // namespace vormeli
