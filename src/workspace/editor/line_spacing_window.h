#pragma once

#include "toolkit/tool_window.h"
#include "workspace/richtext/rich_text_edit.h"

namespace vormeli {

// Lowers the editor's text by the typed number of points, which opens up the lines.
class LineSpacingWindow : public ToolWindow {
public:
    LineSpacingWindow(RichTextEdit& editor, QWidget* owner);
};

}  // namespace vormeli
