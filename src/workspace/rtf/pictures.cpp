/*
 * Turns images, image files, bare bitmaps and bitmaps inside metafiles into PNG or JPEG bytes with
 * a size, and keeps such bytes as resources of a document. The metafile path leads to the bitmap
 * path, which decodes and ends in PictureFromImage, where the pixels are encoded as PNG. The
 * readers look at the size in the header first, so that an oversized picture is turned down before
 * it is decoded.
 */
#include "workspace/rtf/pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace vormeli {

namespace {

constexpr qint64 kMostPixels = 64'000'000;

qint64 PixelsOf(const QImageReader& reader) {
    const QSize size = reader.size();
    // Widened before multiplying, since the product of two int sides can overflow an int. 0 also
    // stands for a size that could not be read.
    return size.isEmpty() ? 0 : qint64(size.width()) * size.height();
}

// Qt replaces a resource by its pixels when it first paints it, so the bytes are kept under a second name.
QUrl EncodedName(const QString& name) {
    return {name + ".encoded"};
}

}  // namespace

std::optional<RichPicture> PictureFromImage(const QImage& image) {
    RichPicture picture{.size = image.deviceIndependentSize()};
    QBuffer buffer(&picture.encoded);
    // A null image fails to save and so gives nothing.
    if (qint64(image.width()) * image.height() > kMostPixels || !image.save(&buffer, "png")) {
        return std::nullopt;
    }
    return picture;
}

std::optional<RichPicture> PictureFromFileBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (const qint64 pixels = PixelsOf(reader); pixels == 0 || pixels > kMostPixels) {
        return std::nullopt;
    }
    // These two keep their bytes as they came; every other format is decoded and encoded again as
    // PNG.
    if (format == "png" || format == "jpeg") {
        return RichPicture{bytes, reader.size()};
    }
    return PictureFromImage(reader.read());
}

std::optional<RichPicture> PictureFromDib(const QByteArray& bitmap) {
    QBuffer buffer;
    buffer.setData(bitmap);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "dib");
    reader.setAutoDetectImageFormat(false);
    // A header may promise far more pixels than the bytes behind it can hold.
    if (const qint64 pixels = PixelsOf(reader); pixels == 0 || pixels > bitmap.size() * 8) {
        // The bound is one bit for each pixel: 1,000 bytes admit at most 8,000 pixels.
        return std::nullopt;
    }
    return PictureFromImage(reader.read());
}

std::optional<RichPicture> PictureFromMetafile(const QByteArray& metafile) {
    struct BitmapRecord {
        quint16 function;
        qsizetype bitmapOffset;
    };
    constexpr std::array kBitmapRecords{BitmapRecord{0x0F43, 28}, BitmapRecord{0x0B41, 26},
                                        BitmapRecord{0x0940, 22}};
    constexpr qsizetype kFileHeader = 18;
    constexpr qsizetype kRecordHeader = 6;
    for (qsizetype at = kFileHeader; at + kRecordHeader <= metafile.size();) {
        // A record starts with its length in 16-bit words, header included, followed by the
        // function number at byte 4. A length of 20 is thus 40 bytes.
        const qsizetype length = qsizetype(qFromLittleEndian<quint32>(metafile.constData() + at)) * 2;
        const auto function = qFromLittleEndian<quint16>(metafile.constData() + at + 4);
        for (const BitmapRecord& record : kBitmapRecords) {
            if (record.function == function && length > record.bitmapOffset) {
                // The first matching record decides, even when its bitmap cannot be read. mid()
                // stops at the end of the data if the length runs past it.
                return PictureFromDib(metafile.mid(at + record.bitmapOffset, length - record.bitmapOffset));
            }
        }
        // A length below the header size, such as 0, would otherwise keep the loop on the same
        // spot.
        at += std::max(length, kRecordHeader);
    }
    return std::nullopt;
}

void StorePicture(QTextDocument& document, const QString& name, const QByteArray& encoded) {
    document.addResource(QTextDocument::ImageResource, QUrl(name), encoded);
    document.addResource(QTextDocument::UserResource, EncodedName(name), encoded);
}

std::optional<RichPicture> StoredPicture(const QTextDocument& document, const QTextImageFormat& format) {
    QVariant resource = document.resource(QTextDocument::UserResource, EncodedName(format.name()));
    // Falls back to the name itself when no second copy was stored.
    if (!resource.isValid() || format.name().startsWith("data:")) {
        resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    }
    // Whatever is neither bytes nor an image converts to a null image, and so to no picture.
    std::optional<RichPicture> picture = resource.typeId() == QMetaType::QByteArray
                                             ? PictureFromFileBytes(resource.toByteArray())
                                             : PictureFromImage(resource.value<QImage>());
    if (picture && format.width() > 0 && format.height() > 0) {
        picture->size = {format.width(), format.height()};
    }
    return picture;
}

}  // namespace vormeli
