#pragma once

#include <QColor>
#include <QStringList>

#include <chrono>
#include <optional>

class QPrinter;
class QWidget;

namespace vormeli {

enum class MessageButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageResult { Ok, Cancel, Abort, Retry, Ignore, Yes, No, TimedOut = 31'999 };

constexpr const char* kDefaultMessageTitle = "友情提醒";

struct MessageRequest {
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    QString title = kDefaultMessageTitle;
    // By default the program's foremost visible window, when it has one.
    QWidget* owner = nullptr;
    // 0 waits for the user.
    std::chrono::milliseconds timeout{0};
};

struct FileRequest {
    enum class Kind { Open, OpenSeveral, Save, Folder, FolderOrFile };

    Kind kind = Kind::Open;
    // The dialog's form name. Each remembers the folder and the name of its last use.
    QString dialog;
    // Captions and masks in turn: "音频文件|*.mp3;*.wav|所有文件|*.*".
    QString filter;
    QString title;
    QString startFolder;
    QString proposedName;
};

// Everything that waits for the user's answer. Tests put a scripted one in its place. Events keep flowing
// while a dialog is open, so look at your state again afterwards.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageResult ShowTimedMessageBox(const MessageRequest& request) = 0;
    // Empty when the user cancels. A save dialog neither adds an extension nor asks before replacing: only
    // the caller knows the real target.
    virtual QStringList ChooseFiles(const FileRequest& request) = 0;
    virtual std::optional<QColor> ChooseColor(const QColor& initial) = 0;
    // Sets the printer up; false when the user cancels.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;

    void Tell(const QString& text, const QString& title = kDefaultMessageTitle);
    // OK and Cancel; true for OK.
    bool Confirm(const QString& question);
    QString ChooseFile(const FileRequest& request) { return ChooseFiles(request).value(0); }
    QString BrowseForFolder(const QString& title = "请选择一个文件夹", bool includeFiles = false,
                            const QString& initialFolder = {});
};

}  // namespace vormeli
