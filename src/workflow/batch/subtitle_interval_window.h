#pragma once

#include <QLineEdit>

#include <functional>

#include "toolkit/dialogs.h"
#include "toolkit/tool_window.h"

namespace vormeli {

// Edits the seconds that one subtitle lasts.
class SubtitleIntervalWindow : public ToolWindow {
    Q_OBJECT

public:
    SubtitleIntervalWindow(Dialogs& dialogs, std::function<void(const QString& seconds)> apply,
                           QWidget* owner);

    void LoadSubtitleInterval(const QString& seconds) { secondsEdit_->setText(seconds); }

private:
    void CapSubtitleInterval();
    void ClampSubtitleInterval();
    void ApplySubtitleInterval();

    Dialogs& dialogs_;
    std::function<void(const QString&)> apply_;
    QLineEdit* secondsEdit_;
};

}  // namespace vormeli
