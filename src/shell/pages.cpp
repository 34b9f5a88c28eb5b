#include "shell/pages.h"

#include "audio/clips/clip_page.h"
#include "shell/guide_page.h"
#include "shell/settings/settings_page.h"
#include "synthesis/synthesis_page.h"
#include "web/translation/translation_page.h"
#include "workflow/batch/batch_page.h"
#include "workflow/file/file_panel.h"
#include "workflow/live/meeting_page.h"
#include "workflow/segments/segment_panel.h"
#include "workspace/editor/editor_page.h"

namespace vormeli {

namespace {

// The page comes forward before it is asked for anything, so that its questions appear over it.
template <typename Sender, typename Signal>
void ShowPageOn(Sender* sender, Signal signal, MainWindow& window, PageId page) {
    QObject::connect(sender, signal, &window, [&window, page] { window.ShowPage(page); });
}

void ConnectGuideAndSettings(const Pages& pages, MainWindow& window) {
    ShowPageOn(pages.guide, &GuidePage::FileRecognitionRequested, window, PageId::File);
    ShowPageOn(pages.guide, &GuidePage::ProofreadingRequested, window, PageId::Proofreading);
    ShowPageOn(pages.guide, &GuidePage::RecordOnlyRequested, window, PageId::Meeting);
    QObject::connect(pages.guide, &GuidePage::RecordOnlyRequested, pages.meeting, &MeetingPage::RecordOnly);

    QObject::connect(pages.settings, &SettingsPage::ToolbarDockChanged, &window,
                     &MainWindow::DockToolbarAtBottom);
    QObject::connect(pages.settings, &SettingsPage::TutorialButtonsChanged, pages.guide,
                     &GuidePage::ShowTutorialButtons);
    QObject::connect(pages.settings, &SettingsPage::TutorialButtonsChanged, pages.file,
                     &FilePanel::ShowTutorialButtons);
}

void ConnectRecognition(const Pages& pages, MainWindow& window) {
    ShowPageOn(pages.meeting, &MeetingPage::FullRecordingRecognitionRequested, window, PageId::File);
    QObject::connect(pages.meeting, &MeetingPage::FullRecordingRecognitionRequested, pages.file,
                     &FilePanel::RecognizeFullRecording);
    QObject::connect(pages.file, &FilePanel::FullRecordingLoaded, pages.segments,
                     &SegmentPanel::ShowPieceSource);
    QObject::connect(pages.batch, &BatchPage::PieceSecondsChosen, pages.file, &FilePanel::SetPieceSeconds);
    QObject::connect(pages.segments, &SegmentPanel::TipRaised, pages.file, &FilePanel::ShowTip);
    QObject::connect(pages.file, &FilePanel::PieceRowAdded, pages.segments, &SegmentPanel::AddPieceRow);
    QObject::connect(pages.file, &FilePanel::PieceTextArrived, pages.segments, &SegmentPanel::SetPieceText);
    QObject::connect(pages.file, &FilePanel::ProgressCleared, pages.segments, &SegmentPanel::ClearProgress);
}

void ConnectTranslation(const Pages& pages, MainWindow& window) {
    const auto mirror = [&](auto* sender, auto chosen, auto show) {
        QObject::connect(sender, chosen, pages.translation, show);
    };
    mirror(pages.file, &FilePanel::SourceLanguageChosen, &TranslationPage::SetSourceLanguage);
    mirror(pages.file, &FilePanel::TargetLanguageChosen, &TranslationPage::SetTargetLanguage);
    mirror(pages.meeting, &MeetingPage::SourceLanguageChosen, &TranslationPage::TypeSourceLanguage);
    mirror(pages.meeting, &MeetingPage::TargetLanguageChosen, &TranslationPage::TypeTargetLanguage);
    ShowPageOn(pages.file, &FilePanel::WholeTranslationRequested, window, PageId::Translation);
    QObject::connect(pages.file, &FilePanel::WholeTranslationRequested, pages.translation,
                     &TranslationPage::TranslateWholeText);
}

void ConnectEditor(const Pages& pages, MainWindow& window) {
    EditorPage* editor = pages.editor;
    const auto proofreadOn = [&](auto* sender, auto signal, auto load) {
        ShowPageOn(sender, signal, window, PageId::Proofreading);
        QObject::connect(sender, signal, editor, load);
    };
    proofreadOn(pages.file, &FilePanel::TextProofreadingRequested, &EditorPage::ProofreadText);
    proofreadOn(pages.batch, &BatchPage::TextProofreadingRequested, &EditorPage::ProofreadText);
    proofreadOn(pages.meeting, &MeetingPage::TranscriptProofreadingRequested,
                &EditorPage::ProofreadTranscript);
    proofreadOn(pages.segments, &SegmentPanel::TranscriptProofreadingRequested,
                &EditorPage::ProofreadTranscript);
    ShowPageOn(pages.segments, &SegmentPanel::ProofreadingPageRequested, window, PageId::Proofreading);

    QObject::connect(pages.file, &FilePanel::TextExportRequested, editor, &EditorPage::ExportText);
    QObject::connect(pages.translation, &TranslationPage::TextExportRequested, editor,
                     &EditorPage::ExportText);
    QObject::connect(pages.meeting, &MeetingPage::TranscriptExportRequested, editor,
                     &EditorPage::ExportTranscript);
    QObject::connect(pages.segments, &SegmentPanel::TranscriptExportRequested, editor,
                     &EditorPage::ExportTranscript);
    QObject::connect(pages.file, &FilePanel::AudioPathChanged, editor, &EditorPage::SetFilePanelPath);
    QObject::connect(pages.segments, &SegmentPanel::AudioPathChanged, editor,
                     &EditorPage::SetSegmentPanelPath);
    QObject::connect(editor, &EditorPage::StatusTextChanged, &window, &MainWindow::SetStatusText);
}

}  // namespace

void ConnectPages(const Pages& pages, MainWindow& window) {
    ConnectGuideAndSettings(pages, window);
    ConnectRecognition(pages, window);
    ConnectTranslation(pages, window);
    ConnectEditor(pages, window);
}

}  // namespace vormeli
