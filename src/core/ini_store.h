#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace vormeli {

using IniValues = QList<std::pair<QString, QString>>;

// One key of a GBK INI file; empty when the file, the section or the key is missing. Safe on any thread.
QString ReadUserIni(const QString& section, const QString& key, const QString& file);
// The file is replaced whole or not at all.
bool WriteUserIni(const QString& section, const QString& key, const QString& value, const QString& file);
bool WriteUserIni(const QString& section, const IniValues& values, const QString& file);

constexpr const char* kSettingsNotSaved = "保存失败！无法写入设置文件 user.ini";

// Hears of each write and whether it was stored, on the thread that wrote.
using IniWriteReport = std::function<void(const IniValues& values, bool stored)>;

// Section 软件配置 of the run directory's user.ini. Nothing is cached: every call goes to the file.
class UserIni {
public:
    explicit UserIni(const QString& runDirectory, IniWriteReport report = {})
        : path_(runDirectory + "/user.ini"), report_(std::move(report)) {}

    QString Read(const QString& key) const { return ReadUserIni(kSection, key, path_); }
    QString Read(const QString& key, const QString& whenEmpty) const;
    bool Write(const QString& key, const QString& value) const { return Write(IniValues{{key, value}}); }
    bool Write(const IniValues& values) const;
    // The same file, for a caller that tells the user itself when a write fails.
    UserIni Unreported() const {
        UserIni same = *this;
        same.report_ = {};
        return same;
    }

    // Switches are stored as "开启" and "关闭"; a key that was never written is neither on nor off.
    bool IsOn(const QString& key) const { return Read(key) == "开启"; }
    bool IsOff(const QString& key) const { return Read(key) == "关闭"; }
    bool WriteSwitch(const QString& key, bool on) const { return Write(key, on ? "开启" : "关闭"); }

private:
    static constexpr const char* kSection = "软件配置";

    QString path_;
    IniWriteReport report_;
};

}  // namespace vormeli
