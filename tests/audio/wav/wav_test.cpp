#include <QDir>
#include <QRandomGenerator>

#include "audio/wav/little_endian.h"
#include "audio/wav/wav_cut.h"
#include "audio/wav/wav_file_merge.h"
#include "audio/wav/wav_header.h"
#include "audio/wav/wav_merge.h"
#include "audio/wav/wav_normalize.h"
#include "audio/wav/wav_splitter.h"
#include "audio/wav/wav_writer.h"
#include "core/files.h"
#include "support/full_disk.h"
#include "support/run_directory.h"
#include "support/test_audio.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

QByteArray U32(qint64 value) {
    return LittleEndian<quint32>(value);
}

// A canonical file with more fmt bytes, and with chunks before its samples.
QByteArray WithExtras(QByteArray wav, const QByteArray& fmtExtra, const QByteArray& chunks) {
    wav.insert(36, fmtExtra + chunks).replace(16, 4, U32(16 + fmtExtra.size()));
    return wav.replace(4, 4, U32(wav.size() - 8));
}

QByteArray Stereo(const Samples& samples) {
    return WavBytes(kStereo8k, samples);
}

const QByteArray kTwoBytes(2, '\0');
const QByteArray kFact = "fact" + U32(4) + "1234";
// Of odd length, so padded, and with the word that marks the samples.
const QByteArray kTags = "LIST" + U32(17) + "INFObig data talk" + '\0';

// As some recorders and editors leave a file: tags after the samples.
QByteArray WithTagsAfter(QByteArray wav) {
    wav += kTags;
    return wav.replace(4, 4, U32(wav.size() - 8));
}

struct WavTest : testing::Test {
    QString Piece(const QString& folder, int number) const { return PiecePath(run.Path(folder), number); }

