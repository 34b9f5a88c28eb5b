#pragma once

#include <QPushButton>
#include <QStringList>

#include <functional>

#include "core/ini_store.h"
#include "toolkit/dialogs.h"
#include "toolkit/text_box.h"
#include "toolkit/tool_window.h"

namespace vormeli {

QStringList ReadMonitoredKeywords(const UserIni& ini);

// Edits the words that the batch run looks for. They are stored as they are typed.
class KeywordWindow : public ToolWindow {
    Q_OBJECT

public:
    KeywordWindow(UserIni ini, Dialogs& dialogs, std::function<void(const QStringList&)> apply,
                  QWidget* owner);

private:
    void LoadMonitoredKeywords();
    bool StoreMonitoredKeywords();
    void ApplyMonitoredKeywords();
    void ShowCount(const QString& keywords);

    UserIni ini_;
    Dialogs& dialogs_;
    std::function<void(const QStringList&)> apply_;
    TextBox* box_;
    QPushButton* applyButton_;
};

}  // namespace vormeli
