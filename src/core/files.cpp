/*
 * Reads, replaces, copies, measures and lists files for the rest of the program. Failures come
 * back as an empty optional, false or -1. The text functions add only the GBK conversion to the
 * byte functions, so they share their all-or-nothing writing. The long-running calls, copying and
 * searching, look at a stop token as they go.
 */
#include "core/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

#include "core/code_page.h"
#include "core/date_time.h"
#include "core/text.h"

namespace vormeli {

std::optional<QByteArray> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so only the error state tells a partial
    // read from a full one. An empty file yields an empty array, not a missing value.
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

// Both writers flush by hand: QSaveFile::commit overlooks a failure of its own last flush.
bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile collects the data in a temporary file that replaces the target on commit. Any step
    // that fails skips the commit, and the temporary file is then discarded.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           file.commit();
}

bool CopyWholeFile(const QString& source, const QString& target, std::stop_token abort) {
    // A missing source is never the same file, so it goes on and fails when it is opened.
    if (IsSameFile(source, target)) {
        return !IsDirectory(source);
    }
    QFile in(source);
    QSaveFile out(target);
    if (source.isEmpty() || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        // An empty block before the end means that reading failed. The token is checked once per
        // block of 1 MiB, and returning here leaves the target as it was.
        if (block.isEmpty() || abort.stop_requested() || out.write(block) != block.size()) {
            return false;
        }
    }
    return out.flush() && out.commit();
}

std::optional<QString> ReadTextFile(const QString& path) {
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    return bytes ? std::optional(DecodeGbk(*bytes)) : std::nullopt;
}

bool WriteTextFile(const QString& path, const QString& text) {
    return WriteWholeFile(path, EncodeGbkFile(WithCrLf(text)));
}

bool FileExists(const QString& path) {
    return QFileInfo::exists(path);
}

bool IsDirectory(const QString& path) {
    return QFileInfo(path).isDir();
}

bool IsSameFile(const QString& first, const QString& second) {
    const QString resolved = QFileInfo(first).canonicalFilePath();
    // Links are resolved first, so two different paths can name one file. A path that does not
    // exist resolves to an empty string; without the first test, two missing files would count as
    // the same.
    return !resolved.isEmpty() && resolved == QFileInfo(second).canonicalFilePath();
}

bool CreateFolder(const QString& path) {
    return !path.isEmpty() && QDir().mkpath(path);
}

QString UnusedPath(const QString& stem, const QString& extension) {
    QString path = stem + extension;
    // Numbering starts at 2 because the plain name counts as the first: "a.txt", "a(2).txt",
    // "a(3).txt".
    for (int number = 2; FileExists(path); ++number) {
        path = stem + '(' + QString::number(number) + ')' + extension;
    }
    return path;
}

qint64 GetFileSizeKb(const QString& path) {
    const QFileInfo file(path);
    // 1 byte and 1024 bytes both give 1, 1025 bytes give 2, and an empty file gives 0.
    return file.exists() ? (file.size() + 1023) / 1024 : -1;
}

qint64 GetFolderSize(const QString& folder) {
    // Tells a missing folder, -1, from one without files, 0.
    if (!IsDirectory(folder)) {
        return -1;
    }
    qint64 size = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        size += files.nextFileInfo().size();
    }
    return size;
}

std::optional<FileTimes> GetFileTimes(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        return std::nullopt;
    }
    // Not every file system keeps the time of creation.
    const QDateTime created = file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime();
    // Some file systems, such as FAT, keep only the day of the last access, so a time of midnight
    // is cut from the text.
    return FileTimes{FormatDateTime(created, "G"), FormatDateTime(file.lastModified(), "G"),
                     FormatDateTime(file.lastRead(), "G").remove("00:00:00")};
}

QStringList SearchFilesToList(const QString& folder, const FileSearch& search, std::stop_token abort) {
    // Each level of the recursion checks the token on entry. After a stop the caller still gets
    // what was found so far, so it has to ask the token whether the list is complete.
    if (folder.isEmpty() || abort.stop_requested()) {
        return {};
    }
    const QDir directory(folder);
    // Qt takes the dot in "*.*" literally and would leave out names without one.
    const QString mask = search.mask == "*.*" ? "*" : search.mask;
    QStringList found;
    for (const QString& name : directory.entryList({mask}, QDir::Files | QDir::Hidden, QDir::Name)) {
        // Comes before the filter, so the callback also hears of files that are missing from the
        // returned list.
        if (search.onMatch) {
            search.onMatch(directory.filePath(name));
        }
        if (name.contains(search.filter, Qt::CaseInsensitive)) {
            found << (search.fullPath ? directory.filePath(name) : name);
        }
    }
    // A linked folder could lead back up the tree.
    for (const QString& name :
         directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        found << SearchFilesToList(directory.filePath(name), search, abort);
    }
    return found;
}

}  // namespace vormeli
