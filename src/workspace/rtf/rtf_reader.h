#pragma once

#include <QByteArrayView>

#include <optional>
#include <stop_token>

#include "workspace/rtf/rich_content.h"

namespace vormeli {

bool IsRtf(QByteArrayView bytes);

// Nothing when the bytes are not RTF or the reading is aborted; of a damaged file, whatever is sound. Time
// and memory grow no faster than the input. Runs on any thread.
std::optional<RichContent> ReadRtf(QByteArrayView bytes, std::stop_token abort = {});

}  // namespace vormeli
