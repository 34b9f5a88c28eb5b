/*
 * Turns the results of ini writes into messages. A store made here reports to Written, which moves
 * to this object's thread before it touches the remembered keys, so they need no lock.
 */
#include "shell/settings/settings_save_notice.h"

#include <QThread>

namespace vormeli {

UserIni SettingsSaveNotice::Store(const QString& runDirectory) {
    return UserIni(runDirectory, [this](const IniValues& values, bool stored) { Written(values, stored); });
}

void SettingsSaveNotice::Written(const IniValues& values, bool stored) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, values, stored] { Written(values, stored); }, Qt::QueuedConnection);
        return;
    }
    if (stored) {
        toldKeys_.clear();
        return;
    }
    bool untold = false;
    // Keys that fail while `toldNow_` is set also count as told, although no message of their own
    // appears.
    for (const auto& [key, value] : values) {
        untold |= !toldKeys_.contains(key);
        toldKeys_.insert(key);
    }
    if (!untold || toldNow_) {
        return;
    }
    toldNow_ = true;
    dialogs_.Tell(kSettingsNotSaved);
    QMetaObject::invokeMethod(
        this, [this] { toldNow_ = false; }, Qt::QueuedConnection);
}

}  // namespace vormeli
