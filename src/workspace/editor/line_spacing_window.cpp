#include "workspace/editor/line_spacing_window.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

void ApplyLineSpacing(RichTextEdit& editor, const QString& text) {
    // Only keeps the number within an int; the editor has a limit of its own.
    constexpr double kLargest = 1e6;
    editor.SetDefaultBaselineOffset(-qRound(std::clamp(NumberValue(text), -kLargest, kLargest)));
}

}  // namespace

LineSpacingWindow::LineSpacingWindow(RichTextEdit& editor, QWidget* owner) : ToolWindow("间距调整", owner) {
    QLineEdit* spacing = MakeLineEdit("编辑框2", "1");
    spacing->setAccessibleName("纵向间距");
    connect(spacing, &QLineEdit::textChanged, &editor,
            [&editor](const QString& text) { ApplyLineSpacing(editor, text); });
    SetContent(Row({MakeLabel({}, "纵向间距"), {spacing, 1}, MakeLabel({}, "磅", Role::Muted)}), {221, 108});
}

}  // namespace vormeli
