#include "toolkit/events.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

namespace vormeli {

namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* watched, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(watched), type_(type), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == type_ && handler_(event); }

private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> handler_;
};

void OnLeftButton(QWidget* control, QEvent::Type type, std::function<void()> handler) {
    OnEvent(MouseTarget(control), type, [control, handler = std::move(handler)](QEvent* event) {
        if (!control->isEnabled() || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
            return false;
        }
        handler();
        return true;
    });
}

}  // namespace

QObject* OnEvent(QObject* watched, QEvent::Type type, std::function<bool(QEvent*)> handler) {
    return new EventHook(watched, type, std::move(handler));
}

void OnLeftPress(QWidget* control, std::function<void()> handler) {
    OnLeftButton(control, QEvent::MouseButtonPress, std::move(handler));
}

void OnDoubleClick(QWidget* control, std::function<void()> handler) {
    OnLeftButton(control, QEvent::MouseButtonDblClick, std::move(handler));
}

void OnContextMenu(QWidget* control, std::function<void(QPoint)> handler) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control, handler = std::move(handler)](QPoint at) {
                         handler(MouseTarget(control)->mapToGlobal(at));
                     });
}

QWidget* MouseTarget(QWidget* control) {
    auto* scrolling = qobject_cast<QAbstractScrollArea*>(control);
    return scrolling ? scrolling->viewport() : control;
}

}  // namespace vormeli
