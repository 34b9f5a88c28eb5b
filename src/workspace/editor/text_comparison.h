#pragma once

#include <QString>

#include <vector>

#include "workspace/rtf/rich_content.h"

namespace vormeli {

enum class DiffKind { Equal, TextA, TextB };

TextRun DiffRun(const QString& text, DiffKind kind);

// Position against position, without alignment; a line break takes two positions. A differing stretch gives
// A's text and then B's. Runs on any thread.
std::vector<TextRun> CompareTexts(const QString& textA, const QString& textB);

}  // namespace vormeli
