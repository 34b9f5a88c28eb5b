#pragma once

#include <QList>
#include <QWidget>

#include "audio/levels/silence_split.h"

namespace vormeli {

// The levels around the play position, with the spans standing out from the pauses. The marker walks to the
// middle; from there on the graph moves beneath it.
class LevelCanvas : public QWidget {
public:
    LevelCanvas();

    void ResetLevelGraph(const LevelMap& levelMap);
    void ShowSpans(const QList<BlockSpan>& spans);
    // Repaints only when the graph has to move.
    void ShowPosition(qint64 bytes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceMarker();
    void PaintLevels(QPainter& painter, const QRect& area) const;

    LevelMap levelMap_;
    QList<bool> spoken_;
    qint64 blocksPerPixel_ = 1;
    // The level that fills the height.
    int loudest_ = 1;
    // Both in pixels from the start of the recording.
    qint64 position_ = 0;
    qint64 scrolled_ = 0;
    QWidget* marker_;
};

}  // namespace vormeli
