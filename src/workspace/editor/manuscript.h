#pragma once

#include <QString>

#include <optional>
#include <stop_token>

#include "workspace/rtf/rich_content.h"

namespace vormeli {

// A document file that the user chose.
struct Manuscript {
    // Of an RTF file; any other has `text`.
    std::optional<RichContent> rich;
    QString text;
    // The message for the user when the file cannot be used.
    QString problem;
};

// Both run on any thread. Text is UTF-8, UTF-16 or UTF-32 with its byte-order mark, or GBK; a binary file is
// refused.
Manuscript ReadManuscript(const QString& path, std::stop_token abort);
Manuscript ReadPlainManuscript(const QString& path);

}  // namespace vormeli
