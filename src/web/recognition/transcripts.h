#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace vormeli {

// The first alternative of each of Google's or IBM's `results`, in order; nothing when they have another
// shape. With `spaced`, a blank stands between any two.
std::optional<QString> JoinTranscripts(const QJsonValue& results, bool spaced);

}  // namespace vormeli
