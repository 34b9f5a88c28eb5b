#pragma once

// The few shapes that every control is made of.

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QStyleOption>

namespace vormeli::style {

inline constexpr int kControlRadius = 6;
inline constexpr int kCardRadius = 8;

// A rounded rectangle with a one-pixel border inside `rect`; an invalid colour is left out.
void DrawBox(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
             const QColor& border = {});
void DrawChevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction, const QColor& color);
void DrawTick(QPainter& painter, const QRectF& rect, const QColor& color);
// A hairline along one edge.
void DrawEdge(QPainter& painter, const QRect& rect, Qt::Edge edge);

[[nodiscard]] QRectF CenteredSquare(const QRectF& rect, qreal side);
[[nodiscard]] QPixmap Tinted(QPixmap pixmap, const QColor& color);

[[nodiscard]] inline bool IsEnabled(const QStyleOption& option) {
    return option.state.testFlag(QStyle::State_Enabled);
}

[[nodiscard]] inline bool IsHovered(const QStyleOption& option) {
    return option.state.testFlags(QStyle::State_Enabled | QStyle::State_MouseOver);
}

// Only someone who steers with the keyboard needs to see the focus on a button.
[[nodiscard]] inline bool HasKeyboardFocus(const QStyleOption& option) {
    return option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

}  // namespace vormeli::style
