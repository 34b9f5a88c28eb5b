#include "web/recognition/transcripts.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vormeli {

std::optional<QString> JoinTranscripts(const QJsonValue& results, bool spaced) {
    if (!results.isArray()) {
        return std::nullopt;
    }
    QString text;
    for (const QJsonValue result : results.toArray()) {
        const QJsonValue alternatives = result["alternatives"];
        // A stretch without speech may come as an alternative without a transcript.
        const QJsonValue transcript = alternatives[0]["transcript"];
        if (!alternatives.isArray() || !(transcript.isString() || transcript.isUndefined())) {
            return std::nullopt;
        }
        const QString piece = transcript.toString();
        if (spaced && !text.isEmpty() && !piece.isEmpty() && !text.endsWith(' ') && !piece.startsWith(' ')) {
            text += ' ';
        }
        text += piece;
    }
    return text;
}

}  // namespace vormeli
