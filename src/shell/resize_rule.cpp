/*
 * Places controls by a table of rules, each of which sets one width, height or top from the size
 * of the window or of another control, less a margin. A call first gathers the window's controls
 * by object name, then applies the rules from first to last. Nothing is kept between calls, so the
 * layout has to be run again after the window's size changes.
 */
#include "shell/resize_rule.h"

#include <array>

namespace vormeli {

namespace {

enum Property { Width, Height, Top };
// Null stands for the window itself as a base, so the mark cannot clash with a control's name.
constexpr const char* kWindow = nullptr;

// The property is the base's width or height less `margin`; a top counts from the base's height.
struct Rule {
    const char* control;
    Property property;
    const char* base;
    int margin;
};

// A line sees the sizes that the lines above it have set.
constexpr std::array kRules{
    Rule{"高级选择夹1", Width, kWindow, 15},
    Rule{"高级选择夹1", Height, kWindow, 30},
    Rule{"分组框39", Top, kWindow, 190},
    Rule{"超级编辑框1", Height, kWindow, 230},
    Rule{"超级编辑框1", Width, kWindow, 19},
    Rule{"高级选择夹6", Width, "高级选择夹1", 10},
    Rule{"分组框27", Top, kWindow, 290},
    Rule{"分组框29", Top, kWindow, 290},
    Rule{"分组框20", Top, kWindow, 290},
    Rule{"超级列表框3", Height, kWindow, 353},
    Rule{"超级列表框7", Height, kWindow, 353},
    Rule{"高级选择夹7", Height, kWindow, 347},
    Rule{"高级选择夹6", Height, "高级选择夹1", 245},
    Rule{"超级列表框4", Height, "高级选择夹6", 10},
    Rule{"超级列表框4", Width, "高级选择夹6", 10},
    Rule{"编辑框23", Height, "高级选择夹6", 10},
    Rule{"编辑框23", Width, "高级选择夹6", 8},
    Rule{"高级选择夹3", Height, kWindow, 345},
    Rule{"高级选择夹3", Width, kWindow, 25},
    Rule{"编辑框6", Width, "高级选择夹3", 10},
    Rule{"编辑框6", Height, "高级选择夹3", 30},
    Rule{"编辑框1", Width, "高级选择夹3", 130},
    Rule{"编辑框1", Height, "高级选择夹3", 30},
    Rule{"高级选择夹4", Height, kWindow, 219},
    Rule{"分组框14", Height, kWindow, 153},
    Rule{"按钮2", Top, kWindow, 240},
    Rule{"按钮50", Top, kWindow, 200},
    Rule{"超级列表框2", Height, kWindow, 265},
    Rule{"超级列表框1", Height, "高级选择夹4", 28},
    Rule{"编辑框7", Height, "高级选择夹4", 28},
    Rule{"编辑框3", Height, "高级选择夹4", 28},
    Rule{"分组框5", Height, kWindow, 437},
    Rule{"超级列表框5", Height, "分组框5", 20},
    Rule{"分组框34", Height, kWindow, 260},
    Rule{"超级列表框10", Height, "分组框34", 15},
    Rule{"分组框37", Height, kWindow, 260},
    Rule{"超级列表框6", Height, "分组框37", 15},
};

// The windows that the main window owns reuse its controls' names.
void CollectControls(const QWidget& parent, QHash<QString, QWidget*>& controls) {
    // The search goes down one level at a time so that a child window is passed over together with
    // everything inside it; a single recursive search would still return that window's controls.
    // Of two controls with the same name, the one inserted later stays.
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            controls.insert(child->objectName(), child);
            CollectControls(*child, controls);
        }
    }
}

}  // namespace

void LayoutMainWindow(QWidget& window) {
    QHash<QString, QWidget*> controls;
    CollectControls(window, controls);
    // The order carries values down the table: a window 1000 wide makes 高级选择夹1 985 wide, from
    // which 高级选择夹6 gets 975 and 超级列表框4 gets 965.
    for (const Rule& rule : kRules) {
        QWidget* control = controls.value(rule.control);
        const QWidget* base = rule.base == kWindow ? &window : controls.value(rule.base);
        // A name that is not found gives null, and its rule is left out while the rest still
        // apply.
        if (!control || !base) {
            continue;
        }
        switch (rule.property) {
            case Width:
                control->resize(base->width() - rule.margin, control->height());
                break;
            case Height:
                control->resize(control->width(), base->height() - rule.margin);
                break;
            case Top:
                // In a window 800 high a margin of 190 gives a top of 610, so the control keeps
                // its distance from the bottom edge.
                control->move(control->x(), base->height() - rule.margin);
                break;
        }
    }
}

}  // namespace vormeli
