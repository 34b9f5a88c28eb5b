#pragma once

#include <QByteArray>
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

// The samples of the usable inputs, in order and as they are, under the format of the first. Empty when there
// is none, or when they are too long for one WAV file.
QByteArray MergeWavFiles(const QList<QByteArray>& inputs);

}  // namespace vormeli
