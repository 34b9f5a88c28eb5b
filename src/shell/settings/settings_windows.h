/*
 * Declares the tool windows of the settings page. Those that write ini keys share SettingsWindow,
 * and the fast mode window, which writes none, stands directly on ToolWindow. The windows keep
 * references to the folders, preferences and dialogs they are given, so those objects must outlive
 * them.
 */
#pragma once

#include <QLineEdit>

#include <array>

#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/preferences.h"
#include "toolkit/dialogs.h"
#include "toolkit/tool_window.h"

namespace vormeli {

// A window whose save button writes keys, confirms and closes.
class SettingsWindow : public ToolWindow {
protected:
    SettingsWindow(const QString& title, const UserIni& store, Dialogs& dialogs, QWidget* owner);

    // When the keys cannot be written the window says so and stays open.
    void Save(const IniValues& values, const QString& confirmation);

    // Made with `Unreported`, as Save gives its own message about a failed write.
    UserIni ini;
    Dialogs& dialogs;
};

class OutputFoldersWindow : public SettingsWindow {
public:
    OutputFoldersWindow(const QString& runDirectory, Folders& folders, Dialogs& dialogs, QWidget* owner);

private:
    void LoadOutputFolders();
    void BrowseOutputFolder(QLineEdit* edit);
    void SaveOutputFolders();
    // Asks first, then acts without the save button.
    void ResetOutputFolders();

    QString runDirectory_;
    Folders& folders_;
    // Entry i belongs to kOutputFolderSettings[i]; loading and saving both rely on this.
    std::array<QLineEdit*, kOutputFolderSettings.size()> edits_{};
};

class ProxyWindow : public SettingsWindow {
public:
    ProxyWindow(const UserIni& ini, SharedPreferences& preferences, Dialogs& dialogs, QWidget* owner);

private:
    void LoadProxySettings();
    void SaveProxySettings();

    SharedPreferences& preferences_;
    // Both edits are made before the constructor's body, which puts them into the form.
    QLineEdit* hostEdit_;
    QLineEdit* portEdit_;
};

class CacheLimitsWindow : public SettingsWindow {
public:
    CacheLimitsWindow(const UserIni& ini, Dialogs& dialogs, QWidget* owner);

private:
    void LoadCacheLimits();
    void SaveCacheLimits();

    QLineEdit* tempEdit_;
    QLineEdit* convertedEdit_;
};

class FastModeWindow : public ToolWindow {
public:
    FastModeWindow(SharedPreferences& preferences, QWidget* owner);

private:
    void SetFastModeBatchSize(int position);

    SharedPreferences& preferences_;
};

}  // namespace vormeli
