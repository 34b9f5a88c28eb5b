#pragma once

#include <QLineEdit>

#include "toolkit/tool_window.h"
#include "workspace/editor/proof_edit.h"

namespace vormeli {

// Finds a text in the editor, up or down, and replaces the selection. Its title tells the outcome.
class SearchWindow : public ToolWindow {
public:
    SearchWindow(ProofEdit& editor, QWidget* owner);

private:
    void FindNext();
    void FindPrevious();
    void ReplaceSelection();
    // A negative position is no hit.
    void ShowHit(qsizetype position);

    ProofEdit& editor_;
    QLineEdit* searchEdit_;
    RichTextEdit* replacementEdit_;
};

}  // namespace vormeli
