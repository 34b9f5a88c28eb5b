#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>

namespace vormeli::test {

// Looks only in this window: the windows that it owns reuse its controls' names.
QObject* FindObject(const QWidget* window, const QString& name);

// Ends the test when the window has no such control.
template <typename Control = QWidget>
Control* Find(const QWidget* window, const QString& name) {
    auto* control = dynamic_cast<Control*>(FindObject(window, name));
    if (!control) {
        throw std::runtime_error("no such control: " + name.toStdString());
    }
    return control;
}

// The visible window with this title, or null.
QWidget* OpenWindow(const QString& title);

// A button's, label's or group's caption, or a box's text with CR LF line breaks.
QString TextOf(const QWidget* control);

// These act as a user does, and fail the test when a user could not: the control is hidden or disabled.
void Click(QWidget* control);
void DoubleClick(QWidget* control);
void ClickCell(QAbstractItemView* list, int row, int column = 0);
void DoubleClickCell(QAbstractItemView* list, int row, int column = 0);
// Replaces the box's text in one step, as pasting over it does.
void Type(QWidget* edit, const QString& text);
void ChooseItem(QWidget* comboBox, const QString& item);
void DropFiles(QWidget* control, const QStringList& paths);
// Triggers an item of the window's popup menu of this name, or of one of its sub-menus.
void ChooseMenuItem(const QWidget* window, const QString& menu, const QString& item);
QAction* FindMenuItem(const QWidget* window, const QString& menu, const QString& item);

}  // namespace vormeli::test
