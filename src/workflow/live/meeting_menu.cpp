// The recording list's popup menu, and the commands on the latest recording's files.

#include "core/files.h"
#include "core/text.h"
#include "toolkit/controls.h"
#include "workflow/live/live_recording.h"
#include "workflow/live/meeting_page.h"
#include "workflow/live/recording_options.h"
#include "workflow/live/recording_results.h"
#include "workspace/export/list_text.h"
#include "workspace/export/subtitles.h"
#include "workspace/lists/result_columns.h"

namespace vormeli {

// The items keep no state of their own here: each handler reads the list, the options or the
// session folder when it is chosen. Only the recognition item is handed on, because its visibility
// is settled anew at each right click.
void MeetingPage::BuildMenu() {
    QMenu* menu = MakeMenu("右键", this);
    AddMenuItem(menu, "播放录音", [this] { OpenSessionRecordings(); });
    QAction* recognize = AddMenuItem(menu, "录音识别", [this] { RecognizeFullRecording(); });
    menu->addSeparator();
    AddMenuItem(menu, "复制信息", [this] { results_->CopyRecordingRowText(); });
    AddMenuItem(menu, "文字整理", [this] { ArrangeRecordingText(); });
    AddMenuItem(menu, "导出录音", [this] {
        if (results_->List().SelectedRow() != kNoRow) {
            SaveFullRecording();
        }
    })->setVisible(false);
    menu->addSeparator();
    AddExportItems(AddSubMenu(menu, "存储管理"));
    menu->addSeparator();
    AddMenuItem(menu, "删除本行", [this] { results_->DeleteRecordingListRow(); });
    menu->addSeparator();
    AddCaptionItems(menu);
    menu->addSeparator()->setVisible(false);
    QMenu* audio = AddSubMenu(menu, "录音处理");
    AddAudioItems(audio);
    audio->menuAction()->setVisible(false);

    connect(&results_->List(), &ListView::RightClicked, this,
            [this, menu, recognize](const QPoint& at) { ShowRecordingListMenu(menu, recognize, at); });
}

void MeetingPage::AddExportItems(QMenu* menu) {
    AddMenuItem(menu, "导出表格", [this] { ExportRecordingListXls(); });
    AddMenuItem(menu, "导出文档", [this] { ExportRecordingListDocument(); });
    AddMenuItem(menu, "导出文本", [this] { ExportRecordingListText(); });
}

void MeetingPage::AddCaptionItems(QMenu* menu) {
    AddMenuItem(menu, "开启字幕", [this] { captions_.ToggleMeetingCaptions(); })->setCheckable(true);
    AddMenuItem(menu, "字幕设置", [this] { captions_.OpenCaptionSettings(); });
    AddMenuItem(menu, "字幕文件", [this] { ExportRecordingListSrt(); });
}

void MeetingPage::AddAudioItems(QMenu* menu) {
    AddMenuItem(menu, "导出这段录音", [this] { ExportSegmentAudio(); });
    menu->addSeparator();
    AddMenuItem(menu, "删除这段录音", [this] { results_->DeleteRecordingRow(); });
    AddMenuItem(menu, "删除全部录音", [this] { results_->ClearRecordingList(); });
}

// The recognition item is hidden when the latest recording has no full-quality file, and shown
// when it has one and has stopped. While a recording with such a file runs, the item stays as it
// last was, and RecognizeFullRecording answers a click with a message.
void MeetingPage::ShowRecordingListMenu(QMenu* menu, QAction* recognize, const QPoint& at) {
    const bool recorded = !FullRecordings().isEmpty();
    if (!recorded || !recording_->IsRecording()) {
        recognize->setVisible(recorded);
    }
    menu->popup(at);
}

void MeetingPage::ArrangeRecordingText() {
    // The empty second argument is the audio path. Speakers are left out here, while the document
    // export names them.
    emit TranscriptProofreadingRequested(RecordingTranscript(results_->HeardRows(), Speakers::Omitted), {});
}

void MeetingPage::ExportRecordingListXls() {
    needs_.exporter.ExportTable(results_->List(),
                                {RecordingColumn::kText, RecordingColumn::kSpeaker, RecordingColumn::kAudio},
                                subjectEdit_->text());
}

void MeetingPage::ExportRecordingListDocument() {
    emit TranscriptExportRequested(RecordingTranscript(results_->HeardRows(), Speakers::Named));
}

void MeetingPage::ExportRecordingListText() {
    needs_.exporter.ExportText(ExportKind::Text, RecordingListText(results_->HeardRows()),
                               subjectEdit_->text());
}

// The rows hand over no times, only their texts in order and the interval that the options hold at
// the moment of export. A row without text still adds an empty entry, so the rows after it keep
// their place in the count.
void MeetingPage::ExportRecordingListSrt() {
    QStringList texts;
    for (const ListRow& row : results_->HeardRows()) {
        texts << row.texts.value(RecordingColumn::kText);
    }
    needs_.exporter.ExportText(ExportKind::Subtitles,
                               ClockedSubtitles(texts, IntegerValue(options_->Interval())));
}

void MeetingPage::ExportSegmentAudio() {
    needs_.exporter.ExportExistingAudio(results_->List().SelectedText(RecordingColumn::kAudio));
}

// Looks on the disk at each call, so a file that was deleted or never made simply drops out. The
// order matters to RecognizeFullRecording, which takes the last path: the computer's file wins
// over the microphone's if both exist.
QStringList MeetingPage::FullRecordings() const {
    QStringList paths;
    for (const char* file : {kFullMicrophoneFile, kFullComputerFile}) {
        if (const QString path = recording_->SessionFolder() + file; FileExists(path)) {
            paths << path;
        }
    }
    return paths;
}

void MeetingPage::OpenSessionRecordings() {
    for (const QString& path : FullRecordings()) {
        needs_.desktop.Open(path);
    }
}

void MeetingPage::OpenRecordingFolder() {
    const QString folder = recording_->SessionFolder();
    // Without a session folder on the disk, the folder that holds the meeting recordings opens
    // instead.
    needs_.desktop.Open(IsDirectory(folder) ? folder : needs_.folders.Get().meetingRecordingFolder);
}

void MeetingPage::RecognizeFullRecording() {
    // The sound file is finished only when the recorders stop, so a running recording is refused.
    // Without a file nothing happens, and the check for an empty list must stay, because last()
    // needs an element.
    if (recording_->IsRecording()) {
        needs_.dialogs.Tell("录音尚未结束，请停止录音后重新操作！");
    } else if (const QStringList paths = FullRecordings(); !paths.isEmpty()) {
        emit FullRecordingRecognitionRequested(paths.last());
    }
}

void MeetingPage::SaveFullRecording() {
    if (recording_->IsRecording()) {
        needs_.dialogs.Tell("请先停止录音，谢谢！");
        return;
    }
    // Exports each full-quality file in turn; with none, the loop does nothing and no message
    // appears.
    for (const QString& path : FullRecordings()) {
        needs_.exporter.ExportAudio(path);
    }
}

}  // namespace vormeli
