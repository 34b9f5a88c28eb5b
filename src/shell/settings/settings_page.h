#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>

#include <functional>

#include "core/services.h"
#include "core/workers.h"
#include "platform/desktop/desktop.h"
#include "shell/settings/settings_windows.h"
#include "toolkit/page.h"
#include "workflow/engine/engine_choice.h"

namespace vormeli {

class SettingsPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        QString runDirectory;
        QString programFile;
        UserIni ini;
        const Services& services;
        Folders& folders;
        SharedPreferences& preferences;
        EngineChoice& engineChoice;
        Dialogs& dialogs;
        Desktop& desktop;
        // True while a recording or a job runs on any page.
        std::function<bool()> programIsBusy;
        // True while another program from the same directory runs: it may be recording into these folders.
        std::function<bool()> otherProgramRuns;
    };

    explicit SettingsPage(Needs needs);

    // Puts the stored settings into the boxes and repeats their effects; call it once the signals are
    // connected.
    void LoadSettings();

    void PrepareToClose() override { workers_.AbandonAll(); }

signals:
    void ToolbarDockChanged(bool atBottom);
    void TutorialButtonsChanged(bool shown);
    void UpdateCheckRequested();
    void AnnouncementsRequested();
    void FeedbackRequested();

private:
    struct Setting;
    static const std::vector<Setting>& Settings();

    QCheckBox* MakeSettingBox(const Setting& setting);
    QCheckBox* Box(const char* control) const { return findChild<QCheckBox*>(control); }
    QGroupBox* BuildQuickSettings();
    QGroupBox* BuildAbout();
    QGroupBox* BuildLinks(const QString& name, const QString& caption, const QStringList& controls);

    void OnOutputFoldersChanged(bool ticked);
    void OnDesktopShortcutChanged(bool ticked);
    void OnNavigationStyleChanged(bool ticked) { emit ToolbarDockChanged(ticked); }
    void OnTutorialTipsChanged(bool ticked) { emit TutorialButtonsChanged(!ticked); }
    void OnUseProxyChanged(bool ticked);
    void ShowFastModeTips(bool ticked);
    void OnNetworkTypeChanged(bool ticked) { needs_.engineChoice.ShowForeignEngines(!ticked); }
    void OnCacheAutoCleanChanged(bool ticked);
    void ClearSoftwareCache();
    bool RefusedWhileBusy();

    Needs needs_;
    QPointer<OutputFoldersWindow> foldersWindow_;
    QPointer<ProxyWindow> proxyWindow_;
    QPointer<FastModeWindow> fastModeWindow_;
    QPointer<CacheLimitsWindow> cacheWindow_;
    Workers workers_;
};

}  // namespace vormeli
