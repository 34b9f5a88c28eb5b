#include "toolkit/file_drop_target.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

#include "toolkit/events.h"

namespace vormeli {

namespace {

constexpr const char* kFilterName = "fileDropTarget";

class DropFilter : public QObject {
public:
    DropFilter(QWidget* control, FileDropTarget::Routine routine)
        : QObject(control),
          target_(MouseTarget(control)),
          acceptedBefore_(target_->acceptDrops()),
          routine_(std::move(routine)) {
        setObjectName(kFilterName);
        target_->setAcceptDrops(true);
        target_->installEventFilter(this);
    }

    void Restore() { target_->setAcceptDrops(acceptedBefore_); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove &&
            event->type() != QEvent::Drop) {
            return false;
        }
        auto* drag = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drag->mimeData()->urls();
        if (std::ranges::none_of(urls, &QUrl::isLocalFile)) {
            return false;
        }
        // Never a move: the file manager would delete the recording afterwards.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        if (event->type() == QEvent::Drop) {
            // The routine may ask a question, and the dragging program must not wait for the answer.
            QMetaObject::invokeMethod(
                this, [routine = routine_, urls] { Deliver(routine, urls); }, Qt::QueuedConnection);
        }
        return true;
    }

private:
    static void Deliver(const FileDropTarget::Routine& routine, const QList<QUrl>& urls) {
        for (int i = 0; i < urls.size(); ++i) {
            const QString path = urls[i].toLocalFile();
            if (!path.isEmpty()) {
                routine({.count = int(urls.size()),
                         .index = i + 1,
                         .path = path,
                         .extension = path.section('.', -1)});
            }
        }
    }

    QWidget* target_;
    bool acceptedBefore_;
    FileDropTarget::Routine routine_;
};

DropFilter* FilterOf(QWidget* control) {
    return static_cast<DropFilter*>(control->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly));
}

}  // namespace

bool FileDropTarget::Register(QWidget* control, Routine routine) {
    if (FilterOf(control)) {
        return false;
    }
    new DropFilter(control, std::move(routine));
    return true;
}

bool FileDropTarget::Unregister(QWidget* control) {
    DropFilter* filter = FilterOf(control);
    if (!filter) {
        return false;
    }
    filter->Restore();
    delete filter;
    return true;
}

}  // namespace vormeli
