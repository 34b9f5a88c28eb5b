#include "shell/main_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTabBar>

#include <optional>

#include "shell/resize_rule.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"

namespace vormeli {

namespace {

constexpr int kToolbarHeight = 72;
constexpr int kStatusBarHeight = 24;
constexpr QSize kMinimumSize(960, 600);
constexpr QSize kDefaultSize(1120, 760);

constexpr std::array<const char*, kPageCount> kPageCaptions{
    "0使用向导", "1会议纪要", "2录转文  ", "3文转语",   "4设置 ", "5批量",
    "6翻译",     "7速录听打", "8音频剪辑", "9文本校对", "10备份"};

struct Navigation {
    const char* caption;
    const char* icon;
    const char* hint;
    std::optional<PageId> page;
};

// In the order of ToolbarButton.
constexpr std::array kNavigation{
    Navigation{"使用向导", "guide", "产品引导页、在线帮助手册", PageId::Guide},
    Navigation{"会议录音", "meeting", "录制麦克风或电脑声音、转换为文字", PageId::Meeting},
    Navigation{"录音转文字", "file-text", "录音文件转换为文字,最高正确率95%", PageId::File},
    Navigation{"速录听打", "segments", "录音文件转换为文字、按时间段显示", PageId::Segments},
    Navigation{"文字转语音", "speak", "把文字转换成声音、适合广告、促销使用", PageId::Synthesis},
    Navigation{"音频剪辑", "scissors", "支持MP3和WAV格式进行音频剪辑", PageId::Clips},
    Navigation{"批量转换", "batch", "录音文件批量识别、自动输出识别结果", PageId::Batch},
    Navigation{"历史", "history", "存储、会议录音、文字转语音文件"},
    Navigation{"客服", "support", "微信、QQ、不在线时可留言"},
    Navigation{"设置", "settings", "软件设置、习惯设置", PageId::Settings},
};

}  // namespace

MainWindow::MainWindow(QString captionPrefix, const std::array<Page*, kPageCount>& pages)
    : captionPrefix_(std::move(captionPrefix)), pages_(pages) {
    setObjectName("主窗口");
    setWindowTitle(captionPrefix_);
    tabs_->setObjectName("高级选择夹1");
    tabs_->setDocumentMode(true);
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->tabBar()->hide();
    for (std::size_t i = 0; i < kPageCount; ++i) {
        tabs_->addTab(pages_[i], kPageCaptions[i]);
        connect(pages_[i], &Page::TitleStatusChanged, this, &MainWindow::SetTitleStatus);
    }
    BuildToolbar();
    BuildStatusBar();
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        MarkCurrentPage();
        PlacePanels();
    });
    MarkCurrentPage();
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize.boundedTo(screen()->availableSize() - QSize(20, 50)));
}

void MainWindow::ShowPage(PageId page) {
    tabs_->setCurrentIndex(int(page));
}

void MainWindow::DockToolbarAtBottom(bool atBottom) {
    toolbarAtBottom_ = atBottom;
    PlacePanels();
}

void MainWindow::SetTitleStatus(const QString& word) {
    setWindowTitle(captionPrefix_ + word);
}

void MainWindow::ShowSlogan(const QString& address) {
    const QString slogan = "Vormeli！专业的会议录音转文字软件";
    SetStatusText(address.isEmpty() ? slogan : slogan + "，官方网址：" + address);
}

void MainWindow::resizeEvent(QResizeEvent*) {
    PlacePanels();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    emit Closing();
    event->accept();
}

void MainWindow::BuildToolbar() {
    toolbar_->setObjectName("工具条1");
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize({26, 26});
    toolbar_->setAutoFillBackground(true);
    for (std::size_t i = 0; i < kNavigation.size(); ++i) {
        QAction* action = toolbar_->addAction(kNavigation[i].caption);
        action->setObjectName(kNavigation[i].caption);
        action->setToolTip(kNavigation[i].hint);
        action->setCheckable(kNavigation[i].page.has_value());
        toolbar_->widgetForAction(action)->setMinimumWidth(84);
        connect(action, &QAction::triggered, this, [this, i] { OnToolbarButton(ToolbarButton(i)); });
    }
}

void MainWindow::BuildStatusBar() {
    statusBar_->setObjectName("状态条1");
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setAutoFillBackground(true);
    statusBar_->setContentsMargins(10, 0, 10, 0);
    statusText_ = MakeLabel("状态文字", {}, Role::Muted);
    versionStatus_ = MakeLabel("版本状态", "版本 " VORMELI_VERSION, Role::Muted);
    statusBar_->addWidget(statusText_, 1);
    statusBar_->addPermanentWidget(versionStatus_);
    OnDoubleClick(statusBar_, [this] { emit StatusBarDoubleClicked(); });
    OnContextMenu(statusBar_, [this](QPoint) { emit StatusBarRightClicked(); });
}

void MainWindow::OnToolbarButton(ToolbarButton button) {
    SetTitleStatus({});
    if (const std::optional<PageId> page = kNavigation[std::size_t(button)].page) {
        ShowPage(*page);
    }
    // A second click on the current page's button has just unchecked it.
    MarkCurrentPage();
    emit ToolbarButtonClicked(button);
}

void MainWindow::MarkCurrentPage() {
    const QList<QAction*> actions = toolbar_->actions();
    for (std::size_t i = 0; i < kNavigation.size(); ++i) {
        const bool current = kNavigation[i].page == PageId(tabs_->currentIndex());
        actions[qsizetype(i)]->setChecked(current);
        actions[qsizetype(i)]->setIcon(Icon(kNavigation[i].icon, current ? kAccentColor : kTextColor));
    }
}

void MainWindow::PlacePanels() {
    const int statusTop = height() - kStatusBarHeight;
    statusBar_->setGeometry(0, statusTop, width(), kStatusBarHeight);
    toolbar_->setGeometry(0, toolbarAtBottom_ ? statusTop - kToolbarHeight : 0, width(), kToolbarHeight);
    tabs_->move(7, toolbarAtBottom_ ? 0 : kToolbarHeight);
    LayoutMainWindow(*this);

    // The rule makes the pages taller than the room between the bars.
    const int covered = tabs_->height() - (statusTop - kToolbarHeight);
    for (Page* page : pages_) {
        page->resize(tabs_->size());
        page->setContentsMargins(5, 6, 5, covered + 6);
        page->Arrange();
    }
}

}  // namespace vormeli
