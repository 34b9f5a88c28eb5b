#include "shell/remote/announcements_window.h"

#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

constexpr const char* kPromptKey = "更新提示";

}  // namespace

AnnouncementsWindow::AnnouncementsWindow(const FileServer& server, UserIni ini, QWidget* owner)
    : ToolWindow("官网公告", owner), ini_(std::move(ini)), newsBox_(new TextBox("编辑框1")) {
    newsBox_->setReadOnly(true);
    newsBox_->SetText("等待载入更新中……");
    QCheckBox* suppress =
        MakeCheckBox("选择框1", "取消软件启动的官网公告显示（不推荐）", ini_.Read(kPromptKey) == "假");
    connect(suppress, &QCheckBox::clicked, this, &AnnouncementsWindow::OnAnnouncementPromptChanged);
    SetContent(Column({{newsBox_, 1}, suppress}), {449, 324});
    LoadAnnouncements(server);
}

void AnnouncementsWindow::LoadAnnouncements(const FileServer& server) {
    workers_.Compute([&server](const Job& job) { return server.FetchText("gg.txt", job.AbortToken()).text; },
                     [this](const std::optional<QString>& text) {
                         newsBox_->setPlaceholderText(text ? "暂无公告" : "未能获取公告");
                         newsBox_->SetText(text.value_or(QString()).replace('|', "\r\n"));
                     });
}

void AnnouncementsWindow::OnAnnouncementPromptChanged(bool suppressed) {
    ini_.Write(kPromptKey, suppressed ? "假" : "真");
}

bool AnnouncementsWindow::OpensAtStart(const UserIni& ini) {
    return ini.Read(kPromptKey, "真") == "真";
}

}  // namespace vormeli
