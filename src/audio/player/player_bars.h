#pragma once

#include <QProgressBar>
#include <QSlider>

namespace vormeli {

// A thin track, filled up to the value.
class PositionBar : public QProgressBar {
public:
    explicit PositionBar(const QString& name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A slider whose knob jumps to a click. Without a track of its own it is the knob of a PositionBar under it.
class KnobSlider : public QSlider {
public:
    enum class Track { Own, Beneath };

    KnobSlider(const QString& name, Track track);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Track track_;
};

}  // namespace vormeli
