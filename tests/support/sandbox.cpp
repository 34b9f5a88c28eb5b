/*
 * Points the environment at a temporary home and at sockets that do not exist there. Qt reads its
 * platform when the application object is made, so this must come earlier. Nothing is restored
 * afterwards.
 */
#include "support/sandbox.h"

#include <QDir>

namespace vormeli::test {

Sandbox::Sandbox() {
    const QByteArray home = home_.path().toUtf8();
    for (const char* folder : {"Desktop", "Documents", "runtime"}) {
        // Qt expects a runtime folder that only its owner can enter.
        QDir(home_.path()).mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("HOME", home);
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP",
                             "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME"}) {
        qunsetenv(name);
    }
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + home + "/no-bus");
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    qputenv("PULSE_SERVER", "unix:" + home + "/no-sound");
}

}  // namespace vormeli::test
