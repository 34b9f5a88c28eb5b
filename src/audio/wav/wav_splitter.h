#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <stop_token>

#include "audio/wav/wav_header.h"

namespace vormeli {

// By seconds unless they are 0, else by bytes.
struct PieceLength {
    double seconds = 0;
    qint64 bytes = 0;

    bool BySeconds() const { return seconds != 0; }
};

// What a split answers in place of a number of pieces.
enum SplitFailure : int {
    kSplitCannotOpen = static_cast<int>(WavStatus::CannotOpen),
    kSplitNoData = static_cast<int>(WavStatus::NoData),
    kSplitNotWave = static_cast<int>(WavStatus::NotWave),
    // No length was given, or the file's byte rate is 0.
    kSplitNoPieceLength = -3,
    // Also when the split was aborted.
    kSplitCannotWrite = -4,
};

QString PieceFolder(const QString& source, const QString& parent, PieceLength length);
// The same for pieces kept under a source's whole name (a file name, with or without its dots), cut short
// enough to leave room for a suffix that tells sources of one name apart.
QString KeptPieceFolder(const QString& sourceName, const QString& parent, PieceLength length);
// "1.wav" and on, or a file that belongs to that piece.
QString PiecePath(const QString& folder, int number, const QString& extension = ".wav");

// Cuts a normalised WAV file into pieces, numbered from 1, in any order and in constant memory.
class WavSplitter {
public:
    WavSplitter(const QString& source, PieceLength length);

    // At least 1, or a SplitFailure.
    int PieceCount() const { return pieceCount_; }
    qint64 PieceBytes() const { return pieceBytes_; }
    const WavHeader& Header() const { return header_; }

    // Leaves the folder there and empty. Refuses one that holds the source.
    [[nodiscard]] bool RecreateFolder(const QString& folder) const;
    // A complete WAV file, written whole or not at all.
    [[nodiscard]] bool WritePiece(int number, const QString& target, std::stop_token abort = {});
    // How much of the file, header included, lies before the end of this piece.
    int PercentAfter(int number) const;

private:
    QFile file_;
    WavHeader header_;
    qint64 pieceBytes_ = 0;
    int pieceCount_ = kSplitCannotOpen;
};

// Replaces the PieceFolder by one with all the pieces. Returns their number, or a SplitFailure.
int SplitWavFile(const QString& path, const QString& parent, PieceLength length,
                 const std::function<void(int percent)>& progress = {}, std::stop_token abort = {});

}  // namespace vormeli
