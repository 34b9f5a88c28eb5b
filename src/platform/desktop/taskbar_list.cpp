#include "platform/desktop/taskbar_list.h"

#include <QDBusMessage>

#include <algorithm>

#include "platform/desktop/bus.h"
#include "platform/desktop/desktop_shortcut.h"

namespace vormeli {

TaskbarList3::TaskbarList3() : bus_(std::make_unique<Bus>(QDBusConnection::SessionBus)) {
    if (!(*bus_)->isConnected()) {
        bus_.reset();
    }
}

TaskbarList3::~TaskbarList3() {
    Release();
}

bool TaskbarList3::IsCreated() const {
    const std::scoped_lock lock(mutex_);
    return bus_ != nullptr;
}

void TaskbarList3::Release() {
    SetProgressState(TaskbarState::NoProgress);
    const std::scoped_lock lock(mutex_);
    bus_.reset();
}

int TaskbarList3::HrInit() {
    const std::scoped_lock lock(mutex_);
    published_.clear();
    return Publish();
}

int TaskbarList3::SetProgressValue(quint64 completed, quint64 total) {
    const std::scoped_lock lock(mutex_);
    progress_ = total == 0 ? 0 : double(std::min(completed, total)) / double(total);
    if (state_ != TaskbarState::Error && state_ != TaskbarState::Paused) {
        // A dock would draw an empty trough for no progress at all.
        state_ = progress_ > 0 ? TaskbarState::Normal : TaskbarState::NoProgress;
    }
    return Publish();
}

int TaskbarList3::SetProgressState(TaskbarState state) {
    const std::scoped_lock lock(mutex_);
    state_ = state;
    if (state == TaskbarState::NoProgress || state == TaskbarState::Indeterminate) {
        progress_ = 0;
    }
    return Publish();
}

int TaskbarList3::Publish() {
    if (!bus_) {
        return kNoInterface;
    }
    const QVariantMap properties{{"progress", progress_},
                                 {"progress-visible", state_ != TaskbarState::NoProgress},
                                 {"urgent", state_ == TaskbarState::Error}};
    if (properties == published_) {
        return kDone;
    }
    QDBusMessage update = QDBusMessage::createSignal("/org/vormeli/LauncherEntry",
                                                     "com.canonical.Unity.LauncherEntry", "Update");
    update << QString("application://%1.desktop").arg(kShortcutName) << properties;
    if (!(*bus_)->send(update)) {
        return kNoInterface;
    }
    published_ = properties;
    return kDone;
}

}  // namespace vormeli
