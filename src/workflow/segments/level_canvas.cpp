/*
 * Paints a recording's loudness as one bar per pixel column and marks the play position on it.
 * ResetLevelGraph comes first, because it sets the map and both scales against which spans and
 * positions are then measured. ShowPosition turns a byte offset into a pixel, and PlaceMarker
 * splits that pixel into the marker's place and scrolled_. PaintLevels adds scrolled_ back to find
 * the blocks under each column.
 */
#include "workflow/segments/level_canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "toolkit/style/colors.h"
#include "toolkit/style/shapes.h"
#include "toolkit/theme.h"

namespace vormeli {

namespace {

constexpr int kMargin = 4;

int PeakOf(quint32 level) {
    return std::max(LeftLevel(level), RightLevel(level));
}

// Keeps the graph within 32767 pixels. Up to that many blocks each gets its own pixel; 40000
// blocks give 72766 / 32767 = 2, plus 1, so 3 blocks share a pixel.
qint64 BlocksPerPixel(qint64 blockCount) {
    constexpr qint64 kWidestGraph = 32767;
    return blockCount > kWidestGraph ? (blockCount + kWidestGraph - 1) / kWidestGraph + 1 : 1;
}

}  // namespace

LevelCanvas::LevelCanvas() : marker_(new QWidget(this)) {
    setObjectName("频谱画板1");
    setAccessibleName("音量波形");
    setMinimumSize(160, 32);
    marker_->setObjectName("外形框1");
    marker_->setAutoFillBackground(true);
    marker_->setPalette(QPalette(kDangerColor));
    marker_->hide();
}

void LevelCanvas::ResetLevelGraph(const LevelMap& levelMap) {
    levelMap_ = levelMap;
    blocksPerPixel_ = BlocksPerPixel(levelMap.BlockCount());
    // Starting at 1 keeps the division in PaintLevels valid for a recording of pure silence.
    loudest_ = 1;
    for (const quint32 level : levelMap.levels) {
        loudest_ = std::max(loudest_, PeakOf(level));
    }
    marker_->setVisible(levelMap.BlockCount() > 0);
    ShowSpans({});
    ShowPosition(0);
}

void LevelCanvas::ShowSpans(const QList<BlockSpan>& spans) {
    const qint64 count = levelMap_.BlockCount();
    spoken_.fill(false, count);
    for (const BlockSpan& span : spans) {
        // Spans count blocks from 1 and include their last one: 3 to 5 fills indexes 2 to 4. The
        // clamps keep a span that reaches past the map inside spoken_.
        const qint64 first = std::clamp<qint64>(span.first - 1, 0, count);
        std::fill(spoken_.begin() + first, spoken_.begin() + std::clamp(span.last, first, count), true);
    }
    update();
}

void LevelCanvas::ShowPosition(qint64 bytes) {
    const qint64 bytesPerPixel = blocksPerPixel_ * levelMap_.bytesPerLevelBlock;
    // An empty map may give zero bytes per pixel, which must not be divided by.
    position_ = bytesPerPixel > 0 ? bytes / bytesPerPixel : 0;
    PlaceMarker();
}

void LevelCanvas::PlaceMarker() {
    const qint64 x = std::min<qint64>(position_, width() / 2);
    marker_->setGeometry(kMargin + static_cast<int>(x), kMargin, 2, height() - 2 * kMargin);
    // With a width of 400, pixel 250 puts the marker at 200 and leaves 50 to scroll. The exchange
    // stores the new offset and returns the old one for the comparison.
    if (std::exchange(scrolled_, position_ - x) != position_ - x) {
        update();
    }
}

void LevelCanvas::resizeEvent(QResizeEvent* /*event*/) {
    PlaceMarker();
}

void LevelCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    style::DrawBox(painter, rect(), style::kControlRadius, kWindowColor, kBorderColor);
    if (levelMap_.BlockCount() == 0) {
        painter.setPen(kMutedColor);
        painter.drawText(rect(), Qt::AlignCenter, "添加录音后显示波形");
        return;
    }
    // Cutting off the margins also keeps x - kMargin, and with it the first block index, from
    // going negative.
    PaintLevels(painter, event->rect() & rect().adjusted(kMargin, 0, -kMargin, 0));
}

void LevelCanvas::PaintLevels(QPainter& painter, const QRect& area) const {
    const int middle = height() / 2;
    for (int x = area.left(); x <= area.right(); ++x) {
        const qint64 first = (scrolled_ + x - kMargin) * blocksPerPixel_;
        const qint64 end = std::min(first + blocksPerPixel_, levelMap_.BlockCount());
        if (first >= end) {
            return;
        }
        int peak = 0;
        for (qint64 block = first; block < end; ++block) {
            peak = std::max(peak, PeakOf(levelMap_.levels[block]));
        }
        const int half = peak * (middle - kMargin) / loudest_;
        // The first block alone decides the colour of a column, while the bar's height comes from
        // the loudest of its blocks.
        if (spoken_[first]) {
            painter.fillRect(x, kMargin, 1, height() - 2 * kMargin, style::kAccentTint);
        }
        painter.fillRect(x, middle - half, 1, 2 * half + 1,
                         spoken_[first] ? kAccentColor : style::kStrongBorder);
    }
}

}  // namespace vormeli
