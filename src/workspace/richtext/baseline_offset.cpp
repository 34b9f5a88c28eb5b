#include "workspace/richtext/baseline_offset.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "workspace/rtf/text_properties.h"

namespace vormeli {

namespace {

qreal FontHeight(const QTextDocument& document, const QTextCharFormat& format) {
    return std::max(QFontMetricsF(format.font().resolve(document.defaultFont())).height(), 1.0);
}

// Qt leaves highlights and the selection behind when it shifts glyphs, and cuts the glyphs off on a selected
// line. So the document's offset moves whole lines, and only what differs from it is a shift.
qreal ShiftInPixels(const QTextDocument& document, const QTextCharFormat& format) {
    return qreal(BaselineTwips(document, format) - DefaultBaselineTwips(document)) / kTwipsPerPixel;
}

// What the offsets of one paragraph ask of its lines, in pixels.
struct LineRoom {
    void Add(const QTextDocument& document, const QTextCharFormat& format) {
        const qreal shift = ShiftInPixels(document, format);
        const qreal lift = qreal(DefaultBaselineTwips(document)) / kTwipsPerPixel;
        below = std::max({below, lift, -shift});
        if (const qreal room = std::max(-lift, shift); room > 0) {
            above = std::max(above, room);
            height = std::max(height, FontHeight(document, format) + room);
        }
    }

    // A distance is added below each line, while a minimum height makes room above it.
    QTextBlockFormat AppliedTo(QTextBlockFormat format) const {
        if (below > 0) {
            format.setLineHeight(above + below, QTextBlockFormat::LineDistanceHeight);
        } else if (above > 0) {
            format.setLineHeight(height, QTextBlockFormat::MinimumHeight);
        } else {
            format.clearProperty(QTextFormat::LineHeight);
            format.clearProperty(QTextFormat::LineHeightType);
        }
        return format;
    }

    qreal above = 0;
    qreal below = 0;
    qreal height = 0;
};

void ShowInParagraph(QTextCursor& cursor, const QTextBlock& block) {
    const QTextDocument& document = *cursor.document();
    const auto shown = [&](const QTextCharFormat& format) { return WithShownBaseline(document, format); };
    LineRoom room;
    if (block.length() == 1) {
        room.Add(document, block.charFormat());
    }
    // Changing a format joins fragments, so they are listed first.
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        room.Add(document, range.format);
        if (const QTextCharFormat format = shown(range.format); format != range.format) {
            cursor.setPosition(block.position() + range.start);
            cursor.setPosition(block.position() + range.start + range.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    if (const QTextCharFormat format = shown(block.charFormat()); format != block.charFormat()) {
        cursor.setPosition(block.position());
        cursor.setBlockCharFormat(format);
    }
    if (const QTextBlockFormat format = room.AppliedTo(block.blockFormat()); format != block.blockFormat()) {
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

}  // namespace

QTextCharFormat WithShownBaseline(const QTextDocument& document, QTextCharFormat format) {
    if (const qreal shift = ShiftInPixels(document, format); shift != 0) {
        format.setBaselineOffset(100.0 * shift / FontHeight(document, format));
    } else if (format.hasProperty(QTextFormat::TextBaselineOffset)) {
        format.clearProperty(QTextFormat::TextBaselineOffset);
    }
    return format;
}

void ShowBaselines(QTextDocument& document, int from, int to) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        ShowInParagraph(cursor, block);
    }
}

}  // namespace vormeli
