#pragma once

// The skin of push buttons that carry an icon: icon and caption centred side by side, hot once the pointer
// rests, shifted while pressed. A skinned button stays an ordinary QPushButton.

#include <QFont>
#include <QPoint>
#include <QPushButton>
#include <QSize>
#include <QWidget>

namespace vormeli {

enum class ButtonDrawState { kNormal, kDefault, kHot, kPressed, kDisabled };

struct IconButtonLayout {
    QPoint icon;
    QPoint caption;
};

// For a button whose own font names no family.
[[nodiscard]] QFont CreateButtonFont();

// Skins the window and everything below it that is a push button with an icon. Doing it again changes
// nothing.
void SkinIconButtons(QWidget* window);
void SubclassIconButton(QPushButton* button);
[[nodiscard]] bool IsSkinned(const QPushButton* button);

void SetButtonDrawState(QPushButton* button, ButtonDrawState state);
[[nodiscard]] ButtonDrawState GetButtonDrawState(const QPushButton* button);

[[nodiscard]] IconButtonLayout LayOutIconButton(QSize button, QSize icon, QSize caption,
                                                ButtonDrawState state);

}  // namespace vormeli
