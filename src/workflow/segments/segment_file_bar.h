#pragma once

#include <QWidget>

#include "core/ini_store.h"
#include "toolkit/dialogs.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vormeli {

// The head of the segment panel: its file, its buttons and its progress.
class SegmentFileBar : public QWidget {
    Q_OBJECT

public:
    SegmentFileBar(const UserIni& ini, Dialogs& dialogs, QWidget* parent);

    // An empty name shows the invitation to add a file.
    void ShowName(const QString& name);
    QString Name() const;
    void ShowPath(const QString& path);
    QString Path() const;
    void ShowLength(double seconds);
    // In level blocks.
    int HangOver() const;

    void EnableButtons(bool start, bool split);
    void ShowRunning(bool running);
    void ShowViewPage(bool list);
    // "识别中(40％)"; an empty word shows no text.
    void ShowProgress(const QString& word, int percent);
    void ClearProgressBar();
    int Percent() const;

signals:
    void PathChanged(const QString& path);
    void PickRequested();
    void FileDropped(const QString& path);
    void SplitClicked();
    void StartClicked();
    void SaveClicked();
    void ViewSwitchClicked();

private:
    QLayout* MakeHangOverBox(const UserIni& ini, Dialogs& dialogs);

    QLineEdit* nameEdit_;
    QLineEdit* pathEdit_;
    QLineEdit* hangOverEdit_;
    QPushButton* splitButton_;
    QPushButton* startButton_;
    QPushButton* viewSwitch_;
    QLabel* lengthLabel_;
    QProgressBar* progressBar_;
    QLabel* progressLabel_;
};

}  // namespace vormeli
