#include "toolkit/dialogs.h"

namespace vormeli {

void Dialogs::Tell(const QString& text, const QString& title) {
    ShowTimedMessageBox({.text = text, .title = title});
}

bool Dialogs::Confirm(const QString& question) {
    return ShowTimedMessageBox({.text = question, .buttons = MessageButtons::OkCancel}) == MessageResult::Ok;
}

QString Dialogs::BrowseForFolder(const QString& title, bool includeFiles, const QString& initialFolder) {
    const auto kind = includeFiles ? FileRequest::Kind::FolderOrFile : FileRequest::Kind::Folder;
    return ChooseFile({.kind = kind, .title = title, .startFolder = initialFolder}).trimmed();
}

}  // namespace vormeli
