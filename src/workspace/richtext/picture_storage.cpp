/*
 * Stores each picture's encoded bytes in the document under a fresh numbered name and returns the
 * format that refers to it; Adopt walks a range and gives each picture it can obtain such a name.
 */
#include "workspace/richtext/picture_storage.h"

#include <QTextCursor>
#include <QTextDocument>

#include <optional>

#include "workspace/rtf/pictures.h"

namespace vormeli {

QTextImageFormat PictureStorage::Add(QTextDocument& document, const RichPicture& picture,
                                     const QTextCharFormat& base) {
    QTextImageFormat format;
    format.merge(base);
    // Merged before this, a base that is itself a picture format loses its old name and size to
    // the new ones.
    format.setObjectType(QTextFormat::ImageObject);
    format.setName("REOLEStorage" + QString::number(++counter_));
    format.setWidth(picture.size.width());
    format.setHeight(picture.size.height());
    StorePicture(document, format.name(), picture.encoded);
    return format;
}

void PictureStorage::Adopt(QTextDocument& document, int from, int to) {
    QTextCursor cursor(&document);
    for (int at = from; at < to; ++at) {
        if (document.characterAt(at) != QChar::ObjectReplacementCharacter) {
            continue;
        }
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        const QTextImageFormat format = cursor.charFormat().toImageFormat();
        if (const std::optional<RichPicture> picture = StoredPicture(document, format)) {
            cursor.setCharFormat(Add(document, *picture, format));
        } else {
            cursor.removeSelectedText();
            // The text behind moves up by one: with `at` 4 and `to` 9, the loop goes on at 4 and
            // stops before 8, so it neither skips a character nor leaves the range.
            --at;
            --to;
        }
    }
}

}  // namespace vormeli
