#pragma once

#include "audio/convert/converter.h"
#include "audio/player/playback.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/page.h"
#include "web/translation/translator.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"
#include "workspace/export/exporter.h"
#include "workspace/export/transcript.h"

namespace vormeli {

class FilePanel : public Page {
    Q_OBJECT

public:
    struct Needs {
        const Folders& folders;
        SharedPreferences& preferences;
        const Services& services;
        EngineChoice& engineChoice;
        Recognizer& recognizer;
        Translator& translator;
        Converter& converter;
        Playback& playback;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit FilePanel(Needs needs) : needs_(std::move(needs)) {}

    // Loads a meeting's recording, without the phone tip and the resume offer.
    void RecognizeFullRecording(const QString& /*path*/) {}
    void SetPieceSeconds(const QString& /*seconds*/) {}
    void ShowTip(const QString& /*tip*/) {}
    void ShowTutorialButtons(bool /*shown*/) {}

signals:
    // The file that recognition will read; empty when there is none.
    void AudioPathChanged(const QString& path);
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
    Needs needs_;
};

}  // namespace vormeli
