/*
 * Measures and paints cards, tabs, headers, menu items and toolbars. CardRect and MenuItemSize
 * hold the geometry that the matching draw functions count on: DrawCard asks CardRect for its
 * places, and DrawMenuItem fits its parts into the room that MenuItemSize reserves. The rest draw
 * straight from the option's rectangle and state.
 */
#include "toolkit/style/panels.h"

#include <QToolBar>

#include "toolkit/style/buttons.h"
#include "toolkit/style/colors.h"
#include "toolkit/style/shapes.h"

namespace vormeli::style {
namespace {

constexpr int kTitleLeft = 10;
constexpr int kTitleTop = 6;
constexpr int kTitleHeight = 20;
constexpr int kMenuGutter = 30;

}  // namespace

QRect CardRect(const QStyleOptionGroupBox& option, QStyle::SubControl part) {
    const bool checkable = option.subControls.testFlag(QStyle::SC_GroupBoxCheckBox);
    // With a check box the label starts at 10 + 22 = 32, six pixels after the 16-pixel box. In a
    // card 200 wide that leaves 200 - 32 - 10 = 158 for the text.
    const int labelLeft = kTitleLeft + (checkable ? 22 : 0);
    switch (part) {
        case QStyle::SC_GroupBoxCheckBox:
            // Two pixels lower than the title, because the box is four pixels less high: both have
            // their middle at 16.
            return {kTitleLeft, kTitleTop + 2, 16, 16};
        case QStyle::SC_GroupBoxLabel:
            return {labelLeft, kTitleTop, option.rect.width() - labelLeft - kTitleLeft, kTitleHeight};
        case QStyle::SC_GroupBoxContents:
            // The layout's own margin makes up the rest of the gap below the title.
            return option.rect.adjusted(1, option.text.isEmpty() && !checkable ? 1 : kTitleHeight + 4, -1,
                                        -1);
        default:
            return option.rect;
    }
}

void DrawCard(const QStyleOptionGroupBox& option, QPainter& painter) {
    // A flat group box gets no panel, but still its title and check box.
    if (!option.features.testFlag(QStyleOptionFrame::Flat)) {
        DrawBox(painter, option.rect, kCardRadius, kCardColor, kBorderColor);
    }
    if (option.subControls.testFlag(QStyle::SC_GroupBoxCheckBox)) {
        // The copy keeps just the common part of the option. State and palette come along, so the
        // box shows whether it is on, enabled or hovered.
        QStyleOption box = option;
        box.rect = CardRect(option, QStyle::SC_GroupBoxCheckBox);
        DrawCheckBox(box, painter);
    }
    QFont font = painter.font();
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(option.palette.windowText().color());
    painter.drawText(CardRect(option, QStyle::SC_GroupBoxLabel), Qt::AlignVCenter | Qt::TextShowMnemonic,
                     option.text);
    painter.restore();
}

void DrawTabShape(const QStyleOption& option, QPainter& painter) {
    if (option.state.testFlag(QStyle::State_Selected)) {
        // A bar two pixels high on the tab's last two rows, eight pixels short of either side: 84
        // wide on a tab of 100. The selected tab shows no hover.
        DrawBox(painter, QRect(option.rect.left() + 8, option.rect.bottom() - 1, option.rect.width() - 16, 2),
                1, IsEnabled(option) ? kAccentColor : kDisabledText);
    } else if (IsHovered(option)) {
        DrawBox(painter, option.rect.adjusted(2, 1, -2, -2), kControlRadius, kHover);
    }
}

void DrawHeaderSection(const QStyleOption& option, QPainter& painter) {
    painter.fillRect(option.rect, IsHovered(option) ? kHover : kWindowColor);
    // The line between columns stops six pixels short of the top and bottom.
    DrawEdge(painter, option.rect.adjusted(0, 6, 0, -6), Qt::RightEdge);
}

QSize MenuItemSize(const QStyleOptionMenuItem& option, const QSize& text) {
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        return {text.width(), 9};
    }
    // One gutter on the left for the tick or icon, one on the right for the submenu arrow, and 24
    // more to part a shortcut from the text. A text of 60 with a shortcut needs 60 + 60 + 24 =
    // 144.
    return {text.width() + 2 * kMenuGutter + (option.text.contains('\t') ? 24 : 0), 28};
}

void DrawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter) {
    const QRect rect = option.rect;
    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        // In the nine rows of a separator, 9 / 2 = 4 puts the line in the middle with four free
        // rows on each side.
        DrawEdge(painter, rect.adjusted(6, rect.height() / 2, -6, 0), Qt::TopEdge);
        return;
    }
    const bool enabled = IsEnabled(option);
    if (enabled && option.state.testFlag(QStyle::State_Selected)) {
        DrawBox(painter, rect, 4, kAccentTint);
    }
    const QRect gutter(rect.left(), rect.top(), kMenuGutter, rect.height());
    // The tick takes the icon's place, so a checked item does not show its icon.
    if (option.checked) {
        DrawTick(painter, gutter, enabled ? kAccentColor : kDisabledText);
    } else {
        option.icon.paint(&painter, CenteredSquare(gutter, 16).toRect(), Qt::AlignCenter,
                          enabled ? QIcon::Normal : QIcon::Disabled);
    }
    const QColor secondary = enabled ? kMutedColor : kDisabledText;
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu) {
        DrawChevron(painter, rect.adjusted(rect.width() - 24, 0, 0, 0), Qt::RightArrow, secondary);
    }
    // The text begins where the gutter ends and keeps 12 pixels free on the right.
    const QRect line = rect.adjusted(kMenuGutter, 0, -12, 0);
    painter.save();
    painter.setFont(option.font);
    painter.setPen(enabled ? kTextColor : kDisabledText);
    // Qt parts text and shortcut with a tab: "Open\tCtrl+O" is drawn as "Open" on the left and
    // "Ctrl+O" on the right. Without a tab the second part is empty.
    painter.drawText(line, Qt::AlignVCenter | Qt::TextShowMnemonic, option.text.section('\t', 0, 0));
    painter.setPen(secondary);
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignRight, option.text.section('\t', 1));
    painter.restore();
}

bool IsNavigationBar(const QObject* object) {
    // The bar is known by its object name alone, so the name set on the toolbar has to stay the
    // same as this one. Null gives false, which DrawToolBar relies on before it uses its cast
    // pointer.
    return object != nullptr && object->objectName() == u"工具条1";
}

void DrawToolBar(QPainter& painter, const QWidget* toolBar) {
    const auto* bar = qobject_cast<const QToolBar*>(toolBar);
    if (!IsNavigationBar(bar)) {
        return;
    }
    painter.fillRect(bar->rect(), kCardColor);
    // The line faces the pages, at whichever edge of the window the bar stands.
    if (bar->orientation() == Qt::Horizontal) {
        // A bar 40 high at y = 0 gets its line at the bottom; at y = 600, since 600 > 40, at the
        // top.
        DrawEdge(painter, bar->rect(), bar->y() > bar->height() ? Qt::TopEdge : Qt::BottomEdge);
    } else {
        DrawEdge(painter, bar->rect(), bar->x() > bar->width() ? Qt::LeftEdge : Qt::RightEdge);
    }
}

void DrawToolBarSeparator(const QStyleOption& option, QPainter& painter) {
    const QRect rect = option.rect;
    // The state tells how the toolbar runs, so a horizontal one gets an upright line.
    if (option.state.testFlag(QStyle::State_Horizontal)) {
        DrawEdge(painter, rect.adjusted(rect.width() / 2, 5, 0, -5), Qt::LeftEdge);
    } else {
        DrawEdge(painter, rect.adjusted(5, rect.height() / 2, -5, 0), Qt::TopEdge);
    }
}

}  // namespace vormeli::style
