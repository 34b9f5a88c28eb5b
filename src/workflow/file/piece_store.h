#pragma once

#include <QMap>
#include <QString>

#include "audio/wav/wav_splitter.h"
#include "workflow/engine/engine.h"
#include "workflow/loading/resume_record.h"

namespace vormeli {

// By piece number. A piece without an entry has not been recognised; an empty text is silence.
using PieceTexts = QMap<int, QString>;

// Everything that decides which stretch of a recording a piece number stands for.
struct Cut {
    PieceLength length;
    int channels = 0;

    QString Description() const;
};

// By seconds when they are above 0, else by the size that the engine takes.
Cut CutFor(Engine engine, int channels, int seconds);

// An accepted offer to go on with an interrupted run.
struct Resume {
    Cut cut;
    PieceTexts texts;
};

// The piece folder of one recording: its pieces, their texts and the resume record.
class PieceStore {
public:
    PieceStore(const QString& source, const QString& tempFolder, const Cut& cut);

    static QString FolderOf(const QString& source, const QString& tempFolder, PieceLength length);

    const QString& Folder() const { return folder_; }
    const ResumeRecord& Record() const { return record_; }
    PieceTexts ReadTexts() const;

    // Each of these makes the folder again when it has been cleaned away in mid-run.
    [[nodiscard]] bool KeepPiece(int number, const QString& wav) const;
    [[nodiscard]] bool KeepText(int number, const QString& text) const;
    [[nodiscard]] bool Note(const IniValues& values) const;

private:
    QString folder_;
    ResumeRecord record_;
};

}  // namespace vormeli
