/*
 * Splits paths at "/" and "." by text alone, without touching the disk.
 */
#include "core/paths.h"

namespace vormeli {

QString GetFileName(const QString& path, bool keepExtension) {
    const QString name = path.mid(path.lastIndexOf('/') + 1);
    return keepExtension ? name : name.chopped(GetFileExtension(name).size());
}

QString GetFileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    const QString extension = dot < 0 ? QString() : path.mid(dot);
    // A dot in a folder name, as in "/a.b/c", or before a blank, as in "Vol. 1", starts no
    // extension.
    return extension.contains('/') || extension.contains(' ') ? QString() : extension;
}

QString GetBaseName(const QString& path) {
    const QString name = GetFileName(path, true);
    // Cuts at the first dot, so "/d/a.b.c" gives "a".
    return path.contains('/') && name.contains('.') ? name.section('.', 0, 0) : QString();
}

QString FolderOfPath(const QString& path) {
    return path.left(path.lastIndexOf('/') + 1);
}

}  // namespace vormeli
