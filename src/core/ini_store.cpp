/*
 * Reads and writes single keys of GBK INI files by parsing the whole file anew on each call. Both
 * forms of WriteUserIni end in one function, whose lock lets one write at a time through. UserIni
 * fixes the section and the path and passes the outcome of each write to its callback.
 */
#include "core/ini_store.h"

#include <mutex>

#include "core/code_page.h"
#include "core/files.h"
#include "core/ini_document.h"

namespace vormeli {

QString ReadUserIni(const QString& section, const QString& key, const QString& file) {
    constexpr qsizetype kLongestValue = 10'239;
    const IniDocument document(ReadWholeFile(file).value_or(QByteArray()), IniDocument::Encoding::Gbk);
    return LeftGbkBytes(document.Value(section, key), kLongestValue);
}

bool WriteUserIni(const QString& section, const QString& key, const QString& value, const QString& file) {
    return WriteUserIni(section, IniValues{{key, value}}, file);
}

bool WriteUserIni(const QString& section, const IniValues& values, const QString& file) {
    // A write reads, changes and replaces the file; two at once would lose a key.
    static std::mutex writing;
    const std::scoped_lock lock(writing);

    // A missing file starts out empty, but one that exists and cannot be read stops the write,
    // which would otherwise wipe its other keys.
    const std::optional<QByteArray> before = FileExists(file) ? ReadWholeFile(file) : QByteArray();
    if (!before || section.trimmed().isEmpty()) {
        return false;
    }
    IniDocument document(*before, IniDocument::Encoding::Gbk);
    for (const auto& [key, value] : values) {
        // One blank key refuses the whole batch; nothing has reached the disk yet.
        if (key.trimmed().isEmpty()) {
            return false;
        }
        document.SetValue(section, key, value);
    }
    const QByteArray after = document.Bytes();
    // Unchanged content counts as stored without touching the disk.
    return after == *before || WriteWholeFile(file, after);
}

bool UserIni::Write(const IniValues& values) const {
    const bool stored = WriteUserIni(kSection, values, path_);
    // The lock in WriteUserIni is free again by now, so the callback may itself write settings.
    if (report_) {
        report_(values, stored);
    }
    return stored;
}

QString UserIni::Read(const QString& key, const QString& whenEmpty) const {
    const QString value = Read(key);
    return value.isEmpty() ? whenEmpty : value;
}

}  // namespace vormeli
