#pragma once

#include <QIcon>
#include <QPointer>

#include <functional>

#include "platform/desktop/desktop.h"
#include "shell/pages.h"
#include "shell/remote/announcements_window.h"
#include "shell/remote/feedback_window.h"
#include "shell/remote/remote_switches.h"
#include "shell/remote/updater.h"
#include "workflow/engine/engine_choice.h"

namespace vormeli {

// Connects the main window with the program's own server: switches, banner and tips, help links,
// announcements, feedback and update. Destroy it after the window.
class RemoteFeatures : public QObject {
public:
    struct Needs {
        QString programFile;
        const UserIni& ini;
        const Services& services;
        const SharedPreferences& preferences;
        EngineChoice& engineChoice;
        Pages pages;
        MainWindow& window;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
        // True while a recording or a job runs on any page.
        std::function<bool()> programIsBusy;
    };

    explicit RemoteFeatures(Needs needs);

    // Call it once the settings are loaded and the main window shows. It waits for nothing.
    void Start();
    // True when the program is ending because its next version has started.
    bool HasHandedOver() const { return updater_.HasHandedOver(); }

private:
    void ConnectControls();
    RemoteSwitchListener SwitchListener();
    void ShowRandomTipAndBanner();
    void ShowRandomTip();
    void ShowRandomBanner();
    void OpenBannerLink() { OpenServerLink(bannerLink_); }
    void OpenHelpLink(int line) { OpenServerLink(helpLinks_.value(line - 1).trimmed()); }
    void OpenHelpPage() { needs_.desktop.OpenLink(server_.Address("help.html")); }
    void OpenServerLink(const QString& address);
    void OpenAnnouncements();
    void OpenAnnouncementsOnceShown();
    void OpenFeedbackWindow();

    Needs needs_;
    FileServer server_;
    Updater updater_;
    QIcon bannerPicture_;
    QString bannerLink_;
    QStringList helpLinks_;
    QPointer<AnnouncementsWindow> announcementsWindow_;
    QPointer<FeedbackWindow> feedbackWindow_;
    Workers workers_;
};

}  // namespace vormeli
