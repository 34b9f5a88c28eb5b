#pragma once

#include <QObject>
#include <QString>

#include "audio/player/bass_player.h"
#include "audio/player/spectrum.h"
#include "platform/sound/sound_output.h"

namespace vormeli {

// What the program plays: the one current stream that all panels share, and the sounds beside it. GUI thread
// only.
class Playback : public QObject {
    Q_OBJECT

public:
    Playback() = default;

    // Also holds the master volume.
    BassPlayer& Player() { return bassPlayer_; }
    Spectrum& SharedSpectrum() { return spectrum_; }

    // 0, null and empty when there is none. The pointer is good until the stream is replaced.
    StreamHandle CurrentStream() const { return currentStream_; }
    SoundStream* Stream() const { return output_.Find(currentStream_); }
    QString CurrentPath() const { return currentPath_; }

    // Replaces the current stream without playing it; a file that cannot be opened leaves none.
    bool Open(const QString& path);
    void FreeCurrentStream() { Open({}); }
    // Plays on from the position and starts the spectrum afresh. False without a stream.
    bool PlayCurrentStream();
    bool PlaySoundOnCurrentStream(const QString& path) { return Open(path) && PlayCurrentStream(); }
    void PauseCurrentStream() { bassPlayer_.Pause(currentStream_); }

    // Without a stream the magnitudes keep their values.
    void FetchFft();

    // Each of these two has a stream of its own, which its next call replaces. Failures are silent.
    void PlayWithMci(const QString& path, qint64 startMilliseconds = 0);
    // A resource (":/...") or a file.
    void PlayNotification(const QString& path);

signals:
    void StreamReplaced();

private:
    void Replace(StreamHandle& handle, const SoundSource& source);

    SoundOutput output_;
    BassPlayer bassPlayer_{output_};
    Spectrum spectrum_;
    StreamHandle currentStream_ = 0;
    QString currentPath_;
    StreamHandle mciStream_ = 0;
    StreamHandle notificationStream_ = 0;
};

}  // namespace vormeli
