#include "workflow/loading/resume_record.h"

#include <QFile>

#include <algorithm>

#include "audio/wav/wav_layout.h"
#include "core/digest.h"
#include "core/files.h"
#include "core/paths.h"

namespace vormeli {

namespace {

constexpr const char* kSection = "保存配置";

QByteArray SampleBlocks(QFile& file) {
    constexpr qint64 kBlock = 16'384;
    constexpr int kBlocks = 8;
    QByteArray samples;
    for (int block = 0; block < kBlocks && file.seek(file.size() / kBlocks * block); ++block) {
        samples += file.read(kBlock);
    }
    return samples;
}

}  // namespace

RecordSubject DescribeSource(const QString& source, const QString& cut) {
    RecordSubject subject{.sourceName = GetFileName(source, true), .cut = cut};
    if (QFile file(source); OpenForReading(file)) {
        subject.sourceSize = file.size();
        subject.sourceDigest = Md5Hex(SampleBlocks(file));
    }
    return subject;
}

ResumeRecord::ResumeRecord(const QString& folder, RecordSubject subject)
    : path_(folder + "/Record.ini"), subject_(std::move(subject)) {}

bool ResumeRecord::Matches() const {
    return FileExists(path_) && std::ranges::all_of(SubjectValues(), [this](const auto& entry) {
               const QString stored = Read(entry.first);
               return stored.isEmpty() || stored == entry.second;
           });
}

QString ResumeRecord::Read(const QString& key) const {
    return ReadUserIni(kSection, key, path_);
}

bool ResumeRecord::Write(const IniValues& values) const {
    return WriteUserIni(kSection, values + SubjectValues(), path_);
}

QString ResumeRecord::Question(const QString& ending) const {
    const QString percent = Read(kPercent);
    return '[' + GetFileName(subject_.sourceName) + "]上次识别进度[" + (percent.isEmpty() ? "0" : percent) +
           "%]" + ending;
}

IniValues ResumeRecord::SubjectValues() const {
    // An INI value keeps neither line breaks nor outer blanks.
    return {{"源文件名", subject_.sourceName.simplified()},
            {"源文件大小", QString::number(subject_.sourceSize)},
            {"源文件摘要", subject_.sourceDigest},
            {"分割方式", subject_.cut.simplified()}};
}

}  // namespace vormeli
