#include "platform/desktop/taskbar_progress.h"

#include <algorithm>

namespace vormeli {

void TaskbarProgress::SetValue(int completed, int total) {
    taskbar_.SetProgressValue(std::max(completed, 0), std::max(total, 0));
}

void TaskbarProgress::SetClip(int left, int top, int right, int bottom) const {
    taskbar_.SetThumbnailClip({left, top, right - left, bottom - top});
}

void TaskbarProgress::SetOverlayIcon(const QString& iconFile, const QString& description) const {
    taskbar_.SetOverlayIcon(QIcon(iconFile), description);
}

void TaskbarProgress::AddThumbButtons(const QList<ThumbButtonSpec>& wanted) const {
    constexpr int kLongestTooltip = 259;
    QList<ThumbButton> buttons;
    for (const ThumbButtonSpec& button : wanted) {
        buttons << ThumbButton{int(buttons.size()) + 1, QIcon(button.iconFile),
                               button.tooltip.left(kLongestTooltip), button.disabled};
    }
    taskbar_.ThumbBarAddButtons(buttons);
}

void TaskbarProgress::OnThumbButtonClicked(int id) const {
    if (const std::function<void()> callback = callbacks_.value(id - 1)) {
        callback();
    }
}

}  // namespace vormeli
