/*
 * Feeds captured sound into a WAV writer and turns the first error of a run into one Failed
 * signal. Start opens the device, then the file, and only then lets samples flow to OnMessage on
 * the capture's thread. Errors are queued to the thread of this object, which stops the run before
 * it emits.
 */
#include "audio/record/wave_in_recorder.h"

#include <utility>

namespace vormeli {

CaptureStart WaveInRecorder::Start(int channels, int bits, int rate, const QString& path) {
    Stop();
    // A report still queued from an earlier run carries the old number and is dropped when it
    // arrives.
    ++run_;
    if (bits != PcmFormat::kBitsPerSample) {
        return {.result = CaptureResult::CannotOpen, .message = CaptureMessage(CaptureResult::CannotOpen)};
    }
    const PcmFormat format{.rate = rate, .channels = channels};
    CaptureStart start = capture_.Open(format);
    if (!start.Succeeded()) {
        return start;
    }
    const WavWriteStatus status = writer_.emplace(path, format).Status();
    if (status != WavWriteStatus::Good) {
        Stop();
        start.result = CaptureResult::CannotStart;
        start.message = WavWriteMessage(status);
        return start;
    }
    capture_.Start({.onSamples = [this](const QByteArray& samples) { OnMessage(samples); },
                    .onLost = [this] { Report(kCaptureLostMessage); }});
    return start;
}

bool WaveInRecorder::Stop() {
    capture_.Stop();
    const bool finished = FinishFile();
    // Clears the flag for the next run; a reported failure gives false even if the file closes
    // well.
    return !std::exchange(failed_, false) && finished;
}

QString WaveInRecorder::ErrorText(int code) {
    return CaptureMessage(static_cast<CaptureResult>(code));
}

void WaveInRecorder::OnMessage(const QByteArray& samples) {
    if (!writer_->Append(samples)) {
        Report(WavWriteMessage(writer_->Status()));
    }
}

void WaveInRecorder::Report(const QString& message) {
    // More blocks may fail before the queued stop runs, so later reports end here.
    if (std::exchange(failed_, true)) {
        return;
    }
    const auto tell = [this, run = run_, message] {
        if (run == run_) {
            Stop();
            emit Failed(message);
        }
    };
    QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
}

bool WaveInRecorder::FinishFile() {
    const bool closed = !writer_ || writer_->Close();
    writer_.reset();
    return closed;
}

}  // namespace vormeli
