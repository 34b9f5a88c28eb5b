#include "workflow/batch/keyword_window.h"

#include <QRegularExpression>

#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

constexpr const char* kKey = "监控关键词";

// A setting is one line, so a line break separates as "|" does. It never makes an empty keyword, which would
// match everything.
QString OnOneLine(QString text) {
    static const QRegularExpression kLeadingBreaks(R"(^\n[|\n]*)");
    static const QRegularExpression kBreak(R"(\|?\n[|\n]*)");
    return text.remove(kLeadingBreaks).replace(kBreak, "|");
}

}  // namespace

QStringList ReadMonitoredKeywords(const UserIni& ini) {
    return SplitText(ini.Read(kKey), "|");
}

KeywordWindow::KeywordWindow(UserIni ini, Dialogs& dialogs, std::function<void(const QStringList&)> apply,
                             QWidget* owner)
    : ToolWindow("监控关键词设定（关键词用“|”隔开）", owner),
      ini_(std::move(ini)),
      dialogs_(dialogs),
      apply_(std::move(apply)),
      box_(new TextBox("编辑框1")),
      applyButton_(MakeButton("按钮1", "立即应用监控词", "check", Role::Primary)) {
    box_->setPlaceholderText("例如：合同|退款|投诉");
    SetContent(Column({{box_, 1}, Row({Stretch(), applyButton_})}), {369, 229});
    LoadMonitoredKeywords();
    connect(box_, &TextBox::textChanged, this, &KeywordWindow::StoreMonitoredKeywords);
    connect(applyButton_, &QPushButton::clicked, this, &KeywordWindow::ApplyMonitoredKeywords);
}

void KeywordWindow::LoadMonitoredKeywords() {
    const QString keywords = ini_.Read(kKey);
    box_->SetText(keywords);
    box_->moveCursor(QTextCursor::End);
    ShowCount(keywords);
}

bool KeywordWindow::StoreMonitoredKeywords() {
    const QString keywords = OnOneLine(box_->toPlainText());
    ShowCount(keywords);
    return ini_.Write(kKey, keywords);
}

void KeywordWindow::ApplyMonitoredKeywords() {
    if (!StoreMonitoredKeywords()) {
        dialogs_.Tell("应用失败！无法写入设置文件 user.ini");
        return;
    }
    apply_(ReadMonitoredKeywords(ini_));
    dialogs_.Tell("应用完毕！");
    close();
}

void KeywordWindow::ShowCount(const QString& keywords) {
    if (const qsizetype count = SplitText(keywords, "|").size(); count > 0) {
        applyButton_->setText(QString("立即应用监控词(%1)").arg(count));
    }
}

}  // namespace vormeli
