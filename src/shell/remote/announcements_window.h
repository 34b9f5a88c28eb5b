#pragma once

#include "core/ini_store.h"
#include "core/workers.h"
#include "shell/remote/file_server.h"
#include "toolkit/tool_window.h"

namespace vormeli {

// The maker's news, fetched each time the window opens.
class AnnouncementsWindow : public ToolWindow {
public:
    AnnouncementsWindow(const FileServer& server, const UserIni& ini, QWidget* owner);

    static bool OpensAtStart(const UserIni& ini);

private:
    Workers workers_;
};

}  // namespace vormeli
