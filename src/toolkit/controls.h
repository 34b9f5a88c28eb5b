#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <functional>

#include "toolkit/theme.h"

namespace vormeli {

// Each maker gives the control its form name as objectName. The layout that takes the control owns it.

QPushButton* MakeButton(const QString& name, const QString& caption, const QString& icon = {},
                        Role role = Role::Plain);
// For a button whose caption is a state.
void SetButtonFace(QPushButton* button, const QString& caption, const QString& icon, Role role = Role::Plain);
QCheckBox* MakeCheckBox(const QString& name, const QString& caption, bool ticked = false);
QRadioButton* MakeRadio(const QString& name, const QString& caption, bool ticked = false);
// Plain text, whatever it holds. A label that is only a caption needs no name.
QLabel* MakeLabel(const QString& name, const QString& text, Role role = Role::Plain);
QLineEdit* MakeLineEdit(const QString& name, const QString& text = {}, int fixedWidth = 0);
QComboBox* MakeComboBox(const QString& name, const QStringList& items, int current = 0);
QSlider* MakeSlider(const QString& name, int minimum, int maximum, int value);
QProgressBar* MakeProgressBar(const QString& name);
QGroupBox* MakeGroup(const QString& name, const QString& caption, QLayout* content = nullptr);

QMenu* MakeMenu(const QString& name, QWidget* owner);
// An item or a sub-menu is named by its caption.
QAction* AddMenuItem(QMenu* menu, const QString& caption, const std::function<void()>& onChosen);
QMenu* AddSubMenu(QMenu* menu, const QString& caption);

// Selects the whole text of an edit box; with `clear`, puts the caret at its start instead.
void SelectAllText(QWidget* edit, bool clear = false);

}  // namespace vormeli
