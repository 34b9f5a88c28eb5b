#include "support/sound_server.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStandardPaths>

#include <algorithm>
#include <bit>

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

bool OnPipeWire() {
    const QByteArray chosen = qgetenv("SOUND_SERVER");
    if (!chosen.isEmpty()) {
        return chosen == "pipewire";
    }
    const auto installed = [](const char* program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    };
    return !installed("pulseaudio") && installed("pipewire") && installed("wireplumber") &&
           installed("pipewire-pulse");
}

// The graph runs at the sink's rate, as PulseAudio's null sink does: at any other, sound would be resampled
// twice on its way through. A fixed quantum of about 64 ms (512 frames at 8000 Hz) keeps a busy machine from
// thinning the stream to silent gaps; twice that holds captions back too long.
// No D-Bus, no real-time module, no devices: only the sink that the PulseAudio layer makes.
constexpr char kPipeWireConfig[] = R"(context.properties = {
    core.daemon = true
    core.name = pipewire-0
    support.dbus = false
    log.level = 1
    default.clock.rate = %1
    default.clock.allowed-rates = [ %1 ]
    default.clock.quantum = %2
    default.clock.min-quantum = %2
    default.clock.max-quantum = %2
}
context.spa-libs = {
    audio.convert.* = audioconvert/libspa-audioconvert
    support.* = support/libspa-support
}
context.modules = [
    { name = libpipewire-module-protocol-native }
    { name = libpipewire-module-metadata }
    { name = libpipewire-module-client-node }
    { name = libpipewire-module-access }
    { name = libpipewire-module-adapter }
    { name = libpipewire-module-link-factory }
    { name = libpipewire-module-session-manager }
]
)";

// What the PulseAudio layer and the session manager share: each adds a setting, a module and what follows.
QString ClientConfig(const QString& property, const QString& module, const QString& rest) {
    return "context.properties = {\n"
           "    support.dbus = false\n"
           "    log.level = 1\n" +
           property +
           "}\n"
           "context.spa-libs = {\n"
           "    audio.convert.* = audioconvert/libspa-audioconvert\n"
           "    support.* = support/libspa-support\n"
           "}\n"
           "context.modules = [\n"
           "    { name = libpipewire-module-protocol-native }\n"
           "    { name = libpipewire-module-client-node }\n"
           "    { name = libpipewire-module-adapter }\n"
           "    { name = libpipewire-module-metadata }\n" +
           module + "]\n" + rest;
}

QString PulseLayerConfig(const QString& socket, const QString& sink) {
    return ClientConfig({},
                        "    { name = libpipewire-module-protocol-pulse args = { server.address = [ \"unix:" +
                            socket + "\" ] } }\n",
                        "pulse.cmd = [\n"
                        "    { cmd = \"load-module\" args = \"" +
                            sink + "\" }\n]\n");
}

// Only what links streams to the sink and makes it the default: no device monitors, which would open the
// machine's cards, and no portal, which needs a session bus.
QString SessionManagerConfig() {
    return ClientConfig("    wireplumber.script-engine = lua-scripting\n",
                        "    { name = libpipewire-module-session-manager }\n", R"(wireplumber.components = [
    { name = libwireplumber-module-lua-scripting, type = module }
    { name = libwireplumber-module-metadata, type = module }
    { name = libwireplumber-module-default-nodes, type = module }
    { name = libwireplumber-module-default-nodes-api, type = module }
    { name = libwireplumber-module-si-node, type = module }
    { name = libwireplumber-module-si-audio-adapter, type = module }
    { name = libwireplumber-module-si-standard-link, type = module }
    { name = libwireplumber-module-si-audio-endpoint, type = module }
    { name = create-item.lua, type = script/lua }
    { name = policy-node.lua, type = script/lua }
]
)");
}

}  // namespace

SoundServer::SoundServer(PcmFormat format) : format_(format), previousServer_(qgetenv("PULSE_SERVER")) {
    const QString socket = folder_.filePath("socket");
    const QString sink =
        QString("module-null-sink sink_name=sink norewinds=1 format=s16le rate=%1 channels=%2")
            .arg(format.rate)
            .arg(format.channels);
    const bool started = OnPipeWire() ? StartPipeWire(sink, socket) : StartPulseAudio(sink, socket);
    EXPECT_TRUE(started) << [this] {
        QByteArray said;
        for (QProcess& server : servers_) {
            said += server.readAllStandardError();
        }
        return said.toStdString();
    }();
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
}

SoundServer::~SoundServer() {
    Kill();
    qputenv("PULSE_SERVER", previousServer_);
}

