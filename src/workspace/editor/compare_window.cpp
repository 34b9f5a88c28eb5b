#include "workspace/editor/compare_window.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "platform/desktop/system_info.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/layouts.h"
#include "workspace/editor/manuscript.h"
#include "workspace/editor/text_comparison.h"

namespace vormeli {

namespace {

QLayout* Labelled(RichTextEdit* box) {
    return Column({MakeLabel({}, box->accessibleName()), {box, 1}});
}

}  // namespace

CompareWindow::CompareWindow(RichTextEdit& editor, Dialogs& dialogs, QWidget* owner)
    : ToolWindow("文本差异对比", owner),
      editor_(editor),
      dialogs_(dialogs),
      boxA_(MakeBox("对比编辑框1", "A.请复制粘贴文本到以下编辑框（显示为蓝色）")),
      boxB_(MakeBox("对比编辑框2", "B.请复制粘贴文本到以下编辑框（显示为红色）")) {
    QPushButton* start = MakeButton("按钮1", "开始对比", "compare", Role::Primary);
    connect(start, &QPushButton::clicked, this, &CompareWindow::Compare);
    QLabel* hint = MakeLabel({}, "对比结果会替换主窗口中的文稿，可以撤销。", Role::Muted);
    SetContent(Column({{Row({{Labelled(boxA_), 1}, {Labelled(boxB_), 1}}), 1}, Row({{hint, 1}, start})}),
               {894, 548});
}

RichTextEdit* CompareWindow::MakeBox(const QString& name, const QString& label) {
    auto* box = new RichTextEdit;
    box->setObjectName(name);
    box->setAccessibleName(label);
    box->setAcceptRichText(false);
    box->setPlaceholderText("也可以双击此处，导入文本文件");
    // Not from within the mouse event: the box may be gone when the dialog closes.
    OnDoubleClick(box, [this, box] {
        QMetaObject::invokeMethod(
            this, [this, box] { LoadCompareText(box); }, Qt::QueuedConnection);
    });
    return box;
}

void CompareWindow::Compare() {
    if (comparison_.IsRunning()) {
        return;
    }
    comparison_ = workers_.Compute(
        [a = boxA_->PlainText(), b = boxB_->PlainText()](const Job&) { return CompareTexts(a, b); },
        [this](const std::vector<TextRun>& runs) { editor_.ReplaceWithRuns(runs); });
}

void CompareWindow::LoadCompareText(RichTextEdit* box) {
    const QPointer alive(this);
    const QString path = dialogs_.ChooseFile(
        {.dialog = "通用对话框1", .filter = "文本文件(*.txt)|*.txt", .startFolder = GetSpecialFolder()});
    if (!alive || path.isEmpty()) {
        return;
    }
    workers_.Compute([path](const Job&) { return ReadPlainManuscript(path); },
                     [this, box](const Manuscript& file) {
                         if (file.problem.isEmpty()) {
                             box->Append(DiffRun(file.text, DiffKind::Equal));
                         } else {
                             dialogs_.Tell(file.problem);
                         }
                     });
}

}  // namespace vormeli
