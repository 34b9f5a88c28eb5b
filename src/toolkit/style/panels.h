#pragma once

// What holds and labels other things: cards, tabs, list headers, menus and toolbars.

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace vormeli::style {

void DrawCard(const QStyleOptionGroupBox& option, QPainter& painter);
[[nodiscard]] QRect CardRect(const QStyleOptionGroupBox& option, QStyle::SubControl part);

void DrawTabShape(const QStyleOption& option, QPainter& painter);
void DrawHeaderSection(const QStyleOption& option, QPainter& painter);
void DrawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter);
[[nodiscard]] QSize MenuItemSize(const QStyleOptionMenuItem& option, const QSize& text);
void DrawToolBar(QPainter& painter, const QWidget* toolBar);
void DrawToolBarSeparator(const QStyleOption& option, QPainter& painter);

// The main window's toolbar, which leads to the pages.
[[nodiscard]] bool IsNavigationBar(const QObject* object);

}  // namespace vormeli::style
