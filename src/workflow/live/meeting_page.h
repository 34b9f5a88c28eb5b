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

class MeetingPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        UserIni ini;
        const Folders& folders;
        EngineChoice& engineChoice;
        Recognizer& recognizer;
        Translator& translator;
        Converter& converter;
        Playback& playback;
        Exporter& exporter;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit MeetingPage(Needs needs) : needs_(std::move(needs)) {}

    void RecordOnly() {}
    // Brings back the live text that a crash left behind.
    void RestoreBackup() {}

signals:
    void FullRecordingRecognitionRequested(const QString& path);
    void SourceLanguageChosen(const QString& name);
    void TargetLanguageChosen(const QString& name);
    // The audio path is empty: the proofreading player is not touched.
    void TranscriptProofreadingRequested(const vormeli::Transcript& transcript, const QString& audioPath);
    void TranscriptExportRequested(const vormeli::Transcript& transcript);

private:
    Needs needs_;
};

}  // namespace vormeli
