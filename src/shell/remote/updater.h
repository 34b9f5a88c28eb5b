#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <atomic>
#include <functional>
#include <optional>

#include "core/ini_store.h"
#include "core/workers.h"
#include "platform/update/hand_over.h"
#include "shell/main_window.h"
#include "shell/remote/file_server.h"
#include "shell/remote/update_files.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer.h"

namespace vormeli {

// The status bar's text during a download.
QString UpdateProgressText(qint64 received, qint64 total, double bytesPerSecond);

// Offers the newest version, downloads it and hands over to it. It owns the right of the status bar. The new
// program waits until this object is gone.
class Updater : public QObject {
    Q_OBJECT

public:
    struct Needs {
        QString programFile;
        UserIni ini;
        // Base64.
        QString updateKey;
        const FileServer& server;
        MainWindow& window;
        Dialogs& dialogs;
        Pace pace;
        // True while a meeting is recorded, or some of its words are still to come.
        std::function<bool()> meetingIsBusy;
    };

    explicit Updater(Needs needs);

    void SetVersionState(std::optional<bool> outdated, const QString& latestVersionText);
    void CheckForUpdate() { Request(Trigger::Button); }
    void OnStatusBarDoubleClick() { Request(Trigger::StatusBar); }
    bool HasHandedOver() const { return state_ == State::HandedOver; }

signals:
    void AnnouncementsRequested();

private:
    enum class Trigger { Button, StatusBar };
    enum class State { Idle, Offering, Downloading, HandedOver };

    void Request(Trigger trigger);
    void Offer(Trigger trigger, const FileServer::Answer& answer);
    QString BuildUpdateUrl() const { return needs_.server.Address("/gx/vormeli.exe").trimmed(); }
    void StartUpdateDownload(Trigger trigger, const QString& target);
    void ShowUpdateProgress();
    void HandOverAfterMeeting(Trigger trigger, const QString& target);
    void FailUpdate(UpdateFailure failure);
    void FinishUpdate(Trigger trigger, const QString& target);

    Needs needs_;
    QByteArray publicKey_;
    State state_ = State::Idle;
    // What the status bar says while no download runs.
    QString versionStatus_;
    QString latestVersionText_;
    Timer* progressTimer_;
    std::atomic<qint64> received_ = 0;
    std::atomic<qint64> total_ = 0;
    qint64 receivedAtLastTick_ = 0;
    QElapsedTimer sinceLastTick_;
    HandOver handOver_;
    Workers workers_;
};

}  // namespace vormeli
