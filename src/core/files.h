#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

namespace vormeli {

std::optional<QByteArray> ReadWholeFile(const QString& path);
// Replaces the file whole or leaves the old one. The folder must exist.
[[nodiscard]] bool WriteWholeFile(const QString& path, const QByteArray& bytes);
// The same for a copy, in constant memory. Copying a file onto itself succeeds and changes nothing.
[[nodiscard]] bool CopyWholeFile(const QString& source, const QString& target, std::stop_token abort = {});

// The program's own text files: GBK in the form of `EncodeGbkFile`. Writing turns every line break into CR
// LF; reading leaves them as they are.
std::optional<QString> ReadTextFile(const QString& path);
[[nodiscard]] bool WriteTextFile(const QString& path, const QString& text);

// True for a file and for a folder.
bool FileExists(const QString& path);
bool IsDirectory(const QString& path);
bool IsSameFile(const QString& first, const QString& second);
// Creates the folder and those above it; true when it is there afterwards.
bool CreateFolder(const QString& path);
// `stem` + `extension`, or `stem` + "(2)" + `extension` and so on: the first that names nothing.
QString UnusedPath(const QString& stem, const QString& extension);

// Rounded up; -1 when the file does not exist.
qint64 GetFileSizeKb(const QString& path);
// The bytes of all files below the folder, links not followed; -1 when it is no folder.
qint64 GetFolderSize(const QString& folder);

struct FileTimes {
    QString created;
    QString lastWritten;
    QString lastAccessed;
};
std::optional<FileTimes> GetFileTimes(const QString& path);

struct FileSearch {
    QString mask = "*.*";
    // When not empty, only names that contain it.
    QString filter;
    bool fullPath = true;
    // Told every file that the mask matches, with its folder.
    std::function<void(const QString& path)> onMatch;
};
// A folder's files, then those of its sub-folders, depth first; letter case is ignored, and so are folders
// whose names begin with a dot.
QStringList SearchFilesToList(const QString& folder, const FileSearch& search, std::stop_token abort = {});

}  // namespace vormeli
