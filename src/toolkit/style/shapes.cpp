/*
 * Draws the basic shapes with the painter it is given. Boxes and strokes save the painter and
 * restore it, so pen, brush and smoothing do not leak into the caller's next step; edges are plain
 * fills that change no painter state. Tinted works on a pixmap of its own instead.
 */
#include "toolkit/style/shapes.h"

#include <QPolygonF>
#include <QTransform>

#include "toolkit/style/colors.h"

namespace vormeli::style {
namespace {

void DrawStroke(QPainter& painter, const QPolygonF& line, const QColor& color, qreal width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.restore();
}

}  // namespace

void DrawBox(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill, const QColor& border) {
    // A one-pixel pen is centred on its path. Half a pixel of inset keeps the whole line inside
    // the rectangle.
    const qreal inset = border.isValid() ? 0.5 : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.restore();
}

void DrawChevron(QPainter& painter, const QRectF& rect, Qt::ArrowType direction, const QColor& color) {
    const qreal turn = direction == Qt::UpArrow || direction == Qt::LeftArrow ? -1 : 1;
    const bool sideways = direction == Qt::LeftArrow || direction == Qt::RightArrow;
    // Since y grows downwards, turn = 1 puts the tip below the ends, at (0, 1.75).
    QPolygonF line{{-3.5, -1.75 * turn}, {0, 1.75 * turn}, {3.5, -1.75 * turn}};
    if (sideways) {
        // Swaps x and y, so the tip at (0, 1.75) moves to (1.75, 0): down becomes right, and up
        // becomes left.
        line = QTransform(0, 1, 1, 0, 0, 0).map(line);
    }
    DrawStroke(painter, line.translated(rect.center()), color, 1.4);
}

void DrawTick(QPainter& painter, const QRectF& rect, const QColor& color) {
    const QPolygonF line{{-3.8, 0.2}, {-1.2, 2.8}, {3.8, -2.8}};
    DrawStroke(painter, line.translated(rect.center()), color, 1.8);
}

void DrawEdge(QPainter& painter, const QRect& rect, Qt::Edge edge) {
    // QRect::right() and bottom() name the last pixel inside, so the line stays within the
    // rectangle.
    const int x = edge == Qt::RightEdge ? rect.right() : rect.left();
    const int y = edge == Qt::BottomEdge ? rect.bottom() : rect.top();
    const bool upright = edge == Qt::LeftEdge || edge == Qt::RightEdge;
    painter.fillRect(x, y, upright ? 1 : rect.width(), upright ? rect.height() : 1, kBorderColor);
}

QRectF CenteredSquare(const QRectF& rect, qreal side) {
    return {rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side)};
}

QPixmap Tinted(QPixmap pixmap, const QColor& color) {
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        // SourceIn keeps the pixmap's alpha and replaces its colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
    }
    return pixmap;
}

}  // namespace vormeli::style
