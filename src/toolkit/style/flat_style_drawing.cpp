/*
 * Turns Qt's paint requests into calls of the small drawing functions. Each of the three draw
 * methods picks a branch by element or by option type, and what no branch takes goes on to
 * QProxyStyle, apart from the splitter, which stays unpainted. Labels of push buttons, tool
 * buttons and tabs are shared work: icon and colours are set in a copy of the option, then
 * QProxyStyle lays out and draws the label. Nothing is remembered between calls; the look follows
 * from the option, the painter and the widget.
 */
#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>
#include <QTabWidget>

#include "toolkit/style/buttons.h"
#include "toolkit/style/colors.h"
#include "toolkit/style/fields.h"
#include "toolkit/style/flat_style.h"
#include "toolkit/style/line_icon.h"
#include "toolkit/style/panels.h"
#include "toolkit/style/shapes.h"

namespace vormeli::style {
namespace {

void DrawArrow(const QStyleOption& option, QPainter& painter, Qt::ArrowType direction) {
    DrawChevron(painter, option.rect, direction, IsEnabled(option) ? kMutedColor : kDisabledText);
}

// Whatever is not SortDown points down, and so does an option that is not a header's, because the
// cast then gives null.
void DrawSortArrow(const QStyleOption& option, QPainter& painter) {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(&option);
    // Qt calls an ascending column "SortDown".
    const bool ascending = header != nullptr && header->sortIndicator == QStyleOptionHeader::SortDown;
    DrawArrow(option, painter, ascending ? Qt::UpArrow : Qt::DownArrow);
}

void DrawLineEdit(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    // SetRole in theme.cpp stores the role's name in this dynamic property, so the two spellings
    // have to agree.
    if (widget != nullptr && widget->property("role") == "dropZone") {
        DrawDropZone(option, painter);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option);
    // QLineEdit reports a line width of 0 when its frame is switched off. An option of another
    // type counts as framed.
    if (frame == nullptr || frame->lineWidth > 0) {
        DrawFieldPanel(option, painter);
        return;
    }
    // Inside a combo or spin box the panel is there already; a cell editor has to cover its cell.
    const QObject* parent = widget != nullptr ? widget->parent() : nullptr;
    // An edit without a parent, or with any parent other than a combo or spin box, is filled, so
    // that the text beneath it does not show through.
    if (parent == nullptr || !(parent->inherits("QComboBox") || parent->inherits("QAbstractSpinBox"))) {
        painter.fillRect(option.rect, option.palette.base());
    }
}

// Three kinds of frame arrive as PE_Frame: top-level popups, scrolling views, and plain frames,
// which become cards. A null widget also ends up as a card, since both tests fail for it.
void DrawFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    if (widget != nullptr && widget->isWindow()) {
        // DrawBox takes its inset of 0.5 off the radius, so 0.5 here comes out as 0: square
        // corners, which suit a window that is itself a rectangle.
        DrawBox(painter, option.rect, 0.5, option.palette.base().color(), kControlBorder);
    } else if (qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
        DrawViewFrame(option, painter);
    } else {
        DrawBox(painter, option.rect, kCardRadius, kCardColor, kBorderColor);
    }
}

// Draws just the line between tabs and page. A bar without height, or an option of another type,
// gets none.
void DrawTabPane(const QStyleOption& option, QPainter& painter) {
    const auto* pane = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&option);
    if (pane != nullptr && pane->tabBarSize.height() > 0) {
        DrawEdge(painter, option.rect, pane->shape == QTabBar::RoundedSouth ? Qt::BottomEdge : Qt::TopEdge);
    }
}

