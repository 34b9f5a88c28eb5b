#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "core/workers.h"
#include "toolkit/dialogs.h"
#include "toolkit/text_box.h"
#include "toolkit/tool_window.h"

namespace vormeli {

// Sends one suggestion, with a contact line, to the maker.
class FeedbackWindow : public ToolWindow {
public:
    FeedbackWindow(QString host, Dialogs& dialogs, QWidget* owner);

private:
    void SendFeedback();
    void ShowSending(bool sending);
    void OnSendFinished(bool sent);

    QString host_;
    Dialogs& dialogs_;
    TextBox* suggestionBox_;
    QLineEdit* contactEdit_;
    QPushButton* sendButton_;
    Workers workers_;
};

}  // namespace vormeli
