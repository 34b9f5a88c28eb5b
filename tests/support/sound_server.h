#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <list>

#include "platform/sound/pcm_format.h"
#include "support/test_audio.h"

namespace vormeli::test {

// A private PulseAudio whose one output is a null sink, and whose microphone is that sink's monitor. This
// process and its children use it while it lives, so make it before anything that opens a sound device.
// Sound in the server's own format passes through bit for bit.
//
// Where pulseaudio is not installed but PipeWire's pipewire, wireplumber and pipewire-pulse are, the server
// is a private PipeWire with the same sink, which never touches the desktop's own server or its cards.
// SOUND_SERVER=pulseaudio or SOUND_SERVER=pipewire picks one.
class SoundServer {
public:
    explicit SoundServer(PcmFormat format = kStereo8k);
    ~SoundServer();

    PcmFormat Format() const { return format_; }

    // Both return at once and play in real time.
    void Play(const Samples& samples);
    void PlayFile(const QString& path);
    // Until all that was given to Play and PlayFile has reached the sink.
    bool IsPlaying();

    // From the return on, all that reaches the sink is kept, silence included. Forgets what was heard before.
    void Listen();
    Samples Heard() const;
    // The sink's monitor as the server lists it to programs; each server describes it in its own words.
    QString MonitorName() const;

    // As when the sound card is unplugged.
    void Kill();

private:
    bool StartPulseAudio(const QString& sink, const QString& socket);
    bool StartPipeWire(const QString& sink, const QString& socket);
    QProcess& StartServer(const QProcessEnvironment& environment, const QString& program,
                          const QStringList& arguments = {});
    bool ServersRun() const;
    QProcess& StartClient(const QStringList& arguments, const QString& outputFile);

    PcmFormat format_;
    QByteArray previousServer_;
    QTemporaryDir folder_;
    // In the order of their start; each needs those before it.
    std::list<QProcess> servers_;
    std::list<QProcess> clients_;
    QProcess* listener_ = nullptr;
};

}  // namespace vormeli::test
