#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>

#include "audio/wav/wav_layout.h"

namespace vormeli {

struct WavChunks {
    WavFormat fmt;
    QByteArray fmtExtra;
    QByteArray factBody;
    // As declared; `data` is shorter when the input ends sooner.
    qint64 dataSize = 0;
    QByteArray data;

    bool IsUsable() const { return fmt != WavFormat(); }
};

// Not usable for an input of 100 bytes or fewer, and for one that is no WAV file.
WavChunks ParseWavChunks(const QByteArray& wav);

// Which bytes of each input go into a merge, and under what header. It reads no samples.
class WavMergePlan {
public:
    struct Range {
        qint64 position = 0;
        qint64 count = 0;
    };

    void Add(QIODevice& input);
    // Empty when there is no usable input, or too much for one WAV file.
    QByteArray Header() const;
    // One for each input; empty for those that are not usable.
    const QList<Range>& Ranges() const { return ranges_; }

private:
    QByteArray header_;
    QList<Range> ranges_;
    qsizetype lastUsable_ = 0;
    qint64 unfinishedFrame_ = 0;
};

// The samples of the usable inputs, in order and as they are, under the format of the first. Empty when there
// is none, or when they are too long for one WAV file.
QByteArray MergeWavFiles(const QList<QByteArray>& inputs);

}  // namespace vormeli
