/*
 * Paints a thin track and a round knob, and turns mouse positions into slider values. Both widgets
 * place things through KnobCentre, so a KnobSlider laid exactly over a PositionBar of the same
 * size, range and value has its knob at the end of the fill. The mouse handlers replace QSlider's
 * own, and their setValue reports the change through valueChanged.
 */
#include "audio/player/player_bars.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "toolkit/theme.h"

namespace vormeli {
namespace {

// Half the height of a bar, and the room that the knob needs at each end.
constexpr int kInset = 8;
constexpr QSize kBarSize(64, 2 * kInset);
constexpr double kKnobRadius = 5;

// In a bar 64 wide, 48 pixels remain between the insets, so 5 of 10 lies at 8 + 24 = 32. An empty
// range puts the knob at the left end.
QPointF KnobCentre(const QWidget& bar, int value, int maximum) {
    return {static_cast<double>(kInset +
                                QStyle::sliderPositionFromValue(0, maximum, value, bar.width() - 2 * kInset)),
            bar.height() / 2.0};
}

QColor FillColor(const QWidget& bar) {
    return bar.isEnabled() ? kAccentColor : kMutedColor;
}

void PaintTrack(QWidget& bar, int value, int maximum) {
    QPainter painter(&bar);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ends are taken as 0 and 1 of 1, so the track has its full length even when the real
    // maximum is 0.
    const QPointF start = KnobCentre(bar, 0, 1);
    painter.setPen(QPen(kBorderColor, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, KnobCentre(bar, 1, 1));
    painter.setPen(QPen(FillColor(bar), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, KnobCentre(bar, value, maximum));
}

}  // namespace

PositionBar::PositionBar(const QString& name) {
    setObjectName(name);
    // QProgressBar treats a range of 0 to 0 as busy, but paintEvent here draws a plain empty track
    // for it.
    setRange(0, 0);
    setValue(0);
}

QSize PositionBar::sizeHint() const {
    return kBarSize;
}

void PositionBar::paintEvent(QPaintEvent*) {
    PaintTrack(*this, value(), maximum());
}

KnobSlider::KnobSlider(const QString& name, Track track) : QSlider(Qt::Horizontal), track_(track) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    // A click leaves the keys with the text that the user is working on.
    setFocusPolicy(Qt::TabFocus);
}

QSize KnobSlider::sizeHint() const {
    return kBarSize;
}

void KnobSlider::paintEvent(QPaintEvent*) {
    // PaintTrack's painter has ended when it returns; a widget can have just one active painter,
    // so the next may begin only then.
    if (track_ == Track::Own) {
        PaintTrack(*this, value(), maximum());
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(FillColor(*this), 2));
    painter.setBrush(isSliderDown() || hasFocus() ? FillColor(*this) : kCardColor);
    painter.drawEllipse(KnobCentre(*this, value(), maximum()), kKnobRadius, kKnobRadius);
}

void KnobSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Must come before the move handler, which ignores the mouse while the slider is not down.
        // The update then fills the knob even if the value stays the same.
        setSliderDown(true);
        mouseMoveEvent(event);
        update();
    }
}

void KnobSlider::mouseMoveEvent(QMouseEvent* event) {
    if (isSliderDown()) {
        // The inverse of KnobCentre: x = 32 in a bar 64 wide with maximum 10 gives 5. Positions
        // beyond the ends give 0 or the maximum. Both directions count from 0, so the range must
        // start there.
        setValue(QStyle::sliderValueFromPosition(0, maximum(), event->position().toPoint().x() - kInset,
                                                 width() - 2 * kInset));
    }
}

void KnobSlider::mouseReleaseEvent(QMouseEvent*) {
    setSliderDown(false);
    update();
}

}  // namespace vormeli
