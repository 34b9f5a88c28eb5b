#include "shell/remote/feedback_window.h"

#include "core/code_page.h"
#include "platform/tcp_client.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/icon_button.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

constexpr quint16 kFeedbackPort = 17771;
constexpr const char* kInvitation = "在此处填写您的想法，建议，让软件发展更好！您有什么需求也可以写下来喔！";

}  // namespace

FeedbackWindow::FeedbackWindow(QString host, Dialogs& dialogs, QWidget* owner)
    : ToolWindow("建议/意见收集", owner),
      host_(std::move(host)),
      dialogs_(dialogs),
      suggestionBox_(new TextBox("编辑框1")),
      contactEdit_(MakeLineEdit("编辑框2")),
      sendButton_(MakeButton("按钮1", "发送给作者", "send", Role::Primary)) {
    suggestionBox_->SetText(kInvitation);
    // For those who start typing without a click.
    suggestionBox_->selectAll();
    OnEvent(MouseTarget(suggestionBox_), QEvent::MouseButtonPress, [this](QEvent*) {
        if (suggestionBox_->Text() == kInvitation && !suggestionBox_->isReadOnly()) {
            suggestionBox_->clear();
        }
        return false;
    });
    contactEdit_->setPlaceholderText("QQ、微信、邮箱或电话");
    sendButton_->setMinimumSize(193, 36);
    connect(sendButton_, &QPushButton::clicked, this, &FeedbackWindow::SendFeedback);

    QWidget* contact = Panel(Row({MakeLabel("透明标签1", "联系方式："), {contactEdit_, 1}}));
    contact->setObjectName("分组框2");
    QWidget* action = Panel(Row({Stretch(), sendButton_, Stretch()}));
    action->setObjectName("分组框1");
    SetContent(Column({{suggestionBox_, 1}, contact, action}, 12), {405, 281});
    SkinIconButtons(this);
}

void FeedbackWindow::SendFeedback() {
    if (suggestionBox_->Text().isEmpty()) {
        dialogs_.Tell("您还没有填写建议内容呢！请告诉我您的需求和想法哈！");
        return;
    }
    const QPointer<FeedbackWindow> self(this);
    if (contactEdit_->text().isEmpty() &&
        (!dialogs_.Confirm("联系方式为空哦，确定不填写联系信息吗？这样我可是联系不到您的呀？") || !self)) {
        return;
    }
    const QByteArray message = EncodeGbk(QString("功能需求：用户建议|内容：%1|联系方式：%2|用户名：|")
                                             .arg(suggestionBox_->Text(), contactEdit_->text()));
    ShowSending(true);
    workers_.Compute(
        [this, message](const Job& job) {
            return SendOverTcp(host_, kFeedbackPort, message, job.AbortToken());
        },
        [this](bool sent) { OnSendFinished(sent); });
}

// Words typed meanwhile would go down with the window, unsent.
void FeedbackWindow::ShowSending(bool sending) {
    suggestionBox_->setReadOnly(sending);
    contactEdit_->setReadOnly(sending);
    sendButton_->setEnabled(!sending);
}

void FeedbackWindow::OnSendFinished(bool sent) {
    ShowSending(false);
    const QPointer<FeedbackWindow> self(this);
    dialogs_.Tell(sent ? "感谢您的建议，我将仔细阅读，并努力改进产品(*^__^*)"
                       : "糟糕，无法连接服务器！您的建议无法发送给作者，请联系QQ呗？");
    if (sent && self) {
        close();
    }
}

}  // namespace vormeli
