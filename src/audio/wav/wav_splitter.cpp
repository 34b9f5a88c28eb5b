#include "audio/wav/wav_splitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/wav/wav_cut.h"
#include "audio/wav/wav_layout.h"
#include "core/files.h"
#include "core/paths.h"

namespace vormeli {

namespace {

// A stray byte at the end of the data, or a piece length that is not a whole number of frames, would shift
// every sample after it into the wrong channel or byte.
qint64 WholeFrames(const WavHeader& header, qint64 bytes) {
    const qint64 frame = std::max(header.blockAlign, 1);
    return bytes / frame * frame;
}

qint64 BytesPerPiece(const WavHeader& header, PieceLength length) {
    return WholeFrames(header, length.BySeconds() ? header.BytesIn(length.seconds)
                                                  : std::min(length.bytes, kMaxWavFileSize));
}

}  // namespace

QString PieceFolder(const QString& source, const QString& parent, PieceLength length) {
    // The longest name that file systems take, in their bytes. A recording's own name may be that long and
    // still needs the suffix; recordings whose names differ only beyond the cut share the folder, as those
    // that differ only after the first dot do.
    constexpr qsizetype kLongestName = 255;
    const QString suffix = length.BySeconds() ? "_按时长分割" : "_按长度分割";
    QString stem = GetBaseName(source);
    while (!stem.isEmpty() && QFile::encodeName(stem + suffix).size() > kLongestName) {
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    }
    return parent + '/' + stem + suffix;
}

QString KeptPieceFolder(const QString& sourceName, const QString& parent, PieceLength length) {
    constexpr int kLongestStem = 50;
    return PieceFolder('/' + sourceName.left(kLongestStem) + ".wav", parent, length);
}

QString PiecePath(const QString& folder, int number, const QString& extension) {
    return folder + '/' + QString::number(number) + extension;
}

WavSplitter::WavSplitter(const QString& source, PieceLength length)
    : file_(source),
      header_(OpenForReading(file_) ? ReadWavHeader(file_) : WavHeader()),
      pieceBytes_(BytesPerPiece(header_, length)) {
    if (!header_.IsUsable()) {
        pieceCount_ = static_cast<int>(header_.status);
    } else if (pieceBytes_ <= 0) {
        pieceCount_ = kSplitNoPieceLength;
    } else {
        const qint64 count = (WholeFrames(header_, header_.dataSize) + pieceBytes_ - 1) / pieceBytes_;
        pieceCount_ = static_cast<int>(std::clamp<qint64>(count, 1, std::numeric_limits<int>::max()));
    }
}

bool WavSplitter::RecreateFolder(const QString& folder) const {
    if (IsDirectory(folder)) {
        const QString inside = QDir(folder).canonicalPath() + '/';
        if (QFileInfo(file_).canonicalFilePath().startsWith(inside) || !QDir(folder).removeRecursively()) {
            return false;
        }
    }
    return CreateFolder(folder);
}

bool WavSplitter::WritePiece(int number, const QString& target, std::stop_token abort) {
    if (number < 1 || number > pieceCount_ || IsSameFile(file_.fileName(), target)) {
        return false;
    }
    // A copy only of a file whose data is all there, in whole frames.
    if (header_.declaredDataSize < pieceBytes_ &&
        header_.declaredDataSize == WholeFrames(header_, header_.dataSize)) {
        return WriteWorkingCopy(target, {}, file_, 0, file_.size(), abort);
    }
    // A chunk after the samples (tags that an editor appends) is no sound.
    const qint64 position = header_.bytes.size() + (number - 1) * pieceBytes_;
    const qint64 end = header_.bytes.size() + header_.dataSize;
    const qint64 count = WholeFrames(header_, std::min(pieceBytes_, end - position));
    QByteArray header = header_.bytes;
    PatchWavHeaderSizes(header, count);
    return count >= 0 && WriteWorkingCopy(target, header, file_, position, count, abort);
}

int WavSplitter::PercentAfter(int number) const {
    if (number >= pieceCount_) {
        return 100;
    }
    const auto position = static_cast<double>(header_.bytes.size() + number * pieceBytes_);
    const auto end = static_cast<double>(header_.bytes.size() + header_.dataSize);
    return static_cast<int>(std::lround(position / end * 100));
}

int SplitWavFile(const QString& path, const QString& parent, PieceLength length,
                 const std::function<void(int)>& progress, std::stop_token abort) {
    WavSplitter splitter(path, length);
    if (splitter.PieceCount() < 1) {
        return splitter.PieceCount();
    }
    const QString folder = PieceFolder(path, parent, length);
    if (!splitter.RecreateFolder(folder)) {
        return kSplitCannotWrite;
    }
    for (int number = 1; number <= splitter.PieceCount(); ++number) {
        if (!splitter.WritePiece(number, PiecePath(folder, number), abort)) {
            return kSplitCannotWrite;
        }
        if (progress) {
            progress(splitter.PercentAfter(number));
        }
    }
    return splitter.PieceCount();
}

}  // namespace vormeli
