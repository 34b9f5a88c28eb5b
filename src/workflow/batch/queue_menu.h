#pragma once

#include <QMenu>

#include <functional>

#include "core/output_folders.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "workflow/batch/batch_queue.h"

namespace vormeli {

// What the right mouse button and a double-click do to the queue's selected row.
class QueueMenu : public QMenu {
    Q_OBJECT

public:
    QueueMenu(BatchQueue& queue, const Folders& folders, Dialogs& dialogs, Desktop& desktop);

signals:
    // The audio path may be empty.
    void ProofreadingRequested(const QString& text, const QString& audioPath);

private:
    void AddRowItem(QMenu* menu, const QString& caption, const std::function<void()>& action);
    void AddStatusMenu();
    void AddRemarkMenu();

    void ShowQueueMenu(const QPoint& position);
    // False when the row has no text.
    bool ProofreadQueueItem();
    void OpenQueueResultInProofreading();
    void OpenQueueResult();
    void OpenQueueItemLocation();
    void OpenQueueFile();
    void ClearQueueList();

    // Those of the selected row that exist, ".doc" first.
    QStringList ResultTexts() const;

    BatchQueue& queue_;
    const Folders& folders_;
    Dialogs& dialogs_;
    Desktop& desktop_;
};

}  // namespace vormeli
