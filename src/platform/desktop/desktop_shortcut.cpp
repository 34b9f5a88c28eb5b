#include "platform/desktop/desktop_shortcut.h"

#include <QFile>
#include <QFileInfo>

#include "core/files.h"
#include "core/paths.h"
#include "platform/desktop/system_info.h"

namespace vormeli {

namespace {

constexpr QLatin1StringView kExtension(".desktop");

QString TitleOf(const QString& name) {
    return name.contains('/') || name.endsWith(kExtension, Qt::CaseInsensitive) ? GetFileName(name) : name;
}

QString PathOf(const QString& name) {
    return GetSpecialFolder(SpecialFolder::Desktop) + TitleOf(name) + kExtension;
}

// One word of an Exec line, whatever it holds.
QString Quoted(QString word) {
    for (const char reserved : {'\\', '"', '`', '$'}) {
        word.replace(reserved, QString('\\') + reserved);
    }
    return '"' + word.replace('%', "%%") + '"';
}

QString Line(const QString& key, QString value) {
    value.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
    return value.isEmpty() ? QString() : key + '=' + value + '\n';
}

}  // namespace

bool CreateDesktopShortcut(const QString& name, const QString& target, const ShortcutOptions& options) {
    if (TitleOf(name).isEmpty() || !target.contains('/') ||
        !CreateFolder(GetSpecialFolder(SpecialFolder::Desktop))) {
        return false;
    }
    QString command = Quoted(target);
    for (const QString& argument : options.arguments) {
        command += ' ' + Quoted(argument);
    }
    const QString entry = "[Desktop Entry]\nType=Application\n" + Line("Name", TitleOf(name)) +
                          Line("Comment", options.description) + Line("Exec", command) +
                          Line("Path", FolderOfPath(target)) + Line("Icon", options.icon) +
                          Line("X-KDE-Shortcuts", options.hotKey) + "Terminal=false\n";
    const QString path = PathOf(name);
    // Writing through a link would change the entry that it points to.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        return false;
    }
    // Desktops start only an entry that is executable.
    return WriteWholeFile(path, entry.toUtf8()) &&
           QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

bool DesktopShortcutStarts(const QString& name, const QString& target) {
    const QByteArray entry = ReadWholeFile(PathOf(name)).value_or(QByteArray());
    return entry.contains(Line("Exec", Quoted(target)).trimmed().toUtf8());
}

bool RemoveDesktopShortcut(const QString& name) {
    return QFile::remove(PathOf(name)) || !FileExists(PathOf(name));
}

}  // namespace vormeli
