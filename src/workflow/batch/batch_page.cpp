#include "workflow/batch/batch_page.h"

#include <QTabBar>
#include <QTabWidget>

#include <utility>

#include "audio/audio_file_request.h"
#include "core/paths.h"
#include "platform/desktop/system_info.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "workflow/batch/batch_options.h"
#include "workflow/batch/batch_queue.h"
#include "workflow/batch/batch_run.h"
#include "workflow/batch/batch_status.h"
#include "workflow/batch/hit_list.h"
#include "workflow/batch/keyword_window.h"
#include "workflow/batch/queue_menu.h"
#include "workflow/batch/subtitle_interval_window.h"
#include "workflow/engine/engine_controls.h"

namespace vormeli {

namespace {

enum ListPage { kQueuePage, kHitPage };

constexpr int kOptionsWidth = 240;
constexpr QSize kRunButtonSize(132, 34);

}  // namespace

BatchPage::BatchPage(Needs needs)
    : needs_(std::move(needs)),
      queue_(new BatchQueue(needs_.runDirectory)),
      hits_(new HitList(needs_.playback, needs_.exporter, needs_.dialogs)),
      engines_(MakeBatchEngineGroup(needs_.engineChoice)),
      options_(new BatchOptionsGroup(needs_.ini)),
      status_(new BatchStatusGroup),
      run_(new BatchRun({.queue = *queue_,
                         .options = options_->Options(),
                         .folders = needs_.folders,
                         .preferences = needs_.preferences,
                         .engineChoice = needs_.engineChoice,
                         .recognizer = needs_.recognizer,
                         .converter = needs_.converter,
                         .pace = needs_.pace},
                        this)) {
    BuildButtonBar();
    BuildLists();
    for (QWidget* group : std::initializer_list<QWidget*>{engines_, options_, status_}) {
        group->setParent(this);
    }
    connect(options_, &BatchOptionsGroup::SubtitlesTicked, this, &BatchPage::OpenSubtitleIntervalWindow);
    ConnectRun();
}

// The run goes before the controls that it refers to.
BatchPage::~BatchPage() {
    delete run_;
}

void BatchPage::OnOpened() {
    if (!run_->IsBusy() && !queue_->IsAdding()) {
        queue_->Reload();
    }
}

void BatchPage::Arrange() {
    const QRect area = contentsRect();
    const int groupTop = engines_->y();
    const int groupHeight = area.bottom() + 1 - groupTop;
    engines_->setGeometry(area.left(), groupTop, engines_->minimumWidth(), groupHeight);
    options_->setGeometry(engines_->geometry().right() + 1 + kGap, groupTop, kOptionsWidth, groupHeight);
    status_->setGeometry(
        QRect(QPoint(options_->geometry().right() + 1 + kGap, groupTop), area.bottomRight()));

    // The lists are a little lower than their tab control, whose spare room counts towards the gap.
    const int spare = lists_->height() - queue_->height();
    lists_->setGeometry(area.left(), groupTop - kGap - lists_->height(), area.width(), lists_->height());
    queue_->setGeometry(0, spare, area.width(), queue_->height());
    hits_->setGeometry(0, spare, area.width(), hits_->height());
    buttonBar_->setGeometry(area.left(), area.top(), area.width(), lists_->y() - area.top());
}

bool BatchPage::IsBusy() const {
    return run_->IsBusy();
}

void BatchPage::PrepareToClose() {
    closing_ = true;
    queue_->StopAdding();
    run_->Abandon();
}

void BatchPage::BuildButtonBar() {
    const auto button = [this](const char* name, const char* caption, const char* icon, const char* tip,
                               void (BatchPage::*action)()) {
        QPushButton* made = MakeButton(name, caption, icon);
        made->setToolTip(tip);
        connect(made, &QPushButton::clicked, this, action);
        return made;
    };
    heading_ = MakeLabel("列表标题", {}, Role::Heading);
    heading_->setMinimumWidth(116);
    switchButton_ =
        button("按钮52", "切换列表", "", "在识别状态和监控记录之间切换", &BatchPage::ToggleStatusListPage);
    runButton_ = button("按钮23", "", "", "", &BatchPage::ToggleBatchConversion);
    runButton_->setFixedSize(kRunButtonSize);
    buttonBar_ = Panel(
        Row({heading_, switchButton_, Stretch(), MakeLabel({}, "添加文件"),
             button("按钮21", ">", "add", "选择录音或视频文件", &BatchPage::AddFilesToQueue),
             button("按钮22", "添加目录", "add-folder", "添加目录及其子目录中的录音和视频",
                    &BatchPage::AddFolderToQueue),
             button("按钮51", "内容监控", "search", "设定要监控的关键词", &BatchPage::OpenTextToolWindow),
             button("按钮30", "文件存储", "folder", "打开存放识别结果的文件夹", &BatchPage::OpenOutputFolder),
             runButton_}),
        this);
}

void BatchPage::BuildLists() {
    lists_ = new QTabWidget(this);
    lists_->setObjectName("高级选择夹7");
    lists_->setDocumentMode(true);
    lists_->setFocusPolicy(Qt::NoFocus);
    lists_->tabBar()->hide();
    const auto addList = [this](ListView* list, const char* caption) {
        auto* holder = new QWidget;
        list->setParent(holder);
        lists_->addTab(holder, caption);
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, &BatchPage::ShowListHeading);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &BatchPage::ShowListHeading);
        connect(list->model(), &QAbstractItemModel::modelReset, this, &BatchPage::ShowListHeading);
    };
    addList(queue_, " 识别状态 ");
    addList(hits_, " 监控记录 ");
    connect(lists_, &QTabWidget::currentChanged, this, &BatchPage::ShowListHeading);
    ShowListHeading();

    connect(new QueueMenu(*queue_, needs_.folders, needs_.dialogs, needs_.desktop),
            &QueueMenu::ProofreadingRequested, this, &BatchPage::TextProofreadingRequested);
    connect(queue_, &BatchQueue::FilesAdded, this, [this] {
        needs_.playback.FreeCurrentStream();
        lists_->setCurrentIndex(kQueuePage);
    });
}

