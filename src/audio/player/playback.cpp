/*
 * Keeps three streams, the current one and two that sound beside it, and frees the old stream
 * before making a new one in its place. Open sets the current stream and announces it,
 * PlayCurrentStream starts it and resets the peaks, and FetchFft then refreshes the magnitudes
 * while it plays.
 */
#include "audio/player/playback.h"

#include <QResource>

#include <algorithm>

namespace vormeli {

void Playback::Replace(StreamHandle& handle, const SoundSource& source) {
    output_.FreeStream(handle);
    handle = output_.CreateStream(source);
}

bool Playback::Open(const QString& path) {
    Replace(currentStream_, SoundSource::File(path));
    currentPath_ = currentStream_ != 0 ? path : QString();
    // Sent on failure too, since the old stream is gone either way. Handle and path are set first,
    // so slots see the new state.
    emit StreamReplaced();
    return currentStream_ != 0;
}

bool Playback::PlayCurrentStream() {
    if (!bassPlayer_.Play(currentStream_, false)) {
        return false;
    }
    // The peaks take the magnitudes of the last fetch, before FetchFft replaces them.
    spectrum_.slowPeaks = spectrum_.fft;
    spectrum_.fastPeaks = spectrum_.fft;
    FetchFft();
    return true;
}

void Playback::FetchFft() {
    QList<float> magnitudes;
    bassPlayer_.GetFft(currentStream_, magnitudes);
    std::ranges::copy(magnitudes, spectrum_.fft.begin());
}

void Playback::PlayWithMci(const QString& path, qint64 startMilliseconds) {
    Replace(mciStream_, SoundSource::File(path));
    const double seconds = static_cast<double>(std::max<qint64>(startMilliseconds, 0)) / 1000;
    // 1500 ms become 1.5 s and then whole frames. Play gets false, so that it goes on from there
    // instead of restarting.
    if (bassPlayer_.SetPosition(mciStream_, bassPlayer_.SecondsToBytes(mciStream_, seconds))) {
        bassPlayer_.Play(mciStream_, false);
    }
}

void Playback::PlayNotification(const QString& path) {
    // Resources may be stored compressed, so they are unpacked into memory.
    Replace(notificationStream_, path.startsWith(":/")
                                     ? SoundSource::Memory(QResource(path).uncompressedData())
                                     : SoundSource::File(path));
    bassPlayer_.Play(notificationStream_, false);
}

}  // namespace vormeli
