/*
 * Changes the measures, colours and icons of Qt's Fusion style and hands to it what is not decided
 * here. Constant tables hold the palette, metrics, hints and icons; the overrides for the last
 * three look a key up with Find() and fall back to the base class when it is missing. Many sizes
 * and rectangles start from Fusion's answer and are then adjusted. The two have to agree, since
 * padding taken off a text area must first be added to the control's size.
 */
#include "toolkit/style/flat_style.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QStyleOption>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <utility>

#include "toolkit/style/colors.h"
#include "toolkit/style/fields.h"
#include "toolkit/style/panels.h"

namespace vormeli::style {
namespace {

// A lower limit for buttons and fields: contents 16 high give 28, contents 30 high give 34.
constexpr int kControlHeight = 28;
// Fixed for tabs and header sections, a lower limit for item rows.
constexpr int kRowHeight = 26;
constexpr QSize kNavigationButton{78, 62};

constexpr auto kPaletteColors = std::to_array<std::pair<QPalette::ColorRole, QColor>>({
    {QPalette::Window, kWindowColor},
    {QPalette::WindowText, kTextColor},
    {QPalette::Base, kCardColor},
    {QPalette::AlternateBase, QColor(0xF8, 0xFA, 0xFC)},
    {QPalette::Text, kTextColor},
    {QPalette::PlaceholderText, kDisabledText},
    {QPalette::Button, kCardColor},
    {QPalette::ButtonText, kTextColor},
    {QPalette::Highlight, QColor(0xCF, 0xE1, 0xFD)},
    {QPalette::HighlightedText, kTextColor},
    {QPalette::Link, kAccentColor},
    {QPalette::LinkVisited, kAccentColor},
    {QPalette::ToolTipBase, kTextColor},
    {QPalette::ToolTipText, kCardColor},
    {QPalette::Mid, kBorderColor},
    {QPalette::Dark, kControlBorder},
});

// The slider's 16 is the size of the knob that DrawSlider() paints, and the scroll bar's 10 leaves
// DrawScrollBar() 8 pixels inside its margins.
constexpr auto kMetrics = std::to_array<std::pair<QStyle::PixelMetric, int>>({
    {QStyle::PM_IndicatorWidth, 16},
    {QStyle::PM_IndicatorHeight, 16},
    {QStyle::PM_ExclusiveIndicatorWidth, 16},
    {QStyle::PM_ExclusiveIndicatorHeight, 16},
    {QStyle::PM_ButtonIconSize, 16},
    {QStyle::PM_ScrollBarExtent, 10},
    {QStyle::PM_SliderLength, 16},
    {QStyle::PM_SliderThickness, 16},
    {QStyle::PM_SliderControlThickness, 16},
    {QStyle::PM_MenuPanelWidth, 1},
    {QStyle::PM_MenuHMargin, 4},
    {QStyle::PM_MenuVMargin, 4},
    {QStyle::PM_TabBarBaseOverlap, 1},
    {QStyle::PM_TabBarTabOverlap, 0},
    {QStyle::PM_ToolBarIconSize, 18},
    {QStyle::PM_ToolBarFrameWidth, 0},
    {QStyle::PM_ToolBarItemMargin, 0},
    {QStyle::PM_ToolBarItemSpacing, 2},
    {QStyle::PM_ToolBarSeparatorExtent, 7},
    {QStyle::PM_ToolTipLabelFrameWidth, 4},
    {QStyle::PM_MessageBoxIconSize, 32},
    {QStyle::PM_HeaderMargin, 4},
});

// The grid colour travels as an int; 0xFFDDE3EC exceeds a signed one, and braces accept it only
// with the cast.
constexpr auto kHints = std::to_array<std::pair<QStyle::StyleHint, int>>({
    {QStyle::SH_ComboBox_Popup, 0},
    {QStyle::SH_DialogButtonBox_ButtonsHaveIcons, 0},
    {QStyle::SH_DialogButtonLayout, QDialogButtonBox::WinLayout},
    {QStyle::SH_EtchDisabledText, 0},
    {QStyle::SH_ItemView_ActivateItemOnSingleClick, 0},
    {QStyle::SH_Table_GridLineColor, static_cast<int>(0xFFDDE3EC)},
});

// Names lack prefix and suffix: standardIcon() turns "icons/folder" into ":/icons/folder.svg".
constexpr auto kStandardIcons = std::to_array<std::pair<QStyle::StandardPixmap, const char*>>({
    {QStyle::SP_MessageBoxInformation, "pictures/message-information"},
    {QStyle::SP_MessageBoxQuestion, "pictures/message-question"},
    {QStyle::SP_MessageBoxWarning, "pictures/message-warning"},
    {QStyle::SP_MessageBoxCritical, "pictures/message-critical"},
    {QStyle::SP_ArrowBack, "icons/arrow-left"},
    {QStyle::SP_ArrowForward, "icons/arrow-right"},
    {QStyle::SP_FileDialogToParent, "icons/arrow-up"},
    {QStyle::SP_FileDialogNewFolder, "icons/add-folder"},
    {QStyle::SP_FileDialogListView, "icons/align-left"},
    {QStyle::SP_FileDialogDetailedView, "icons/list"},
    {QStyle::SP_ComputerIcon, "icons/computer"},
    {QStyle::SP_DirIcon, "icons/folder"},
    {QStyle::SP_DirHomeIcon, "icons/guide"},
    {QStyle::SP_FileIcon, "icons/file-text"},
});

// Gives a pointer, not a value, because 0 is a valid entry, as for SH_EtchDisabledText, and has to
// differ from a missing key. It points into the table, which must therefore outlive the use.
template <typename Table, typename Key>
const typename Table::value_type::second_type* Find(const Table& table, Key key) {
    const auto row = std::ranges::find(table, key, &Table::value_type::first);
    return row != table.end() ? &row->second : nullptr;
}

}  // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

QPalette FlatStyle::standardPalette() const {
    // The constructor derives a full palette from the two colours, so roles absent from the table
    // have a value too.
    QPalette palette(kCardColor, kWindowColor);
    for (const auto& [role, color] : kPaletteColors) {
        palette.setColor(role, color);
    }
    // Has to follow the loop: setColor() without a group writes all groups and would undo the
    // disabled colours.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, kDisabledFill);
    return palette;
}

void FlatStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        // The viewport, not the view, lies under the mouse, so the attribute that makes hovering
        // repaint belongs there.
        view->viewport()->setAttribute(Qt::WA_Hover);
    } else if (auto* bar = qobject_cast<QToolBar*>(widget); IsNavigationBar(bar)) {
        // A toolbar reads its metrics when it is made, before it has a name.
        bar->setIconSize({24, 24});
        bar->layout()->setContentsMargins(5, 5, 5, 5);
    } else if (qobject_cast<QMessageBox*>(widget) != nullptr) {
        widget->layout()->setContentsMargins(20, 20, 20, 16);
        widget->layout()->setSpacing(10);
    }
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
        return 3;  // keeps the square viewport clear of the rounded corners
    }
    const int* value = Find(kMetrics, metric);
    return value != nullptr ? *value : QProxyStyle::pixelMetric(metric, option, widget);
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const {
    const int* value = Find(kHints, hint);
    return value != nullptr ? *value : QProxyStyle::styleHint(hint, option, widget, result);
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const {
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const int height = std::max(kControlHeight, contents.height() + 4);
    switch (type) {
        case CT_PushButton: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            // Buttons of a dialog share a least width of 76, so short captions give buttons of
            // equal width.
            if (widget != nullptr && qobject_cast<const QDialogButtonBox*>(widget->parent()) != nullptr) {
                return {std::max(76, contents.width() + 24), height};
            }
            // Less padding without a caption: contents of 16 by 16 give a square of 28 by 28, as
            // 16 + 10 stays below the limit.
            const bool iconOnly = button != nullptr && button->text.isEmpty();
            return {std::max(kControlHeight, contents.width() + (iconOnly ? 10 : 22)), height};
        }
        case CT_ToolButton:
            if (widget != nullptr && IsNavigationBar(widget->parent())) {
                // Only the width may grow; the 0 keeps the height at 62, so the buttons stay
                // level.
                return kNavigationButton.expandedTo({contents.width(), 0});
            }
            return {std::max(kControlHeight, size.width()), height};
        case CT_LineEdit:
        case CT_ComboBox:
            // The 8 pixels make up for the padding that subElementRect() takes off a framed line
            // edit, 4 on each side; without them the text would have less room than Fusion
            // measured. A combo box loses 3 on the left in subControlRect().
            return {size.width() + 8, height};
        case CT_SpinBox:
            // The height comes from the font, so `option` may not be null for this type.
            return {size.width() + 8, std::max(kControlHeight, option->fontMetrics.height() + 6)};
        case CT_TabBarTab:
        case CT_HeaderSection:
            return {size.width(), kRowHeight};
        case CT_ItemViewItem:
            return {size.width(), std::max(kRowHeight, size.height())};
        case CT_ProgressBar:
            // A bar wider than high counts as horizontal and gets a fixed height; others keep
            // Fusion's size.
            return contents.width() > contents.height() ? QSize(size.width(), 18) : size;
        case CT_GroupBox:
            return {contents.width() + 20, contents.height()};
        case CT_MenuItem:
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                return MenuItemSize(*item, contents);
            }
            return size;
        default:
            return size;
    }
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A line width of 0 marks an edit without a frame, such as the one inside a spin box, which
    // gets no second padding.
    if (element == SE_LineEditContents && frame != nullptr && frame->lineWidth > 0) {
        return rect.adjusted(4, 0, -4, 0);
    }
    return rect;
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
    // Group boxes are told by the type of their option and do not reach Fusion.
    if (const auto* card = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
        return CardRect(*card, part);
    }
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Sliders and scroll bars use the same option type, so the control decides. Clicks are tested
    // against these rectangles and DrawScrollBar() paints from them, which keeps both in step.
    if (slider != nullptr && control == CC_ScrollBar) {
        return ScrollBarRect(*slider, part);
    }
    const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (slider != nullptr && control == CC_Slider && part == SC_SliderHandle) {
        // The handle takes the slider's whole breadth, which centres it and makes it easy to hit.
        return slider->orientation == Qt::Horizontal
                   ? QRect(rect.x(), 0, rect.width(), slider->rect.height())
                   : QRect(0, rect.y(), slider->rect.width(), rect.height());
    }
    const bool text = (control == CC_ComboBox && part == SC_ComboBoxEditField) ||
                      (control == CC_SpinBox && part == SC_SpinBoxEditField);
    // Only the left edge moves, so the text starts 3 pixels further in while the right edge stays
    // where Fusion put it.
    return text ? rect.adjusted(3, 0, 0, 0) : rect;
}

QPixmap FlatStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                       const QStyleOption* option) const {
    // A row's picture tells its state by colour, so selecting the row must not wash it out.
    return mode == QIcon::Selected ? pixmap : QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

QIcon FlatStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    const auto* name = Find(kStandardIcons, icon);
    return name != nullptr ? QIcon(QString(":/%1.svg").arg(*name))
                           : QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace vormeli::style
