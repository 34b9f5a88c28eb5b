#pragma once

#include <QWidget>

namespace vormeli {

// One page of the main window. Its lower end lies under the window's bars, so its controls keep to
// contentsRect().
class Page : public QWidget {
    Q_OBJECT

public:
    // Runs after the main window's resize rule has set the sizes and tops that it names, and places the rest.
    // A page that the rule does not touch uses a Qt layout instead.
    virtual void Arrange() {}
    // True while a recording or a job may be using the output folders.
    virtual bool IsBusy() const { return false; }
    // The program is closing: stop every job, without waiting for it, and save what must not be lost.
    virtual void PrepareToClose() {}

signals:
    // The word that follows the window's title, such as "—识别中"; empty for the plain title.
    void TitleStatusChanged(const QString& word);
    void TaskbarProgressChanged(int value, int maximum);
};

}  // namespace vormeli
