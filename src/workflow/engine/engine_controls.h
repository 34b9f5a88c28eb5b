#pragma once

#include <QGroupBox>
#include <QRadioButton>

#include "workflow/engine/engine_choice.h"

namespace vormeli {

// The views of the engine choice. Each keeps itself in step with it and has a minimum size.

// The file panel's 高级选择夹5: five engines, their status pictures and the language boxes.
QGroupBox* MakeEngineGroup(EngineChoice& choice, Dialogs& dialogs);
// The batch page's 分组框27.
QGroupBox* MakeBatchEngineGroup(EngineChoice& choice);
// The settings page's "[测试]".
QRadioButton* MakeTestEngineRadio(EngineChoice& choice);

}  // namespace vormeli
