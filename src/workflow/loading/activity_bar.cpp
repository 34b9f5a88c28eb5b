#include "workflow/loading/activity_bar.h"

#include <QPainter>

#include <cmath>

#include "toolkit/theme.h"

namespace vormeli {

ActivityBar::ActivityBar(const QString& name) {
    setObjectName(name);
    setTextVisible(false);
    setValue(0);
    // Started by each frame, so that a hidden bar costs nothing.
    nextFrame_.setSingleShot(true);
    nextFrame_.setInterval(30);
    connect(&nextFrame_, &QTimer::timeout, this, [this] {
        ++frame_;
        update();
    });
}

void ActivityBar::paintEvent(QPaintEvent* event) {
    if (maximum() > minimum()) {
        QProgressBar::paintEvent(event);
        return;
    }
    constexpr qreal kRadius = 4;
    const QRectF track(0, height() / 2.0 - kRadius, width(), 2 * kRadius);
    const qreal markWidth = track.width() / 4;
    const qreal markLeft = (track.width() - markWidth) * (1 - std::cos(frame_ * 0.08)) / 2;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBorderColor);
    painter.drawRoundedRect(track, kRadius, kRadius);
    painter.setBrush(kAccentColor);
    painter.drawRoundedRect(QRectF(markLeft, track.top(), markWidth, track.height()), kRadius, kRadius);
    nextFrame_.start();
}

}  // namespace vormeli
