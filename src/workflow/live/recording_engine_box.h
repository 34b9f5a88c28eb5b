#pragma once

#include <QComboBox>

#include "workflow/engine/engine_choice.h"

namespace vormeli {

// The settings window's view of the engine choice.
class RecordingEngineBox : public QComboBox {
    Q_OBJECT

public:
    explicit RecordingEngineBox(EngineChoice& choice);

    void showPopup() override;

private:
    void FillRecordingEngineList(int count);
    void ShowChoice();

    EngineChoice& choice_;
};

}  // namespace vormeli
