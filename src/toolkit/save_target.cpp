/*
 * Turns the name picked in a dialog into a target path; the extension is appended before the
 * existence test, so the question concerns the very path returned.
 */
#include "toolkit/save_target.h"

#include "core/files.h"
#include "core/paths.h"

namespace vormeli {

bool ConfirmReplacing(Dialogs& dialogs, const QString& path) {
    return dialogs.Confirm("“" + GetFileName(path, true) + "”已存在，确定要替换吗？");
}

QString AskForSaveTarget(Dialogs& dialogs, const FileRequest& request, const QString& extension) {
    const QString name = dialogs.ChooseFile(request);
    const QString target = name + extension;
    return !name.isEmpty() && (!FileExists(target) || ConfirmReplacing(dialogs, target)) ? target : QString();
}

}  // namespace vormeli
