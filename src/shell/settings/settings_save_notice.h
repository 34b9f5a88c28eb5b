#pragma once

#include <QObject>
#include <QSet>

#include "core/ini_store.h"
#include "toolkit/dialogs.h"

namespace vormeli {

// Tells the user that a setting was not stored, once for each setting: a box that stores every key it is
// typed, or a click that stores several keys, fails many times over, and a flood of messages would say
// nothing more. A write that succeeds ends the quiet.
class SettingsSaveNotice : public QObject {
public:
    explicit SettingsSaveNotice(Dialogs& dialogs) : dialogs_(dialogs) {}

    // The run directory's user.ini, reporting here. It must not outlive this object.
    UserIni Store(const QString& runDirectory);

    // Safe on any thread; the message shows on the thread that made this object.
    void Written(const IniValues& values, bool stored);

private:
    Dialogs& dialogs_;
    // Those that the user has heard of since the last write that succeeded.
    QSet<QString> toldKeys_;
    // One message answers all that fails before the events flow again.
    bool toldNow_ = false;
};

}  // namespace vormeli
