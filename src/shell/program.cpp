#include "shell/program.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>

#include "audio/clips/clip_page.h"
#include "core/scramble.h"
#include "shell/cache_cleaner.h"
#include "shell/guide_page.h"
#include "shell/remote/remote_features.h"
#include "shell/settings/settings_page.h"
#include "synthesis/synthesis_page.h"
#include "toolkit/icon_button.h"
#include "web/translation/translation_page.h"
#include "workflow/batch/batch_page.h"
#include "workflow/file/file_panel.h"
#include "workflow/live/meeting_page.h"
#include "workflow/segments/segment_panel.h"
#include "workspace/editor/editor_page.h"

namespace vormeli {

Program::Program(Environment environment)
    : environment_(std::move(environment)),
      runDirectory_(QFileInfo(environment_.programFile).absolutePath()),
      saveNotice_(environment_.dialogs),
      ini_(saveNotice_.Store(runDirectory_)),
      services_(LoadServices(runDirectory_)),
      folders_(PrepareOutputFolders(runDirectory_)),
      startTempFolder_(folders_.Get().tempFolder),
      scratchSweeper_(runDirectory_, folders_.Get()),
      converter_(runDirectory_, processRunner_, folders_),
      mscRecognizer_(runDirectory_, services_.iflytek.appId),
      recognizer_({services_, preferences_, folders_, converter_, mscRecognizer_, environment_.pace}),
      translator_{.account = services_.translate},
      engineChoice_(ini_, environment_.dialogs),
      exporter_(environment_.dialogs, environment_.desktop),
      pages_(BuildPages()) {
    BuildWindow();
    OnMainWindowCreated();
}

Program::~Program() {
    workers_.AbandonAll();
    const bool meetingUnsaved = pages_.meeting->NeedsBackup();
    window_.reset();
    // The user did not choose the moment of a logout or an update, so the next start restores the texts.
    if (interrupted_ || remote_->HasHandedOver()) {
        return;
    }
    for (const QString& temp : {startTempFolder_, folders_.Get().tempFolder}) {
        QFile::remove(temp + kProofreadingBackup);
        if (!meetingUnsaved) {
            QFile::remove(temp + kLiveTextBackup);
        }
    }
}

bool Program::IsBusy() const {
    return exporter_.IsCopying() || std::ranges::any_of(window_->Pages(), &Page::IsBusy);
}

void Program::Interrupt() {
    interrupted_ = true;
    OnMainWindowDestroying();
}

Pages Program::BuildPages() {
    return {
        .guide = new GuidePage,
        .meeting = new MeetingPage({
            .ini = ini_,
            .folders = folders_,
            .engineChoice = engineChoice_,
            .recognizer = recognizer_,
            .translator = translator_,
            .playback = playback_,
            .exporter = exporter_,
            .dialogs = environment_.dialogs,
            .desktop = environment_.desktop,
            .pace = environment_.pace,
        }),
        .file = new FilePanel({
            .folders = folders_,
            .preferences = preferences_,
            .services = services_,
            .engineChoice = engineChoice_,
            .recognizer = recognizer_,
            .translator = translator_,
            .converter = converter_,
            .playback = playback_,
            .dialogs = environment_.dialogs,
            .desktop = environment_.desktop,
            .pace = environment_.pace,
        }),
        .synthesis = new SynthesisPage({
            .runDirectory = runDirectory_,
            .ini = ini_,
            .folders = folders_,
            .preferences = preferences_,
            .services = services_,
            .converter = converter_,
            .playback = playback_,
            .dialogs = environment_.dialogs,
            .desktop = environment_.desktop,
            .pace = environment_.pace,
        }),
        .settings = new SettingsPage({
            .runDirectory = runDirectory_,
            .programFile = environment_.programFile,
            .ini = ini_,
            .services = services_,
            .folders = folders_,
            .preferences = preferences_,
            .engineChoice = engineChoice_,
            .dialogs = environment_.dialogs,
            .desktop = environment_.desktop,
            .programIsBusy = [this] { return IsBusy(); },
            .otherProgramRuns = [this] { return scratchSweeper_.OthersRunning(); },
        }),
        .batch = new BatchPage({
            .runDirectory = runDirectory_,
            .ini = ini_,
            .folders = folders_,
            .preferences = preferences_,
            .engineChoice = engineChoice_,
            .recognizer = recognizer_,
            .converter = converter_,
            .playback = playback_,
            .exporter = exporter_,
            .dialogs = environment_.dialogs,
            .desktop = environment_.desktop,
            .pace = environment_.pace,
            .meetingIsBusy = [this] { return pages_.meeting->IsBusy(); },
        }),
        .translation = new TranslationPage(translator_, environment_.dialogs),
        .segments = new SegmentPanel({
            .ini = ini_,
            .folders = folders_,
            .preferences = preferences_,
            .engineChoice = engineChoice_,
            .recognizer = recognizer_,
            .converter = converter_,
            .playback = playback_,
            .exporter = exporter_,
            .dialogs = environment_.dialogs,
            .desktop = environment_.desktop,
            .pace = environment_.pace,
        }),
        .clips = new ClipPage({
            .runDirectory = runDirectory_,
            .folders = folders_,
            .converter = converter_,
            .playback = playback_,
            .dialogs = environment_.dialogs,
            .desktop = environment_.desktop,
            .pace = environment_.pace,
        }),
        .editor = new EditorPage({
            .ini = ini_,
            .folders = folders_,
            .playback = playback_,
            .exporter = exporter_,
            .dialogs = environment_.dialogs,
            .pace = environment_.pace,
        }),
    };
}

void Program::BuildWindow() {
    const QString caption = UnscrambleText(services_.product.caption);
    window_ = std::make_unique<MainWindow>(
        caption.isEmpty() ? "Vormeli" : caption,
        std::array<Page*, kPageCount>{pages_.guide, pages_.meeting, pages_.file, pages_.synthesis,
                                      pages_.settings, pages_.batch, pages_.translation, pages_.segments,
                                      pages_.clips, pages_.editor, new Page});
    ConnectPages(pages_, *window_);
    connect(window_.get(), &MainWindow::ToolbarButtonClicked, this, &Program::OnToolbarButton);
    connect(window_.get(), &MainWindow::Closing, this, &Program::OnMainWindowDestroying);
    connect(&engineChoice_, &EngineChoice::EngineChosen, this, &Program::LogInWhenWanted);
    connect(pages_.segments, &SegmentPanel::LoginWanted, this, &Program::LogIn);
    for (Page* page : window_->Pages()) {
        connect(page, &Page::TaskbarProgressChanged, this,
                [this](int value, int maximum) { taskbarProgress_.SetValue(value, maximum); });
    }
}

void Program::OnMainWindowCreated() {
    LoadStartupSettings();
    // The cache holds the pieces of what another program from this directory is recording or converting.
    if (scratchSweeper_.StartedAlone()) {
        AutoCleanCache(folders_.Get(), runDirectory_);
    }
    pages_.synthesis->LoadTtsArchive();
    window_->show();
    StartRemoteFeatures();
}

void Program::StartRemoteFeatures() {
    remote_ = std::make_unique<RemoteFeatures>(RemoteFeatures::Needs{
        .programFile = environment_.programFile,
        .ini = ini_,
        .services = services_,
        .preferences = preferences_,
        .engineChoice = engineChoice_,
        .pages = pages_,
        .window = *window_,
        .dialogs = environment_.dialogs,
        .desktop = environment_.desktop,
        .pace = environment_.pace,
        .programIsBusy = [this] { return IsBusy(); },
    });
    remote_->Start();
}

// Each page has read its own keys when it was built.
void Program::LoadStartupSettings() {
    pages_.settings->LoadSettings();
    LogInWhenWanted();
    // The server has not said yet whether the speech library serves this choice.
    if (engineChoice_.Current().engine == Engine::Baidu) {
        LogIn();
    }
    window_->ShowSlogan(services_.product.webSite);
    SkinIconButtons(window_.get());
    pages_.meeting->RestoreBackup();
    pages_.editor->RestoreBackup();
}

void Program::OnToolbarButton(ToolbarButton button) {
    window_->ShowSlogan(services_.product.webSite);
    switch (button) {
        case ToolbarButton::Synthesis:
            pages_.synthesis->OnOpened();
            break;
        case ToolbarButton::Clips:
            pages_.clips->OnOpened();
            break;
        case ToolbarButton::Batch:
            engineChoice_.ShowLanguageOnBatchPage();
            pages_.batch->OnOpened();
            break;
        case ToolbarButton::History:
            environment_.desktop.Open(folders_.Get().historyFolder);
            break;
        case ToolbarButton::Support:
            environment_.desktop.OpenLink(UnscrambleText(services_.product.customerService));
            OpenToolWindow(contactWindow_, services_.product.contact, window_.get());
            break;
        default:
            break;
    }
}

void Program::LogInWhenWanted() {
    if (engineChoice_.Current().ServingEngine() == Engine::Iflytek) {
        LogIn();
    }
}

void Program::LogIn() {
    if (!std::exchange(mscLoggedIn_, true)) {
        workers_.StartWorkerThread([this](const Job&) { mscRecognizer_.Login(); });
    }
}

void Program::OnMainWindowDestroying() {
    for (Page* page : window_->Pages()) {
        page->PrepareToClose();
    }
    playback_.FreeCurrentStream();
    for (QDialog* owned : window_->findChildren<QDialog*>()) {
        owned->close();
    }
    emit Finished();
}

}  // namespace vormeli
