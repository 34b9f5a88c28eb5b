#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <memory>

#include "audio/player/playback.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/page.h"
#include "web/translation/translator.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"
#include "workflow/live/segment_cutter.h"
#include "workspace/captions/meeting_captions.h"
#include "workspace/export/exporter.h"
#include "workspace/export/transcript.h"

namespace vormeli {

class LiveRecording;
class MeetingClock;
class RecordingOptions;
class RecordingResults;
class RecordingSettingsWindow;
class SpeakerPanel;

// Records a meeting and shows its text while it runs.
class MeetingPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        UserIni ini;
        const Folders& folders;
        EngineChoice& engineChoice;
        Recognizer& recognizer;
        Translator& translator;
        Playback& playback;
        Exporter& exporter;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit MeetingPage(Needs needs);
    ~MeetingPage() override;

    void Arrange() override;
    bool IsBusy() const override;
    void PrepareToClose() override;

    void RecordOnly();
    // Brings back the live text that a crash left behind.
    void RestoreBackup();
    // True when the backup is the only copy of the latest recording's words.
    bool NeedsBackup() const;
    const MeetingCaptions& Captions() const { return captions_; }

signals:
    void FullRecordingRecognitionRequested(const QString& path);
    void SourceLanguageChosen(const QString& name);
    void TargetLanguageChosen(const QString& name);
    // The audio path is empty: the proofreading player is not touched.
    void TranscriptProofreadingRequested(const vormeli::Transcript& transcript, const QString& audioPath);
    void TranscriptExportRequested(const vormeli::Transcript& transcript);

private:
    void BuildBars();
    void ConnectRecording();
    void ToggleRecording();
    RecordingSettingsWindow* OpenRecordingSettings();
    void StartLiveRecording();
    // False when they could not be, and must stay in the box.
    bool SetEarlierTextAside(bool unsaved);
    void ShowRunState(bool recording);

    // In meeting_menu.cpp.
    void BuildMenu();
    void AddExportItems(QMenu* menu);
    void AddCaptionItems(QMenu* menu);
    void AddAudioItems(QMenu* menu);
    // The latest recording's full-quality files that exist, the microphone's first.
    QStringList FullRecordings() const;
    void ShowRecordingListMenu(QMenu* menu, QAction* recognize, const QPoint& at);
    void ArrangeRecordingText();
    void ExportRecordingListXls();
    void ExportRecordingListDocument();
    void ExportRecordingListText();
    void ExportRecordingListSrt();
    void ExportSegmentAudio();
    void OpenSessionRecordings();
    void OpenRecordingFolder();
    void RecognizeFullRecording();
    void SaveFullRecording();

    Needs needs_;
    Guarded<LiveSettings> settings_;
    QPushButton* recordButton_;
    MeetingClock* clock_;
    QLineEdit* subjectEdit_;
    QLabel* startTime_;
    QLabel* endTime_;
    RecordingOptions* options_;
    QWidget* topBar_ = nullptr;
    RecordingResults* results_;
    QWidget* bottomBar_ = nullptr;
    SpeakerPanel* speakers_;
    QPointer<RecordingSettingsWindow> settingsWindow_;
    MeetingCaptions captions_;
    bool textRestored_ = false;
    bool closing_ = false;
    std::unique_ptr<LiveRecording> recording_;
};

}  // namespace vormeli