// The order of the tests is the order of precedence: a selection covers the item's own background,
// and an item with its own background shows no hover. An item with none of the three is left as it
// is.
void DrawItemPanel(const QStyleOptionViewItem& item, QPainter& painter) {
    if (item.state.testFlag(QStyle::State_Selected)) {
        painter.fillRect(item.rect, item.palette.highlight());
    } else if (item.backgroundBrush.style() != Qt::NoBrush) {
        painter.fillRect(item.rect, item.backgroundBrush);
    } else if (IsHovered(item)) {
        painter.fillRect(item.rect, kAccentWash);
    }
}

}  // namespace

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    // The functions called here return nothing, so "return" merely ends the case. A new element
    // needs its own case above the default, or it keeps the base style's look.
    switch (element) {
        case PE_PanelButtonCommand:
            return DrawPushButtonPanel(*option, *painter, widget);
        case PE_PanelButtonTool:
            return DrawToolButtonPanel(*option, *painter);
        // Check boxes of their own and those inside list items share one drawing, so they look
        // alike.
        case PE_IndicatorCheckBox:
        case PE_IndicatorItemViewItemCheck:
            return DrawCheckBox(*option, *painter);
        case PE_IndicatorRadioButton:
            return DrawRadio(*option, *painter);
        case PE_IndicatorArrowUp:
            return DrawArrow(*option, *painter, Qt::UpArrow);
        case PE_IndicatorArrowDown:
            return DrawArrow(*option, *painter, Qt::DownArrow);
        case PE_IndicatorArrowLeft:
            return DrawArrow(*option, *painter, Qt::LeftArrow);
        case PE_IndicatorArrowRight:
            return DrawArrow(*option, *painter, Qt::RightArrow);
        case PE_IndicatorHeaderArrow:
            return DrawSortArrow(*option, *painter);
        case PE_IndicatorToolBarSeparator:
            return DrawToolBarSeparator(*option, *painter);
        case PE_PanelLineEdit:
            return DrawLineEdit(*option, *painter, widget);
        case PE_Frame:
            return DrawFrame(*option, *painter, widget);
        case PE_FrameTabWidget:
            return DrawTabPane(*option, *painter);
        case PE_FrameTabBarBase:
            return DrawEdge(*painter, option->rect, Qt::BottomEdge);
        case PE_PanelMenu:
            return painter->fillRect(option->rect, kCardColor);
        // The invalid fill leaves the inside alone, as PE_PanelMenu has its own case for the
        // ground. As in DrawFrame, the radius of 0.5 gives square corners.
        case PE_FrameMenu:
            return DrawBox(*painter, option->rect, 0.5, {}, kControlBorder);
        case PE_PanelTipLabel:
            return painter->fillRect(option->rect, option->palette.toolTipBase());
        case PE_PanelStatusBar:
            painter->fillRect(option->rect, kCardColor);
            return DrawEdge(*painter, option->rect, Qt::TopEdge);
        // Returning without drawing keeps the base style from putting a frame around every item in
        // the status bar.
        case PE_FrameStatusBarItem:
            return;
        case PE_FrameFocusRect:
            // A push button shows its focus in its border.
            if (option->state.testFlag(State_KeyboardFocusChange) &&
                !(widget && widget->inherits("QPushButton"))) {
                // The ring has no fill, so what was painted beneath it stays visible.
                DrawBox(*painter, option->rect, 4, {}, kAccentSoft);
            }
            return;
        case PE_PanelItemViewItem:
            // The brush and palette that DrawItemPanel reads need the full item option; with any
            // other type nothing is drawn.
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                DrawItemPanel(*item, *painter);
            }
            return;
        default:
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// Every cast is tried first and gives null when the option is of another type. Branches that read
// typed fields test for that, so a mismatch falls through to QProxyStyle instead of reading fields
// that are not there.
void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const auto* progress = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (element == CE_PushButtonLabel && button != nullptr) {
        DrawPushButtonLabel(*button, painter, widget);
    } else if (element == CE_ToolButtonLabel && tool != nullptr) {
        DrawToolButtonLabel(*tool, painter, widget);
    } else if (element == CE_TabBarTabLabel && tab != nullptr) {
        DrawTabLabel(*tab, painter, widget);
    } else if (element == CE_TabBarTabShape) {
        DrawTabShape(*option, *painter);
    } else if (element == CE_MenuItem && item != nullptr) {
        DrawMenuItem(*item, *painter);
    } else if (element == CE_ProgressBar && progress != nullptr && progress->maximum > progress->minimum) {
        // A bar with the range 0 to 0, which Qt uses for "busy", fails the test for maximum above
        // minimum. It has no share to show and goes to the base style.
        DrawProgressBar(*progress, *painter);
    } else if (element == CE_HeaderSection) {
        DrawHeaderSection(*option, *painter);
    } else if (element == CE_HeaderEmptyArea) {
        // The same colour as a section that is not hovered, so the header runs on evenly past its
        // last column.
        painter->fillRect(option->rect, kWindowColor);
    } else if (element == CE_ToolBar) {
        DrawToolBar(*painter, widget);
    } else if (element != CE_Splitter) {
        // CE_Splitter is the one element that reaches neither a branch nor this call, so the base
        // style's handle does not appear.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    // Sliders, scroll bars and dials share this option type, so the control has to be tested as
    // well. A dial matches neither branch and goes to the base style.
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ComboBox) {
        DrawComboBox(*this, *option, *painter, widget);
    } else if (control == CC_Slider && slider != nullptr) {
        DrawSlider(*this, *slider, *painter, widget);
    } else if (control == CC_ScrollBar && slider != nullptr) {
        // Spin boxes and group boxes, below, are told by their option type alone, since each has
        // one of its own.
        DrawScrollBar(*slider, *painter);
    } else if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
        DrawSpinBox(*this, *spin, *painter, widget);
    } else if (const auto* card = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
        DrawCard(*card, *painter);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void FlatStyle::DrawPushButtonLabel(QStyleOptionButton label, QPainter* painter,
                                    const QWidget* widget) const {
    if (!label.icon.isNull()) {
        const QPixmap icon = PushButtonIcon(label, widget);
        label.icon = icon;
        // The icon already has the colour for the button's state. Without an entry for Disabled,
        // QIcon would have the style derive a greyed pixmap from it and change that colour again.
        label.icon.addPixmap(icon, QIcon::Disabled);
    }
    // The base style takes the colour of the label's text from this palette role.
    label.palette.setColor(QPalette::ButtonText, PushButtonColors(label, widget).text);
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
}

void FlatStyle::DrawToolButtonLabel(QStyleOptionToolButton label, QPainter* painter,
                                    const QWidget* widget) const {
    if (widget != nullptr && IsNavigationBar(widget->parent())) {
        // Takes four pixels off the top and three off the bottom: a button 50 high has its icon
        // and text laid out in 43.
        label.rect = label.rect.adjusted(0, 4, 0, -3);
    }
    if (IsEnabled(label) && label.state.testFlag(State_On)) {
        // The pixmap is asked for at the painter's pixel ratio. One made for ratio 1 would be
        // scaled up, and blurred, on a dense screen. Only a button that is both enabled and
        // switched on gets here; the others keep their icon and text colour.
        label.icon =
            Tinted(label.icon.pixmap(label.iconSize, painter->device()->devicePixelRatioF()), kAccentColor);
        label.palette.setColor(QPalette::ButtonText, kAccentColor);
    }
    QProxyStyle::drawControl(CE_ToolButtonLabel, &label, painter, widget);
}

void FlatStyle::DrawTabLabel(QStyleOptionTab label, QPainter* painter, const QWidget* widget) const {
    // A disabled tab keeps the palette it came with, so its text stays in the disabled colour even
    // when it is the selected one.
    if (IsEnabled(label)) {
        label.palette.setColor(QPalette::WindowText,
                               label.state.testFlag(State_Selected) ? kAccentColor : kMutedColor);
    }
    QProxyStyle::drawControl(CE_TabBarTabLabel, &label, painter, widget);
}

}  // namespace vormeli::style
