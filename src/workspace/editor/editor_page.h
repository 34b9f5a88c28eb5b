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
#include "workspace/export/exporter.h"
#include "workspace/export/transcript.h"

namespace vormeli {

class EditorPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        UserIni ini;
        const Folders& folders;
        Playback& playback;
        Exporter& exporter;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit EditorPage(Needs needs) : needs_(std::move(needs)) {}

    // Each replaces the editor's content. Unless the path is empty, that file goes into the player.
    void ProofreadText(const QString& /*text*/, const QString& /*audioPath*/) {}
    void ProofreadTranscript(const Transcript& /*transcript*/, const QString& /*audioPath*/) {}
    // Each replaces the editor's content and saves it as RTF.
    void ExportText(const QString& /*text*/, const QString& /*proposedName*/) {}
    void ExportTranscript(const Transcript& /*transcript*/) {}
    // The files whose names an export proposes.
    void SetSegmentPanelPath(const QString& /*path*/) {}
    void SetFilePanelPath(const QString& /*path*/) {}
    // Brings back the text that a crash left behind.
    void RestoreBackup() {}

signals:
    void StatusTextChanged(const QString& text);

private:
    Needs needs_;
};

}  // namespace vormeli
