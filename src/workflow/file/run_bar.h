#pragma once

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

namespace vormeli {

// The start button, the progress, and the commands for the result.
class RunBar : public QGroupBox {
    Q_OBJECT

public:
    RunBar();

    void ShowRunning(bool running);
    void EnableStart(bool enabled) { startButton_->setEnabled(enabled); }
    void ShowEstimate(int audioSeconds);
    // The bar moves without a position, until it is given one.
    void ShowActivity() { bar_->setRange(0, 0); }
    void EndActivity();
    void SetBar(int percent);
    // The clear button doubles as the percentage.
    void SetClearCaption(const QString& caption) { clearButton_->setText(caption); }

signals:
    void StartClicked();
    void ClearClicked();
    void SaveClicked();
    void LockToggled(bool locked);

private:
    QPushButton* startButton_;
    QProgressBar* bar_;
    QPushButton* clearButton_;
    bool locked_ = false;
};

}  // namespace vormeli
