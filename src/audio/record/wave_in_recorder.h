#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "audio/wav/wav_writer.h"
#include "platform/sound/sound_capture.h"

namespace vormeli {

// Records the default input into one WAV file at a time, whatever the thread that owns it is busy with.
class WaveInRecorder : public QObject {
    Q_OBJECT

public:
    // Finishes a recording in progress first. Any file at the path is replaced, but only once the device is
    // open. After a failed start nothing is open.
    CaptureStart Start(int channels, int bits, int rate, const QString& path);
    // The file is complete on return; false when sound is missing from its end. Harmless when idle.
    bool Stop();
    bool IsRecording() const { return writer_.has_value(); }

    static QString ErrorText(int code);

signals:
    // The device has gone or the file takes no more. The recorder has stopped, and the file is valid.
    void Failed(const QString& message);

private:
    // On the capture's thread.
    void OnMessage(const QByteArray& samples);
    void Report(const QString& message);

    bool FinishFile();

    std::optional<WavWriter> writer_;
    int run_ = 0;
    bool failed_ = false;
    // Last, so that it has delivered everything before the file is closed.
    SoundCapture capture_;
};

}  // namespace vormeli
