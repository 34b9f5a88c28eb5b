#pragma once

#include <QByteArray>
#include <QString>

#include <stop_token>

namespace vormeli {

// Connects, sends the bytes and disconnects; no reply is read. Blocks for 15 seconds at most. An empty host
// fails at once.
[[nodiscard]] bool SendOverTcp(const QString& host, quint16 port, const QByteArray& bytes,
                               std::stop_token abort = {});

}  // namespace vormeli
