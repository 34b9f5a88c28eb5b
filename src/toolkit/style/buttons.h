#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace vormeli::style {

struct ButtonColors {
    QColor fill;
    QColor border;
    QColor text;
};

// By the button's state and its property "role": none, "primary" or "danger".
[[nodiscard]] ButtonColors PushButtonColors(const QStyleOption& option, const QWidget* button);
// The button's icon in the colour of its caption, so that it follows a change of role.
[[nodiscard]] QPixmap PushButtonIcon(const QStyleOptionButton& option, const QWidget* button);

void DrawPushButtonPanel(const QStyleOption& option, QPainter& painter, const QWidget* button);
void DrawToolButtonPanel(const QStyleOption& option, QPainter& painter);
void DrawCheckBox(const QStyleOption& option, QPainter& painter);
void DrawRadio(const QStyleOption& option, QPainter& painter);

}  // namespace vormeli::style
