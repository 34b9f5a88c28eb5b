#pragma once

#include <QDialog>
#include <QPointer>

#include <utility>

namespace vormeli {

// A small window that is built when it is opened and gone when it is closed. Its title is its name.
class ToolWindow : public QDialog {
    Q_OBJECT

public:
    ToolWindow(const QString& title, QWidget* owner);

protected:
    // The window opens at `size`, or larger when its content needs it.
    void SetContent(QLayout* content, QSize size);
};

// Opens the window that `slot` stands for, or brings it forward when it is open.
template <typename Window, typename... Arguments>
Window* OpenToolWindow(QPointer<Window>& slot, Arguments&&... arguments) {
    // A closed window lingers, hidden, until events next flow.
    if (!slot || slot->isHidden()) {
        slot = new Window(std::forward<Arguments>(arguments)...);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace vormeli
