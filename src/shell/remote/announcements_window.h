#pragma once

#include "core/ini_store.h"
#include "core/workers.h"
#include "shell/remote/file_server.h"
#include "toolkit/text_box.h"
#include "toolkit/tool_window.h"

namespace vormeli {

// The maker's news, fetched each time the window opens.
class AnnouncementsWindow : public ToolWindow {
public:
    AnnouncementsWindow(const FileServer& server, UserIni ini, QWidget* owner);

    static bool OpensAtStart(const UserIni& ini);

private:
    void LoadAnnouncements(const FileServer& server);
    void OnAnnouncementPromptChanged(bool suppressed);

    UserIni ini_;
    TextBox* newsBox_;
    Workers workers_;
};

}  // namespace vormeli
