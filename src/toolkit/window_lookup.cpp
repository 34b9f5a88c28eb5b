#include "toolkit/window_lookup.h"

#include <QApplication>
#include <QDeadlineTimer>

#include "core/pace.h"

namespace vormeli {

QWidget* FindProcessWindow(qint64 processId, const QString& titlePart, const QString& classPart,
                           std::chrono::milliseconds limit) {
    const auto matches = [&](const QWidget* window) {
        // Menus, tool tips and overlays come and go; they own nothing.
        if (!window || !window->isVisible() || GetWindowProcessId(window) != processId ||
            (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)) {
            return false;
        }
        return (titlePart.isEmpty() && classPart.isEmpty()) ||
               (!titlePart.isEmpty() && GetWindowTitle(window).contains(titlePart)) ||
               (!classPart.isEmpty() && GetWindowClass(window).contains(classPart));
    };
    const QDeadlineTimer deadline(limit);
    do {
        const QWidgetList foremost{QApplication::activeModalWidget(), QApplication::activeWindow()};
        for (QWidget* window : foremost + QApplication::topLevelWidgets()) {
            if (matches(window)) {
                return window;
            }
        }
    } while (!deadline.hasExpired() && WaitWithEvents(10));
    return nullptr;
}

qint64 GetWindowProcessId(const QWidget* window) {
    return window ? QCoreApplication::applicationPid() : 0;
}

QString GetWindowTitle(const QWidget* window) {
    return window ? window->windowTitle() : QString();
}

QString GetWindowClass(const QWidget* window) {
    return window ? QString(window->metaObject()->className()).left(49) : QString();
}

}  // namespace vormeli
