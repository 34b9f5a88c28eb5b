#pragma once

#include <QPointer>

#include "audio/player/playback.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/text_backup.h"
#include "core/workers.h"
#include "toolkit/dialogs.h"
#include "toolkit/keys.h"
#include "toolkit/page.h"
#include "workspace/editor/custom_keys.h"
#include "workspace/export/exporter.h"
#include "workspace/export/transcript.h"

namespace vormeli {

class CompareWindow;
class FormatBar;
class HelpWindow;
class LineSpacingWindow;
class ProofEdit;
class ProofPlayer;
class SearchWindow;

// The proofreading page: the editor, its format bar and its player.
class EditorPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        UserIni ini;
        const Folders& folders;
        Playback& playback;
        Exporter& exporter;
        Dialogs& dialogs;
        Pace pace;
    };

    explicit EditorPage(Needs needs);

    void Arrange() override;
    void PrepareToClose() override { workers_.AbandonAll(); }

    // Each replaces the editor's content. Unless the path is empty, that file goes into the player.
    void ProofreadText(const QString& text, const QString& audioPath);
    void ProofreadTranscript(const Transcript& transcript, const QString& audioPath);
    // Each replaces the editor's content and saves it as RTF.
    void ExportText(const QString& text, const QString& proposedName);
    void ExportTranscript(const Transcript& transcript);
    // The files whose names an export proposes.
    void SetSegmentPanelPath(const QString& path) { segmentPanelPath_ = path; }
    void SetFilePanelPath(const QString& path) { filePanelPath_ = path; }
    // Brings back the text that a crash left behind.
    void RestoreBackup();

signals:
    void StatusTextChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu();
    bool HandleEditorKeys(Hotkey key);
    void AutosaveEditor();
    void ImportManuscript();
    void SaveEditorAsRtf(AfterExport after);
    void OpenSearchWindow();

    Needs needs_;
    CustomKeys customKeys_;
    ProofEdit* editor_;
    FormatBar* formatBar_;
    ProofPlayer* player_;
    QPointer<SearchWindow> searchWindow_;
    QPointer<CompareWindow> compareWindow_;
    QPointer<LineSpacingWindow> lineSpacingWindow_;
    QPointer<HelpWindow> helpWindow_;
    QString segmentPanelPath_;
    QString filePanelPath_;
    TextBackup backup_;
    Job import_;
    Workers workers_;
};

}  // namespace vormeli
