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

class BatchPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        QString runDirectory;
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

    explicit BatchPage(Needs needs) : needs_(std::move(needs)) {}

    // The toolbar has opened the page.
    void OnOpened() {}

signals:
    void PieceSecondsChosen(const QString& seconds);
    // The audio path may be empty.
    void TextProofreadingRequested(const QString& text, const QString& audioPath);

private:
    Needs needs_;
};

}  // namespace vormeli
