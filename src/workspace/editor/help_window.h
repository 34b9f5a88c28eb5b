#pragma once

#include "toolkit/dialogs.h"
#include "toolkit/tool_window.h"
#include "workspace/editor/custom_keys.h"

namespace vormeli {

// Explains the editor's keys and lets the user choose the player's three. Modal.
class HelpWindow : public ToolWindow {
public:
    HelpWindow(CustomKeys& keys, Dialogs& dialogs, QWidget* owner);
};

}  // namespace vormeli
