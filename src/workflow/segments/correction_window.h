#pragma once

#include "core/workers.h"
#include "toolkit/dialogs.h"
#include "toolkit/list/list_view.h"
#include "toolkit/tool_window.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"

class QButtonGroup;

namespace vormeli {

class TextBox;

// Sends one segment to an engine of the user's choice, and lets the new text replace the old.
class CorrectionWindow : public ToolWindow {
    Q_OBJECT

public:
    struct Needs {
        ListView& list;
        const Recognizer& recognizer;
        const EngineChoice& engineChoice;
        Dialogs& dialogs;
    };

    CorrectionWindow(Needs needs, QWidget* owner);

    // Turns to the selected row. What is still being recognised for the row before is dropped.
    void LoadCorrectionText();
    bool IsBusy() const { return workers_.IsBusy(); }

signals:
    // The speech library is about to be needed.
    void LoginWanted();
    // The row was changed, but this text file still holds the old text.
    void MirrorFailed(const QString& path);

private:
    QLayout* MakeEngineRadios();
    RecognitionChoice Choice() const;
    void InitCorrectionEngine();
    void StartRerecognition();
    void UpdateSegmentText();

    Needs needs_;
    RowId correctionRow_ = RowId::None;
    TextBox* oldText_;
    TextBox* newText_;
    QButtonGroup* engines_;
    Workers workers_;
};

}  // namespace vormeli
