#pragma once

#include <QString>

#include "core/ini_store.h"

namespace vormeli {

// Whose texts a folder holds. The folder's name does not tell: it ends at the source's first dot.
struct RecordSubject {
    QString sourceName;
    qint64 sourceSize = 0;
    // Recorders give their files the same names, and often the same length.
    QString sourceDigest;
    // Any text that differs whenever the pieces would.
    QString cut;
};

// `source` is the file that the user chose, not its conversion. Reads only a few blocks of it.
RecordSubject DescribeSource(const QString& source, const QString& cut);

// The Record.ini of a folder of pieces or spans, from which an interrupted run goes on. For any thread.
class ResumeRecord {
public:
    static constexpr const char* kMode = "识别方式";
    static constexpr const char* kInterval = "时间间隔";
    static constexpr const char* kLastPiece = "处理文件";
    static constexpr const char* kPercent = "当前进度";

    ResumeRecord(const QString& folder, RecordSubject subject);

    // The record exists and names no other source and no other cut. An older one names neither.
    bool Matches() const;
    QString Read(const QString& key) const;
    // Writes the subject along with the values. The folder must exist.
    [[nodiscard]] bool Write(const IniValues& values) const;

    // "[name]上次识别进度[37%]" and the ending.
    QString Question(const QString& ending = "是否继续识别?") const;

private:
    IniValues SubjectValues() const;

    QString path_;
    RecordSubject subject_;
};

}  // namespace vormeli
