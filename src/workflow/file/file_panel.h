#pragma once

#include "toolkit/page.h"
#include "workflow/file/file_loader.h"
#include "workflow/file/file_needs.h"
#include "workflow/file/file_runner.h"
#include "workflow/file/file_view.h"

namespace vormeli {

// One recording becomes text.
class FilePanel : public Page {
    Q_OBJECT

public:
    using Needs = FileNeeds;

    explicit FilePanel(Needs needs);

    // Loads a meeting's recording, without the phone tip and the resume offer.
    void RecognizeFullRecording(const QString& path) { loader_.RecognizeFullRecording(path); }
    void SetPieceSeconds(const QString& seconds) { view_.options->SetInterval(seconds); }
    void ShowTip(const QString& tip) { view_.results->ShowTip(tip); }
    void ShowTutorialButtons(bool shown) { view_.source->ShowHelpButton(shown); }

    void Arrange() override;
    bool IsBusy() const override { return loader_.IsBusy() || runner_.IsBusy(); }
    void PrepareToClose() override;

signals:
    // The file that recognition will read; empty when there is none.
    void AudioPathChanged(const QString& path);
    // A meeting's recording of this file name has been taken.
    void FullRecordingLoaded(const QString& name);
    void TipClicked();
    // A line of the server's help links, from 1.
    void HelpLinkRequested(int line);
    void SourceLanguageChosen(const QString& name);
    void TargetLanguageChosen(const QString& name);
    void WholeTranslationRequested(const QString& text);
    // The audio path may be empty.
    void TextProofreadingRequested(const QString& text, const QString& audioPath);
    void TextExportRequested(const QString& text, const QString& proposedName);
    // A row for the end of the segment list. Its key is never reused, and names it when its text comes later.
    void PieceRowAdded(int key, const QStringList& cells);
    void PieceTextArrived(int key, const QString& text);
    // A fresh run or a cleared result also empties the segment panel's progress bar.
    void ProgressCleared();

private:
    void ConnectLoading();
    void ConnectRun();
    void ConnectResults();
    void StartFileRecognition();
    void ProofreadLiveText();
    void ClearLiveText();
    void SaveLiveTextAsRtf();
    void SaveTranslationText();

    Needs needs_;
    FileView view_;
    FileRunner runner_;
    FileLoader loader_;
};

}  // namespace vormeli
