#pragma once

#include <QPointer>

#include <memory>

#include "audio/convert/converter.h"
#include "audio/player/playback.h"
#include "core/preferences.h"
#include "core/workers.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/taskbar_progress.h"
#include "platform/scratch_sweeper.h"
#include "shell/contact_window.h"
#include "shell/pages.h"
#include "shell/settings/settings_save_notice.h"
#include "web/translation/translator.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"
#include "workspace/export/exporter.h"

namespace vormeli {

class RemoteFeatures;

// One run of the program: builds the shared objects and the pages, and takes them down again.
class Program : public QObject {
    Q_OBJECT

public:
    struct Environment {
        // Its folder is the run directory.
        QString programFile;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    // Shows the main window.
    explicit Program(Environment environment);
    // Joins every worker, then deletes the two backups: only an end that the user did not choose, or a full
    // disk, leaves them.
    ~Program() override;

    MainWindow& Window() { return *window_; }
    // True while a recording or a job runs on any page.
    bool IsBusy() const;
    // Ends the run on the system's behalf, as at a logout.
    void Interrupt();

signals:
    // The main window has been closed.
    void Finished();

private:
    Pages BuildPages();
    void BuildWindow();
    void StartRemoteFeatures();
    void OnMainWindowCreated();
    void LoadStartupSettings();
    void OnToolbarButton(ToolbarButton button);
    void LogInWhenWanted();
    void LogIn();
    void OnMainWindowDestroying();

    Environment environment_;
    QString runDirectory_;
    SettingsSaveNotice saveNotice_;
    UserIni ini_;
    Services services_;
    Folders folders_;
    // A reset of the folders may leave the backups here.
    QString startTempFolder_;
    ScratchSweeper scratchSweeper_;
    SharedPreferences preferences_;
    ProcessRunner processRunner_;
    Converter converter_;
    Playback playback_;
    MscRecognizer mscRecognizer_;
    Recognizer recognizer_;
    Translator translator_;
    EngineChoice engineChoice_;
    Exporter exporter_;
    TaskbarProgress taskbarProgress_;
    bool mscLoggedIn_ = false;
    bool interrupted_ = false;
    Pages pages_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<RemoteFeatures> remote_;
    QPointer<ContactWindow> contactWindow_;
    Workers workers_;
};

}  // namespace vormeli
