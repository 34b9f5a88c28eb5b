#include "shell/remote/announcements_window.h"

#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/text_box.h"

namespace vormeli {

namespace {

constexpr const char* kPromptKey = "更新提示";

}  // namespace

AnnouncementsWindow::AnnouncementsWindow(const FileServer& server, const UserIni& ini, QWidget* owner)
    : ToolWindow("官网公告", owner) {
    auto* news = new TextBox("编辑框1");
    news->setReadOnly(true);
    news->SetText("等待载入更新中……");
    QCheckBox* suppress =
        MakeCheckBox("选择框1", "取消软件启动的官网公告显示（不推荐）", ini.Read(kPromptKey) == "假");
    connect(suppress, &QCheckBox::clicked, this,
            [ini](bool ticked) { ini.Write(kPromptKey, ticked ? "假" : "真"); });
    SetContent(Column({{news, 1}, suppress}), {449, 324});

    workers_.Compute([&server](const Job& job) { return server.FetchText("gg.txt", job.AbortToken()).text; },
                     [news](const std::optional<QString>& text) {
                         news->setPlaceholderText(text ? "暂无公告" : "未能获取公告");
                         news->SetText(text.value_or(QString()).replace('|', "\r\n"));
                     });
}

bool AnnouncementsWindow::OpensAtStart(const UserIni& ini) {
    return ini.Read(kPromptKey, "真") == "真";
}

}  // namespace vormeli
