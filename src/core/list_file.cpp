/*
 * Turns list rows into a flat run of records and back. A record is a kind byte, four little-endian
 * 32-bit numbers, the text in GBK and two zero bytes. A row's first cell opens the row and carries
 * its numbers; its other cells follow as records of their own. Nothing states a length or a count,
 * so Decode finds its way by the zero bytes alone.
 */
#include "core/list_file.h"

#include <QBuffer>
#include <QtEndian>

#include <array>

#include "core/code_page.h"

namespace vormeli::ListViewContentFile {

namespace {

constexpr char kRowRecord = 0;
constexpr char kCellRecord = 1;

// Image, state image, indent and item value.
using Numbers = std::array<qint32_le, 4>;
// The kind byte and 4 × 4 bytes of numbers, so the text starts at byte 17 of a record.
constexpr qsizetype kTextOffset = 1 + sizeof(Numbers);

bool WriteRecord(QIODevice& device, char kind, const ListRow& row, const QString& text) {
    const Numbers numbers{qint32_le(row.image), qint32_le(row.stateImage), qint32_le(row.indent),
                          qint32_le(row.itemValue)};
    QByteArray record;
    record.append(kind).append(reinterpret_cast<const char*>(numbers.data()), sizeof numbers);
    // A zero byte inside the text would end the record early.
    record.append(EncodeGbkFile(QString(text).remove(QChar::Null))).append(2, '\0');
    return device.write(record) == record.size();
}

}  // namespace

// `value` gives an empty text for a column that the row lacks, so short rows are padded, and texts
// beyond `columnCount` are left out. Cells after the first carry the numbers of a default row,
// which is why their images are not saved.
bool Write(QIODevice& device, const QList<ListRow>& rows, int columnCount) {
    for (const ListRow& row : rows) {
        if (!WriteRecord(device, kRowRecord, row, row.texts.value(0))) {
            return false;
        }
        for (int column = 1; column < columnCount; ++column) {
            if (!WriteRecord(device, kCellRecord, {}, row.texts.value(column))) {
                return false;
            }
        }
    }
    return true;
}

QByteArray Encode(const QList<ListRow>& rows, int columnCount) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Write(buffer, rows, columnCount);
    return bytes;
}

QList<ListRow> Decode(const QByteArray& bytes, int columnCount) {
    QList<ListRow> rows;
    for (qsizetype at = 0; at + kTextOffset < bytes.size();) {
        // The search starts behind the numbers, which usually contain zero bytes themselves. The
        // first zero ends the text, the next one the record.
        const qsizetype textEnd = bytes.indexOf('\0', at + kTextOffset);
        const qsizetype recordEnd = textEnd < 0 ? -1 : bytes.indexOf('\0', textEnd + 1);
        if (recordEnd < 0) {
            break;
        }
        const auto number = [&](int index) {
            // `number(1)`, the state image, is read from byte 5 of the record.
            return qFromLittleEndian<qint32>(bytes.data() + at + 1 + 4 * index);
        };
        const QString text =
            DecodeGbk(QByteArrayView(bytes.data() + at + kTextOffset, bytes.data() + textEnd));
        // Any kind other than a row is taken as a cell of the latest row; cells before the first
        // row are dropped. Text and image are added together, so `cellImages[i]` belongs to
        // `texts[i + 1]`.
        if (bytes[at] == kRowRecord) {
            rows << ListRow{{text}, number(0), number(1), number(2), number(3)};
        } else if (!rows.isEmpty() && rows.last().texts.size() < columnCount) {
            rows.last().texts << text;
            rows.last().cellImages << number(0);
        }
        at = recordEnd + 1;
    }
    return rows;
}

}  // namespace vormeli::ListViewContentFile
