#pragma once

#include <QString>

#include <optional>
#include <stop_token>

#include "core/services.h"

namespace vormeli {

// A new access token, good for recognition and synthesis; nothing when the service gives none.
std::optional<QString> FetchBaiduToken(const Services::Baidu& account, const QString& proxy,
                                       std::stop_token abort = {});

}  // namespace vormeli