void BatchPage::ConnectRun() {
    connect(run_, &BatchRun::Toggled, this, &BatchPage::ShowRunState);
    connect(run_, &BatchRun::RecognitionStarted, this, [this](const QString& name) {
        status_->ShowFile(name);
        MarkTitle(needs_.engineChoice.Current().ServingEngine() == Engine::Baidu);
    });
    connect(run_, &BatchRun::PieceRecognized, this, &BatchPage::OnBatchProgress);
    connect(run_, &BatchRun::PiecesReplaced, hits_, &HitList::RemoveHitsIn);
    connect(run_, &BatchRun::FileEnded, this, [this] { MarkTitle(false); });
    connect(run_, &BatchRun::Completed, this, &BatchPage::RunEndActions);
    ShowRunState(false);
}

void BatchPage::AddFilesToQueue() {
    queue_->AddFiles(needs_.dialogs.ChooseFiles({.kind = FileRequest::Kind::OpenSeveral,
                                                 .dialog = "音频文件选择",
                                                 .filter = kAudioFilter,
                                                 .title = "音频文件选择",
                                                 .startFolder = GetSpecialFolder(SpecialFolder::Desktop)}));
}

void BatchPage::AddFolderToQueue() {
    if (const QString folder = needs_.dialogs.BrowseForFolder(); !folder.isEmpty()) {
        queue_->AddFolder(folder);
    }
}

void BatchPage::OpenOutputFolder() {
    needs_.desktop.Open(needs_.folders.Get().resultTextFolder);
}

void BatchPage::OpenTextToolWindow() {
    const auto apply = [this](const QStringList& keywords) { hits_->SetMonitoredKeywords(keywords); };
    OpenToolWindow(keywordWindow_, needs_.ini, needs_.dialogs, apply, this);
}

void BatchPage::OpenSubtitleIntervalWindow() {
    const auto apply = [this](const QString& seconds) { emit PieceSecondsChosen(seconds); };
    OpenToolWindow(intervalWindow_, needs_.dialogs, apply, this)
        ->LoadSubtitleInterval(needs_.preferences.Get().pieceSeconds);
}

void BatchPage::ToggleStatusListPage() {
    lists_->setCurrentIndex(lists_->currentIndex() == kQueuePage ? kHitPage : kQueuePage);
}

void BatchPage::ShowListHeading() {
    const int page = lists_->currentIndex();
    const int rows = page == kQueuePage ? queue_->RowCount() : hits_->RowCount();
    heading_->setText(lists_->tabText(page).trimmed() + (rows > 0 ? QString("（%1）").arg(rows) : QString()));
    switchButton_->setIcon(Icon(page == kQueuePage ? "list" : "eye"));
}

void BatchPage::ToggleBatchConversion() {
    if (run_->IsOn()) {
        run_->Stop();
        return;
    }
    hits_->SetMonitoredKeywords(ReadMonitoredKeywords(needs_.ini));
    run_->Start();
}

void BatchPage::ShowRunState(bool on) {
    if (on) {
        SetButtonFace(runButton_, "停止转换", "stop", Role::Danger);
    } else {
        SetButtonFace(runButton_, "开始转换", "play", Role::Primary);
    }
}

void BatchPage::OnBatchProgress(const QString& name, const BatchPiece& piece) {
    if (piece.choice.engine != Engine::Iflytek) {
        status_->ShowPieceText(piece.text);
    }
    // A hit is placed where its piece begins.
    hits_->AddHits(GetBaseName('/' + name + ".wav"), status_->PercentText(), piece.text, piece.audio);
    status_->ShowBatchProgress(piece.percent);
}

// The word may be another page's, so it is only taken away after it was put there.
void BatchPage::MarkTitle(bool recognizing) {
    if (std::exchange(titleMarked_, recognizing) != recognizing) {
        emit TitleStatusChanged(recognizing ? "—识别中" : "");
    }
}

void BatchPage::RunEndActions() {
    const BatchOptions& options = options_->Options();
    if (options.playSound) {
        needs_.playback.PlayNotification(":/sounds/batch-done.wav");
    }
    if (options.showMessage) {
        needs_.dialogs.Tell("批量转换完毕！请查阅文件");
    }
    // While the message was open, the user may have closed the program or started another run.
    if (!options.shutDown || closing_ || run_->IsOn()) {
        return;
    }
    if (needs_.meetingIsBusy()) {
        needs_.dialogs.Tell("批量转换完毕！会议录音尚未结束，已取消关闭计算机。");
    } else {
        needs_.desktop.ShutDownWindows();
    }
}

}  // namespace vormeli
