#pragma once

#include "toolkit/tool_window.h"

namespace vormeli {

// Shown, not modal, while a file is converted. Open it with OpenToolWindow.
class PreprocessingWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit PreprocessingWindow(QWidget* owner);
};

}  // namespace vormeli
