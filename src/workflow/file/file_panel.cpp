/*
 * Builds the six parts of the file panel, wires them to each other and lays them out. Files come
 * from the drop targets and the source group to the loader, the start button hands the loader's
 * audio to the runner, and what the runner reports is passed on as signals of the panel. The text
 * for saving, proofreading and translation is read from the result tabs at the moment of the
 * request. The panel does not export or proofread by itself but emits a signal that asks for it.
 */
#include "workflow/file/file_panel.h"

#include <array>

#include "core/paths.h"
#include "toolkit/file_drop_target.h"
#include "toolkit/layouts.h"
#include "workflow/engine/engine_controls.h"

namespace vormeli {

// Members are initialised in the order of their declaration, so the class must declare needs_,
// view_, runner_ and loader_ in this order: each is built from ones before it.
FilePanel::FilePanel(Needs needs)
    : needs_(needs),
      view_{.source = new SourceGroup,
            .engines = MakeEngineGroup(needs_.engineChoice, needs_.dialogs),
            .player = new FilePlayer(needs_.playback, needs_.pace),
            .options = new SplitOptions(needs_.preferences),
            .runBar = new RunBar,
            .results = new ResultTabs(needs_.translator)},
      runner_(needs_, view_),
      loader_(needs_, view_, runner_) {
    for (QWidget* part : std::array<QWidget*, 6>{view_.source, view_.engines, view_.player, view_.options,
                                                 view_.runBar, view_.results}) {
        // None of the parts was given a parent above; from here on the panel owns and deletes
        // them.
        part->setParent(this);
    }
    ConnectLoading();
    ConnectRun();
    ConnectResults();
}

void FilePanel::ConnectLoading() {
    // The empty result box is where a newcomer aims a file, and it would only paste the address.
    for (QWidget* target : std::array<QWidget*, 2>{view_.source->DropZone(), &view_.results->Result()}) {
        FileDropTarget::Register(
            target, [this](const DroppedFile& file) { loader_.LoadDroppedFileIntoFilePanel(file.path); });
    }
    connect(view_.source, &SourceGroup::PickRequested, &loader_, &FileLoader::PickFileForFilePanel);
    connect(view_.source, &SourceGroup::ConversionRequested, &loader_, &FileLoader::ConvertForEngine);
    connect(view_.source, &SourceGroup::PathChanged, this, &FilePanel::AudioPathChanged);
    connect(view_.source, &SourceGroup::HelpRequested, this, [this] { emit HelpLinkRequested(1); });
    connect(&loader_, &FileLoader::FullRecordingLoaded, this, &FilePanel::FullRecordingLoaded);
    // A file converted to mono does not suit an engine that takes stereo, so a new choice can
    // empty the panel.
    connect(&needs_.engineChoice, &EngineChoice::EngineChosen, &loader_, &FileLoader::DropUnfitFile);
    connect(view_.player, &FilePlayer::PlaybackFailed, this,
            [this] { view_.results->ShowNotice("没有可用的播放设备，无法播放录音。", true); });
}

void FilePanel::ConnectRun() {
    // The same button starts and stops; StartFileRecognition tells which from the state of the
    // runner.
    connect(view_.runBar, &RunBar::StartClicked, this, &FilePanel::StartFileRecognition);
    connect(&runner_, &FileRunner::TitleStatusChanged, this, &FilePanel::TitleStatusChanged);
    connect(&runner_, &FileRunner::TaskbarProgressChanged, this, &FilePanel::TaskbarProgressChanged);
    connect(&runner_, &FileRunner::PieceRowAdded, this, &FilePanel::PieceRowAdded);
    connect(&runner_, &FileRunner::PieceTextArrived, this, &FilePanel::PieceTextArrived);
    connect(&runner_, &FileRunner::ProgressCleared, this, &FilePanel::ProgressCleared);
}

void FilePanel::ConnectResults() {
    ResultTabs* results = view_.results;
    connect(view_.runBar, &RunBar::ClearClicked, this, &FilePanel::ClearLiveText);
    connect(view_.runBar, &RunBar::SaveClicked, this, &FilePanel::SaveLiveTextAsRtf);
    // The signal's flag goes straight to setDisabled, so true locks the box.
    connect(view_.runBar, &RunBar::LockToggled, &results->Result(), &QWidget::setDisabled);
    connect(results, &ResultTabs::TipClicked, this, &FilePanel::TipClicked);
    connect(results, &ResultTabs::ProofreadingRequested, this, &FilePanel::ProofreadLiveText);
    connect(results, &ResultTabs::SourceLanguageChosen, this, &FilePanel::SourceLanguageChosen);
    connect(results, &ResultTabs::TargetLanguageChosen, this, &FilePanel::TargetLanguageChosen);
    connect(results, &ResultTabs::TranslationSaveRequested, this, &FilePanel::SaveTranslationText);
    // The text is read when the signal comes, not when the connection is made.
    connect(results, &ResultTabs::WholeTranslationRequested, this,
            [this, results] { emit WholeTranslationRequested(results->Result().Text()); });
}

void FilePanel::Arrange() {
    constexpr int kSourceWidth = 401;
    constexpr int kEnginesWidth = 288;
    constexpr int kRunRowHeight = 64;
    const QRect area = contentsRect();
    // Worked up from the bottom, as the results keep their own height and the first row takes what
    // is left. With an area 600 high from top 0 and results 300 high, the results start at 300,
    // the run row at 236 less one gap, and the first row gets 236 less two gaps. The + 1 is there
    // because QRect::bottom is top + height - 1.
    const int resultsTop = area.bottom() + 1 - view_.results->height();
    const int runTop = resultsTop - kGap - kRunRowHeight;
    const int firstHeight = runTop - kGap - area.top();
    const int middle = area.left() + kSourceWidth + kGap;
    const int playerLeft = middle + kEnginesWidth + kGap;
    const int right = area.right() + 1;

    view_.source->setGeometry(area.left(), area.top(), kSourceWidth, firstHeight);
    view_.engines->setGeometry(middle, area.top(), kEnginesWidth, firstHeight);
    view_.player->setGeometry(playerLeft, area.top(), right - playerLeft, firstHeight);
    view_.options->setGeometry(area.left(), runTop, kSourceWidth, kRunRowHeight);
    view_.runBar->setGeometry(middle, runTop, right - middle, kRunRowHeight);
    view_.results->move(area.left(), resultsTop);
    view_.results->Arrange();
}

void FilePanel::PrepareToClose() {
    // The loader goes first: a conversion that ended after the runner was abandoned could
    // otherwise start a new run.
    loader_.Close();
    runner_.AbandonAll();
}

void FilePanel::StartFileRecognition() {
    if (runner_.IsRunning()) {
        runner_.Stop();
    } else if (const std::optional<PreparedAudio>& audio = loader_.Audio()) {
        runner_.Start(*audio);
    } else {
        view_.results->ShowNotice("请添加录音文件！把它拖到虚线框里，或双击虚线框选择。");
    }
}

void FilePanel::ProofreadLiveText() {
    if (needs_.dialogs.Confirm("是否启动[文稿校对]功能？")) {
        // Looked up after the question, during which the file may have changed.
        const std::optional<PreparedAudio>& audio = loader_.Audio();
        emit TextProofreadingRequested(view_.results->Result().Text(),
                                       audio ? audio->PlayablePath() : view_.source->Path());
    }
}

void FilePanel::ClearLiveText() {
    if (runner_.IsRunning()) {
        needs_.dialogs.Tell("识别中不允许进行内容清空！请先停止识别");
        return;
    }
    // A conversion may end, and start a run, while the question is open.
    if (needs_.dialogs.Confirm("您确认清空内容吗？清空后无法恢复") && !runner_.IsRunning()) {
        view_.results->Result().Restart({});
        runner_.ShowFileProgress(0);
        emit ProgressCleared();
    }
}

void FilePanel::SaveLiveTextAsRtf() {
    const QString text = view_.results->Result().Text();
    if (!text.isEmpty()) {
        emit TextExportRequested(text, GetFileName(view_.source->Path()));
    }
}

void FilePanel::SaveTranslationText() {
    // The suffix keeps the name apart from the one that SaveLiveTextAsRtf passes for the same
    // recording.
    emit TextExportRequested(view_.results->Translation().Text(),
                             GetFileName(view_.source->Path()) + "英文翻译");
}

}  // namespace vormeli
