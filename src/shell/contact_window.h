#pragma once

#include "toolkit/tool_window.h"

namespace vormeli {

// How to reach customer service.
class ContactWindow : public ToolWindow {
public:
    ContactWindow(const QString& contact, QWidget* owner);
};

}  // namespace vormeli
