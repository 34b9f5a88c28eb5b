#pragma once

// Controls that hold a value: edits, combo and spin boxes, sliders, scroll and progress bars.

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace vormeli::style {

void DrawFieldPanel(const QStyleOption& option, QPainter& painter);
void DrawDropZone(const QStyleOption& option, QPainter& painter);
// The frame of a text edit or a list.
void DrawViewFrame(const QStyleOption& option, QPainter& painter);
void DrawProgressBar(const QStyleOptionProgressBar& option, QPainter& painter);

void DrawComboBox(const QStyle& style, const QStyleOptionComplex& option, QPainter& painter,
                  const QWidget* widget);
void DrawSpinBox(const QStyle& style, const QStyleOptionSpinBox& option, QPainter& painter,
                 const QWidget* widget);
void DrawSlider(const QStyle& style, const QStyleOptionSlider& option, QPainter& painter,
                const QWidget* widget);
void DrawScrollBar(const QStyleOptionSlider& option, QPainter& painter);

// A scroll bar has no arrow buttons: the thumb travels its whole length.
[[nodiscard]] QRect ScrollBarRect(const QStyleOptionSlider& option, QStyle::SubControl part);

}  // namespace vormeli::style
