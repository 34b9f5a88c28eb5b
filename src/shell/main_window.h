#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <array>

#include "toolkit/page.h"

namespace vormeli {

// In the order of the tab control.
enum class PageId {
    Guide,
    Meeting,
    File,
    Synthesis,
    Settings,
    Batch,
    Translation,
    Segments,
    Clips,
    Proofreading,
    Spare
};
constexpr std::size_t kPageCount = 11;

enum class ToolbarButton {
    Guide,
    Meeting,
    File,
    Segments,
    Synthesis,
    Clips,
    Batch,
    History,
    Support,
    Settings
};

// The toolbar, the pages and the status bar.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(QString captionPrefix, const std::array<Page*, kPageCount>& pages);

    const std::array<Page*, kPageCount>& Pages() const { return pages_; }
    void ShowPage(PageId page);
    void DockToolbarAtBottom(bool atBottom);

    // Appends a word such as "—识别中" to the title; an empty one restores the plain title.
    void SetTitleStatus(const QString& word);
    // The left of the status bar.
    void SetStatusText(const QString& text) { statusText_->setText(text); }
    void ShowSlogan(const QString& address);
    // The right of the status bar.
    QString VersionStatus() const { return versionStatus_->text(); }
    void SetVersionStatus(const QString& text) { versionStatus_->setText(text); }

signals:
    // After the button's page, if it has one, has been shown.
    void ToolbarButtonClicked(vormeli::ToolbarButton button);
    void StatusBarDoubleClicked();
    void StatusBarRightClicked();
    void Closing();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void BuildStatusBar();
    void OnToolbarButton(ToolbarButton button);
    void MarkCurrentPage();
    void PlacePanels();

    QString captionPrefix_;
    std::array<Page*, kPageCount> pages_;
    QTabWidget* tabs_ = new QTabWidget(this);
    QToolBar* toolbar_ = new QToolBar(this);
    QStatusBar* statusBar_ = new QStatusBar(this);
    QLabel* statusText_ = nullptr;
    QLabel* versionStatus_ = nullptr;
    bool toolbarAtBottom_ = false;
};

}  // namespace vormeli
