#pragma once

#include <QString>
#include <QStringList>

namespace vormeli {

// The program's own shortcut. Docks know the program by this name too.
constexpr const char* kShortcutName = "Vormeli";

struct ShortcutOptions {
    QStringList arguments;
    // A picture file or the name of a theme icon.
    QString icon = "audio-input-microphone";
    QString description;
    // Such as "Ctrl+Alt+V"; only some desktops honour it.
    QString hotKey;
};

// Puts `name`.desktop on the desktop, in place of an earlier one. The target is a full path, and its folder
// becomes the working folder.
bool CreateDesktopShortcut(const QString& name, const QString& target, const ShortcutOptions& options = {});
// True when the shortcut is there and has this target.
bool DesktopShortcutStarts(const QString& name, const QString& target);
// True when the shortcut is gone afterwards.
bool RemoveDesktopShortcut(const QString& name);

}  // namespace vormeli
