#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

#include "platform/sound/sound_output.h"

class QLabel;
class QPainter;

namespace vormeli {

// "mm:ss", with as many digits of minutes as it takes; "00:00" for a negative time.
QString MinutesSecondsText(double seconds);

// The operations on streams by handle, and their times as texts. Handle 0 or a freed one gives false, or -1
// for a position, a length or a time. GUI thread only.
class BassPlayer {
public:
    static constexpr int kDefaultDevice = -1;

    explicit BassPlayer(SoundOutput& output) : output_(&output) {}

    // Nothing is opened before something plays, and each stream plays at its own rate on the default device.
    // This only tells whether such an output is what the caller asks for.
    bool Init(int device = kDefaultDevice, int rate = 44100) const;
    // Frees every stream.
    void Free() { output_->FreeAll(); }

    // From the first that is there: the file, the data, the address.
    StreamHandle CreateStream(const QString& path, const QByteArray& data = {}, const QString& address = {},
                              qint64 offset = 0);
    void FreeStream(StreamHandle handle) { output_->FreeStream(handle); }

    bool Play(StreamHandle handle, bool restart = true);
    bool Pause(StreamHandle handle);
    bool Stop(StreamHandle handle);
    // 0 stopped, 1 playing, 3 paused.
    int IsActive(StreamHandle handle) const;

    qint64 GetPosition(StreamHandle handle) const;
    bool SetPosition(StreamHandle handle, qint64 bytes);
    qint64 GetLength(StreamHandle handle) const;
    double BytesToSeconds(StreamHandle handle, qint64 bytes) const;
    qint64 SecondsToBytes(StreamHandle handle, double seconds) const;

    // The ID3v1 block up to its first zero byte.
    QString GetTags(StreamHandle handle) const;
    // 128 magnitudes; on failure `values` stays as it is.
    bool GetFft(StreamHandle handle, QList<float>& values) const;
    float GetCpu() const { return output_->CpuPercent(); }

    void SetVolume(float volume) { output_->SetVolume(volume); }
    float GetVolume() const { return output_->Volume(); }
    bool SetChannelVolume(StreamHandle handle, float volume);
    std::optional<float> GetChannelVolume(StreamHandle handle) const;

    // One frame of falling bars over the control's background brush. The colour is 0xBBGGRR.
    void DrawSpectrum(QLabel& picture, StreamHandle handle, int colour = 0xFFFF, int groupWidth = 2);
    // 1, 2, 3: the low, middle and high byte.
    static int ColorComponent(int colour, int which);

    static int MinutesOrSeconds(double seconds, bool secondsPart);
    int PositionMinutes(StreamHandle handle) const { return MinutesOrSeconds(PositionTime(handle), false); }
    int PositionSeconds(StreamHandle handle) const { return MinutesOrSeconds(PositionTime(handle), true); }
    QString PositionText(StreamHandle handle) const { return MinutesSecondsText(PositionTime(handle)); }
    int LengthMinutes(StreamHandle handle) const { return MinutesOrSeconds(LengthTime(handle), false); }
    int LengthSeconds(StreamHandle handle) const { return MinutesOrSeconds(LengthTime(handle), true); }
    QString LengthText(StreamHandle handle) const { return MinutesSecondsText(LengthTime(handle)); }
    // In seconds; 0 without a stream.
    double PositionTime(StreamHandle handle) const;
    double LengthTime(StreamHandle handle) const;

private:
    static constexpr int kBars = 512;

    void DrawBarGroup(QPainter& painter, int last, int groupWidth, int height);

    SoundOutput* output_;
    std::array<float, kBars> barHeights_{};
    std::array<float, kBars> fftValues_{};
    std::array<int, kBars> peakCaps_{};
};

}  // namespace vormeli
