/*
 * Runs the WAV tools over one input, first in memory and then on a file. The input is stored under
 * a fixed path in a folder that lasts for the whole process, and each run overwrites it. The order
 * matters: the layout is read before the header is normalised in place, and splitting and cutting
 * then work on the normalised file.
 */
#include <QTemporaryDir>

#include <algorithm>

#include "audio/wav/wav_cut.h"
#include "audio/wav/wav_merge.h"
#include "audio/wav/wav_normalize.h"
#include "audio/wav/wav_splitter.h"
#include "core/files.h"
#include "fuzz/fuzzer.h"
#include "recognition/model_audio.h"

namespace vormeli::test {
namespace {

void Split(const QString& path, PieceLength length) {
    WavSplitter splitter(path, length);
    // Tries the first and the last piece; with no pieces the loop does nothing.
    for (const int number : {1, splitter.PieceCount()}) {
        if (splitter.PieceCount() > 0) {
            Require(splitter.WritePiece(number, path + ".piece"), "every piece can be written");
            Require(ReadWavHeader(path + ".piece").IsUsable(), "a piece is a WAV file");
            Require(splitter.PercentAfter(number) <= 100, "progress ends at 100");
        }
    }
}

}  // namespace

void Fuzz(const QByteArray& bytes) {
    // The result is not used: the call just has to return.
    speech::ModelAudio({bytes.constData(), size_t(bytes.size())});
    const QByteArray span = CutWavSpan(bytes, 0.001, 0.002);
    Require(span.size() <= bytes.size(), "a span lies inside its source");
    const QByteArray merged = MergeWavFiles({bytes, span, bytes});
    Require(merged.isEmpty() || merged.startsWith("RIFF"), "a merge is a WAV file");

    static const QTemporaryDir kFolder;
    const QString path = kFolder.filePath("a.wav");
    Require(WriteWholeFile(path, bytes), "the input can be stored");
    const std::optional<WavLayout> before = ReadWavLayout(path);
    Require(NormalizeWavHeader(path) == before.has_value(), "every WAV file can be normalised");
    if (before) {
        const std::optional<WavLayout> after = ReadWavLayout(path);
        // Normalising may move the data, so the samples are compared from each layout's own offset
        // to the end.
        Require(after && ReadWholeFile(path)->mid(after->dataOffset) == bytes.mid(before->dataOffset),
                "normalising keeps the samples");
    }
    Split(path, {.seconds = 0.002});
    Split(path, {.bytes = 30});
    Require(CutWavFile(path, 10, 50, path + ".cut") == ReadWavHeader(path).IsUsable(), "a cut succeeds");
}

}  // namespace vormeli::test
