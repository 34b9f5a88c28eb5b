#include "workspace/captions/caption_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QList>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>

#include "core/text.h"

namespace vormeli {

namespace {

constexpr int kSideMargin = 8;

struct TextLine {
    QPainterPath glyphs;
    // Where its ink is: a gradient over the whole line box would put its colours above and below the glyphs.
    QRectF ink;
};

struct TextShape {
    QPainterPath glyphs;
    QRectF box;
    // Each line gets the whole gradient.
    QList<TextLine> lines;
};

QStringList BreakLines(const QStringList& paragraphs, const QFont& font, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// Ten seconds of speech are often wider than the screen, and would lose their beginning and their end.
QStringList FitLines(const QString& text, const QRectF& area, QFont& font) {
    constexpr int kSmallestPixelSize = 14;
    const QStringList paragraphs = SplitText(WithLf(text), "\n");
    QStringList lines = BreakLines(paragraphs, font, area.width());
    while (lines.size() > paragraphs.size() && QFontMetricsF(font).height() * lines.size() > area.height() &&
           font.pixelSize() > kSmallestPixelSize) {
        font.setPixelSize(font.pixelSize() * 9 / 10);
        lines = BreakLines(paragraphs, font, area.width());
    }
    return lines;
}

TextShape LayOut(const Caption& caption, const QRectF& area) {
    QFont font = caption.font;
    const QStringList lines = FitLines(caption.text, area, font);
    const QFontMetricsF metrics(font);
    const QPointF centre = area.center();
    TextShape shape;
    // An underline crosses the glyphs, and must not punch holes in them.
    shape.glyphs.setFillRule(Qt::WindingFill);
    qreal top = centre.y() - metrics.height() * lines.size() / 2;
    for (const QString& line : lines) {
        const qreal width = metrics.horizontalAdvance(line);
        const QRectF box(centre.x() - width / 2, top, width, metrics.height());
        TextLine& glyphs = shape.lines.emplace_back();
        glyphs.glyphs.setFillRule(Qt::WindingFill);
        glyphs.glyphs.addText(box.left(), top + metrics.ascent(), font, line);
        glyphs.ink = glyphs.glyphs.boundingRect();
        shape.glyphs.addPath(glyphs.glyphs);
        shape.box |= box;
        top = box.bottom();
    }
    return shape;
}

void PaintGlyphs(QPainter& painter, const TextShape& shape, const CaptionColors& colors) {
    if (colors.outline) {
        painter.strokePath(shape.glyphs, QPen(*colors.outline, 1));
    }
    for (const TextLine& line : shape.lines) {
        painter.fillPath(line.glyphs, CreateGradientBrush(colors, line.ink));
    }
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
    const TextShape shape = LayOut(caption, QRectF(area).adjusted(kSideMargin, 0, -kSideMargin, 0));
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
