#pragma once

#include <QPointer>

#include "audio/convert/converter.h"
#include "audio/player/playback.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/page.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"
#include "workflow/segments/segment_commands.h"
#include "workflow/segments/segment_loader.h"
#include "workflow/segments/segment_run.h"
#include "workspace/export/exporter.h"
#include "workspace/export/transcript.h"

namespace vormeli {

class CorrectionWindow;
class KeywordSearchWindow;
class Timer;

// Cuts one recording at its pauses, and lets the user recognise, hear and correct it row by row.
class SegmentPanel : public Page {
    Q_OBJECT

public:
    struct Needs {
        UserIni ini;
        const Folders& folders;
        SharedPreferences& preferences;
        EngineChoice& engineChoice;
        Recognizer& recognizer;
        Converter& converter;
        Playback& playback;
        Exporter& exporter;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit SegmentPanel(Needs needs);

    void Arrange() override;
    bool IsBusy() const override;
    void PrepareToClose() override;

    // The file panel's rows; see FilePanel::PieceRowAdded. A text goes into its row if that is still there.
    void AddPieceRow(int key, const QStringList& cells) { views_->AddPieceRow(key, cells); }
    void SetPieceText(int key, const QString& text) { views_->SetPieceText(key, text); }
    void ClearProgress() { bar_->ClearProgressBar(); }
    // Names the recording that such rows come from, unless the panel holds one of its own.
    void ShowPieceSource(const QString& name) {
        if (bar_->Path().isEmpty()) {
            bar_->ShowName(name);
        }
    }

signals:
    // The file that the panel works on; empty when there is none.
    void AudioPathChanged(const QString& path);
    void TipRaised(const QString& tip);
    void TranscriptProofreadingRequested(const vormeli::Transcript& transcript, const QString& audioPath);
    // The proofreading page, with its text left as it is.
    void ProofreadingPageRequested();
    void TranscriptExportRequested(const vormeli::Transcript& transcript);
    // The speech library is about to be needed.
    void LoginWanted();

private:
    void ConnectControls();
    void ConnectJobs();
    void ShowState();

    bool RefusesLoading();
    void PickFileForSegmentPanel();
    void LoadDroppedFileIntoSegmentPanel(const QString& path);
    void Load(const QString& source, const QString& resumeQuestion);
    void Unload();
    void OpenAudio(const SegmentAudio& audio);
    void TickScanProgressTimer();
    void FinishLevelScan(const LevelMap& levelMap);
    void ShowSegmentTimes();

    void StartSegmentRecognition();
    void FinishSegmentRecognition(SegmentRun::Outcome outcome);

    void OpenCorrectionWindow();
    void OpenKeywordWindow();
    void ProofreadSegmentList();
    void ClearSegmentList();
    void ReportUnsavedText(const QString& path);

    Needs needs_;
    SegmentFileBar* bar_;
    SegmentViews* views_;
    SegmentPlayer* player_;
    Timer* scanTimer_;
    QPointer<CorrectionWindow> correctionWindow_;
    QPointer<KeywordSearchWindow> keywordWindow_;
    SegmentAudio audio_;
    // The last finished row of the run that the user chose to resume; kNoRow for none.
    int resumeThrough_ = kNoRow;
    SegmentCommands commands_;
    SegmentLoader loader_;
    SegmentRun run_;
};

}  // namespace vormeli
