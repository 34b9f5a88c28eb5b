#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "platform/desktop/taskbar_list.h"

namespace vormeli {

struct ThumbButtonSpec {
    QString iconFile;
    QString tooltip;
    bool disabled = false;
};

// Mirrors the progress of long jobs on the program's taskbar button. Without a taskbar it does nothing.
class TaskbarProgress {
public:
    // Whether there is a bus on which a taskbar can listen.
    bool RegisterTaskbarButton() const { return taskbar_.IsCreated(); }

    // These two are safe on any thread. Nothing completed clears the button.
    void SetValue(int completed, int total);
    void SetState(TaskbarState state) { taskbar_.SetProgressState(state); }

    void SetTooltip(const QString& text) const { taskbar_.SetThumbnailTooltip(text); }
    void SetClip(int left, int top, int right, int bottom) const;
    void SetOverlayIcon(const QString& iconFile, const QString& description) const;

    // A button's id is its position, counted from 1; it runs the callback at the same position.
    void HookThumbButtons(const QList<std::function<void()>>& callbacks) { callbacks_ << callbacks; }
    void AddThumbButtons(const QList<ThumbButtonSpec>& wanted) const;
    void OnThumbButtonClicked(int id) const;

private:
    TaskbarList3 taskbar_;
    QList<std::function<void()>> callbacks_;
};

}  // namespace vormeli
