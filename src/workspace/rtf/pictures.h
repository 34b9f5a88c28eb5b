#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

#include "workspace/rtf/rich_content.h"

class QTextDocument;

namespace vormeli {

// Each gives nothing for what is no picture, or one too large to show.
std::optional<RichPicture> PictureFromImage(const QImage& image);
std::optional<RichPicture> PictureFromFileBytes(const QByteArray& bytes);
std::optional<RichPicture> PictureFromDib(const QByteArray& bitmap);
// The bitmap that a metafile wraps. Drawings are not rendered.
std::optional<RichPicture> PictureFromMetafile(const QByteArray& metafile);

void StorePicture(QTextDocument& document, const QString& name, const QByteArray& encoded);
// The picture that a format of the document stands for.
std::optional<RichPicture> StoredPicture(const QTextDocument& document, const QTextImageFormat& format);

}  // namespace vormeli
