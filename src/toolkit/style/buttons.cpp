/*
 * Chooses the colours of buttons from their state and role, and paints button panels, check boxes
 * and radio buttons. PushButtonColors() is the common source: the panel takes fill and border from
 * it and the icon compares itself with the caption colour, so they change together.
 * DrawPushButtonPanel() also reads equal fill and border as the sign of a filled button. Check
 * boxes and radio buttons share DrawIndicator() for the box and add their own mark.
 */
#include "toolkit/style/buttons.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QVariant>

#include <algorithm>

#include "toolkit/style/colors.h"
#include "toolkit/style/line_icon.h"
#include "toolkit/style/shapes.h"

namespace vormeli::style {
namespace {

// A checked button counts as pressed, so it keeps the pressed look after the mouse is released.
bool IsPressed(const QStyleOption& option) {
    return option.state.testAnyFlags(QStyle::State_Sunken | QStyle::State_On);
}

// Invalid for a plain button.
QColor RoleColor(const QStyleOption& option, const QWidget* button) {
    if (button == nullptr) {
        return {};
    }
    const QString role = button->property("role").toString();
    // Tested before the dialog rule, so a dangerous default button does not turn to the accent
    // colour.
    if (role == u"danger") {
        return kDangerColor;
    }
    const auto* push = qstyleoption_cast<const QStyleOptionButton*>(&option);
    // Without a role, a default button takes the accent only as a direct child of a button box;
    // elsewhere it stays plain.
    const bool answersDialog = push != nullptr &&
                               push->features.testFlag(QStyleOptionButton::DefaultButton) &&
                               qobject_cast<const QDialogButtonBox*>(button->parent()) != nullptr;
    return role == u"primary" || answersDialog ? kAccentColor : QColor();
}

// The box or disc of a check box or radio button; returns where its mark goes.
QRectF DrawIndicator(const QStyleOption& option, QPainter& painter, qreal radius, bool marked) {
    const QRectF box = CenteredSquare(option.rect, std::min({16, option.rect.width(), option.rect.height()}));
    if (!IsEnabled(option)) {
        DrawBox(painter, box, radius, marked ? kAccentSoft : kDisabledFill, marked ? QColor() : kBorderColor);
    } else if (marked) {
        DrawBox(painter, box, radius, IsHovered(option) ? kAccentColor.darker(112) : kAccentColor);
    } else {
        DrawBox(painter, box, radius, option.state.testFlag(QStyle::State_Sunken) ? kAccentTint : kCardColor,
                IsHovered(option) ? kAccentColor : kStrongBorder);
    }
    return box;
}

}  // namespace

ButtonColors PushButtonColors(const QStyleOption& option, const QWidget* button) {
    // The order sets the precedence: disabled hides the role, and a role hides the pressed and
    // hovered looks of plain buttons.
    if (!IsEnabled(option)) {
        return {kDisabledFill, kBorderColor, kDisabledText};
    }
    if (const QColor role = RoleColor(option, button); role.isValid()) {
        // darker(100) leaves a colour as it is; a press outranks hovering, so 130 replaces 112
        // rather than adding to it.
        const int hoverShade = IsHovered(option) ? 112 : 100;
        const QColor fill = role.darker(IsPressed(option) ? 130 : hoverShade);
        return {fill, fill, kCardColor};
    }
    if (IsPressed(option)) {
        return {kAccentTint, kAccentColor, kAccentColor};
    }
    if (IsHovered(option)) {
        return {kAccentWash, kAccentSoft, kAccentColor};
    }
    return {kCardColor, kControlBorder, option.palette.buttonText().color()};
}

QPixmap PushButtonIcon(const QStyleOptionButton& option, const QWidget* button) {
    const qreal ratio = button != nullptr ? button->devicePixelRatioF() : qApp->devicePixelRatio();
    const QColor text = PushButtonColors(option, button).text;
    const QPixmap icon =
        option.icon.pixmap(option.iconSize, ratio, IsEnabled(option) ? QIcon::Normal : QIcon::Disabled);
    // At rest a plain button shows the icon as it was given, which may be a red record dot.
    return IsLineIcon(option.icon) && text != option.palette.buttonText().color() ? Tinted(icon, text) : icon;
}

void DrawPushButtonPanel(const QStyleOption& option, QPainter& painter, const QWidget* button) {
    const ButtonColors colors = PushButtonColors(option, button);
    DrawBox(painter, option.rect, kControlRadius, colors.fill, colors.border);
    if (!HasKeyboardFocus(option)) {
        return;
    }
    const bool filled = colors.fill == colors.border;
    if (!filled) {
        DrawBox(painter, option.rect, kControlRadius, {}, kAccentColor);
    }
    // Filled buttons get a light ring 2 pixels inside the edge; others get two accent outlines 1
    // pixel apart. The radius shrinks by the inset, so the curves run parallel.
    const int inset = filled ? 2 : 1;
    DrawBox(painter, option.rect.adjusted(inset, inset, -inset, -inset), kControlRadius - inset, {},
            filled ? kCardColor : kAccentColor);
}

void DrawToolButtonPanel(const QStyleOption& option, QPainter& painter) {
    if (!option.state.testFlag(QStyle::State_AutoRaise)) {
        // No widget is passed, so a tool button never takes a role colour here.
        DrawPushButtonPanel(option, painter, nullptr);
    } else if (IsPressed(option)) {
        DrawBox(painter, option.rect, kControlRadius, IsEnabled(option) ? kAccentTint : kDisabledFill);
    } else if (IsHovered(option)) {
        DrawBox(painter, option.rect, kControlRadius, kHover);
    }
}

void DrawCheckBox(const QStyleOption& option, QPainter& painter) {
    const bool partly = option.state.testFlag(QStyle::State_NoChange);
    const bool ticked = option.state.testFlag(QStyle::State_On);
    const QRectF box = DrawIndicator(option, painter, 4, ticked || partly);
    if (partly) {
        // Taking 3 pixels off the top and bottom of an 8 pixel square leaves a dash of 8 by 2.
        DrawBox(painter, CenteredSquare(box, 8).adjusted(0, 3, 0, -3), 1, kCardColor);
    } else if (ticked) {
        DrawTick(painter, box, kCardColor);
    }
}

void DrawRadio(const QStyleOption& option, QPainter& painter) {
    const bool chosen = option.state.testFlag(QStyle::State_On);
    // A radius of 8 makes the 16 pixel box a disc.
    const QRectF disc = DrawIndicator(option, painter, 8, chosen);
    if (chosen) {
        DrawBox(painter, CenteredSquare(disc, 6), 3, kCardColor);
    }
}

}  // namespace vormeli::style
