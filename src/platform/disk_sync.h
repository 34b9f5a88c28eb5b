#pragma once

#include <QFileDevice>

namespace vormeli {

// Returns once what was written would survive a power cut.
[[nodiscard]] bool SyncToDisk(QFileDevice& file);

}  // namespace vormeli
