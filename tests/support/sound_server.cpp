#include "support/sound_server.h"

#include <QFileInfo>
#include <QLocalSocket>

#include <algorithm>

#include "core/files.h"
#include "support/child_process.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

bool Accepts(const QString& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    return socket.waitForConnected();
}

}  // namespace

SoundServer::SoundServer(PcmFormat format) : format_(format), previousServer_(qgetenv("PULSE_SERVER")) {
    const QString socket = folder_.filePath("socket");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"}) {
        environment.insert(name, folder_.path());
    }
    server_.setProcessEnvironment(environment);
    const QString sink =
        QString("module-null-sink sink_name=sink norewinds=1 format=s16le rate=%1 channels=%2")
            .arg(format.rate)
            .arg(format.channels);
    StartChild(server_, "pulseaudio",
               {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                "--realtime=no", "--log-level=error", "-L", sink, "-L",
                "module-native-protocol-unix auth-anonymous=1 auth-cookie-enabled=0 socket=" + socket});
    EXPECT_TRUE(WaitUntil([&] { return server_.state() == QProcess::NotRunning || Accepts(socket); }) &&
                server_.state() == QProcess::Running)
        << server_.readAllStandardError().toStdString();
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
}

SoundServer::~SoundServer() {
    Kill();
    qputenv("PULSE_SERVER", previousServer_);
}

void SoundServer::Play(const Samples& samples) {
    const QString path = folder_.filePath(QString::number(clients_.size()) + ".raw");
    EXPECT_TRUE(WriteWholeFile(path, PcmBytes(samples)));
    StartClient({"--playback", path}, QProcess::nullDevice());
}

void SoundServer::PlayFile(const QString& path) {
    Play(SamplesOfFile(path, format_));
}

bool SoundServer::IsPlaying() {
    return std::any_of(clients_.begin(), clients_.end(), [this](QProcess& client) {
        return &client != listener_ && client.state() != QProcess::NotRunning && !client.waitForFinished(0);
    });
}

void SoundServer::Listen() {
    if (listener_ != nullptr) {
        EndChild(*listener_);
    }
    const QString path = folder_.filePath("heard.raw");
    listener_ = &StartClient({"--record", "--device=sink.monitor", "--latency-msec=20"}, path);
    EXPECT_TRUE(WaitUntil([&] { return QFileInfo(path).size() > 0; })) << "nothing arrives from the sink";
}

Samples SoundServer::Heard() const {
    return SamplesOfPcm(ReadWholeFile(folder_.filePath("heard.raw")).value_or(QByteArray()));
}

void SoundServer::Kill() {
    std::for_each(clients_.begin(), clients_.end(), EndChild);
    EndChild(server_);
}

QProcess& SoundServer::StartClient(const QStringList& arguments, const QString& outputFile) {
    QProcess& client = clients_.emplace_back();
    client.setStandardOutputFile(outputFile);
    StartChild(client, "pacat",
               QStringList{"--raw", "--format=s16le", "--rate=" + QString::number(format_.rate),
                           "--channels=" + QString::number(format_.channels)} +
                   arguments);
    return client;
}

}  // namespace vormeli::test
