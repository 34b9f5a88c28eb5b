#pragma once

#include <QObject>

#include "platform/desktop/desktop.h"

namespace vormeli {

// The user's real desktop. It belongs to the GUI thread, and waits for no other program with events held up.
class SystemDesktop : public Desktop {
public:
    bool Open(const QString& path) override;
    bool OpenLink(const QString& address) override;
    // Returns at once; when no file manager answers, the file's folder is opened instead. File managers
    // cannot be asked to edit a name.
    bool RevealInExplorer(const QString& path, bool editName = false) override;
    bool OpenSoundSettings() override;
    // Events keep flowing until the system has accepted or refused.
    bool ShutDownWindows() override;

    // Whether this user may shut the computer down, at once or after giving a password. The system grants
    // the right with each request, so there is nothing to hold on to.
    static bool EnableShutdownPrivilege();

private:
    // The parent of the requests that still await their answer.
    QObject requests_;
};

}  // namespace vormeli
