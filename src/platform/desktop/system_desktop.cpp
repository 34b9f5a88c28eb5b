#include "platform/desktop/system_desktop.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <array>
#include <memory>

#include "core/files.h"
#include "platform/desktop/bus.h"

namespace vormeli {

namespace {

// Long enough for a file manager that the bus has to start first.
constexpr int kFileManagerTimeoutMs = 8000;

struct SoundPanel {
    // The desktop that it belongs to; null for one that runs on any.
    const char* desktop;
    const char* command;
};

// The mixers come first: only they offer the monitor of an output, which records the computer's own sound.
constexpr std::array kSoundPanels{
    SoundPanel{nullptr, "pavucontrol --tab=4"},
    SoundPanel{nullptr, "pavucontrol-qt --tab=4"},
    SoundPanel{"GNOME", "gnome-control-center sound"},
    SoundPanel{"KDE", "systemsettings kcm_pulseaudio"},
    SoundPanel{"Cinnamon", "cinnamon-settings sound"},
    SoundPanel{"Deepin", "dde-control-center -m sound"},
    SoundPanel{nullptr, "mate-volume-control --page=input"},
};

bool Start(const SoundPanel& panel) {
    if (panel.desktop &&
        !qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(panel.desktop, Qt::CaseInsensitive)) {
        return false;
    }
    QStringList arguments = QString(panel.command).split(' ');
    const QString program = QStandardPaths::findExecutable(arguments.takeFirst());
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

QUrl UrlOf(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

QDBusMessage AskLoginManager(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage request = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                          "org.freedesktop.login1.Manager", method);
    request.setArguments(arguments);
    const Bus bus(QDBusConnection::SystemBus);
    const QDBusPendingCallWatcher call(bus->asyncCall(request));
    QEventLoop loop;
    QObject::connect(&call, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!call.isFinished()) {
        loop.exec();
    }
    return call.reply();
}

}  // namespace

bool SystemDesktop::Open(const QString& path) {
    return FileExists(path) && QDesktopServices::openUrl(UrlOf(path));
}

bool SystemDesktop::OpenLink(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool SystemDesktop::RevealInExplorer(const QString& path, bool) {
    if (!FileExists(path)) {
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    const auto bus = std::make_shared<Bus>(QDBusConnection::SessionBus);
    if (!(*bus)->isConnected()) {
        return Open(folder);
    }
    QDBusMessage request =
        QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems");
    request << QStringList{UrlOf(path).toString(QUrl::FullyEncoded)} << QString();
    auto* call = new QDBusPendingCallWatcher((*bus)->asyncCall(request, kFileManagerTimeoutMs), &requests_);
    // The handler keeps the connection open until the answer is in.
    QObject::connect(call, &QDBusPendingCallWatcher::finished, call, [this, call, bus, folder] {
        if (call->isError()) {
            Open(folder);
        }
        call->deleteLater();
    });
    return true;
}

bool SystemDesktop::OpenSoundSettings() {
    return std::any_of(kSoundPanels.begin(), kSoundPanels.end(), Start);
}

bool SystemDesktop::ShutDownWindows() {
    // Whatever the first answer, the request is made: the system has the last word, and may ask the user.
    const bool mayAskForPassword = true;
    EnableShutdownPrivilege();
    return AskLoginManager("PowerOff", {mayAskForPassword}).type() == QDBusMessage::ReplyMessage;
}

bool SystemDesktop::EnableShutdownPrivilege() {
    const QString answer = AskLoginManager("CanPowerOff").arguments().value(0).toString();
    return answer == "yes" || answer == "challenge";
}

}  // namespace vormeli