    RunDirectory run;
    const Samples samples = CountingSignal(400'000);
    const QByteArray wav = Stereo(samples);
};

TEST_F(WavTest, TheFourHeaderFormsAreReadCutSplitAndMergedInTheirOwnForm) {
    const std::pair<QByteArray, QByteArray> forms[] = {{}, {kTwoBytes, {}}, {{}, kFact}, {kTwoBytes, kFact}};
    for (const auto& form : forms) {
        const auto inForm = [&](const Samples& part) {
            return WithExtras(Stereo(part), form.first, form.second);
        };
        const QByteArray source = inForm(samples);
        const WavHeader header = ParseWavHeader(source);
        EXPECT_EQ(header.bytes, source.chopped(800'000));
        EXPECT_EQ(header.format, kStereo8k);
        EXPECT_EQ(header.Seconds(), 25);

        EXPECT_EQ(CutWavSpan(source, 1.5, 2), inForm(samples.mid(24'000, 32'000)));
        EXPECT_EQ(MergeWavFiles({source, wav}), inForm(samples + samples));

        QList<int> progress;
        EXPECT_EQ(SplitWavFile(run.Write("a.b.wav", source), run.Path(), {.seconds = 10},
                               [&](int percent) { progress << percent; }),
                  3);
        EXPECT_THAT(progress, ElementsAre(40, 80, 100));
        for (int number = 1; number <= 3; ++number) {
            EXPECT_EQ(BytesOf(Piece("a_按时长分割", number)),
                      inForm(samples.mid((number - 1) * 160'000, 160'000)));
        }
    }
}

TEST_F(WavTest, NormalisingLeavesThePlainHeaderAndEverySample) {
    const QString plain = run.Write("plain.wav", wav);
    const PcmFormat high{.rate = 96000, .channels = 2};
    const std::pair<QString, QByteArray> cases[] = {
        {plain, wav},
        {run.Write("tags.wav", WithExtras(wav, kTwoBytes, kTags + kFact)), wav},
        {EncodeAudio(plain, run.Path("titled.wav"), {"-metadata", "title=big data talk"}), wav},
        {EncodeAudio(run.Write("h.wav", WavBytes(high, samples)), run.Path("extensible.wav")),
         WavBytes(high, samples)},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_TRUE(NormalizeWavHeader(path));
        EXPECT_EQ(BytesOf(path), expected) << qPrintable(path);
    }

    const QString compressed = EncodeAudio(plain, run.Path("adpcm.wav"), {"-acodec", "adpcm_ms"});
    const Samples decoded = SamplesOfFile(compressed);
    EXPECT_TRUE(NormalizeWavHeader(compressed));
    EXPECT_TRUE(SamplesOfFile(compressed) == decoded);
}

TEST_F(WavTest, NormalisingThatFailsChangesAndCreatesNothing) {
    EXPECT_FALSE(NormalizeWavHeader(run.Path("missing.wav")));
    EXPECT_FALSE(FileExists(run.Path("missing.wav")));

    const QString mp3 =
        EncodeAudio(run.Write("a.wav", wav), run.Path("a.mp3"), {"-metadata", "title=big data talk"});
    const QString tagged = run.Write("tags.wav", WithExtras(wav, {}, kTags));
    const FullDisk disk(500'000);
    for (const QString& path : {mp3, tagged}) {
        const QByteArray before = BytesOf(path);
        EXPECT_FALSE(NormalizeWavHeader(path));
        EXPECT_EQ(BytesOf(path), before);
    }
}

TEST_F(WavTest, ASplitThatCannotBeginSaysWhyAndCreatesNothing) {
    const auto split = [&](const QByteArray& bytes, PieceLength length = {.seconds = 10}) {
        return SplitWavFile(run.Write("a.wav", bytes), run.Path("out"), length);
    };
    EXPECT_EQ(SplitWavFile(run.Path("missing.wav"), run.Path("out"), {.seconds = 10}), 0);
    EXPECT_EQ(split({}), -1);
    EXPECT_EQ(split(wav.left(42)), -1);
    EXPECT_EQ(split(WithExtras(wav, {}, kTags)), -1);
    EXPECT_EQ(split(QByteArray(wav).replace(8, 4, "AVI ")), -2);
    EXPECT_EQ(split(QByteArray(wav).replace(28, 4, U32(0))), kSplitNoPieceLength);
    EXPECT_EQ(split(wav, {}), kSplitNoPieceLength);
    EXPECT_FALSE(FileExists(run.Path("out")));
}

TEST_F(WavTest, ASplitReplacesItsFolderButNeverItsSource) {
    const QString stale = run.Write("1_按长度分割/Record.ini", "old");
    EXPECT_EQ(SplitWavFile(run.Write("1.wav", wav), run.Path(), {.bytes = 855'360}), 1);
    EXPECT_FALSE(FileExists(stale));

    const QString piece = Piece("1_按长度分割", 1);
    EXPECT_EQ(SplitWavFile(piece, run.Path(), {.bytes = 1000}), kSplitCannotWrite);
    EXPECT_EQ(BytesOf(piece), wav);

    const FullDisk disk(1000);
    EXPECT_EQ(SplitWavFile(run.Path("1.wav"), run.Path(), {.bytes = 2000}), kSplitCannotWrite);
    EXPECT_FALSE(FileExists(piece));
}

TEST_F(WavTest, ATruncatedFileSplitsIntoWhatIsThere) {
    WavSplitter splitter(run.Write("a.wav", wav.left(44 + 3000)), {.bytes = 2000});
    ASSERT_EQ(splitter.PieceCount(), 2);
    EXPECT_EQ(splitter.PercentAfter(2), 100);
    EXPECT_FALSE(splitter.WritePiece(3, run.Path("piece.wav")));
    ASSERT_TRUE(splitter.WritePiece(2, run.Path("piece.wav")));
    EXPECT_EQ(BytesOf(run.Path("piece.wav")), Stereo(samples.mid(1000, 500)));
}

TEST_F(WavTest, TheLastPieceHoldsWholeFramesOfTheSamplesAndNothingAfterThem) {
    QByteArray strayByte = Stereo(samples.first(1500)) + '\x7f';
    strayByte.replace(4, 4, U32(strayByte.size() - 8)).replace(40, 4, U32(3001));
    const struct {
        QByteArray source;
        qint64 pieceBytes;
        int pieces;
        Samples last;
    } cases[] = {
        {strayByte, 2000, 2, samples.mid(1000, 500)},
        {Stereo(samples.first(1501)), 2000, 2, samples.mid(1000, 500)},
        {Stereo(samples.first(1001)), 2000, 1, samples.first(1000)},
        {Stereo(samples.first(1501)), 855'360, 1, samples.first(1500)},
        {WithTagsAfter(Stereo(samples.first(1500))), 2000, 2, samples.mid(1000, 500)},
        {wav.left(44 + 3003), 2000, 2, samples.mid(1000, 500)},
    };
    for (const auto& [source, pieceBytes, pieces, last] : cases) {
        ASSERT_EQ(SplitWavFile(run.Write("a.wav", source), run.Path(), {.bytes = pieceBytes}), pieces);
        EXPECT_EQ(BytesOf(Piece("a_按长度分割", pieces)), Stereo(last))
            << source.size() << " by " << pieceBytes;
    }
    EXPECT_EQ(SplitWavFile(run.Path("a.wav"), run.Path(), {.bytes = 2001}), 2);
    EXPECT_EQ(BytesOf(Piece("a_按长度分割", 1)), Stereo(samples.first(1000)));
}

TEST_F(WavTest, PositionsBeyondTwoGigabytesAreReached) {
    constexpr qint64 kFar = 4'000'000'000;
    const Samples tail = CountingSignal(500, 1);
    QFile sparse(run.Write("long.wav", BuildWavHeader(kStereo8k, kFar + 1000)));
    ASSERT_TRUE(sparse.open(QIODevice::ReadWrite) && sparse.seek(44 + kFar));
    sparse.write(PcmBytes(tail));
    sparse.close();

    WavSplitter splitter(sparse.fileName(), {.bytes = 1'000'000});
    EXPECT_EQ(splitter.PercentAfter(3000), 75);
    EXPECT_TRUE(splitter.WritePiece(splitter.PieceCount(), run.Path("last.wav")));
    EXPECT_EQ(BytesOf(run.Path("last.wav")), Stereo(tail));
    EXPECT_TRUE(CutWavFile(sparse.fileName(), kFar + 6, 43, run.Path("cut.wav")));
    EXPECT_EQ(BytesOf(run.Path("cut.wav")), Stereo(tail.mid(2, 20)));
}

TEST_F(WavTest, ACutStaysWithinItsSource) {
    EXPECT_EQ(CutWavSpan(wav, 24, 1e300), Stereo(samples.mid(384'000)));
    EXPECT_EQ(CutWavSpan(WithTagsAfter(wav), 24, 1e300), Stereo(samples.mid(384'000)));
    EXPECT_EQ(CutWavSpan(wav, 26, 1), Stereo({}));
    EXPECT_EQ(CutWavSpan(wav, -1, 1), Stereo(samples.first(16'000)));
    EXPECT_EQ(CutWavSpan(wav.mid(1), 0, 1), "");
    EXPECT_FALSE(CutWavFile(run.Write("a.wav", wav), 0, 4, run.Path("a.wav")));
}

TEST_F(WavTest, AMergeTakesWhatIsReallyThere) {
    const Samples part = samples.first(100);
    const QByteArray whole = Stereo(part);
    const QByteArray ignored = WavBytes(kMono8k, samples.first(28));
    ASSERT_EQ(ignored.size(), 100);

    EXPECT_EQ(MergeWavFiles({}), "");
    EXPECT_EQ(MergeWavFiles({ignored}), "");
    EXPECT_EQ(MergeWavFiles({ignored, QByteArray(500, 'x'), whole}), whole);
    EXPECT_EQ(MergeWavFiles({wav.left(101), whole}), Stereo(samples.first(28) + part));
    EXPECT_EQ(MergeWavFiles({whole, WithExtras(whole, {}, kTags)}), Stereo(part + part));
    EXPECT_EQ(MergeWavFiles({WithExtras(whole, {}, "FACT" + kFact.mid(4))}), WithExtras(whole, {}, kFact));
}

TEST_F(WavTest, AMergeOfFilesIsWholeOrLeavesTheOlderFile) {
    const QList<QByteArray> contents{"short", wav.left(103), WithExtras(wav, {}, kTags), "short", wav};
    QStringList inputs;
    for (const QByteArray& content : contents) {
        inputs << run.Write(QString::number(inputs.size()) + ".wav", content);
    }
    const QString out = run.Write("merged.wav", "older");
    std::stop_source aborted;
    aborted.request_stop();
    EXPECT_FALSE(MergeWavFilesInto(inputs, out, aborted.get_token()));
    EXPECT_FALSE(MergeWavFilesInto(inputs + QStringList{run.Path("missing.wav")}, out));
    {
        const FullDisk disk(1'000'000);
        EXPECT_FALSE(MergeWavFilesInto(inputs, out));
    }
    EXPECT_EQ(BytesOf(out), "older");

    EXPECT_TRUE(MergeWavFilesInto(inputs, out));
    EXPECT_TRUE(BytesOf(out) == Stereo(samples.first(28) + samples + samples));
}

TEST_F(WavTest, DamagedHeadersNeverGiveAFileThatLiesAboutItsSize) {
    QRandomGenerator random(7);
    for (int round = 0; round < 5000; ++round) {
        QByteArray damaged = WithExtras(wav.left(300), kTwoBytes, kFact);
        for (int hit = 0; hit < 3; ++hit) {
            damaged[random.bounded(60)] = static_cast<char>(random.bounded(256));
        }
        damaged.truncate(random.bounded(400));
        const QByteArray cut = CutWavSpan(damaged, 0.001, 1);
        const QByteArray merged = MergeWavFiles({damaged, damaged});
        for (const QByteArray& result : {cut, merged}) {
            ASSERT_TRUE(result.isEmpty() || result.mid(4, 4) == U32(result.size() - 8)) << round;
        }
    }
}

TEST_F(WavTest, AGrowingFileIsValidAfterEveryAppend) {
    const QString path = run.Write("a.wav", wav);
    WavWriter writer(path, kStereo8k);
    for (int count = 0; count < 300; count += 100) {
        EXPECT_EQ(BytesOf(path), Stereo(samples.first(count)));
        EXPECT_TRUE(writer.Append(PcmBytes(samples.mid(count, 100))));
    }
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(WavWriter(run.Path("no/folder.wav"), kStereo8k).Status(), WavWriteStatus::CannotCreate);
}

TEST_F(WavTest, AFileThatTakesNoMoreKeepsItsWholeFramesAndSaysWhy) {
    for (const WavWriteStatus reason : {WavWriteStatus::SizeLimitReached, WavWriteStatus::WriteFailed}) {
        const bool diskIsFull = reason == WavWriteStatus::WriteFailed;
        WavWriter writer(run.Path("a.wav"), kStereo8k, diskIsFull ? kMaxWavFileSize : 1047);
        {
            const FullDisk disk(diskIsFull ? 1047 : 1 << 30);
            EXPECT_FALSE(writer.Append(PcmBytes(samples)));
        }
        EXPECT_FALSE(writer.Append(PcmBytes({1, 2})));
        EXPECT_FALSE(writer.Close());
        EXPECT_EQ(writer.Status(), reason);
        EXPECT_EQ(BytesOf(run.Path("a.wav")), Stereo(samples.first(500)));
    }
}

}  // namespace
}  // namespace vormeli::test
