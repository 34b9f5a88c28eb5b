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

    explicit SegmentPanel(Needs needs) : needs_(std::move(needs)) {}

    // The file panel's rows; see FilePanel::PieceRowAdded. A text goes into column 2 if its row is still
    // there.
    void AddPieceRow(int /*key*/, const QStringList& /*cells*/) {}
    void SetPieceText(int /*key*/, const QString& /*text*/) {}
    void ClearProgress() {}

signals:
    // The file that the panel works on; empty when there is none.
    void AudioPathChanged(const QString& path);
    void TipRaised(const QString& tip);
    void TranscriptProofreadingRequested(const vormeli::Transcript& transcript, const QString& audioPath);
    // The proofreading page, with its text left as it is.
    void ProofreadingPageRequested();
    void TranscriptExportRequested(const vormeli::Transcript& transcript);

private:
    Needs needs_;
};

}  // namespace vormeli
