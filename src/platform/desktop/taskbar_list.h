#pragma once

#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <QWindow>

#include <memory>
#include <mutex>

namespace vormeli {

class Bus;

enum class TaskbarState { NoProgress = 0, Indeterminate = 1, Normal = 2, Error = 4, Paused = 8 };

struct ThumbButton {
    int id = 0;
    QIcon icon;
    QString tooltip;
    bool disabled = false;
};

// The program's button in the taskbar or dock, told through the session bus. There is one for the whole
// program, so no operation names a window. Safe on any thread.
class TaskbarList3 {
public:
    static constexpr int kDone = 0;
    static constexpr int kNoInterface = -1;

    // Without a session bus the object has no interface.
    TaskbarList3();
    ~TaskbarList3();

    bool IsCreated() const;
    // Takes the progress off the button and gives the interface up.
    void Release();
    // Tells the present state again, for a dock that has just started.
    int HrInit();
    int SetProgressValue(quint64 completed, quint64 total);
    int SetProgressState(TaskbarState state);

    // Docks have neither tabs nor thumbnails of the program's making.
    int RegisterTab(QWindow*, QWindow*) const { return kNoInterface; }
    int UnregisterTab(QWindow*) const { return kNoInterface; }
    int SetTabOrder(QWindow*, QWindow*) const { return kNoInterface; }
    int SetTabActive(QWindow*, QWindow*) const { return kNoInterface; }
    int ThumbBarAddButtons(const QList<ThumbButton>&) const { return kNoInterface; }
    int ThumbBarUpdateButtons(const ThumbButton&) const { return kNoInterface; }
    int ThumbBarSetImageList(const QList<QIcon>&) const { return kNoInterface; }
    int SetOverlayIcon(const QIcon&, const QString&) const { return kNoInterface; }
    int SetThumbnailTooltip(const QString&) const { return kNoInterface; }
    int SetThumbnailClip(const QRect&) const { return kNoInterface; }

private:
    int Publish();

    mutable std::mutex mutex_;
    std::unique_ptr<Bus> bus_;
    TaskbarState state_ = TaskbarState::NoProgress;
    double progress_ = 0;
    QVariantMap published_;
};

}  // namespace vormeli