bool SoundServer::StartPulseAudio(const QString& sink, const QString& socket) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"}) {
        environment.insert(name, folder_.path());
    }
    StartServer(environment, "pulseaudio",
                {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                 "--realtime=no", "--log-level=error", "-L", sink, "-L",
                 "module-native-protocol-unix auth-anonymous=1 auth-cookie-enabled=0 socket=" + socket});
    return WaitUntil([&] { return !ServersRun() || Accepts(socket); }) && ServersRun();
}

bool SoundServer::StartPipeWire(const QString& sink, const QString& socket) {
    const QString config = folder_.filePath("config");
    EXPECT_TRUE(QDir().mkpath(config));
    const unsigned quantum = std::bit_floor(unsigned(format_.rate) * 64 / 1000);
    EXPECT_TRUE(WriteWholeFile(config + "/pipewire.conf",
                               QString(kPipeWireConfig).arg(format_.rate).arg(quantum).toUtf8()));
    EXPECT_TRUE(WriteWholeFile(config + "/pipewire-pulse.conf", PulseLayerConfig(socket, sink).toUtf8()));
    EXPECT_TRUE(WriteWholeFile(config + "/wireplumber.conf", SessionManagerConfig().toUtf8()));

    // Each of the three reads its settings from `config` alone, and finds the others, and keeps its own
    // files, in this folder alone: nothing of the desktop's server, its settings or its buses.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith("PIPEWIRE_") || name.startsWith("WIREPLUMBER_")) {
            environment.remove(name);
        }
    }
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_STATE_HOME", "PIPEWIRE_RUNTIME_DIR"}) {
        environment.insert(name, folder_.path());
    }
    for (const char* name : {"PIPEWIRE_CONFIG_DIR", "WIREPLUMBER_CONFIG_DIR", "XDG_CONFIG_HOME"}) {
        environment.insert(name, config);
    }
    // Its scripts are the packaged ones alone: by default a script of the same name among the site's or the
    // user's settings would come first, and one there that links nothing leaves every stream unheard.
    environment.insert("WIREPLUMBER_DATA_DIR", "/usr/share/wireplumber");
    const QString graph = folder_.filePath("pipewire-0");
    environment.insert("PIPEWIRE_REMOTE", graph);
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"}) {
        environment.insert(name, "unix:path=" + folder_.filePath("no-bus"));
    }
    // Its messages belong with the test's, not in the system's journal.
    environment.insert("PIPEWIRE_LOG_SYSTEMD", "false");

    StartServer(environment, "pipewire");
    if (!WaitUntil([&] { return !ServersRun() || Accepts(graph); }) || !ServersRun()) {
        return false;
    }
    StartServer(environment, "wireplumber");
    StartServer(environment, "pipewire-pulse");
    // Programs open the defaults, which the session manager sets once it has seen the sink.
    const auto servesTheSink = [&] {
        if (!Accepts(socket)) {
            return false;
        }
        QProcess pactl;
        QProcessEnvironment asked = QProcessEnvironment::systemEnvironment();
        asked.insert("PULSE_SERVER", "unix:" + socket);
        pactl.setProcessEnvironment(asked);
        StartChild(pactl, "pactl", {"--format=json", "info"});
        const QJsonObject info = pactl.waitForFinished()
                                     ? QJsonDocument::fromJson(pactl.readAllStandardOutput()).object()
                                     : QJsonObject();
        return info["default_sink_name"] == "sink" && info["default_source_name"] == "sink.monitor";
    };
    return WaitUntil([&] { return !ServersRun() || servesTheSink(); }) && ServersRun();
}

QProcess& SoundServer::StartServer(const QProcessEnvironment& environment, const QString& program,
                                   const QStringList& arguments) {
    QProcess& server = servers_.emplace_back();
    server.setProcessEnvironment(environment);
    StartChild(server, program, arguments);
    return server;
}

bool SoundServer::ServersRun() const {
    return std::ranges::all_of(servers_,
                               [](const QProcess& server) { return server.state() == QProcess::Running; });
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

QString SoundServer::MonitorName() const {
    const QString sources = RunTool("pactl", {"--format=json", "list", "sources"});
    for (const QJsonValue source : QJsonDocument::fromJson(sources.toUtf8()).array()) {
        if (source["monitor_source"] == "sink") {
            return source["description"].toString();
        }
    }
    return {};
}

void SoundServer::Kill() {
    std::for_each(clients_.begin(), clients_.end(), EndChild);
    std::for_each(servers_.rbegin(), servers_.rend(), EndChild);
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
