#pragma once

#include <QEvent>
#include <QWidget>

#include <functional>

namespace vormeli {

// Shows every event of one type to the handler first; one that it answers with true goes no further.
// The hook lives as long as the watched object.
QObject* OnEvent(QObject* watched, QEvent::Type type, std::function<bool(QEvent*)> handler);

// For controls that have no signal of their own for it. The press goes no further.
void OnLeftPress(QWidget* control, std::function<void()> handler);
void OnDoubleClick(QWidget* control, std::function<void()> handler);
// The right mouse button or the menu key, in place of the control's own menu.
void OnContextMenu(QWidget* control, std::function<void(QPoint global)> handler);

// The widget that gets a control's mouse and drop events: a scrolling control's viewport.
QWidget* MouseTarget(QWidget* control);

}  // namespace vormeli
