/*
 * Keeps requests to the desktop in public lists and counters, which a test reads afterwards.
 * Targets pass through Note, which records only those that could be opened and returns that
 * verdict to the program. Nothing is locked, so calls and reads must not overlap between threads.
 */
#pragma once

#include <QStringList>

#include "core/files.h"
#include "platform/desktop/desktop.h"

namespace vormeli::test {

// Notes what the program asks of the desktop, and does none of it.
class RecordingDesktop : public Desktop {
public:
    bool Open(const QString& path) override { return Note(opened, path, FileExists(path)); }
    bool OpenLink(const QString& address) override { return Note(links, address, !address.isEmpty()); }
    bool RevealInExplorer(const QString& path, bool) override {
        return Note(revealed, path, FileExists(path));
    }
    bool OpenSoundSettings() override { return ++soundSettingsOpened > 0; }
    bool ShutDownWindows() override { return ++shutDowns > 0; }

    QStringList opened;
    QStringList links;
    QStringList revealed;
    int soundSettingsOpened = 0;
    int shutDowns = 0;

private:
    // Opening a missing file returns false and leaves the list unchanged.
    static bool Note(QStringList& list, const QString& target, bool possible) {
        if (possible) {
            list << target;
        }
        return possible;
    }
};

}  // namespace vormeli::test
