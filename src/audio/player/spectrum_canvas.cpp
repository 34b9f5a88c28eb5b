/*
 * Turns peaks into whole-pixel bar heights and paints them. Show stores the heights and paintEvent
 * draws from them alone, so a repaint needs no spectrum.
 */
#include "audio/player/spectrum_canvas.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "toolkit/theme.h"

namespace vormeli {

SpectrumCanvas::SpectrumCanvas(const QString& name) {
    setObjectName(name);
    setAccessibleName("频谱");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SpectrumCanvas::Show(const Spectrum& spectrum) {
    const auto before = bars_;
    for (int i = 0; i < kSpectrumBarCount; ++i) {
        // A peak of 0.5 becomes 300 pixels. The cast drops fractions, so movement within one pixel
        // causes no repaint.
        bars_[i] = {.body = static_cast<int>(spectrum.fastPeaks[i] * kSpectrumScale),
                    .cap = static_cast<int>(spectrum.slowPeaks[i] * kSpectrumScale)};
    }
    if (bars_ != before) {
        update();
    }
}

void SpectrumCanvas::paintEvent(QPaintEvent*) {
    QLinearGradient body(0, height(), 0, 0);
    body.setColorAt(0, kAccentColor);
    body.setColorAt(1, kAccentColor.lighter(150));
    const QBrush bodyBrush(body);
    const QColor restingCap = kBorderColor.darker(112);

    QPainter painter(this);
    // The last pixel of each slot stays empty as a gap: at a width of 420, a slot of 5 holds a bar
    // of 4.
    const int barWidth = width() / kSpectrumBarCount + 1;
    for (int i = 0; i < kSpectrumBarCount; ++i) {
        const Bar& bar = bars_[i];
        const int left = i * barWidth;
        // A cap as high as the canvas would land on row -1, so it is held at row 0.
        painter.fillRect(left, std::max(height() - bar.cap - 1, 0), barWidth - 1, 1,
                         bar.cap > 0 ? kAccentColor : restingCap);
        painter.fillRect(left, height() - bar.body, barWidth - 1, bar.body, bodyBrush);
    }
}

}  // namespace vormeli
