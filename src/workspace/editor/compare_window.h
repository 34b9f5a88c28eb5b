#pragma once

#include "core/workers.h"
#include "toolkit/dialogs.h"
#include "toolkit/tool_window.h"
#include "workspace/richtext/rich_text_edit.h"

namespace vormeli {

// Takes two texts and puts their comparison into the editor.
class CompareWindow : public ToolWindow {
public:
    CompareWindow(RichTextEdit& editor, Dialogs& dialogs, QWidget* owner);

private:
    RichTextEdit* MakeBox(const QString& name, const QString& label);
    void Compare();
    void LoadCompareText(RichTextEdit* box);

    RichTextEdit& editor_;
    Dialogs& dialogs_;
    RichTextEdit* boxA_;
    RichTextEdit* boxB_;
    Job comparison_;
    Workers workers_;
};

}  // namespace vormeli
