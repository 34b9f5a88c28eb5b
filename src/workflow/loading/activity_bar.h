#pragma once

#include <QProgressBar>
#include <QTimer>

namespace vormeli {

// A progress bar on which a mark glides to and fro while its range is empty.
class ActivityBar : public QProgressBar {
public:
    explicit ActivityBar(const QString& name = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer nextFrame_;
    int frame_ = 0;
};

}  // namespace vormeli
