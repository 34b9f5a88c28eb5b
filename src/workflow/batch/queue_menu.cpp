#include "workflow/batch/queue_menu.h"

#include <QDateTime>
#include <QFileInfo>

#include "core/files.h"
#include "toolkit/controls.h"
#include "workflow/batch/queue_row.h"
#include "workflow/batch/result_names.h"

namespace vormeli {

QueueMenu::QueueMenu(BatchQueue& queue, const Folders& folders, Dialogs& dialogs, Desktop& desktop)
    : QMenu(&queue), queue_(queue), folders_(folders), dialogs_(dialogs), desktop_(desktop) {
    setObjectName("批量操作");
    AddRowItem(this, "文稿校对", [this] { ProofreadQueueItem(); });
    addSeparator();
    AddMenuItem(this, "打开文本", [this] { OpenQueueResult(); });
    AddRowItem(this, "打开位置", [this] { OpenQueueItemLocation(); });
    AddRowItem(this, "去除重复", [this] { queue_.RemoveDuplicateQueueRows(); });
    addSeparator();
    AddStatusMenu();
    addSeparator();
    AddRemarkMenu();
    addSeparator();
    AddRowItem(this, "播放文件", [this] { OpenQueueFile(); });
    addSeparator();
    AddRowItem(this, "删除文件", [this] { queue_.DeleteQueueRow(); });
    addSeparator();
    AddMenuItem(this, "清空列表", [this] { ClearQueueList(); });
    connect(&queue, &ListView::RightClicked, this, &QueueMenu::ShowQueueMenu);
    connect(&queue, &ListView::CellDoubleClicked, this, &QueueMenu::OpenQueueResultInProofreading);
}

void QueueMenu::AddRowItem(QMenu* menu, const QString& caption, const std::function<void()>& action) {
    AddMenuItem(menu, caption, [this, action] {
        if (queue_.SelectedRow() != kNoRow) {
            action();
        }
    });
}

void QueueMenu::AddStatusMenu() {
    QMenu* menu = AddSubMenu(this, "状态设定");
    AddRowItem(menu, "队列中", [this] { queue_.SetStatus(queue_.SelectedId(), QueueStatus::kQueued); });
    menu->addSeparator();
    AddRowItem(menu, "识别完成", [this] { queue_.SetStatus(queue_.SelectedId(), QueueStatus::kDone); });
}

void QueueMenu::AddRemarkMenu() {
    QMenu* menu = AddSubMenu(this, "备注设定");
    for (const char* remark : {"重要", "一般", "普通"}) {
        if (!menu->isEmpty()) {
            menu->addSeparator();
        }
        AddRowItem(menu, remark, [this, remark] { queue_.SetRemark(queue_.SelectedId(), remark); });
    }
}

void QueueMenu::ShowQueueMenu(const QPoint& position) {
    popup(position);
}

bool QueueMenu::ProofreadQueueItem() {
    const QStringList texts = ResultTexts();
    if (texts.isEmpty()) {
        return false;
    }
    // After conversions to both forms, the later one is the row's result.
    const bool docIsNewer = QFileInfo(texts.first()).lastModified() > QFileInfo(texts.last()).lastModified();
    const std::optional<QString> text = ReadTextFile(docIsNewer ? texts.first() : texts.last());
    if (text) {
        const QString source = queue_.SelectedText(QueueColumn::kPath);
        emit ProofreadingRequested(' ' + *text, FileExists(source) ? source : QString());
    }
    return text.has_value();
}

void QueueMenu::OpenQueueResultInProofreading() {
    if (!ProofreadQueueItem()) {
        desktop_.RevealInExplorer(queue_.SelectedText(QueueColumn::kPath));
    }
}

void QueueMenu::OpenQueueResult() {
    if (queue_.SelectedText(QueueColumn::kStatus) != QueueStatus::kDone) {
        desktop_.Open(folders_.Get().convertedAudioFolder);
        return;
    }
    for (const QString& path : ResultTexts()) {
        desktop_.Open(path);
    }
}

void QueueMenu::OpenQueueItemLocation() {
    if (queue_.SelectedText(QueueColumn::kStatus) == QueueStatus::kQueued) {
        desktop_.RevealInExplorer(queue_.SelectedText(QueueColumn::kPath));
    } else {
        desktop_.Open(folders_.Get().convertedAudioFolder);
    }
}

void QueueMenu::OpenQueueFile() {
    desktop_.Open(queue_.SelectedText(QueueColumn::kPath));
}

void QueueMenu::ClearQueueList() {
    if (dialogs_.Confirm("您确认清空内容吗？清空后无法恢复")) {
        queue_.Clear();
        queue_.Save();
    }
}

QStringList QueueMenu::ResultTexts() const {
    const QString folder = folders_.Get().resultTextFolder;
    const QString name = queue_.ResultNameOf(queue_.SelectedRow(), folder);
    QStringList paths;
    for (const char* extension : {kDocResult, kTextResult}) {
        const QString path = folder + '/' + name + extension;
        if (!name.isEmpty() && QFileInfo(path).isFile()) {
            paths << path;
        }
    }
    return paths;
}

}  // namespace vormeli
