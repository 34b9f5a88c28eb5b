#include "shell/program_shortcut.h"

#include "core/files.h"
#include "core/paths.h"
#include "platform/desktop/desktop_shortcut.h"

namespace vormeli {

bool CreateProgramShortcut(const QString& programFile) {
    // A desktop cannot read an icon out of a program, so a copy goes beside it.
    const QString icon = FolderOfPath(programFile) + "Vormeli.svg";
    ShortcutOptions options;
    if (CopyWholeFile(":/pictures/vormeli.svg", icon)) {
        options.icon = icon;
    }
    return CreateDesktopShortcut(kShortcutName, programFile, options);
}

}  // namespace vormeli
