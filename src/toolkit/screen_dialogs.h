/*
 * Implements Dialogs with windows on screen; between calls it keeps the first file last accepted
 * under each dialog name, for ChooseFiles() to start from.
 */
#pragma once

#include <QHash>

#include "toolkit/dialogs.h"

namespace vormeli {

// The dialogs that the user sees.
class ScreenDialogs : public Dialogs {
public:
    MessageResult ShowTimedMessageBox(const MessageRequest& request) override;
    QStringList ChooseFiles(const FileRequest& request) override;
    std::optional<QColor> ChooseColor(const QColor& initial) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    QHash<QString, QString> lastChoices_;
};

}  // namespace vormeli
