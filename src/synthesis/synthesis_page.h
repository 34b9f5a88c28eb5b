#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include <optional>

#include "audio/convert/converter.h"
#include "audio/player/playback.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "core/services.h"
#include "core/workers.h"
#include "platform/desktop/desktop.h"
#include "synthesis/iflytek/qtts_session.h"
#include "toolkit/dialogs.h"
#include "toolkit/page.h"

namespace vormeli {

class MusicGroup;
class TextBox;
class TtsArchive;
class VoicePanel;
struct ArchivedSound;
struct SynthesisContext;
struct SynthesisEngine;

// Text to speech: the input box, the engines' tabs, the archive and the background music.
class SynthesisPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        QString runDirectory;
        UserIni ini;
        const Folders& folders;
        SharedPreferences& preferences;
        const Services& services;
        Converter& converter;
        Playback& playback;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit SynthesisPage(Needs needs);

    void LoadTtsArchive();
    // The toolbar has opened the page: the first time, this starts the synthesis library.
    void OnOpened();

    void Arrange() override;
    bool IsBusy() const override;
    void PrepareToClose() override;

private:
    // An engine and its tab.
    struct Tab {
        const SynthesisEngine* engine;
        VoicePanel* panel;
    };

    QWidget* BuildTop();
    QWidget* BuildArchiveHeading();
    void ShowInputLength();
    void ShowProgress(int value, int maximum);
    SynthesisContext ContextOf(Tab tab);
    void StartSynthesis(Tab tab);
    void SetRunning(Tab tab, bool isLong, bool running);
    void ShowOutcome(Tab tab, const std::optional<ArchivedSound>& sound);
    void StartVoiceTest(Tab tab);
    void PlayVoiceTest(Tab tab, const std::optional<QString>& path);

    Needs needs_;
    QttsSession qtts_;
    bool qttsInitialised_ = false;
    // Jobs of different engines may run together; the box opens when the last long one is over.
    int longJobs_ = 0;
    Job voiceTest_;
    TextBox* inputBox_;
    QGroupBox* inputGroup_;
    QProgressBar* progressBar_;
    QLabel* voiceTestNote_;
    QWidget* top_;
    QWidget* archiveHeading_;
    TtsArchive* archive_;
    MusicGroup* music_;
    Workers workers_;
};

}  // namespace vormeli
