#include "workflow/file/piece_store.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include "core/files.h"
#include "core/paths.h"
#include "workflow/loading/prepared_audio.h"

namespace vormeli {

QString Cut::Description() const {
    return (length.BySeconds() ? QString("%1秒").arg(length.seconds) : QString("%1字节").arg(length.bytes)) +
           QString(",%1声道").arg(channels);
}

Cut CutFor(Engine engine, int channels, int seconds) {
    const qint64 bytes = engine == Engine::SinoVoice ? 204'800 : 855'360;
    return {{.seconds = static_cast<double>(std::max(seconds, 0)), .bytes = bytes}, channels};
}

PieceStore::PieceStore(const QString& source, const QString& tempFolder, const Cut& cut)
    : folder_(FolderOf(source, tempFolder, cut.length)),
      record_(folder_, DescribeSource(source, cut.Description())) {}

QString PieceStore::FolderOf(const QString& source, const QString& tempFolder, PieceLength length) {
    // Named after the conversion, which has an extension also when the source has none.
    return PieceFolder('/' + GetFileName(source) + ".wav", tempFolder, length);
}

PieceTexts PieceStore::ReadTexts() const {
    // Far beyond the longest WAV file; a stray file must not pass for a piece.
    constexpr int kMostPieces = 1'000'000;
    PieceTexts texts;
    for (const QString& name : QDir(folder_).entryList({"*.txt"}, QDir::Files, QDir::NoSort)) {
        const int number = GetFileName(name).toInt();
        const std::optional<QString> text = ReadTextFile(PiecePath(folder_, number, ".txt"));
        if (text && number > 0 && number < kMostPieces) {
            texts.insert(number, *text);
        }
    }
    return texts;
}

bool PieceStore::KeepPiece(int number, const QString& wav) const {
    const QString target = PiecePath(folder_, number);
    QFile::remove(target);
    return CreateFolder(folder_) && LinkOrCopy(wav, target);
}

bool PieceStore::KeepText(int number, const QString& text) const {
    return CreateFolder(folder_) && WriteTextFile(PiecePath(folder_, number, ".txt"), text);
}

bool PieceStore::Note(const IniValues& values) const {
    return CreateFolder(folder_) && record_.Write(values);
}

}  // namespace vormeli
