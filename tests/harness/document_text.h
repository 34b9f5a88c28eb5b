#pragma once

#include <QStringList>

#include "support/run_directory.h"
#include "workspace/rtf/rtf_reader.h"

namespace vormeli::test {

// The paragraphs of an exported RTF document without tables, joined by LF.
inline QString DocumentText(const QString& path) {
    QStringList paragraphs;
    for (const auto& block : ReadRtf(BytesOf(path)).value_or(RichContent())) {
        paragraphs << QString();
        for (const TextRun& run : std::get<RichParagraph>(block).runs) {
            paragraphs.last() += run.text;
        }
    }
    return paragraphs.join('\n');
}

}  // namespace vormeli::test
