#include "shell/remote/remote_features.h"

#include <QFileInfo>
#include <QPixmap>
#include <QWindow>

#include <memory>
#include <utility>

#include "core/random.h"
#include "shell/guide_page.h"
#include "shell/remote/tips.h"
#include "shell/settings/settings_page.h"
#include "toolkit/events.h"
#include "toolkit/theme.h"
#include "workflow/file/file_panel.h"
#include "workflow/live/meeting_page.h"

namespace vormeli {

namespace {

constexpr std::chrono::seconds kTipPeriod(15);
constexpr int kBuiltInBanners = 5;

}  // namespace

RemoteFeatures::RemoteFeatures(Needs needs)
    : needs_(std::move(needs)),
      server_(needs_.services.server, needs_.preferences),
      updater_({.programFile = needs_.programFile,
                .ini = needs_.ini,
                .updateKey = needs_.services.server.updateKey,
                .server = server_,
                .window = needs_.window,
                .dialogs = needs_.dialogs,
                .pace = needs_.pace,
                .meetingIsBusy = [this] { return needs_.pages.meeting->IsBusy(); }}) {
    ConnectControls();
    auto* tipsTimer = new Timer("小提示时钟", needs_.pace, &needs_.window);
    connect(tipsTimer, &Timer::timeout, this, &RemoteFeatures::ShowRandomTipAndBanner);
    tipsTimer->SetPeriod(kTipPeriod);
    connect(&needs_.window, &MainWindow::Closing, tipsTimer, &Timer::stop);
    connect(&needs_.window, &MainWindow::Closing, &workers_, &Workers::AbandonAll);
}

void RemoteFeatures::Start() {
    if (AnnouncementsWindow::OpensAtStart(needs_.ini)) {
        OpenAnnouncementsOnceShown();
    }
    workers_.StartWorkerThread([this, listener = SwitchListener()](const Job& job) {
        FetchRemoteSwitches(server_, QFileInfo(needs_.programFile).absolutePath(), listener, job);
    });
    DeleteOldVersion(needs_.ini, needs_.programFile);
}

void RemoteFeatures::ConnectControls() {
    const Pages& pages = needs_.pages;
    connect(pages.guide, &GuidePage::HelpLinkRequested, this, &RemoteFeatures::OpenHelpLink);
    connect(pages.file, &FilePanel::HelpLinkRequested, this, &RemoteFeatures::OpenHelpLink);
    connect(pages.guide, &GuidePage::HelpPageRequested, this, &RemoteFeatures::OpenHelpPage);
    connect(pages.guide, &GuidePage::BannerClicked, this, &RemoteFeatures::OpenBannerLink);
    connect(pages.guide, &GuidePage::BannerRightClicked, this, &RemoteFeatures::ShowRandomBanner);
    connect(pages.file, &FilePanel::TipClicked, this, &RemoteFeatures::ShowRandomTip);
    connect(&needs_.window, &MainWindow::StatusBarRightClicked, this,
            [this] { needs_.window.ShowSlogan(server_.Address()); });

    connect(&needs_.window, &MainWindow::StatusBarDoubleClicked, &updater_, &Updater::OnStatusBarDoubleClick);
    connect(pages.settings, &SettingsPage::UpdateCheckRequested, &updater_, &Updater::CheckForUpdate);
    connect(&updater_, &Updater::AnnouncementsRequested, this, &RemoteFeatures::OpenAnnouncements);
    connect(pages.settings, &SettingsPage::AnnouncementsRequested, this, &RemoteFeatures::OpenAnnouncements);
    connect(pages.settings, &SettingsPage::FeedbackRequested, this, &RemoteFeatures::OpenFeedbackWindow);
}

RemoteSwitchListener RemoteFeatures::SwitchListener() {
    return {
        .onEngines =
            [this](const QString& faults, const QString& engineSwitch) {
                needs_.engineChoice.SetRemoteEngineSwitch(engineSwitch);
                needs_.engineChoice.SetEngineFaultList(faults, needs_.programIsBusy());
            },
        .onVersion = [this](std::optional<bool> outdated,
                            const QString& latest) { updater_.SetVersionState(outdated, latest); },
        .onBanner =
            [this](const QImage& picture, const QString& link) {
                bannerLink_ = link;
                if (!picture.isNull()) {
                    bannerPicture_ = QPixmap::fromImage(picture);
                    needs_.pages.guide->ShowBanner(bannerPicture_);
                }
            },
        .onHelpLinks = [this](const QStringList& links) { helpLinks_ = links; },
    };
}

void RemoteFeatures::ShowRandomTipAndBanner() {
    ShowRandomTip();
    ShowRandomBanner();
}

void RemoteFeatures::ShowRandomTip() {
    const QStringList tips = Tips(needs_.services.product.contact);
    needs_.pages.file->ShowTip(tips[RandomBetween(1, int(tips.size())) - 1]);
}

void RemoteFeatures::ShowRandomBanner() {
    const int number = RandomBetween(1, kBuiltInBanners + 1);
    if (number <= kBuiltInBanners) {
        needs_.pages.guide->ShowBanner(Picture("banner-" + QString::number(number)));
    } else if (!bannerLink_.isEmpty() && !bannerPicture_.isNull()) {
        needs_.pages.guide->ShowBanner(bannerPicture_);
    }
}

void RemoteFeatures::OpenServerLink(const QString& address) {
    if (IsWebAddress(address)) {
        needs_.desktop.OpenLink(address);
    }
}

void RemoteFeatures::OpenAnnouncements() {
    OpenToolWindow(announcementsWindow_, server_, needs_.ini, &needs_.window);
}

// A window is centred over the main window, which the window manager places only when it maps it.
void RemoteFeatures::OpenAnnouncementsOnceShown() {
    QWindow* shown = needs_.window.windowHandle();
    if (!shown || shown->isExposed()) {
        OpenAnnouncements();
        return;
    }
    auto hook = std::make_shared<QObject*>();
    *hook = OnEvent(shown, QEvent::Expose, [this, shown, hook](QEvent*) {
        if (shown->isExposed() && *hook) {
            std::exchange(*hook, nullptr)->deleteLater();
            OpenAnnouncements();
        }
        return false;
    });
}

void RemoteFeatures::OpenFeedbackWindow() {
    OpenToolWindow(feedbackWindow_, needs_.services.server.feedbackHost, needs_.dialogs, &needs_.window);
}

}  // namespace vormeli
