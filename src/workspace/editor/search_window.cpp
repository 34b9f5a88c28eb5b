#include "workspace/editor/search_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QPushButton>
#include <QRegularExpression>

#include <array>

#include "toolkit/controls.h"
#include "toolkit/keys.h"
#include "toolkit/layouts.h"

namespace vormeli {

SearchWindow::SearchWindow(ProofEdit& editor, QWidget* owner)
    : ToolWindow("内容搜索替换", owner),
      editor_(editor),
      searchEdit_(MakeLineEdit("编辑框1")),
      replacementEdit_(new RichTextEdit) {
    replacementEdit_->setObjectName("超级编辑框1");
    replacementEdit_->setAcceptRichText(false);
    replacementEdit_->setTabChangesFocus(true);
    replacementEdit_->setMinimumHeight(48);

    // In the order of their keys, from Alt+1.
    const std::array buttons{MakeButton("向上查找", "ALT+1 向上查找"),
                             MakeButton("向下查找", "ALT+2 向下查找", {}, Role::Primary),
                             MakeButton("替换按钮1", "替换ALT+3")};
    connect(buttons[0], &QPushButton::clicked, this, &SearchWindow::FindPrevious);
    connect(buttons[1], &QPushButton::clicked, this, &SearchWindow::FindNext);
    connect(buttons[2], &QPushButton::clicked, this, &SearchWindow::ReplaceSelection);
    const auto clickByKey = [buttons](Hotkey key) {
        const bool ours = key.modifiers == kAlt && key.code >= '1' && key.code <= '3';
        if (ours) {
            buttons[key.code - '1']->click();
        }
        return ours;
    };
    OnKeyPress(searchEdit_, clickByKey);
    OnKeyPress(replacementEdit_, clickByKey);

    auto* form = new QFormLayout;
    form->addRow("搜索：", searchEdit_);
    form->addRow("替换：", replacementEdit_);
    SetContent(Column({{form, 1}, Row({buttons[0], buttons[1], buttons[2]})}), {342, 192});
}

void SearchWindow::FindNext() {
    const QString wanted = searchEdit_->text();
    const int from = editor_.textCursor().selectionStart() + 1;
    ShowHit(wanted.isEmpty() ? -1 : editor_.PlainText().indexOf(wanted, from));
}

void SearchWindow::FindPrevious() {
    const QString wanted = searchEdit_->text();
    const int before = editor_.textCursor().selectionStart();
    editor_.Select(before, before);
    ShowHit(wanted.isEmpty() ? -1 : editor_.PlainText().left(before).lastIndexOf(wanted));
}

void SearchWindow::ShowHit(qsizetype position) {
    if (position >= 0) {
        editor_.Select(int(position), int(position + searchEdit_->text().size()));
    }
    setWindowTitle(position >= 0 ? "查找和替换" : "查找和替换 - 找不到文本！");
}

void SearchWindow::ReplaceSelection() {
    if (!editor_.textCursor().hasSelection()) {
        return;
    }
    TextRun shown{replacementEdit_->PlainText().remove(QRegularExpression("\\A +| +\\z"))};
    shown.format.setFontFamilies({editor_.Formatter().GetFontName()});
    shown.format.setFontPointSize(editor_.Formatter().GetFontSize());
    replacementEdit_->ReplaceWithRuns({shown});
    QApplication::clipboard()->setText(shown.text);
    // Not read back from the clipboard, which another program may take meanwhile.
    editor_.InsertText(shown.text);
}

}  // namespace vormeli
