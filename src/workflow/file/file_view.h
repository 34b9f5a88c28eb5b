#pragma once

#include "workflow/file/file_player.h"
#include "workflow/file/result_tabs.h"
#include "workflow/file/run_bar.h"
#include "workflow/file/source_group.h"
#include "workflow/file/split_options.h"

namespace vormeli {

// The parts of the file panel, which owns them.
struct FileView {
    SourceGroup* source;
    QWidget* engines;
    FilePlayer* player;
    SplitOptions* options;
    RunBar* runBar;
    ResultTabs* results;
};

}  // namespace vormeli
