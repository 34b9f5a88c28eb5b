/*
 * Joins the file bar, the list and log views, the player, the loader and the recognition run into
 * one panel. A chosen or dropped file goes through Load to the loader, whose Prepared signal opens
 * the audio and whose Scanned signal fills the list with spans. Start then hands audio_ and the
 * resume point to the run, which reports back through signals. Unload is the common way back to an
 * empty panel, and ShowState must follow each change of loading or running, because it alone sets
 * which controls are enabled.
 */
#include "workflow/segments/segment_panel.h"

#include <chrono>
#include <utility>

#include "core/files.h"
#include "core/paths.h"
#include "core/text.h"
#include "toolkit/layouts.h"
#include "toolkit/timer.h"
#include "workflow/loading/load_texts.h"
#include "workflow/segments/correction_window.h"
#include "workflow/segments/keyword_search_window.h"
#include "workflow/segments/segment_rows.h"
#include "workspace/lists/cell_editor.h"

namespace vormeli {

using namespace std::chrono_literals;

// Members are initialised in the order in which the class declares them, not in the order written
// here. needs_ has to come first, since the others read from it after the parameter has been moved
// away, and commands_, loader_ and run_ need the widgets before them.
SegmentPanel::SegmentPanel(Needs needs)
    : needs_(std::move(needs)),
      bar_(new SegmentFileBar(needs_.ini, needs_.dialogs, this)),
      views_(new SegmentViews(this)),
      player_(new SegmentPlayer(needs_.playback, needs_.pace, views_->List(), this)),
      scanTimer_(new Timer("频谱时钟1", needs_.pace, this)),
      commands_({needs_.ini, *bar_, *views_, *player_, needs_.exporter, needs_.desktop}),
      loader_(needs_.converter, needs_.folders, this),
      run_(views_->List(), needs_.recognizer, needs_.engineChoice) {
    ConnectControls();
    ConnectJobs();
}

void SegmentPanel::ConnectControls() {
    connect(bar_, &SegmentFileBar::PathChanged, this, &SegmentPanel::AudioPathChanged);
    connect(bar_, &SegmentFileBar::PickRequested, this, &SegmentPanel::PickFileForSegmentPanel);
    connect(bar_, &SegmentFileBar::FileDropped, this, &SegmentPanel::LoadDroppedFileIntoSegmentPanel);
    connect(bar_, &SegmentFileBar::SplitClicked, this, &SegmentPanel::ShowSegmentTimes);
    connect(bar_, &SegmentFileBar::StartClicked, this, &SegmentPanel::StartSegmentRecognition);
    connect(bar_, &SegmentFileBar::SaveClicked, &commands_, &SegmentCommands::SaveSegmentText);
    connect(bar_, &SegmentFileBar::ViewSwitchClicked, views_, &SegmentViews::ToggleSegmentViewPage);
    // The bar follows the tab widget and not its own switch button, so it is right however the
    // page came to change.
    connect(views_, &QTabWidget::currentChanged, bar_, [this] { bar_->ShowViewPage(views_->ShowsList()); });

    connect(&commands_, &SegmentCommands::CorrectionRequested, this, &SegmentPanel::OpenCorrectionWindow);
    connect(&commands_, &SegmentCommands::SearchRequested, this, &SegmentPanel::OpenKeywordWindow);
    connect(&commands_, &SegmentCommands::ProofreadingRequested, this, &SegmentPanel::ProofreadSegmentList);
    connect(&commands_, &SegmentCommands::ClearRequested, this, &SegmentPanel::ClearSegmentList);
    connect(&commands_, &SegmentCommands::TranscriptExportRequested, this,
            &SegmentPanel::TranscriptExportRequested);

    auto* editor = new CellEditor(&views_->List(), kSegmentCellEditor);
    // Queued: the edit may have ended because the focus is on its way elsewhere.
    connect(editor, &CellEditor::MirrorFailed, this, &SegmentPanel::ReportUnsavedText, Qt::QueuedConnection);
    // An edit may have changed a block number, so the spans on the level graph are drawn again.
    connect(editor, &CellEditor::Committed, player_, &SegmentPlayer::ShowSpansOfList);
}

void SegmentPanel::ConnectJobs() {
    connect(scanTimer_, &Timer::timeout, this, &SegmentPanel::TickScanProgressTimer);
    connect(&loader_, &SegmentLoader::Prepared, this, &SegmentPanel::OpenAudio);
    connect(&loader_, &SegmentLoader::Scanned, this, &SegmentPanel::FinishLevelScan);
    // The panel is emptied before the message appears, so nothing of the failed file is left on
    // show behind it.
    connect(&loader_, &SegmentLoader::Failed, this, [this](const QString& message) {
        Unload();
        needs_.dialogs.Tell(message);
    });
    connect(&run_, &SegmentRun::TextLogged, &views_->Log(), &TextBox::Append);
    connect(&run_, &SegmentRun::Progressed, this, [this](int percent) {
        bar_->ShowProgress("识别中", percent);
        emit TaskbarProgressChanged(percent, 100);
    });
    connect(&run_, &SegmentRun::Finished, this, &SegmentPanel::FinishSegmentRecognition);
}

void SegmentPanel::Arrange() {
    const QRect area = contentsRect();
    bar_->setGeometry(area.x(), area.y(), area.width(), bar_->sizeHint().height());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar at y 0 with
    // height 40 has its bottom at 39, and the views start at 40 plus half a gap. The views keep
    // their own size, and the player takes the height that is left.
    views_->move(area.x(), bar_->geometry().bottom() + 1 + kGap / 2);
    const int playerTop = views_->geometry().bottom() + 1 + kGap;
    player_->setGeometry(area.x(), playerTop, area.width(), area.bottom() + 1 - playerTop);
}

bool SegmentPanel::IsBusy() const {
    return loader_.IsLoading() || run_.IsActive() || (correctionWindow_ && correctionWindow_->IsBusy());
}

void SegmentPanel::PrepareToClose() {
    // Leaving the cell editor commits what is being typed in it.
    views_->List().setFocus();
    loader_.Abandon();
    run_.Abandon();
}

void SegmentPanel::ShowState() {
    const bool loading = loader_.IsLoading();
    // Start stays enabled during a run because the same button stops it. Splitting is barred then,
    // as it would replace the rows that the run is walking through.
    bar_->EnableButtons(!loading, !loading && !run_.IsActive());
    // A run that is stopping is shown as not running, so the next click reads as a start and takes
    // the stop back.
    bar_->ShowRunning(run_.IsActive() && !run_.IsStopping());
    views_->List().setEnabled(!loading);
    commands_.AllowReplacingRows(!run_.IsActive());
}

// A run that has been asked to stop does not stand in the way: the Unload that follows abandons
// it.
bool SegmentPanel::RefusesLoading() {
    const bool running = run_.IsActive() && !run_.IsStopping();
    if (running) {
        needs_.dialogs.Tell(kStillRecognizingMessage);
    }
    return running;
}

void SegmentPanel::PickFileForSegmentPanel() {
    if (RefusesLoading()) {
        return;
    }
    const QString path = needs_.dialogs.ChooseFile(RecordingFileRequest());
    if (!path.isEmpty()) {
        Load(path, "是否在识别中加载？");
        return;
    }
    // Cancelling the dialog also gives up a load in hand and clears the name and path. With an
    // empty path, splitting and a fresh start do nothing.
    if (loader_.IsLoading()) {
        Unload();
    }
    bar_->ShowName({});
    bar_->ShowPath({});
    window()->setFocus();
}

void SegmentPanel::LoadDroppedFileIntoSegmentPanel(const QString& path) {
    if (RefusesLoading()) {
        return;
    }
    if (IsPhoneRecording(path)) {
        emit TipRaised(kPhoneRecordingTip);
    }
    Load(path, "是否继续识别?");
}

void SegmentPanel::Load(const QString& source, const QString& resumeQuestion) {
    if (GetFileName(source).contains(' ')) {
        needs_.dialogs.Tell("文件名中包含了空格,可能会识别失败,如果失败，请更改文件名！谢谢");
    }
    // Must come before the lines below: it clears the name, the path and resumeThrough_, which are
    // then set for the new file.
    Unload();
    views_->SetRows({});
    views_->Log().clear();
    bar_->ShowName(GetFileName(source, true));
    bar_->ShowPath(source);

    const RecordSubject subject = DescribeSegmentSource(source);
    const ResumeRecord record = SpanFolder(needs_.folders.Get().tempFolder, subject).Record();
    // The question is asked only if the record matches this recording. In the other cases
    // resumeThrough_ keeps the kNoRow that Unload gave it, and the run starts without saved texts
    // to go by.
    if (record.Matches() && needs_.dialogs.Confirm(record.Question(resumeQuestion))) {
        resumeThrough_ = IntegerValue(record.Read(ResumeRecord::kLastPiece));
    }
    const bool unconverted = needs_.preferences.Get().skipConversion;
    // 0 channels tells the loader to skip conversion; otherwise the engine chosen now decides the
    // number.
    loader_.Load(source, subject, unconverted ? 0 : needs_.engineChoice.Current().Channels());
    ShowState();
}

void SegmentPanel::Unload() {
    // The title is reset only if a run was really cut short, so the word left by a finished run
    // stays until something replaces it.
    if (run_.IsActive()) {
        run_.Abandon();
        emit TitleStatusChanged({});
    }
    loader_.Abandon();
    scanTimer_->stop();
    player_->Close();
    audio_ = {};
    resumeThrough_ = kNoRow;
    bar_->ShowName({});
    bar_->ShowPath({});
    bar_->ShowLength(0);
    bar_->ShowProgress({}, 0);
    ShowState();
}

// Runs while the level scan is still going. The path shown changes from the source to the prepared
// file, and the length comes from the player until FinishLevelScan replaces it with the one
// measured by the scan.
void SegmentPanel::OpenAudio(const SegmentAudio& audio) {
    audio_ = audio;
    bar_->ShowPath(audio.prepared.path);
    player_->Open(audio.OwnPath());
    bar_->ShowLength(player_->LengthSeconds());
    scanTimer_->SetPeriod(300ms);
    // Called once by hand so that the bar does not stay blank for the first 300 ms.
    TickScanProgressTimer();
}

void SegmentPanel::TickScanProgressTimer() {
    bar_->ShowProgress(loader_.IsLoading() ? "扫描中" : "扫描完成", loader_.LevelScanPercent());
    // The timer ends itself here. FinishLevelScan also calls this method, so the finished state
    // shows at once and not a period later.
    if (!loader_.IsLoading()) {
        scanTimer_->stop();
    }
}

// The map has to be in audio_ and in the player before ShowSegmentTimes, which splits by the first
// and draws its spans on the graph of the second. The bytes counted by the scan give the final
// length.
void SegmentPanel::FinishLevelScan(const LevelMap& levelMap) {
    audio_.levelMap = levelMap;
    player_->SetLevelMap(levelMap);
    bar_->ShowLength(levelMap.Seconds(levelMap.audioBytes));
    TickScanProgressTimer();
    ShowState();
    ShowSegmentTimes();
}

// Builds the list anew from the level map and the hang-over now in the bar, so texts in the old
// rows are gone from the list. It serves both the split button and the end of a scan.
void SegmentPanel::ShowSegmentTimes() {
    if (bar_->Path().isEmpty()) {
        return;
    }
    views_->SetRows(SegmentRows(SplitBySilence(audio_.levelMap, bar_->HangOver()), audio_.levelMap));
    player_->ShowSpansOfList();
}

void SegmentPanel::StartSegmentRecognition() {
    // During a run the button only flips the wish to stop. A second click before the run has wound
    // down withdraws it, and the run goes on.
    if (run_.IsActive()) {
        run_.SetStopping(!run_.IsStopping());
    } else if (!bar_->Path().isEmpty()) {
        views_->Log().clear();
        bar_->ShowProgress({}, 0);
        // The resume point is used up by the first start. A second start on the same file passes
        // kNoRow and relies on what the rows themselves hold.
        run_.Start(audio_, needs_.folders.Get().tempFolder, std::exchange(resumeThrough_, kNoRow));
        emit TitleStatusChanged("—识别中");
    }
    ShowState();
}

void SegmentPanel::FinishSegmentRecognition(SegmentRun::Outcome outcome) {
    const bool complete = outcome == SegmentRun::Outcome::Complete;
    const QString word = complete ? "识别完成" : "识别失败";
    emit TitleStatusChanged("—" + word);
    // The percentage stays where the run left it, so a failed run still shows how far it came.
    bar_->ShowProgress(word, bar_->Percent());
    ShowState();
    if (complete && needs_.preferences.Get().completionSound) {
        needs_.playback.PlayNotification(":/sounds/recognition-done.wav");
    }
    // Told last, when the title, the bar and the buttons already show the end of the run.
    if (outcome == SegmentRun::Outcome::CannotSave) {
        needs_.dialogs.Tell("无法切割录音或保存识别结果，识别已停止！请检查录音文件和磁盘空间");
    }
}

void SegmentPanel::OpenCorrectionWindow() {
    if (views_->List().SelectedRow() == kNoRow) {
        return;
    }
    CorrectionWindow* window = OpenToolWindow(
        correctionWindow_,
        CorrectionWindow::Needs{views_->List(), needs_.recognizer, needs_.engineChoice, needs_.dialogs},
        this);
    // The panel may call this again while the window is still open. Without the unique connection,
    // each further call would make one signal arrive once more.
    connect(window, &CorrectionWindow::LoginWanted, this, &SegmentPanel::LoginWanted, Qt::UniqueConnection);
    connect(window, &CorrectionWindow::MirrorFailed, this, &SegmentPanel::ReportUnsavedText,
            Qt::UniqueConnection);
    window->LoadCorrectionText();
}

void SegmentPanel::OpenKeywordWindow() {
    KeywordSearchWindow* window = OpenToolWindow(
        keywordWindow_,
        KeywordSearchWindow::Needs{views_->List(), needs_.exporter, needs_.dialogs, needs_.desktop}, this);
    connect(window, &KeywordSearchWindow::PlayRequested, player_, &SegmentPlayer::PlayKeywordHit,
            Qt::UniqueConnection);
}

void SegmentPanel::ProofreadSegmentList() {
    // When the prepared file has been replaced, the path in the bar no longer leads to the audio
    // that the rows describe, so the panel's own copy is handed over. If there is no such file on
    // disk, only the page is opened and no transcript is sent.
    const bool displaced = audio_.prepared.IsReplaced() && !bar_->Path().isEmpty();
    const QString audio = displaced ? audio_.OwnPath() : bar_->Path();
    if (FileExists(audio)) {
        emit TranscriptProofreadingRequested(SegmentTranscript(views_->List().Rows()), audio);
    } else {
        emit ProofreadingPageRequested();
    }
}

void SegmentPanel::ClearSegmentList() {
    if (!needs_.dialogs.Confirm("您确认清空列表内容吗？清空后无法恢复")) {
        return;
    }
    views_->SetRows({});
    views_->Log().clear();
    // With the list now empty, this takes the spans off the level graph. The audio and its map
    // stay loaded, so the file can be split again.
    player_->ShowSpansOfList();
    bar_->ShowProgress({}, 0);
    emit TaskbarProgressChanged(0, 100);
}

void SegmentPanel::ReportUnsavedText(const QString& path) {
    needs_.dialogs.Tell("列表已修改，但无法保存这一段的文字：\r\n" + path);
}

}  // namespace vormeli
