/*
 * Makes the toolkit's widgets in one step, with object name, content and look already set. Nearly
 * all the makers go through Named, and those that take a role hand it to SetRole. Most widgets
 * come back without a parent, so the caller has to place them in a layout or a parent that takes
 * ownership.
 */
#include "toolkit/controls.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vormeli {

namespace {

// Passes the further arguments to the constructor of the control, so a parent is set only if it is
// among them.
template <typename Control, typename... Arguments>
Control* Named(const QString& name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

template <typename Edit>
void SelectAllIn(Edit* edit, bool clear) {
    if (edit) {
        // Moving the cursor without keeping the anchor drops the selection.
        clear ? edit->moveCursor(QTextCursor::Start) : edit->selectAll();
    }
}

}  // namespace

QPushButton* MakeButton(const QString& name, const QString& caption, const QString& icon, Role role) {
    auto* button = Named<QPushButton>(name);
    // Enter belongs to the edit box that has the focus, not to the window's first button.
    button->setAutoDefault(false);
    SetButtonFace(button, caption, icon, role);
    return button;
}

// Also serves to change an existing button: an empty icon name removes the old icon. Filled roles
// take the card colour for the icon, so that it stands out from the fill.
void SetButtonFace(QPushButton* button, const QString& caption, const QString& icon, Role role) {
    const bool filled = role == Role::Primary || role == Role::Danger;
    button->setText(caption);
    button->setIcon(icon.isEmpty() ? QIcon() : Icon(icon, filled ? kCardColor : kTextColor));
    SetRole(button, role);
}

QCheckBox* MakeCheckBox(const QString& name, const QString& caption, bool ticked) {
    auto* box = Named<QCheckBox>(name, caption);
    box->setChecked(ticked);
    return box;
}

QRadioButton* MakeRadio(const QString& name, const QString& caption, bool ticked) {
    auto* radio = Named<QRadioButton>(name, caption);
    radio->setChecked(ticked);
    return radio;
}

QLabel* MakeLabel(const QString& name, const QString& text, Role role) {
    auto* label = Named<QLabel>(name);
    // Markup in a caption, such as <b>, is shown as typed and not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    SetRole(label, role);
    return label;
}

QLineEdit* MakeLineEdit(const QString& name, const QString& text, int fixedWidth) {
    auto* edit = Named<QLineEdit>(name, text);
    // A width of 0 or less leaves the size to the layout.
    if (fixedWidth > 0) {
        edit->setFixedWidth(fixedWidth);
    }
    return edit;
}

QComboBox* MakeComboBox(const QString& name, const QStringList& items, int current) {
    auto* box = Named<QComboBox>(name);
    // The items go first, as an index cannot be selected in an empty box.
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

QSlider* MakeSlider(const QString& name, int minimum, int maximum, int value) {
    auto* slider = Named<QSlider>(name, Qt::Horizontal);
    // The range goes before the value: a new QSlider ends at 99 and would cut 150 down to that.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

QProgressBar* MakeProgressBar(const QString& name) {
    auto* bar = Named<QProgressBar>(name);
    bar->setTextVisible(false);
    // A new QProgressBar has no valid value yet; this puts it at the start of its range.
    bar->setValue(0);
    return bar;
}

QGroupBox* MakeGroup(const QString& name, const QString& caption, QLayout* content) {
    auto* group = Named<QGroupBox>(name, caption);
    // Without a layout the group stays bare; with one, the group takes ownership of it.
    if (content) {
        content->setContentsMargins(10, 6, 10, 8);
        group->setLayout(content);
    }
    return group;
}

QMenu* MakeMenu(const QString& name, QWidget* owner) {
    return Named<QMenu>(name, owner);
}

QAction* AddMenuItem(QMenu* menu, const QString& caption, const std::function<void()>& onChosen) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(caption);
    // The menu is the context of the connection, so onChosen is not called once the menu is gone.
    QObject::connect(item, &QAction::triggered, menu, onChosen);
    return item;
}

QMenu* AddSubMenu(QMenu* menu, const QString& caption) {
    QMenu* subMenu = menu->addMenu(caption);
    subMenu->setObjectName(caption);
    return subMenu;
}

// The three edit classes do not derive from one another, so at most one cast succeeds; any other
// widget, or null, is left alone.
void SelectAllText(QWidget* edit, bool clear) {
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        clear ? line->setCursorPosition(0) : line->selectAll();
    }
    SelectAllIn(qobject_cast<QPlainTextEdit*>(edit), clear);
    SelectAllIn(qobject_cast<QTextEdit*>(edit), clear);
}

}  // namespace vormeli
