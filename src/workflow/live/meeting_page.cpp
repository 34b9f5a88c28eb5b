/*
 * Lays out the meeting page and ties its widgets to the live recording. The record button opens
 * the settings window, whose start request leads to StartLiveRecording; results then come back as
 * signals that fill the list and the captions. The clock, the options, the speaker panel and the
 * recognition share one guarded settings object, so a change of speaker reaches a running meeting.
 * Dialogs let other events in while they wait, so state is checked again after them.
 */
#include "workflow/live/meeting_page.h"

#include <QTime>

#include <utility>

#include "core/files.h"
#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "workflow/live/live_recording.h"
#include "workflow/live/meeting_clock.h"
#include "workflow/live/recording_options.h"
#include "workflow/live/recording_results.h"
#include "workflow/live/recording_settings_window.h"
#include "workflow/live/speaker_panel.h"

namespace vormeli {

namespace {

constexpr const char* kNoTime = "00：00：00";
constexpr int kSpeakersWidth = 176;

QString TimeOfDay() {
    // Hours, minutes and seconds carry no leading zeros: five past nine and three seconds reads
    // 9：5：3.
    return QTime::currentTime().toString("H：m：s");
}

}  // namespace

// The members are built in the order of their declaration, and recording_ comes last because it
// takes references to what stands before it. The clock is given a callback that reads recording_
// only on a tick or a click, when it exists.
MeetingPage::MeetingPage(Needs needs)
    : needs_(std::move(needs)),
      recordButton_(MakeButton("按钮1", "开始录音", "record", Role::Primary)),
      clock_(new MeetingClock(
          settings_, [this] { return recording_->RecordedSeconds(); }, needs_.dialogs, needs_.pace)),
      subjectEdit_(MakeLineEdit("编辑框4")),
      startTime_(MakeLabel("透明标签14", kNoTime)),
      endTime_(MakeLabel("透明标签15", kNoTime)),
      options_(new RecordingOptions(needs_.ini, settings_)),
      results_(new RecordingResults(needs_.folders, needs_.playback, needs_.dialogs, needs_.pace, this)),
      speakers_(new SpeakerPanel(needs_.dialogs, this)),
      captions_(needs_.dialogs, this),
      recording_(std::make_unique<LiveRecording>(
          LiveRecording::Needs{.folders = needs_.folders,
                               .session = {.engineChoice = needs_.engineChoice,
                                           .recognition = {needs_.recognizer, needs_.translator, settings_},
                                           .pace = needs_.pace},
                               .liveText = [this] { return results_->LiveText(); }},
          this)) {
    BuildBars();
    BuildMenu();
    ConnectRecording();
}

MeetingPage::~MeetingPage() {
    // The window that listens is half gone.
    blockSignals(true);
    // Blocked signals silence only what the page emits. Its own handlers still run during the
    // close, so this must happen while the widgets and settings_ are alive.
    recording_->Close();
    // The panel is a child widget, deleted by the base class after settings_ is gone. A late
    // change of speaker would write into that dead member.
    speakers_->disconnect(this);
}

// The panels keep their heights and stand at the bottom; the top bar takes the rest. QRect's
// bottom() is one less than top plus height, hence the + 1. In an area of 1000 by 700 at the
// origin, with speakers 300 high and results 200 high, the panels begin at 400 and the bottom bar
// gets 100 less the gap.
void MeetingPage::Arrange() {
    const QRect area = contentsRect();
    const int panelsTop = area.bottom() + 1 - speakers_->height();
    const int leftWidth = area.width() - kSpeakersWidth - kGap;
    const int barTop = panelsTop + results_->height() + kGap;
    topBar_->setGeometry(area.left(), area.top(), area.width(), panelsTop - kGap - area.top());
    results_->setGeometry(area.left(), panelsTop, leftWidth, results_->height());
    bottomBar_->setGeometry(area.left(), barTop, leftWidth, area.bottom() + 1 - barTop);
    speakers_->setGeometry(area.left() + leftWidth + kGap, panelsTop, kSpeakersWidth, speakers_->height());
    results_->Arrange();
    speakers_->Arrange();
}

bool MeetingPage::IsBusy() const {
    return recording_->IsBusy();
}

void MeetingPage::PrepareToClose() {
    // Set before the close, so that problems reported by it, or still queued, open no dialog.
    closing_ = true;
    recording_->Close();
    // The call is a toggle: without this check it would switch captions on.
    if (captions_.IsOn()) {
        captions_.ToggleMeetingCaptions();
    }
}

void MeetingPage::RecordOnly() {
    // A meeting that is being recorded keeps its recognition.
    if (!recording_->IsRecording()) {
        options_->SetRecognizes(false);
        options_->SetInterval(QString::number(kLongestIntervalSeconds));
    }
    OpenRecordingSettings()->ShowOptions();
}

void MeetingPage::RestoreBackup() {
    results_->RestoreBackup();
    textRestored_ = !results_->LiveText().isEmpty();
}

// Words that a crash left behind are in no folder until the next recording puts them in its own.
bool MeetingPage::NeedsBackup() const {
    // Restored words count only while they are still in the box; once the user empties it, there
    // is nothing left to protect.
    return !recording_->IsTextSaved() || (textRestored_ && !results_->LiveText().isEmpty());
}

void MeetingPage::BuildBars() {
    QPushButton* save = MakeButton("按钮5", "保存录音", "save");
    QPushButton* folder = MakeButton("按钮24", "录音文件夹", "folder");
    QPushButton* clear = MakeButton("按钮3", "清空", "trash");
    save->setToolTip("把上一次的完整录音另存一份");
    clear->setToolTip("清空列表和文字，不删除录音");
    recordButton_->setFixedSize(136, 36);
    subjectEdit_->setPlaceholderText("导出时用作文件名");
    connect(recordButton_, &QPushButton::clicked, this, &MeetingPage::ToggleRecording);
    connect(save, &QPushButton::clicked, this, &MeetingPage::SaveFullRecording);
    connect(folder, &QPushButton::clicked, this, &MeetingPage::OpenRecordingFolder);
    connect(clear, &QPushButton::clicked, results_, &RecordingResults::ClearRecordingResults);
    topBar_ = Panel(Row({recordButton_,
                         clock_,
                         {Row({MakeLabel({}, "会议主题"), subjectEdit_}), 1},
                         Row({save, folder, clear})},
                        2 * kGap),
                    this);

    // Fixed while the labels show the full eight characters, so a shorter time does not shift the
    // layout.
    for (QLabel* time : {startTime_, endTime_}) {
        time->setMinimumWidth(time->sizeHint().width());
    }
    bottomBar_ = MakeGroup("功能设定", {},
                           Row({options_, Stretch(),
                                Column({Row({MakeLabel({}, "开始时间：", Role::Muted), startTime_}, 0),
                                        Row({MakeLabel({}, "结束时间：", Role::Muted), endTime_}, 0)},
                                       0)}));
    bottomBar_->setParent(this);
    topBar_->lower();
}

void MeetingPage::ConnectRecording() {
    const LiveRecording* recording = recording_.get();
    connect(speakers_, &SpeakerPanel::SpeakerChanged, this, [this](const QString& name) {
        settings_.Update([&](LiveSettings& live) { live.speaker = name; });
    });
    connect(recording, &LiveRecording::RecordPhaseBegan, options_, &RecordingOptions::ShowRecordPhase);
    connect(recording, &LiveRecording::TitleWordChanged, this, &Page::TitleStatusChanged);
    connect(recording, &LiveRecording::Stopped, this, [this] { ShowRunState(false); });
    connect(recording, &LiveRecording::Delivered, this, [this](const SegmentResult& result) {
        results_->Show(result);
        if (result.FeedsCaptions()) {
            captions_.ShowText(result.words.value_or(QString()));
        }
    });
    const auto tell = [this](const QString& message) {
        if (!closing_) {
            needs_.dialogs.Tell(message);
        }
    };
    // Queued, so the dialog opens after the emitting code has returned. The closing flag is
    // therefore read on delivery, not when the problem arose.
    connect(recording, &LiveRecording::Problem, this, tell, Qt::QueuedConnection);
}

void MeetingPage::ToggleRecording() {
    if (recording_->IsRecording()) {
        // The button changes its face through the Stopped signal, not here.
        recording_->Stop();
    } else if (settingsWindow_ && settingsWindow_->isVisible()) {
        // Only brings the open window forward; loading the settings again would overwrite what the
        // user has typed.
        OpenRecordingSettings();
    } else {
        OpenRecordingSettings()->LoadRecordingSettings();
    }
}

RecordingSettingsWindow* MeetingPage::OpenRecordingSettings() {
    const RecordingSettingsWindow* before = settingsWindow_;
    RecordingSettingsWindow* opened =
        OpenToolWindow(settingsWindow_,
                       RecordingSettingsWindow::Needs{needs_.ini, *options_, needs_.engineChoice,
                                                      needs_.translator, needs_.dialogs, needs_.desktop},
                       this);
    // A window that was already open has its connections. Connecting again would make one start
    // request run StartLiveRecording twice.
    if (opened != before) {
        connect(opened, &RecordingSettingsWindow::StartRequested, this, &MeetingPage::StartLiveRecording);
        connect(opened, &RecordingSettingsWindow::SourceLanguageChosen, this,
                &MeetingPage::SourceLanguageChosen);
        connect(opened, &RecordingSettingsWindow::TargetLanguageChosen, this,
                &MeetingPage::TargetLanguageChosen);
    }
    return opened;
}

void MeetingPage::StartLiveRecording() {
    if (recording_->IsRecording()) {
        needs_.dialogs.Tell("正在录音中，请先停止录音，谢谢！");
        return;
    }
    // Checked before ApplyToOptions, so a refused interval never reaches the options.
    if (IntegerValue(settingsWindow_->Interval()) < 1) {
        needs_.dialogs.Tell("识别间隔不能＜1秒，请重新输入！");
        return;
    }
    settingsWindow_->ApplyToOptions();
    const RecordingRequest request = settingsWindow_->Request();
    const bool clearRows =
        results_->List().RowCount() > 0 && needs_.dialogs.Confirm("当前录音识别列表尚未清空，是否清空？");
    // While the question was open, the page may have begun to close or another start may have gone
    // through.
    if (closing_ || recording_->IsRecording()) {
        return;
    }
    // Asked before the start, while recording_ still answers for the earlier recording.
    const bool textUnsaved = NeedsBackup();
    // Nothing is cleared for a recording that does not start.
    if (const QString problem = recording_->Start(request); !problem.isEmpty()) {
        needs_.dialogs.Tell(problem);
        return;
    }
    if (clearRows) {
        results_->ClearRows();
    }
    // Runs after the start, because the earlier words go into the new session's folder. If they
    // cannot be written, they stay in the box.
    if (SetEarlierTextAside(textUnsaved)) {
        results_->ClearTexts();
    }
    ShowRunState(true);
    if (settingsWindow_) {
        settingsWindow_->close();
    }
}

// After a crash, or a disk that took no text, the meeting goes on, and so does the user, at once. The words
// from before are in no folder, and the first new ones replace the backup.
bool MeetingPage::SetEarlierTextAside(bool unsaved) {
    textRestored_ = false;
    const QString text = results_->LiveText();
    return !unsaved || text.isEmpty() || WriteTextFile(recording_->SessionFolder() + kLiveTextBackup, text);
}

void MeetingPage::ShowRunState(bool recording) {
    if (recording) {
        SetButtonFace(recordButton_, "停止录音", "stop", Role::Danger);
        startTime_->setText(TimeOfDay());
        endTime_->setText(kNoTime);
        clock_->Start();
    } else {
        SetButtonFace(recordButton_, "开始录音", "record", Role::Primary);
        endTime_->setText(TimeOfDay());
        clock_->Stop();
    }
}

}  // namespace vormeli
