/*
 * Joins an editor to its formatter for the rich text tests. A test fills the editor, moves the
 * selection by searching for text, and then reads or changes formats through the formatter that
 * the search returns. Pictures are told apart by colour, so a solid swatch can be followed through
 * export and paste.
 */
#pragma once

#include <QImage>
#include <QTextBlock>

#include "support/testing.h"
#include "workspace/richtext/rich_edit_formatter.h"
#include "workspace/richtext/rich_text_edit.h"
#include "workspace/rtf/pictures.h"

namespace vormeli::test {

// An editor with its formatter.
struct EditorProbe {
    EditorProbe() { formatter.Attach(editor); }

    // Searches from the top, so the first match wins. A miss is recorded as a failure, and the
    // caret stays at the start.
    RichEditFormatter& Select(const QString& text) {
        editor.moveCursor(QTextCursor::Start);
        EXPECT_TRUE(editor.find(text, QTextDocument::FindCaseSensitively)) << text.toStdString();
        return formatter;
    }

    QTextCursor CursorOn(const QString& text) {
        Select(text);
        return editor.textCursor();
    }

    QList<QTextImageFormat> Pictures() const {
        QList<QTextImageFormat> pictures;
        for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
            for (const QTextLayout::FormatRange& range : block.textFormats()) {
                if (range.format.isImageFormat()) {
                    pictures += range.format.toImageFormat();
                }
            }
        }
        return pictures;
    }

    QList<QColor> PictureColors() const {
        QList<QColor> colors;
        for (const QTextImageFormat& format : Pictures()) {
            // A picture without stored data yields an invalid colour instead of being left out, so
            // the order and count still match the text.
            const RichPicture picture = StoredPicture(*editor.document(), format).value_or(RichPicture());
            colors += QImage::fromData(picture.encoded).pixelColor(0, 0);
        }
        return colors;
    }

    RichTextEdit editor;
    RichEditFormatter formatter{96};
};

inline QImage Swatch(const QColor& color) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

}  // namespace vormeli::test
