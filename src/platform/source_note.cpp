#include "platform/source_note.h"

#include <sys/xattr.h>

#include <QFile>

#include <array>

namespace vormeli {

namespace {

constexpr const char* kAttribute = "user.vormeli.source";

}  // namespace

bool NoteSource(const QString& path, const QString& source) {
    const QByteArray value = QFile::encodeName(source);
    return setxattr(QFile::encodeName(path).constData(), kAttribute, value.constData(), size_t(value.size()),
                    0) == 0;
}

QString NotedSource(const QString& path) {
    // Longer than any path.
    std::array<char, 8192> value{};
    const ssize_t size =
        getxattr(QFile::encodeName(path).constData(), kAttribute, value.data(), value.size());
    return size > 0 ? QFile::decodeName(QByteArray(value.data(), size)) : QString();
}

}  // namespace vormeli
