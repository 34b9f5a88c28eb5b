#include "workspace/captions/caption_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

#include "core/text.h"

namespace vormeli {

namespace {

struct TextShape {
    QPainterPath glyphs;
    QRectF box;
};

TextShape LayOut(const Caption& caption, const QPointF& centre) {
    const QFontMetricsF metrics(caption.font);
    const QStringList lines = SplitText(WithLf(caption.text), "\n");
    TextShape shape;
    // An underline crosses the glyphs, and must not punch holes in them.
    shape.glyphs.setFillRule(Qt::WindingFill);
    qreal top = centre.y() - metrics.height() * lines.size() / 2;
    for (const QString& line : lines) {
        const qreal width = metrics.horizontalAdvance(line);
        const QRectF box(centre.x() - width / 2, top, width, metrics.height());
        shape.glyphs.addText(box.left(), top + metrics.ascent(), caption.font, line);
        shape.box |= box;
        top = box.bottom();
    }
    return shape;
}

void PaintGlyphs(QPainter& painter, const TextShape& shape, const CaptionColors& colors) {
    if (colors.outline) {
        painter.strokePath(shape.glyphs, QPen(*colors.outline, 1));
    }
    painter.fillPath(shape.glyphs, CreateGradientBrush(colors, shape.box));
}

}  // namespace

QRgb ColorRefToArgb(quint32 colorRef, int alpha) {
    return qRgba(qBlue(colorRef), qGreen(colorRef), qRed(colorRef), std::clamp(alpha, 0, 255));
}

QFont CreateFontFromFaceList(const QString& faceList, int pixelSize) {
    const QStringList faces = faceList.split(';', Qt::SkipEmptyParts);
    const auto installed = std::find_if(faces.begin(), faces.end(), QFontDatabase::hasFamily);
    QFont font = installed == faces.end() ? QFont() : QFont(*installed);
    font.setPixelSize(std::max(pixelSize, 1));
    return font;
}

QBrush CreateGradientBrush(const CaptionColors& colors, const QRectF& text) {
    if (colors.mode != GradientMode::TwoColors && colors.mode != GradientMode::ThreeBands) {
        return colors.first;
    }
    const qreal end = colors.mode == GradientMode::TwoColors ? text.bottom() : text.center().y();
    QLinearGradient gradient(text.topLeft(), {text.left(), end});
    gradient.setStops({{0, colors.first}, {1, colors.second}});
    gradient.setSpread(QGradient::ReflectSpread);
    return gradient;
}

void FillBackground(QPainter& painter, const QRect& area, const Caption& caption) {
    if (caption.background) {
        painter.fillRect(area, *caption.background);
    }
}

QRect DrawText(QPainter& painter, const QRect& area, const Caption& caption) {
    const TextShape shape = LayOut(caption, QRectF(area).center());
    if (shape.glyphs.isEmpty()) {
        return {};
    }
    const int offset = caption.shadowOffset;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (caption.shadow) {
        painter.fillPath(shape.glyphs.translated(offset, offset), *caption.shadow);
    }
    PaintGlyphs(painter, shape, caption.textColors);
    if (caption.highlightPercent > 0) {
        if (caption.highlightPercent < 100) {
            const qreal edge = shape.box.left() + shape.box.width() * caption.highlightPercent / 100;
            painter.setClipRect(QRectF(area.topLeft(), QPointF(edge, area.bottom() + 1)));
        }
        PaintGlyphs(painter, shape, caption.highlightColors);
    }
    painter.restore();
    return (shape.box | shape.glyphs.boundingRect()).toAlignedRect().adjusted(-1, -1, offset + 1, offset + 1);
}

}  // namespace vormeli
